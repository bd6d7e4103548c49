/*
 * Draws a shown network and measures hops on it, using the page's names. DotPerLaPagina fills the
 * options in the network's own order and leaves the drawing to ScriviDot; DistanzeDa turns a name
 * into a position, which is also the airport's slot in the graph from GrafoMostrato.
 */
#include "vista/disegno.h"

#include <map>
#include <memory>
#include <sstream>

#include "grafo/grafo.h"
#include "percorsi/dijkstra.h"
#include "vista/corsa.h"

std::string DotPerLaPagina(const ReteMostrata& rete, std::string_view posizioni) {
  OpzioniDot opzioni;
  for (const AeroportoVisto& a : rete.aeroporti) opzioni.nomi.push_back(NomeAeroporto(a.id));
  // Entry k of all three lists is about link k, so they must grow together.
  for (std::size_t k = 0; k < rete.tratte.size(); ++k) {
    opzioni.nomiTratte.push_back(NomeTratta(k));
    opzioni.rosse.push_back(rete.tratte[k].aggiunta);
    opzioni.origini.push_back(rete.tratte[k].origine);
  }
  // Reading stops at the first entry that does not parse; a repeated name keeps its last place.
  std::istringstream righe{std::string(posizioni)};
  std::string nome;
  Punto p{};
  while (righe >> nome >> p.x >> p.y) opzioni.posizioni[nome] = p;
  opzioni.legenda = false;
  return ScriviDot(ListatoPerIlDisegno(rete), opzioni);
}

std::vector<int> DistanzeDa(const ReteMostrata& rete, std::string_view nome) {
  int sorgente = -1;
  for (std::size_t i = 0; i < rete.aeroporti.size(); ++i) {
    if (NomeAeroporto(rete.aeroporti[i].id) == nome) sorgente = static_cast<int>(i);
  }
  if (sorgente == -1) return {};
  const std::unique_ptr<Grafo> g = GrafoMostrato(rete);
  if (!g) return {};
  const std::unique_ptr<int[]> d = CalcolaDistanze(g.get(), sorgente);
  if (!d) return {};
  std::vector<int> distanze(rete.aeroporti.size());
  for (std::size_t i = 0; i < distanze.size(); ++i) distanze[i] = d[i];
  return distanze;
}
