#include "percorsi/heap.h"

#include <cstddef>
#include <utility>

#include "percorsi/scansione.h"

int left(int i) { return 2 * i + 1; }

int right(int i) { return 2 * i + 2; }

int p(int i) { return (i - 1) / 2; }

void swap(Heap* h, int i, int j) {
  std::swap(h->items[static_cast<std::size_t>(i)], h->items[static_cast<std::size_t>(j)]);
}

// The entry that sinks is held aside and written once where it stops; every
// entry it passes moves up one level, as the chain of swaps would leave them.
void Heapify(Heap* h, int i) {
  HeapItem* it = h->items.get();
  const int size = h->size;
  if (left(i) >= size) return;  // no children: nothing moves (nor is read)
  const HeapItem scende = it[i];
  for (;;) {
    int l = left(i);
    int r = right(i);
    int smallest = l < size && it[l].dist < scende.dist ? l : i;
    int minimo = smallest == i ? scende.dist : it[l].dist;
    if (r < size && it[r].dist < minimo) smallest = r;
    if (smallest == i) break;
    it[i] = it[smallest];
    i = smallest;
  }
  it[i] = scende;
}

void BuildHeap(Heap* h) {
  for (int i = h->size / 2; i >= 0; --i) Heapify(h, i);
}

int EmptyHeap(const Heap* h) { return h->size <= 0 ? 1 : 0; }

int GetMin(Heap* h) {
  HeapItem* it = h->items.get();
  int vertex = it[0].vertex;
  it[0].done = 1;
  --h->size;
  swap(h, 0, h->size);
  Heapify(h, 0);
  return vertex;
}

void SiftUp(Heap* h, int k) {
  HeapItem* it = h->items.get();
  const HeapItem sale = it[k];
  while (k > 0 && sale.dist < it[p(k)].dist) {
    it[k] = it[p(k)];
    k = p(k);
  }
  it[k] = sale;
}

int TrovaCorr(const Grafo* g, const Heap* h, int v) {
  return kScansione(h->items.get(), g->nVertici, v);
}
