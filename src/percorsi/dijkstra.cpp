#include "percorsi/dijkstra.h"

#include <climits>

#include "comune/memoria.h"
#include "comune/terminale.h"
#include "percorsi/heap.h"

std::unique_ptr<int[]> Dijkstra(const Grafo* g, int src) {
  auto d = CalcolaDistanze(g, src);
  if (!d) Rifiuta("\nERRORE: impossibile allocare memoria\n");
  return d;
}

std::unique_ptr<int[]> CalcolaDistanze(const Grafo* g, int src, const std::atomic<bool>* smetti) {
  const auto n = static_cast<std::size_t>(g->nVertici);
  auto h = NuovoRecord<Heap>(TipoRecord::Heap, g->nVertici, nullptr);
  if (!h) return nullptr;
  h->items = NuovoArray<HeapItem>(TipoRecord::HeapItem, n);
  if (!h->items) return nullptr;

  HeapItem* it = h->items.get();
  std::size_t k = 0;
  for (int j = 0; j < g->dimensione; ++j) {
    if (In(g, j) == nullptr) continue;
    it[k++] = j == src ? HeapItem{j, 0, 1} : HeapItem{j, INT_MAX, 0};
  }
  BuildHeap(h.get());

  while (!EmptyHeap(h.get())) {
    if (smetti != nullptr && smetti->load(std::memory_order_relaxed)) return nullptr;
    int u = GetMin(h.get());
    int du = it[TrovaCorr(g, h.get(), u)].dist;
    // Once the nearest entry is unreachable, so is every entry left.
    if (du == INT_MAX) continue;
    for (const Arco* a = In(g, u)->adiacenti.get(); a != nullptr; a = a->next.get()) {
      int pos = TrovaCorr(g, h.get(), a->dest);
      if (pos < 0) continue;
      HeapItem& e = it[pos];
      if (e.done == 0 && du + 1 < e.dist) {
        e.dist = du + 1;
        SiftUp(h.get(), pos);
      }
    }
  }

  auto d = NuovoArray<int>(TipoRecord::Distanze, static_cast<std::size_t>(g->dimensione));
  if (!d) return nullptr;
  for (std::size_t q = 0; q < n; ++q) d[static_cast<std::size_t>(it[q].vertex)] = it[q].dist;
  return d;
}
