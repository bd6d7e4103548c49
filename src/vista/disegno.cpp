/*
 * Turns a network as shown into DOT text: its airports and links become the listing the writer
 * takes, while names, marks and origins go beside it in the options, matched to airports and links
 * by position alone.
 */
#include "vista/disegno.h"

#include <cstddef>
#include <sstream>

#include "grafo/grafo.h"
#include "rete/dot.h"

namespace {

// The listing that the picture's writer takes for `rete`.
Listato ListatoPerIlDisegno(const ReteMostrata& rete) {
  Listato l;
  for (const AeroportoVisto& a : rete.aeroporti) {
    l.aeroporti.push_back({a.label, a.tipo});
    l.nHub += a.tipo == HUB ? 1 : 0;
  }
  for (const TrattaMostrata& t : rete.tratte) l.tratte.push_back({t.da, t.a, t.tipo});
  return l;
}

}  // namespace

std::string DotPerLaPagina(const ReteMostrata& rete, std::string_view posizioni) {
  OpzioniDot opzioni;
  for (const AeroportoVisto& a : rete.aeroporti) opzioni.nomi.push_back(NomeAeroporto(a.id));
  for (std::size_t k = 0; k < rete.tratte.size(); ++k) {
    opzioni.nomiTratte.push_back(NomeTratta(k));
    opzioni.rosse.push_back(rete.tratte[k].aggiunta);
    opzioni.origini.push_back(rete.tratte[k].origine);
  }
  // Reading stops at the first entry whose name or numbers do not parse, keeping the places read
  // before it; a name given twice keeps its last place.
  std::istringstream righe{std::string(posizioni)};
  std::string nome;
  Punto p{};
  while (righe >> nome >> p.x >> p.y) opzioni.posizioni[nome] = p;
  opzioni.legenda = false;
  return ScriviDot(ListatoPerIlDisegno(rete), opzioni);
}
