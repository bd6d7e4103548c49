#include "vista/disegno.h"

#include <sstream>

std::string DotPerLaPagina(const ReteMostrata& rete, std::string_view posizioni) {
  OpzioniDot opzioni;
  for (const AeroportoVisto& a : rete.aeroporti) opzioni.nomi.push_back(NomeAeroporto(a.id));
  for (std::size_t k = 0; k < rete.tratte.size(); ++k) {
    opzioni.nomiTratte.push_back(NomeTratta(k));
    opzioni.rosse.push_back(rete.tratte[k].aggiunta);
    opzioni.origini.push_back(rete.tratte[k].origine);
  }
  std::istringstream righe{std::string(posizioni)};
  std::string nome;
  Punto p{};
  while (righe >> nome >> p.x >> p.y) opzioni.posizioni[nome] = p;
  opzioni.legenda = false;
  return ScriviDot(ListatoPerIlDisegno(rete), opzioni);
}
