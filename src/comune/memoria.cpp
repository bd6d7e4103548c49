#include "comune/memoria.h"

#include <atomic>

namespace {
// Worker threads of the route check allocate alongside the calling thread;
// the counts only need to add up, so relaxed order is enough.
std::atomic<long> fatte{0};
std::atomic<long> daRifiutare{0};
std::atomic<long> perTipo[kTipiRecord] = {};
// The guards alive; made and ended between the checks of a test, on its thread.
std::atomic<int> guardie{0};
}  // namespace

bool ConcediRecord(TipoRecord tipo) {
  if (guardie.load(std::memory_order_relaxed) == 0) return true;
  const long numero = fatte.fetch_add(1, std::memory_order_relaxed) + 1;
  perTipo[static_cast<int>(tipo)].fetch_add(1, std::memory_order_relaxed);
  return numero != daRifiutare.load(std::memory_order_relaxed);
}

void AzzeraAllocazioni() {
  fatte.store(0, std::memory_order_relaxed);
  daRifiutare.store(0, std::memory_order_relaxed);
  for (auto& n : perTipo) n.store(0, std::memory_order_relaxed);
}

void RifiutaAllocazione(long n) { daRifiutare.store(n, std::memory_order_relaxed); }

long AllocazioniFatte() { return fatte.load(std::memory_order_relaxed); }

long AllocazioniDi(TipoRecord tipo) {
  return perTipo[static_cast<int>(tipo)].load(std::memory_order_relaxed);
}

AllocazioniContate::AllocazioniContate(long rifiuta)
    : precedente_(daRifiutare.load(std::memory_order_relaxed)) {
  guardie.fetch_add(1, std::memory_order_relaxed);
  AzzeraAllocazioni();
  RifiutaAllocazione(rifiuta);
}

AllocazioniContate::~AllocazioniContate() {
  RifiutaAllocazione(precedente_);
  guardie.fetch_sub(1, std::memory_order_relaxed);
}

bool AllocazioniContate::Attive() { return guardie.load(std::memory_order_relaxed) > 0; }
