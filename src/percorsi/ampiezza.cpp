#include "percorsi/ampiezza.h"

#include <climits>
#include <cstddef>

Adiacenze CreaAdiacenze(const Grafo* g) {
  const auto n = static_cast<std::size_t>(g->dimensione);
  Adiacenze a;
  a.ignote.assign(n, 0);
  a.inizio.assign(n + 1, 0);
  for (std::size_t i = 0; i < n; ++i) {
    const Vertice* v = In(g, static_cast<int>(i));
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

namespace {

// One search under way, over plain pointers: through the vectors, every store
// to a distance would make the compiler load the arrays' addresses again.
struct Ricerca {
  int* distanze;
  int* testa;   // the next airport to take off the queue
  int* ultimo;  // one past the last airport queued
};

Ricerca Avvia(const Adiacenze& a, int src, std::vector<int>& d, std::vector<int>& coda) {
  d = a.ignote;
  d[static_cast<std::size_t>(src)] = 0;
  // Each airport enters the queue once, so a plain array serves as the queue.
  coda.resize(a.ignote.size());
  coda[0] = src;
  return {d.data(), coda.data(), coda.data() + 1};
}

// Takes one airport off the queue and reaches its neighbours.
inline void Visita(const int* inizio, const int* fine, Ricerca& r) {
  const int u = *r.testa++;
  const int du = r.distanze[u] + 1;
  for (const int* w = fine + inizio[u]; w != fine + inizio[u + 1]; ++w) {
    if (r.distanze[*w] == INT_MAX) {
      r.distanze[*w] = du;
      *r.ultimo++ = *w;
    }
  }
}

}  // namespace

void DistanzeAmpiezza(const Adiacenze& a, int src, std::vector<int>& d) {
  std::vector<int> coda;
  Ricerca r = Avvia(a, src, d, coda);
  while (r.testa != r.ultimo) Visita(a.inizio.data(), a.fine.data(), r);
}

void DistanzeAmpiezza(const Adiacenze& a, int src1, int src2, std::vector<int>& d1,
                      std::vector<int>& d2) {
  // A search spends its time waiting on memory for the airport it reaches
  // next: two searches taken a step each in turn wait side by side.
  std::vector<int> coda1;
  std::vector<int> coda2;
  Ricerca r1 = Avvia(a, src1, d1, coda1);
  Ricerca r2 = Avvia(a, src2, d2, coda2);
  const int* inizio = a.inizio.data();
  const int* fine = a.fine.data();
  while (r1.testa != r1.ultimo && r2.testa != r2.ultimo) {
    Visita(inizio, fine, r1);
    Visita(inizio, fine, r2);
  }
  while (r1.testa != r1.ultimo) Visita(inizio, fine, r1);
  while (r2.testa != r2.ultimo) Visita(inizio, fine, r2);
}

std::vector<int> DistanzeAmpiezza(const Grafo* g, int src) {
  std::vector<int> d;
  DistanzeAmpiezza(CreaAdiacenze(g), src, d);
  return d;
}
