#pragma once

// The heap's operations as templates, behind heap.h's functions and inline
// in the hop distances' hot loop. `A` is told of every swap, extraction and
// lookup as they are made: a CronacaDistanze (percorsi/cronaca.h), or
// Silenzio. The dense copy of the `vertex` fields follows every move.

#include <cstddef>
#include <cstdint>
#include <new>

#include "percorsi/heap.h"
#include "percorsi/scansione.h"

// Told every step of a computation, and does nothing with it: the plain
// operations, and a computation that no recorder follows.
struct Silenzio {
  void Riempite(const HeapItem* /*items*/, int /*n*/) {}
  void Scambio(int /*i*/, int /*j*/) {}
  void Estratto(int /*vertex*/) {}
  void Cercato(int /*v*/, int /*posizione*/) {}
  void Abbassato(int /*v*/, int /*da*/, int /*a*/) {}
  void Distanze(const int* /*d*/, int /*dimensione*/) {}
};

// Slots 0 to 65535 fit the copy's 16 bits.
inline constexpr int kSlotCopiabili = 1 << 16;

inline void CopiaVerticiCon(Heap* h, int n, int dimensione) {
  h->vertici = nullptr;
  if (dimensione > kSlotCopiabili) return;
  // The room past the entries becomes an array of 16-bit values, which only
  // the copy ever reads or writes; it lives and goes with them.
  const auto voci = static_cast<std::size_t>(n);
  // The placement new makes the array; the loop below fills it.
  // cppcheck-suppress legacyUninitvar
  // NOLINTNEXTLINE(cppcoreguidelines-owning-memory)
  auto* copia = ::new (static_cast<void*>(h->items.get() + voci)) std::uint16_t[voci];
  for (std::size_t k = 0; k < voci; ++k) copia[k] = static_cast<std::uint16_t>(h->items[k].vertex);
  h->vertici = copia;
}

inline void SwapCon(Heap* h, int i, int j) {
  HeapItem* it = h->items.get();
  const HeapItem e = it[i];
  it[i] = it[j];
  it[j] = e;
  if (std::uint16_t* c = h->vertici) {
    const std::uint16_t x = c[i];
    c[i] = c[j];
    c[j] = x;
  }
}

// The entry that sinks is held aside and written once where it stops; every
// entry it passes moves up one level, as the chain of swaps would leave them,
// and `a` is told of each of those swaps.
template <class A>
inline void HeapifyCon(Heap* h, int i, A& a) {
  HeapItem* it = h->items.get();
  std::uint16_t* c = h->vertici;
  const int size = h->size;
  if (left(i) >= size) return;  // no children: nothing moves (nor is read)
  const HeapItem scende = it[i];
  // Of the two children the right one only when strictly smaller, then the
  // child only when strictly smaller than the entry sinking: the same
  // choice as smallest-of-three with ties to the left, with one branch a
  // level that the processor cannot foresee instead of two.
  for (;;) {
    const int l = left(i);
    if (l >= size) break;
    const int r = right(i);
    const int smallest = r < size && it[r].dist < it[l].dist ? r : l;
    if (it[smallest].dist >= scende.dist) break;
    a.Scambio(i, smallest);
    it[i] = it[smallest];
    if (c != nullptr) c[i] = c[smallest];
    i = smallest;
  }
  it[i] = scende;
  if (c != nullptr) c[i] = static_cast<std::uint16_t>(scende.vertex);
}

template <class A>
inline void BuildHeapCon(Heap* h, A& a) {
  for (int i = h->size / 2; i >= 0; --i) HeapifyCon(h, i, a);
}

template <class A>
inline int GetMinCon(Heap* h, A& a) {
  HeapItem* it = h->items.get();
  const int vertex = it[0].vertex;
  a.Estratto(vertex);
  it[0].done = 1;
  --h->size;
  a.Scambio(0, h->size);
  SwapCon(h, 0, h->size);
  HeapifyCon(h, 0, a);
  return vertex;
}

// Lowers the dist of the entry at k to `dist` and lets it climb: the entry
// is held aside with its new dist, as in HeapifyCon, and written once where
// it stops (the route analysis's relaxation; a write of the dist before the
// climb's read of the whole entry would stall that read).
template <class A>
inline void AbbassaCon(Heap* h, int k, int dist, A& a) {
  HeapItem* it = h->items.get();
  std::uint16_t* c = h->vertici;
  HeapItem sale = it[k];
  sale.dist = dist;
  while (k > 0 && sale.dist < it[p(k)].dist) {
    a.Scambio(k, p(k));
    it[k] = it[p(k)];
    if (c != nullptr) c[k] = c[p(k)];
    k = p(k);
  }
  it[k] = sale;
  if (c != nullptr) c[k] = static_cast<std::uint16_t>(sale.vertex);
}

template <class A>
inline void SiftUpCon(Heap* h, int k, A& a) {
  AbbassaCon(h, k, h->items[static_cast<std::size_t>(k)].dist, a);
}

// The lookup with `Trova`, one of the scans of scansione_in_linea.h, over the
// dense copy; over the entries themselves where there is none, or where v
// does not fit 16 bits (and then no entry of the copy carries it).
template <int (*Trova)(const std::uint16_t*, int, int), class A>
inline int TrovaCorrCon(const Grafo* g, const Heap* h, int v, A& a) {
  const int posizione = h->vertici != nullptr && static_cast<unsigned>(v) <= 0xFFFFU
                            ? Trova(h->vertici, g->nVertici, v)
                            : TrovaCorrSemplice(h->items.get(), g->nVertici, v);
  a.Cercato(v, posizione);
  return posizione;
}
