/*
 * Computes hop distances over the network with a binary min-heap, every link costing one. Both
 * entry points end in the template Calcola, which fills the heap with the live airports, extracts
 * the nearest one, lowers its neighbours and finally copies the entries into a table indexed by
 * slot. The type of the recorder argument selects the plain or the recorded heap operations by
 * overload.
 */
#include "percorsi/dijkstra.h"

#include <climits>

#include "comune/memoria.h"
#include "comune/terminale.h"
#include "percorsi/heap.h"
#include "percorsi/registro.h"

std::unique_ptr<int[]> Dijkstra(const Grafo* g, int src) {
  auto d = CalcolaDistanze(g, src);
  if (!d) Rifiuta("\nERRORE: impossibile allocare memoria\n");
  return d;
}

namespace {

// No recorder: the plain heap operations, and nothing told.
struct Muto {
  void Riempite(const HeapItem* /*items*/, int /*n*/) {}
  void Abbassato(int /*v*/, int /*da*/, int /*a*/) {}
  void Distanze(const int* /*d*/, int /*dimensione*/) {}
};
void BuildHeap(Heap* h, Muto& /*r*/) { BuildHeap(h); }
int GetMin(Heap* h, Muto& /*r*/) { return GetMin(h); }
void SiftUp(Heap* h, int k, Muto& /*r*/) { SiftUp(h, k); }
int TrovaCorr(const Grafo* g, const Heap* h, int v, Muto& /*r*/) { return TrovaCorr(g, h, v); }

template <class R>
std::unique_ptr<int[]> Calcola(const Grafo* g, int src, const std::atomic<bool>* smetti, R& r) {
  const auto n = static_cast<std::size_t>(g->nVertici);
  auto h = NuovoRecord<Heap>(TipoRecord::Heap, g->nVertici, nullptr);
  if (!h) return nullptr;
  h->items = NuovoArray<HeapItem>(TipoRecord::HeapItem, n);
  if (!h->items) return nullptr;

  HeapItem* it = h->items.get();
  std::size_t k = 0;
  for (int j = 0; j < g->dimensione; ++j) {
    // Free slots get no entry, so nVertici, which sizes the array, must equal the number of
    // occupied slots.
    if (In(g, j) == nullptr) continue;
    it[k++] = j == src ? HeapItem{j, 0, 1} : HeapItem{j, INT_MAX, 0};
  }
  r.Riempite(it, g->nVertici);
  BuildHeap(h.get(), r);

  while (!EmptyHeap(h.get())) {
    // Tested once per extraction; relaxed order suffices because the flag publishes no other data.
    if (smetti != nullptr && smetti->load(std::memory_order_relaxed)) return nullptr;
    int u = GetMin(h.get(), r);
    // GetMin has moved the entry from the root to just past the heap, so its distance is looked up
    // by vertex.
    int du = it[TrovaCorr(g, h.get(), u, r)].dist;
    // Once the nearest entry is unreachable, so is every entry left.
    if (du == INT_MAX) continue;
    // du is finite from here on, so du + 1 cannot overflow.
    for (const Arco* a = In(g, u)->adiacenti.get(); a != nullptr; a = a->next.get()) {
      int pos = TrovaCorr(g, h.get(), a->dest, r);
      if (pos < 0) continue;
      HeapItem& e = it[pos];
      // Extracted entries lie outside the heap and must not be sifted. With du = 2, a neighbour at
      // INT_MAX drops to 3, while one already at 3 stays put.
      if (e.done == 0 && du + 1 < e.dist) {
        r.Abbassato(a->dest, e.dist, du + 1);
        e.dist = du + 1;
        SiftUp(h.get(), pos, r);
      }
    }
  }

  auto d = NuovoArray<int>(TipoRecord::Distanze, static_cast<std::size_t>(g->dimensione));
  if (!d) return nullptr;
  // Extraction only reorders the entries, so all n are still here, each carrying its slot.
  for (std::size_t q = 0; q < n; ++q) d[static_cast<std::size_t>(it[q].vertex)] = it[q].dist;
  r.Distanze(d.get(), g->dimensione);
  return d;
}

}  // namespace

std::unique_ptr<int[]> CalcolaDistanze(const Grafo* g, int src, const std::atomic<bool>* smetti) {
  if (RegistroDistanze* r = RegistroAttivo()) return Calcola(g, src, smetti, *r);
  Muto m;
  return Calcola(g, src, smetti, m);
}
