/*
 * Turns the heap templates of heap_in_linea.h into ordinary functions, one set passing a Silenzio
 * that ignores each step, the other the caller's recorder, so both move entries identically.
 */
#include "percorsi/heap.h"

#include "percorsi/cronaca.h"
#include "percorsi/heap_in_linea.h"
#include "percorsi/scansione.h"

std::size_t VociConCopia(std::size_t n) {
  // Rounds the copy's bytes up to whole entries: with 12-byte entries, n = 5 needs 10 bytes, hence
  // one extra entry, 6 in all.
  return n + (n * sizeof(std::uint16_t) + sizeof(HeapItem) - 1) / sizeof(HeapItem);
}

void CopiaVertici(Heap* h, int n, int dimensione) { CopiaVerticiCon(h, n, dimensione); }

void swap(Heap* h, int i, int j) { SwapCon(h, i, j); }

void Heapify(Heap* h, int i) {
  Silenzio s;
  HeapifyCon(h, i, s);
}

void BuildHeap(Heap* h) {
  Silenzio s;
  BuildHeapCon(h, s);
}

int GetMin(Heap* h) {
  Silenzio s;
  return GetMinCon(h, s);
}

void SiftUp(Heap* h, int k) {
  Silenzio s;
  SiftUpCon(h, k, s);
}

// Of `g` only nVertici is read, as the number of positions to scan, so it must match the entries
// `h` was filled with.
int TrovaCorr(const Grafo* g, const Heap* h, int v) {
  Silenzio s;
  return TrovaCorrCon<TrovaCorr16InUso>(g, h, v, s);
}

void Heapify(Heap* h, int i, CronacaDistanze& r) { HeapifyCon(h, i, r); }

void BuildHeap(Heap* h, CronacaDistanze& r) { BuildHeapCon(h, r); }

int GetMin(Heap* h, CronacaDistanze& r) { return GetMinCon(h, r); }

void SiftUp(Heap* h, int k, CronacaDistanze& r) { SiftUpCon(h, k, r); }

int TrovaCorr(const Grafo* g, const Heap* h, int v, CronacaDistanze& r) {
  return TrovaCorrCon<TrovaCorr16InUso>(g, h, v, r);
}
