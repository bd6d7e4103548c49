/*
 * Measures distances between airports, in links, by breadth-first search, and ties those too far
 * apart to one anchor hub. The repair searches again from each occupied slot, so links added for
 * earlier slots count for later ones. A search must start at an occupied slot, whose links it
 * reads directly.
 */
#include "supporto/ampiezza.h"

#include <algorithm>
#include <climits>

#include "percorsi/controllo.h"

namespace {

const Vertice* In(const Grafo* g, int i) { return g->vertici[static_cast<std::size_t>(i)].get(); }

// The hub of a local airport or, for one without a hub, the hub in the
// lowest slot; -1 when there is no hub at all.
int HubDiRipiego(const Grafo* g, int locale) {
  int hub = TrovaHUB(g, locale);
  for (int k = 0; hub == -1 && k < g->dimensione; ++k) {
    if (In(g, k) != nullptr && In(g, k)->tipo == HUB) hub = k;
  }
  return hub;
}

}  // namespace

// Both buffers need at least `dimensione` entries; a slot is queued only when first reached, so
// `coda` cannot overflow.
void DistanzeAmpiezzaIn(const Grafo* g, int src, std::vector<int>& dist, std::vector<int>& coda) {
  std::fill(dist.begin(), dist.end(), INT_MAX);
  dist[static_cast<std::size_t>(src)] = 0;
  std::size_t testa = 0;
  std::size_t fine = 0;
  coda[fine++] = src;
  while (testa < fine) {
    const int u = coda[testa++];
    const int du = dist[static_cast<std::size_t>(u)];
    for (const Arco* a = In(g, u)->adiacenti.get(); a != nullptr; a = a->next.get()) {
      int& dv = dist[static_cast<std::size_t>(a->dest)];
      // INT_MAX means not reached yet. Slots leave the queue in order of distance, so the first
      // arrival is the shortest.
      if (dv != INT_MAX) continue;
      dv = du + 1;
      coda[fine++] = a->dest;
    }
  }
}

std::vector<int> DistanzeAmpiezza(const Grafo* g, int src) {
  std::vector<int> d(static_cast<std::size_t>(g->dimensione));
  std::vector<int> coda(static_cast<std::size_t>(g->dimensione));
  DistanzeAmpiezzaIn(g, src, d, coda);
  for (int j = 0; j < g->dimensione; ++j) {
    // Empty slots answer 0, or they would look unreachable.
    if (In(g, j) == nullptr) d[static_cast<std::size_t>(j)] = 0;
  }
  return d;
}

void RiparaConAmpiezza(Grafo* g) {
  std::vector<int> d(static_cast<std::size_t>(g->dimensione));
  std::vector<int> coda(static_cast<std::size_t>(g->dimensione));
  int ancora = -1;
  for (int i = 0; i < g->dimensione; ++i) {
    if (In(g, i) == nullptr) continue;
    // The repair only adds links, so the table never needs more slots.
    DistanzeAmpiezzaIn(g, i, d, coda);
    if (ancora == -1) ancora = i;
    for (int j = 0; j < g->dimensione; ++j) {
      // An unreachable airport, still at INT_MAX, is too far as well; `d` is not refreshed as this
      // loop adds links.
      if (In(g, j) == nullptr || d[static_cast<std::size_t>(j)] <= MAX_TRATTE) continue;
      if (In(g, ancora)->tipo == LOCALE) {
        const int hub = HubDiRipiego(g, ancora);
        if (hub == -1) continue;
        ancora = hub;
      }
      const int b = In(g, j)->tipo == LOCALE ? TrovaHUB(g, j) : j;
      if (ancora != b) InserisciArcoN_O(g, ancora, b);
    }
  }
}
