#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

// Every record of the network and of the route analysis is obtained through
// here, one at a time, so that a test can count the allocations of each kind
// and refuse the n-th one. They are counted only while a test's
// AllocazioniContate lives; otherwise the cost is one read of a flag that
// nothing writes, and no cache line goes from core to core when several
// threads allocate. Safe to call from several threads at once.
enum class TipoRecord {
  Grafo,     // the graph record
  Vertice,   // one airport
  Arco,      // one direction of a link
  Slot,      // one more slot in the slot table
  Heap,      // the distance heap record
  HeapItem,  // the heap's entry array
  Distanze,  // a distance table
};
inline constexpr int kTipiRecord = 7;

// Answers false when this allocation is to be refused; counts it either way.
bool ConcediRecord(TipoRecord tipo);

// A new record built from `args`, or null when memory is refused.
template <class T, class... A>
std::unique_ptr<T> NuovoRecord(TipoRecord tipo, A&&... args) {
  if (!ConcediRecord(tipo)) return nullptr;
  return std::unique_ptr<T>(new (std::nothrow) T{std::forward<A>(args)...});
}

// A new zero-filled array of `n` elements, or null when memory is refused.
template <class T>
std::unique_ptr<T[]> NuovoArray(TipoRecord tipo, std::size_t n) {
  if (!ConcediRecord(tipo)) return nullptr;
  return std::unique_ptr<T[]>(new (std::nothrow) T[n]());
}

// Test controls. Allocations are numbered from 1 since the last reset, and
// counted while an AllocazioniContate lives.
void AzzeraAllocazioni();             // counters to zero, no refusal armed
void RifiutaAllocazione(long n);      // refuse the n-th allocation (0: none)
long AllocazioniFatte();              // allocations asked for since the reset
long AllocazioniDi(TipoRecord tipo);  // the same, for one kind of record

// How tests use those controls: while it lives, allocations are counted from
// zero, as from its making, and the `rifiuta`-th is refused (0: none). Its
// end puts back the refusal that was armed before it, whatever the test did
// in between; the counts stay readable.
class AllocazioniContate {
 public:
  explicit AllocazioniContate(long rifiuta = 0);
  // Whether one lives, and allocations are counted.
  static bool Attive();
  ~AllocazioniContate();
  AllocazioniContate(const AllocazioniContate&) = delete;
  AllocazioniContate& operator=(const AllocazioniContate&) = delete;

 private:
  long precedente_;
};
