#include "percorsi/dijkstra.h"

#include <climits>

#include "comune/memoria.h"
#include "comune/terminale.h"
#include "percorsi/cronaca.h"
#include "percorsi/heap.h"
#include "percorsi/heap_in_linea.h"
#include "percorsi/scansione.h"
#include "percorsi/scansione_in_linea.h"

std::unique_ptr<int[]> Dijkstra(const Grafo* g, int src) {
  auto d = CalcolaDistanze(g, src);
  if (!d) Rifiuta("\nERRORE: impossibile allocare memoria\n");
  return d;
}

namespace {

// The computation, told to `a` as it goes, each lookup made with `Trova`.
template <int (*Trova)(const std::uint16_t*, int, int), class A>
inline std::unique_ptr<int[]> Calcola(const Grafo* g, int src, const std::atomic<bool>* smetti,
                                      A& a) {
  const auto n = static_cast<std::size_t>(g->nVertici);
  auto h = NuovoRecord<Heap>(TipoRecord::Heap, g->nVertici, nullptr);
  if (!h) return nullptr;
  h->items = NuovoArray<HeapItem>(TipoRecord::HeapItem, VociConCopia(n));
  if (!h->items) return nullptr;

  HeapItem* it = h->items.get();
  std::size_t k = 0;
  for (int j = 0; j < g->dimensione; ++j) {
    if (In(g, j) == nullptr) continue;
    it[k++] = j == src ? HeapItem{j, 0, 1} : HeapItem{j, INT_MAX, 0};
  }
  CopiaVerticiCon(h.get(), g->nVertici, g->dimensione);
  a.Riempite(it, g->nVertici);
  BuildHeapCon(h.get(), a);

  while (!EmptyHeap(h.get())) {
    if (smetti != nullptr && smetti->load(std::memory_order_relaxed)) return nullptr;
    const int u = GetMinCon(h.get(), a);
    const int du = it[TrovaCorrCon<Trova>(g, h.get(), u, a)].dist;
    // Once the nearest entry is unreachable, so is every entry left.
    if (du == INT_MAX) continue;
    for (const Arco* e = In(g, u)->adiacenti.get(); e != nullptr; e = e->next.get()) {
      const int pos = TrovaCorrCon<Trova>(g, h.get(), e->dest, a);
      if (pos < 0) continue;
      HeapItem& voce = it[pos];
      if (voce.done == 0 && du + 1 < voce.dist) {
        a.Abbassato(e->dest, voce.dist, du + 1);
        AbbassaCon(h.get(), pos, du + 1, a);
      }
    }
  }

  auto d = NuovoArray<int>(TipoRecord::Distanze, static_cast<std::size_t>(g->dimensione));
  if (!d) return nullptr;
  for (std::size_t q = 0; q < n; ++q) d[static_cast<std::size_t>(it[q].vertex)] = it[q].dist;
  a.Distanze(d.get(), g->dimensione);
  return d;
}

// The computation no recorder follows, one for each form of the scan, each
// built whole for that form's vectors with every step inline.

__attribute__((flatten)) std::unique_ptr<int[]> CalcolaSemplice(const Grafo* g, int src,
                                                                const std::atomic<bool>* smetti) {
  Silenzio s;
  return Calcola<Scansione16Semplice>(g, src, smetti, s);
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// Below this count of entries the AVX-512 form computes as the AVX2 one.
constexpr int kVociAVX512 = 64;

__attribute__((flatten)) std::unique_ptr<int[]> CalcolaSSE2(const Grafo* g, int src,
                                                            const std::atomic<bool>* smetti) {
  Silenzio s;
  return Calcola<Scansione16SSE2>(g, src, smetti, s);
}

__attribute__((target("avx2"), flatten)) std::unique_ptr<int[]> CalcolaAVX2(
    const Grafo* g, int src, const std::atomic<bool>* smetti) {
  Silenzio s;
  return Calcola<Scansione16AVX2>(g, src, smetti, s);
}

__attribute__((target("avx512f,avx512bw"), flatten)) std::unique_ptr<int[]> CalcolaAVX512(
    const Grafo* g, int src, const std::atomic<bool>* smetti) {
  Silenzio s;
  return Calcola<Scansione16AVX512>(g, src, smetti, s);
}
#endif

#if defined(__wasm_simd128__)
__attribute__((flatten)) std::unique_ptr<int[]> CalcolaSIMD128(const Grafo* g, int src,
                                                               const std::atomic<bool>* smetti) {
  Silenzio s;
  return Calcola<Scansione16SIMD128>(g, src, smetti, s);
}
#endif

}  // namespace

std::unique_ptr<int[]> CalcolaDistanze(const Grafo* g, int src, const std::atomic<bool>* smetti) {
  if (CronacaDistanze* r = CronacaAttiva()) return Calcola<TrovaCorr16InUso>(g, src, smetti, *r);
  // Direct calls: in the page, a call through a pointer would make the
  // runtime's support for waits instrument the computation.
  switch (FormaInUso()) {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    case FormaScansione::SSE2:
      return CalcolaSSE2(g, src, smetti);
    case FormaScansione::AVX2:
      return CalcolaAVX2(g, src, smetti);
    case FormaScansione::AVX512:
      // Short of 64 entries the AVX2 build of the computation is the quicker
      // (measured on every source of networks of 48 to 120 airports: by a
      // sixth at 48, a twentieth at 60; AVX-512 leads from 72).
      if (g->nVertici < kVociAVX512) return CalcolaAVX2(g, src, smetti);
      return CalcolaAVX512(g, src, smetti);
#endif
#if defined(__wasm_simd128__)
    case FormaScansione::SIMD128:
      return CalcolaSIMD128(g, src, smetti);
#endif
    default:
      return CalcolaSemplice(g, src, smetti);
  }
}
