#pragma once

#include <memory>

#include "grafo/grafo.h"

class RegistroDistanze;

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
};

int left(int i);   // 2i + 1
int right(int i);  // 2i + 2
int p(int i);      // (i - 1) / 2, truncated toward zero: p(0) is 0
// Exchanges the entries at positions i and j whole.
void swap(Heap* h, int i, int j);
// Sifts the entry at position i down; ties never move an entry.
void Heapify(Heap* h, int i);
// Orders positions 0 to size - 1 into a heap.
void BuildHeap(Heap* h);
// 1 when no entry is left in the heap, else 0.
int EmptyHeap(const Heap* h);
// Extracts the root, marks it done, parks it just past the heap and answers
// its vertex. The heap must not be empty.
int GetMin(Heap* h);
// Lets the entry at position k climb toward the root after its dist was lowered.
void SiftUp(Heap* h, int k);
// The position in `items` of the entry for slot v, in the heap or already
// extracted, scanning all nVertici positions; -1 when no entry carries v.
// The scan itself lives in scansione.h.
int TrovaCorr(const Grafo* g, const Heap* h, int v);

// The same operations telling `r` of every swap, extraction and lookup as
// they make them (percorsi/registro.h).
void Heapify(Heap* h, int i, RegistroDistanze& r);
void BuildHeap(Heap* h, RegistroDistanze& r);
int GetMin(Heap* h, RegistroDistanze& r);
void SiftUp(Heap* h, int k, RegistroDistanze& r);
int TrovaCorr(const Grafo* g, const Heap* h, int v, RegistroDistanze& r);
