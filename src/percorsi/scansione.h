#pragma once

#include <cstdint>

#include "percorsi/heap.h"

// The scan behind TrovaCorr, in every form: positions from 0 upward, the
// first match answered, -1 for none, nothing read past the n positions.

// Over the entries themselves: the scan of a heap that keeps no dense copy
// of its `vertex` fields (slots past 16 bits).
int TrovaCorrSemplice(const HeapItem* items, int n, int v);

// Over the dense copy, n values of 16 bits, for a key v from 0 to 65535: the
// plain loop and one form for each kind of vector a processor may have.
enum class FormaScansione {
  Semplice,  // the plain loop, on any processor
  SSE2,      // 128-bit vectors, eight values each (every x86-64 processor)
  AVX2,      // 256-bit vectors, sixteen values each
  AVX512,    // 512-bit vectors, thirty-two values each, and masked loads
  SIMD128,   // WebAssembly's 128-bit vectors, in a build for them (-msimd128)
};
inline constexpr FormaScansione kFormeScansione[] = {FormaScansione::Semplice, FormaScansione::SSE2,
                                                     FormaScansione::AVX2, FormaScansione::AVX512,
                                                     FormaScansione::SIMD128};

// The scan of `forma`, which the processor must run (FormaEseguibile).
int TrovaCorr16(FormaScansione forma, const std::uint16_t* vertici, int n, int v);
// Whether this build on this processor runs `forma`.
bool FormaEseguibile(FormaScansione forma);
// The form's name, for messages: "plain", "SSE2", "AVX2", "AVX-512", "SIMD128".
const char* NomeForma(FormaScansione forma);

// The form every lookup takes: the quickest this processor runs, chosen once
// when the program starts (and not to be asked before), unless a test fixed
// another.
FormaScansione FormaInUso();
// The scan of the form in use (TrovaCorr16 on FormaInUso()).
int TrovaCorr16InUso(const std::uint16_t* vertici, int n, int v);

// How tests run the heap on each form: while it lives, every lookup takes
// `forma` (which the processor must run); its end puts back the form there
// was. Set while no check runs.
class ScansioneFissa {
 public:
  explicit ScansioneFissa(FormaScansione forma);
  ~ScansioneFissa();
  ScansioneFissa(const ScansioneFissa&) = delete;
  ScansioneFissa& operator=(const ScansioneFissa&) = delete;

 private:
  FormaScansione precedente_;
};
