#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "grafo/grafo.h"

class CronacaDistanze;

// One airport in the distance heap.
struct HeapItem {
  int vertex;  // slot index of the airport
  int dist;    // hop distance found so far; INT_MAX for none
  int done;    // 1 once the distance is final, else 0
};

// A binary min-heap on `dist`. Positions 0 to size - 1 are the heap; the
// positions after it hold the extracted entries, the first extracted last.
struct Heap {
  int size;                           // entries still in the heap
  std::unique_ptr<HeapItem[]> items;  // every entry of the computation
  // The `vertex` fields of `items` again, 16 bits each and in the same order,
  // which TrovaCorr scans in their stead: every operation that moves an
  // entry moves its copy alike. Kept in the room that `items` holds past its
  // entries (CopiaVertici); null where slots pass 16 bits, or for a heap
  // made without the room.
  std::uint16_t* vertici = nullptr;
};

inline int left(int i) { return 2 * i + 1; }
inline int right(int i) { return 2 * i + 2; }
// (i - 1) / 2, truncated toward zero: p(0) is 0.
inline int p(int i) { return (i - 1) / 2; }
// The length to make `items` for n entries and, past them, the dense copy
// of their `vertex` fields.
std::size_t VociConCopia(std::size_t n);
// Fills the dense copy from the first n entries of `items` (made
// VociConCopia(n) long) and points `vertici` at it, when every slot below
// `dimensione` fits 16 bits; else leaves `vertici` null.
void CopiaVertici(Heap* h, int n, int dimensione);
// Exchanges the entries at positions i and j whole.
void swap(Heap* h, int i, int j);
// Sifts the entry at position i down; ties never move an entry.
void Heapify(Heap* h, int i);
// Orders positions 0 to size - 1 into a heap.
void BuildHeap(Heap* h);
// 1 when no entry is left in the heap, else 0.
inline int EmptyHeap(const Heap* h) { return h->size <= 0 ? 1 : 0; }
// Extracts the root, marks it done, parks it just past the heap and answers
// its vertex. The heap must not be empty.
int GetMin(Heap* h);
// Lets the entry at position k climb toward the root after its dist was lowered.
void SiftUp(Heap* h, int k);
// The position in `items` of the entry for slot v, in the heap or already
// extracted, scanning all nVertici positions (of the dense copy where there
// is one); -1 when no entry carries v. The scan itself, in the quickest form
// the processor runs, lives in scansione.h.
int TrovaCorr(const Grafo* g, const Heap* h, int v);

// The same operations telling `r` of every swap, extraction and lookup as
// they make them (percorsi/cronaca.h).
void Heapify(Heap* h, int i, CronacaDistanze& r);
void BuildHeap(Heap* h, CronacaDistanze& r);
int GetMin(Heap* h, CronacaDistanze& r);
void SiftUp(Heap* h, int k, CronacaDistanze& r);
int TrovaCorr(const Grafo* g, const Heap* h, int v, CronacaDistanze& r);
