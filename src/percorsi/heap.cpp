#include "percorsi/heap.h"

#include <cstddef>
#include <utility>

#include "percorsi/registro.h"
#include "percorsi/scansione.h"

int left(int i) { return 2 * i + 1; }

int right(int i) { return 2 * i + 2; }

int p(int i) { return (i - 1) / 2; }

void swap(Heap* h, int i, int j) {
  std::swap(h->items[static_cast<std::size_t>(i)], h->items[static_cast<std::size_t>(j)]);
}

namespace {

// What the plain operations tell: nothing.
struct Muto {
  void Scambio(int /*i*/, int /*j*/) {}
  void Estratto(int /*vertex*/) {}
};

// The entry that sinks is held aside and written once where it stops; every
// entry it passes moves up one level, as the chain of swaps would leave them,
// and `r` is told of each of those swaps.
template <class R>
void HeapifyCon(Heap* h, int i, R& r) {
  HeapItem* it = h->items.get();
  const int size = h->size;
  if (left(i) >= size) return;  // no children: nothing moves (nor is read)
  const HeapItem scende = it[i];
  for (;;) {
    int l = left(i);
    int rr = right(i);
    int smallest = l < size && it[l].dist < scende.dist ? l : i;
    int minimo = smallest == i ? scende.dist : it[l].dist;
    if (rr < size && it[rr].dist < minimo) smallest = rr;
    if (smallest == i) break;
    r.Scambio(i, smallest);
    it[i] = it[smallest];
    i = smallest;
  }
  it[i] = scende;
}

template <class R>
void BuildHeapCon(Heap* h, R& r) {
  for (int i = h->size / 2; i >= 0; --i) HeapifyCon(h, i, r);
}

template <class R>
int GetMinCon(Heap* h, R& r) {
  HeapItem* it = h->items.get();
  int vertex = it[0].vertex;
  r.Estratto(vertex);
  it[0].done = 1;
  --h->size;
  r.Scambio(0, h->size);
  swap(h, 0, h->size);
  HeapifyCon(h, 0, r);
  return vertex;
}

// The entry that climbs is held aside as in HeapifyCon.
template <class R>
void SiftUpCon(Heap* h, int k, R& r) {
  HeapItem* it = h->items.get();
  const HeapItem sale = it[k];
  while (k > 0 && sale.dist < it[p(k)].dist) {
    r.Scambio(k, p(k));
    it[k] = it[p(k)];
    k = p(k);
  }
  it[k] = sale;
}

}  // namespace

void Heapify(Heap* h, int i) {
  Muto m;
  HeapifyCon(h, i, m);
}

void BuildHeap(Heap* h) {
  Muto m;
  BuildHeapCon(h, m);
}

int EmptyHeap(const Heap* h) { return h->size <= 0 ? 1 : 0; }

int GetMin(Heap* h) {
  Muto m;
  return GetMinCon(h, m);
}

void SiftUp(Heap* h, int k) {
  Muto m;
  SiftUpCon(h, k, m);
}

void Heapify(Heap* h, int i, RegistroDistanze& r) { HeapifyCon(h, i, r); }

void BuildHeap(Heap* h, RegistroDistanze& r) { BuildHeapCon(h, r); }

int GetMin(Heap* h, RegistroDistanze& r) { return GetMinCon(h, r); }

void SiftUp(Heap* h, int k, RegistroDistanze& r) { SiftUpCon(h, k, r); }

int TrovaCorr(const Grafo* g, const Heap* h, int v, RegistroDistanze& r) {
  const int posizione = TrovaCorr(g, h, v);
  r.Cercato(v, posizione);
  return posizione;
}

int TrovaCorr(const Grafo* g, const Heap* h, int v) {
  return kScansione(h->items.get(), g->nVertici, v);
}
