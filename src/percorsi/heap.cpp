#include "percorsi/heap.h"

#include <new>

#include "percorsi/heap_in_linea.h"
#include "percorsi/registro.h"
#include "percorsi/scansione.h"

namespace {

// The forms' own lookups, chosen by the form in use.
int TrovaInUso(const std::uint16_t* vertici, int n, int v) {
  return TrovaCorr16(FormaInUso(), vertici, n, v);
}

// Slots 0 to 65535 fit the copy's 16 bits.
constexpr int kSlotCopiabili = 1 << 16;

}  // namespace

std::size_t VociConCopia(std::size_t n) {
  return n + (n * sizeof(std::uint16_t) + sizeof(HeapItem) - 1) / sizeof(HeapItem);
}

void CopiaVertici(Heap* h, int n, int dimensione) {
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

int TrovaCorr(const Grafo* g, const Heap* h, int v) {
  Silenzio s;
  return TrovaCorrCon<TrovaInUso>(g, h, v, s);
}

void Heapify(Heap* h, int i, RegistroDistanze& r) { HeapifyCon(h, i, r); }

void BuildHeap(Heap* h, RegistroDistanze& r) { BuildHeapCon(h, r); }

int GetMin(Heap* h, RegistroDistanze& r) { return GetMinCon(h, r); }

void SiftUp(Heap* h, int k, RegistroDistanze& r) { SiftUpCon(h, k, r); }

int TrovaCorr(const Grafo* g, const Heap* h, int v, RegistroDistanze& r) {
  return TrovaCorrCon<TrovaInUso>(g, h, v, r);
}
