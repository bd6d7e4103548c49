#include "supporto/ampiezza.h"

#include <climits>
#include <deque>

std::vector<int> DistanzeAmpiezza(const Grafo* g, int src) {
  const auto& slot = g->vertici;
  std::vector<int> d(static_cast<std::size_t>(g->dimensione), 0);
  for (int j = 0; j < g->dimensione; ++j) {
    if (slot[static_cast<std::size_t>(j)] && j != src) d[static_cast<std::size_t>(j)] = INT_MAX;
  }
  std::deque<int> coda = {src};
  while (!coda.empty()) {
    int u = coda.front();
    coda.pop_front();
    for (const Arco* a = slot[static_cast<std::size_t>(u)]->adiacenti.get(); a; a = a->next.get()) {
      auto& dv = d[static_cast<std::size_t>(a->dest)];
      if (a->dest != src && dv == INT_MAX) {
        dv = d[static_cast<std::size_t>(u)] + 1;
        coda.push_back(a->dest);
      }
    }
  }
  return d;
}
