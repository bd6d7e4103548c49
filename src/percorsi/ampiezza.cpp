#include "percorsi/ampiezza.h"

#include <climits>
#include <cstddef>

Adiacenze CreaAdiacenze(const Grafo* g) {
  const auto n = static_cast<std::size_t>(g->dimensione);
  Adiacenze a;
  a.ignote.assign(n, 0);
  a.inizio.assign(n + 1, 0);
  for (std::size_t i = 0; i < n; ++i) {
    const Vertice* v = g->vertici[i].get();
    a.inizio[i] = static_cast<int>(a.fine.size());
    if (v == nullptr) continue;
    a.ignote[i] = INT_MAX;
    for (const Arco* x = v->adiacenti.get(); x != nullptr; x = x->next.get()) {
      a.fine.push_back(x->dest);
    }
  }
  a.inizio[n] = static_cast<int>(a.fine.size());
  return a;
}

void DistanzeAmpiezza(const Adiacenze& a, int src, std::vector<int>& d) {
  const std::size_t n = a.ignote.size();
  d = a.ignote;
  d[static_cast<std::size_t>(src)] = 0;
  // Each airport enters the queue once, so a plain array serves as the queue.
  // Plain pointers: through the vectors, every store to a distance would make
  // the compiler load the arrays' addresses again.
  std::vector<int> coda(n);
  int* const distanze = d.data();
  int* const primo = coda.data();
  const int* const inizio = a.inizio.data();
  const int* const fine = a.fine.data();
  int* testa = primo;
  int* ultimo = primo;
  *ultimo++ = src;
  while (testa != ultimo) {
    const int u = *testa++;
    const int du = distanze[u] + 1;
    for (const int* w = fine + inizio[u]; w != fine + inizio[u + 1]; ++w) {
      if (distanze[*w] == INT_MAX) {
        distanze[*w] = du;
        *ultimo++ = *w;
      }
    }
  }
}

std::vector<int> DistanzeAmpiezza(const Grafo* g, int src) {
  std::vector<int> d;
  DistanzeAmpiezza(CreaAdiacenze(g), src, d);
  return d;
}
