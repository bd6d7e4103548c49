/*
 * Runs the distance computation from each live slot, marks both ends of pairs too far apart, and
 * writes the marked airports as JSON.
 */
#include "vista/previsione.h"

#include <cstddef>

#include "grafo/grafo.h"
#include "percorsi/controllo.h"
#include "percorsi/dijkstra.h"
#include "vista/json.h"

std::vector<bool> Lontani(const Grafo* g) {
  const auto n = static_cast<std::size_t>(g->dimensione);
  std::vector<bool> lontano(n, false);
  for (int i = 0; i < g->dimensione; ++i) {
    if (In(g, i) == nullptr) continue;
    // One computation per live source; an unreachable slot holds INT_MAX, so the comparison below
    // marks it too.
    const auto d = CalcolaDistanze(g, i);
    // Drops the partial marks: an empty result signals failure to JsonLontani.
    if (!d) return {};
    for (int j = 0; j < g->dimensione; ++j) {
      // Far from one another goes both ways: a pair is seen from either end.
      if (In(g, j) != nullptr && d[static_cast<std::size_t>(j)] > MAX_TRATTE) {
        lontano[static_cast<std::size_t>(i)] = true;
        lontano[static_cast<std::size_t>(j)] = true;
      }
    }
  }
  return lontano;
}

std::string JsonLontani(const Grafo* g, const std::vector<std::string>& nomi) {
  const std::vector<bool> lontano = Lontani(g);
  // A network with no slots also yields an empty vector, but that is a valid answer and goes on to
  // an empty list.
  if (lontano.empty() && g->dimensione > 0) return "null";
  std::vector<std::string> lontani;
  for (int j = 0; j < g->dimensione; ++j) {
    if (!lontano[static_cast<std::size_t>(j)]) continue;
    // Only live slots are ever marked, so In is not null here.
    const std::string label = std::to_string(In(g, j)->label);
    lontani.push_back(nomi.empty()
                          ? label
                          : OggettoJson()
                                .Campo("label", label)
                                .Campo("id", StringaJson(nomi[static_cast<std::size_t>(j)]))
                                .Fine());
  }
  return ListaJson(lontani);
}
