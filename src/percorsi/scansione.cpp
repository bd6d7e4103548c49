#include "percorsi/scansione.h"

#include <cstddef>

#if defined(__x86_64__)
#include <immintrin.h>
#endif
#if defined(__wasm_simd128__)
#include <wasm_simd128.h>
#endif

// The vector form is built for AVX2 function by function, never with a flag
// on the whole file: the plain form and the choice between them must run on
// any x86-64 processor, and the compiler would vectorise them too.

// WebAssembly has no choice at run time: its 128-bit vectors are there when
// the build asks for them (-msimd128, as the page's build does), and then the
// vector form is the one.

// The scan, in two forms of the same loop: positions from 0 upward, first
// match answered. Entries are 12 bytes, so eight of them fill three 32-byte
// vectors exactly (four of them three 16-byte vectors) and the `vertex`
// fields fall on fixed lanes.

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

#if defined(__wasm_simd128__)

// The same scan with WebAssembly's 16-byte vectors: four entries to three
// vectors, whose `vertex` fields are the bits 0, 3, 6 and 9 of a 12-lane
// comparison mask.
constexpr unsigned kLaneVertex4 = 0x249;

inline v128_t Blocco4(const HeapItem* it, int k, int j) {
  // The vector loads see the entries as raw bytes, 16 at a time.
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
  const char* byte = reinterpret_cast<const char*>(it + k);
  return wasm_v128_load(byte + static_cast<std::ptrdiff_t>(16) * j);
}

// One bit per lane of the four entries from k that holds the key in `vertex`.
inline unsigned Maschera4(const HeapItem* it, int k, v128_t chiave) {
  const unsigned m = wasm_i32x4_bitmask(wasm_i32x4_eq(Blocco4(it, k, 0), chiave)) |
                     wasm_i32x4_bitmask(wasm_i32x4_eq(Blocco4(it, k, 1), chiave)) << 4 |
                     wasm_i32x4_bitmask(wasm_i32x4_eq(Blocco4(it, k, 2), chiave)) << 8;
  return m & kLaneVertex4;
}

// All ones in every lane of the four entries from k that matches a key
// holding v in the `vertex` lanes and -1 in the others (see Sospetti8).
inline v128_t Sospetti4(const HeapItem* it, int k, const v128_t chiavi[3]) {
  return wasm_v128_or(wasm_v128_or(wasm_i32x4_eq(Blocco4(it, k, 0), chiavi[0]),
                                   wasm_i32x4_eq(Blocco4(it, k, 1), chiavi[1])),
                      wasm_i32x4_eq(Blocco4(it, k, 2), chiavi[2]));
}

// Whether one of the `quanti` entries from k (a multiple of four) may carry v.
inline bool Sospetto4(const HeapItem* it, int k, int quanti, const v128_t chiavi[3]) {
  v128_t e = Sospetti4(it, k, chiavi);
  for (int q = 4; q < quanti; q += 4) e = wasm_v128_or(e, Sospetti4(it, k + q, chiavi));
  return wasm_v128_any_true(e);
}

int TrovaCorrSIMD128(const HeapItem* it, int n, int v) {
  if (n < 4) return TrovaCorrSemplice(it, n, v);
  const v128_t chiave = wasm_i32x4_splat(v);
  const v128_t chiavi[3] = {wasm_i32x4_make(v, -1, -1, v), wasm_i32x4_make(-1, -1, v, -1),
                            wasm_i32x4_make(-1, v, -1, -1)};
  // Long strides while nothing looks like v, then shorter ones, then four at
  // a time to find the exact entry.
  int k = 0;
  if (n >= 128) {
    while (k + 64 <= n && !Sospetto4(it, k, 64, chiavi)) k += 64;
  }
  while (k + 16 <= n && !Sospetto4(it, k, 16, chiavi)) k += 16;
  // The last group is the four entries that end the array, less those
  // already seen.
  for (; k < n; k += 4) {
    const int da = k + 4 <= n ? k : n - 4;
    const unsigned m = Maschera4(it, da, chiave) >> (3 * (k - da));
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
#if defined(__wasm_simd128__)
  return TrovaCorrSIMD128;
#else
  return TrovaCorrSemplice;
#endif
}();

int TrovaCorrVettoriale(const HeapItem* items, int n, int v) { return kScansione(items, n, v); }
