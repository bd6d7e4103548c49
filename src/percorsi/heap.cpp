#include "percorsi/heap.h"

#include <utility>

int left(int i) { return 2 * i + 1; }

int right(int i) { return 2 * i + 2; }

int p(int i) { return (i - 1) / 2; }

void swap(Heap* h, int i, int j) { std::swap(h->items[static_cast<std::size_t>(i)], h->items[static_cast<std::size_t>(j)]); }

void Heapify(Heap* h, int i) {
  HeapItem* it = h->items.get();
  for (;;) {
    int smallest = i;
    int l = left(i);
    int r = right(i);
    if (l < h->size && it[l].dist < it[i].dist) smallest = l;
    if (r < h->size && it[r].dist < it[smallest].dist) smallest = r;
    if (smallest == i) return;
    swap(h, i, smallest);
    i = smallest;
  }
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
  while (k > 0 && it[k].dist < it[p(k)].dist) {
    swap(h, k, p(k));
    k = p(k);
  }
}

int TrovaCorr(const Grafo* g, const Heap* h, int v) {
  const HeapItem* it = h->items.get();
  for (int k = 0; k < g->nVertici; ++k) {
    if (it[k].vertex == v) return k;
  }
  return -1;
}
