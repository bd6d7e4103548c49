#include "comune/memoria.h"

namespace {
long fatte = 0;
long daRifiutare = 0;
long perTipo[kTipiRecord] = {};
}  // namespace

bool ConcediRecord(TipoRecord tipo) {
  ++fatte;
  ++perTipo[static_cast<int>(tipo)];
  return fatte != daRifiutare;
}

void AzzeraAllocazioni() {
  fatte = 0;
  daRifiutare = 0;
  for (long& n : perTipo) n = 0;
}

void RifiutaAllocazione(long n) { daRifiutare = n; }

long AllocazioniFatte() { return fatte; }

long AllocazioniDi(TipoRecord tipo) { return perTipo[static_cast<int>(tipo)]; }
