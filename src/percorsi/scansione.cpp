/*
 * Answers at which position a vertex number first stands, over heap entries or over their dense
 * 16-bit copy. For the copy, the form is picked during static initialisation by probing the
 * processor, kept in one atomic, and read again at each TrovaCorr16InUso call, which passes it to
 * the switch in TrovaCorr16. ScansioneFissa swaps that same atomic for its lifetime, so the change
 * reaches all threads.
 */
#include "percorsi/scansione.h"

#include <atomic>

#include "percorsi/scansione_in_linea.h"

int TrovaCorrSemplice(const HeapItem* items, int n, int v) {
  for (int k = 0; k < n; ++k) {
    if (items[k].vertex == v) return k;
  }
  return -1;
}

namespace {

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// Out-of-line copies of the vector forms, for the lookups made outside the
// hot loop (a recorded computation, the heap's own TrovaCorr).
__attribute__((target("avx2"))) int AVX2(const std::uint16_t* c, int n, int v) {
  return Scansione16AVX2(c, n, v);
}
__attribute__((target("avx512f,avx512bw"))) int AVX512(const std::uint16_t* c, int n, int v) {
  return Scansione16AVX512(c, n, v);
}
#endif

FormaScansione FormaMigliore() noexcept {
#if defined(__wasm_simd128__)
  return FormaScansione::SIMD128;
#else
  // Widest first, as the first runnable form wins; forms left out of the build answer false, so
  // other processors end at Semplice.
  for (FormaScansione f : {FormaScansione::AVX512, FormaScansione::AVX2, FormaScansione::SSE2}) {
    if (FormaEseguibile(f)) return f;
  }
  return FormaScansione::Semplice;
#endif
}

std::atomic<FormaScansione> formaInUso{FormaMigliore()};

}  // namespace

bool FormaEseguibile(FormaScansione forma) {
  switch (forma) {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    case FormaScansione::SSE2:
#endif
    case FormaScansione::Semplice:
      return true;
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    case FormaScansione::AVX2:
      // Needed because formaInUso is initialised before main, perhaps before the runtime has
      // gathered the processor's features.
      __builtin_cpu_init();
      return __builtin_cpu_supports("avx2") != 0;
    case FormaScansione::AVX512:
      __builtin_cpu_init();
      // Both are required: AVX512 is compiled for both, and comparing 16-bit lanes belongs to BW.
      return __builtin_cpu_supports("avx512f") != 0 && __builtin_cpu_supports("avx512bw") != 0;
#endif
#if defined(__wasm_simd128__)
    case FormaScansione::SIMD128:
      return true;
#endif
    default:
      return false;
  }
}

int TrovaCorr16(FormaScansione forma, const std::uint16_t* vertici, int n, int v) {
  switch (forma) {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    case FormaScansione::SSE2:
      return Scansione16SSE2(vertici, n, v);
    case FormaScansione::AVX2:
      return AVX2(vertici, n, v);
    case FormaScansione::AVX512:
      return AVX512(vertici, n, v);
#endif
#if defined(__wasm_simd128__)
    case FormaScansione::SIMD128:
      return Scansione16SIMD128(vertici, n, v);
#endif
    // Semplice, and also any form this build lacks; a form built but not runnable here is not
    // caught.
    default:
      return Scansione16Semplice(vertici, n, v);
  }
}

const char* NomeForma(FormaScansione forma) {
  switch (forma) {
    case FormaScansione::Semplice:
      return "plain";
    case FormaScansione::SSE2:
      return "SSE2";
    case FormaScansione::AVX2:
      return "AVX2";
    case FormaScansione::AVX512:
      return "AVX-512";
    case FormaScansione::SIMD128:
      return "SIMD128";
  }
  return "?";
}

// Relaxed is enough: the value stands alone and publishes no other data.
FormaScansione FormaInUso() { return formaInUso.load(std::memory_order_relaxed); }

int TrovaCorr16InUso(const std::uint16_t* vertici, int n, int v) {
  return TrovaCorr16(FormaInUso(), vertici, n, v);
}

// The old form is read before the body overwrites it, so nested objects must end in reverse order.
ScansioneFissa::ScansioneFissa(FormaScansione forma) : precedente_(FormaInUso()) {
  formaInUso.store(forma, std::memory_order_relaxed);
}

ScansioneFissa::~ScansioneFissa() { formaInUso.store(precedente_, std::memory_order_relaxed); }
