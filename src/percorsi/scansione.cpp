#include "percorsi/scansione.h"

#include <cstddef>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

// The vector form is built for AVX2 function by function, never with a flag
// on the whole file: the plain form and the choice between them must run on
// any x86-64 processor, and the compiler would vectorise them too.

// The scan, in two forms of the same loop: positions from 0 upward, first
// match answered. Entries are 12 bytes, so eight of them fill three 32-byte
// vectors exactly and the `vertex` fields fall on fixed lanes.

int TrovaCorrSemplice(const HeapItem* items, int n, int v) {
  for (int k = 0; k < n; ++k) {
    if (items[k].vertex == v) return k;
  }
  return -1;
}

namespace {

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

// Bits of a 24-lane comparison mask (three vectors of eight) that fall on a
// `vertex` field: lanes 0, 3, 6, ..., 21.
constexpr unsigned kLaneVertex = 0x249249;

__attribute__((target("avx2"))) inline __m256i Confronta(const HeapItem* it, int k, int j,
                                                         __m256i chiave) {
  // The vector loads see the entries as raw bytes, 32 at a time.
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
  const char* byte = reinterpret_cast<const char*>(it + k);
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
  const auto* blocco = reinterpret_cast<const __m256i*>(byte + static_cast<std::ptrdiff_t>(32) * j);
  return _mm256_cmpeq_epi32(_mm256_loadu_si256(blocco), chiave);
}

__attribute__((target("avx2"))) inline unsigned Bit(__m256i x) {
  return static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(x)));
}

// One bit per lane of the eight entries from k that holds the key in `vertex`.
__attribute__((target("avx2"))) inline unsigned Maschera8(const HeapItem* it, int k,
                                                          __m256i chiave) {
  unsigned m = Bit(Confronta(it, k, 0, chiave)) | Bit(Confronta(it, k, 1, chiave)) << 8 |
               Bit(Confronta(it, k, 2, chiave)) << 16;
  return m & kLaneVertex;
}

// Compares the eight entries from k against a key that holds v in the
// `vertex` lanes and -1 in the others: all ones in every lane that matches.
// Fields never hold -1 in a computation, so a match off the `vertex` lanes is
// at worst a false alarm, which Maschera8 then discards.
__attribute__((target("avx2"))) inline __m256i Sospetti8(const HeapItem* it, int k,
                                                         const __m256i chiavi[3]) {
  return _mm256_or_si256(
      _mm256_or_si256(Confronta(it, k, 0, chiavi[0]), Confronta(it, k, 1, chiavi[1])),
      Confronta(it, k, 2, chiavi[2]));
}

// Whether one of the `quanti` entries from k (a multiple of eight) may carry v.
__attribute__((target("avx2"))) inline bool Sospetto(const HeapItem* it, int k, int quanti,
                                                     const __m256i chiavi[3]) {
  __m256i e = Sospetti8(it, k, chiavi);
  for (int q = 8; q < quanti; q += 8) e = _mm256_or_si256(e, Sospetti8(it, k + q, chiavi));
  return !_mm256_testz_si256(e, e);
}

__attribute__((target("avx2"))) int TrovaCorrAVX2(const HeapItem* it, int n, int v) {
  if (n < 8) return TrovaCorrSemplice(it, n, v);
  const __m256i chiave = _mm256_set1_epi32(v);
  const __m256i nessuno = _mm256_set1_epi32(-1);
  const __m256i chiavi[3] = {_mm256_blend_epi32(nessuno, chiave, 0x49),
                             _mm256_blend_epi32(nessuno, chiave, 0x92),
                             _mm256_blend_epi32(nessuno, chiave, 0x24)};
  // Long strides while nothing looks like v, then shorter ones, then eight at
  // a time to find the exact entry.
  int k = 0;
  if (n >= 128) {
    while (k + 64 <= n && !Sospetto(it, k, 64, chiavi)) k += 64;
  }
  while (k + 16 <= n && !Sospetto(it, k, 16, chiavi)) k += 16;
  // The last group is the eight entries that end the array, less those
  // already seen.
  for (; k < n; k += 8) {
    int da = k + 8 <= n ? k : n - 8;
    unsigned m = Maschera8(it, da, chiave) >> (3 * (k - da));
    if (m != 0) return k + static_cast<int>(__builtin_ctz(m)) / 3;
  }
  return -1;
}

#endif

}  // namespace

const FormaScansione kScansione = []() noexcept -> FormaScansione {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx2") != 0) return TrovaCorrAVX2;
#endif
  return TrovaCorrSemplice;
}();

int TrovaCorrVettoriale(const HeapItem* items, int n, int v) { return kScansione(items, n, v); }
