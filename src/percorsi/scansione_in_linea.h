#pragma once

// The forms of the scan over the dense copy of the heap's `vertex` fields
// (scansione.h), inline: the hop distances' hot loop takes its own copy of
// the form it runs, built for that form's vectors as a whole, so that a
// lookup costs no call. Each form reads nothing past its n values: the last
// block is either masked or the one that ends at n, less what was seen.
//
// The vector forms are built for their vectors function by function, never
// with a flag on a whole file: the plain form and the choice between them
// must run on any x86-64 processor.

#include <cstdint>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#endif
#if defined(__wasm_simd128__)
#include <wasm_simd128.h>
#endif

inline int Scansione16Semplice(const std::uint16_t* vertici, int n, int v) {
  for (int k = 0; k < n; ++k) {
    if (vertici[k] == v) return k;
  }
  return -1;
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

// Two bits for each of the eight values from k equal to the key.
inline unsigned Uguali8(const std::uint16_t* vertici, int k, __m128i chiave) {
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
  const __m128i blocco = _mm_loadu_si128(reinterpret_cast<const __m128i*>(vertici + k));
  return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(blocco, chiave)));
}

inline __m128i Sospetti8(const std::uint16_t* vertici, int k, __m128i chiave) {
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
  return _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(vertici + k)), chiave);
}

inline int Scansione16SSE2(const std::uint16_t* vertici, int n, int v) {
  if (n < 8) return Scansione16Semplice(vertici, n, v);
  const __m128i chiave = _mm_set1_epi16(static_cast<short>(v));
  int k = 0;
  // Thirty-two values at a time while none is the key, then eight at a
  // time to find it.
  for (; k + 32 <= n; k += 32) {
    const __m128i e = _mm_or_si128(
        _mm_or_si128(Sospetti8(vertici, k, chiave), Sospetti8(vertici, k + 8, chiave)),
        _mm_or_si128(Sospetti8(vertici, k + 16, chiave), Sospetti8(vertici, k + 24, chiave)));
    if (_mm_movemask_epi8(e) != 0) break;
  }
  for (; k + 8 <= n; k += 8) {
    const unsigned m = Uguali8(vertici, k, chiave);
    if (m != 0) return k + static_cast<int>(__builtin_ctz(m)) / 2;
  }
  if (k < n) {
    const int da = n - 8;
    const unsigned m = Uguali8(vertici, da, chiave) >> (2 * (k - da));
    if (m != 0) return k + static_cast<int>(__builtin_ctz(m)) / 2;
  }
  return -1;
}

__attribute__((target("avx2"))) inline __m256i Sospetti16(const std::uint16_t* vertici, int k,
                                                          __m256i chiave) {
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
  const __m256i blocco = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(vertici + k));
  return _mm256_cmpeq_epi16(blocco, chiave);
}

// Two bits for each of the sixteen values from k equal to the key.
__attribute__((target("avx2"))) inline unsigned Uguali16(const std::uint16_t* vertici, int k,
                                                         __m256i chiave) {
  return static_cast<unsigned>(_mm256_movemask_epi8(Sospetti16(vertici, k, chiave)));
}

__attribute__((target("avx2"))) inline int Scansione16AVX2(const std::uint16_t* vertici, int n,
                                                           int v) {
  if (n < 16) return Scansione16SSE2(vertici, n, v);
  const __m256i chiave = _mm256_set1_epi16(static_cast<short>(v));
  int k = 0;
  for (; k + 64 <= n; k += 64) {
    const __m256i e = _mm256_or_si256(
        _mm256_or_si256(Sospetti16(vertici, k, chiave), Sospetti16(vertici, k + 16, chiave)),
        _mm256_or_si256(Sospetti16(vertici, k + 32, chiave), Sospetti16(vertici, k + 48, chiave)));
    if (_mm256_testz_si256(e, e) == 0) break;
  }
  for (; k + 16 <= n; k += 16) {
    const unsigned m = Uguali16(vertici, k, chiave);
    if (m != 0) return k + static_cast<int>(__builtin_ctz(m)) / 2;
  }
  if (k < n) {
    const int da = n - 16;
    const unsigned m = Uguali16(vertici, da, chiave) >> (2 * (k - da));
    if (m != 0) return k + static_cast<int>(__builtin_ctz(m)) / 2;
  }
  return -1;
}

// The mask of the first `quanti` of 32 lanes (none for 0 or less, all for 32 or more).
inline std::uint32_t Primi32(int quanti) {
  if (quanti <= 0) return 0;
  return quanti >= 32 ? ~std::uint32_t{0} : (std::uint32_t{1} << quanti) - 1;
}

// One bit for each of the 32 values from k equal to the key.
__attribute__((target("avx512f,avx512bw"))) inline std::uint64_t Uguali32(
    const std::uint16_t* vertici, int k, __m512i chiave) {
  return _mm512_cmpeq_epi16_mask(_mm512_loadu_si512(vertici + k), chiave);
}

// The same for the first `quanti` of them, the others neither read nor matched.
__attribute__((target("avx512f,avx512bw"))) inline std::uint64_t Uguali32Primi(
    const std::uint16_t* vertici, int k, int quanti, __m512i chiave) {
  const __mmask32 lette = Primi32(quanti);
  return _mm512_mask_cmpeq_epi16_mask(lette, _mm512_maskz_loadu_epi16(lette, vertici + k), chiave);
}

__attribute__((target("avx512f,avx512bw"))) inline int Scansione16AVX512(
    const std::uint16_t* vertici, int n, int v) {
  const __m512i chiave = _mm512_set1_epi16(static_cast<short>(v));
  if (n < 32) {
    const std::uint64_t m = Uguali32Primi(vertici, 0, n, chiave);
    return m != 0 ? static_cast<int>(__builtin_ctzll(m)) : -1;
  }
  int k = 0;
  // 128 values at a time while none is the key, then 32 at a time to find
  // it; the last 32 are those that end at n, less those already seen.
  for (; k + 128 <= n; k += 128) {
    // A lane of the least of the four differences from the key is zero
    // where one of them holds the key.
    const __m512i d = _mm512_min_epu16(
        _mm512_min_epu16(_mm512_xor_si512(_mm512_loadu_si512(vertici + k), chiave),
                         _mm512_xor_si512(_mm512_loadu_si512(vertici + k + 32), chiave)),
        _mm512_min_epu16(_mm512_xor_si512(_mm512_loadu_si512(vertici + k + 64), chiave),
                         _mm512_xor_si512(_mm512_loadu_si512(vertici + k + 96), chiave)));
    if (_mm512_testn_epi16_mask(d, d) != 0) break;
  }
  for (; k + 32 <= n; k += 32) {
    const std::uint64_t m = Uguali32(vertici, k, chiave);
    if (m != 0) return k + static_cast<int>(__builtin_ctzll(m));
  }
  if (k < n) {
    const int da = n - 32;
    const std::uint64_t m = Uguali32(vertici, da, chiave) >> (k - da);
    if (m != 0) return k + static_cast<int>(__builtin_ctzll(m));
  }
  return -1;
}

#endif

#if defined(__wasm_simd128__)

inline v128_t Sospetti8W(const std::uint16_t* vertici, int k, v128_t chiave) {
  return wasm_i16x8_eq(wasm_v128_load(vertici + k), chiave);
}

// One bit for each of the eight values from k equal to the key.
inline unsigned Uguali8W(const std::uint16_t* vertici, int k, v128_t chiave) {
  return wasm_i16x8_bitmask(Sospetti8W(vertici, k, chiave));
}

// One bit for each of the 32 values from k equal to the key.
inline unsigned Uguali32W(const std::uint16_t* vertici, int k, v128_t chiave) {
  return Uguali8W(vertici, k, chiave) | Uguali8W(vertici, k + 8, chiave) << 8 |
         Uguali8W(vertici, k + 16, chiave) << 16 | Uguali8W(vertici, k + 24, chiave) << 24;
}

inline int Scansione16SIMD128(const std::uint16_t* vertici, int n, int v) {
  if (n < 8) return Scansione16Semplice(vertici, n, v);
  const v128_t chiave = wasm_i16x8_splat(static_cast<std::int16_t>(v));
  int k = 0;
  if (n < 32) {
    for (; k + 8 <= n; k += 8) {
      const unsigned m = Uguali8W(vertici, k, chiave);
      if (m != 0) return k + static_cast<int>(__builtin_ctz(m));
    }
    if (k == n) return -1;
    const int da = n - 8;
    const unsigned m = Uguali8W(vertici, da, chiave) >> (k - da);
    return m != 0 ? k + static_cast<int>(__builtin_ctz(m)) : -1;
  }
  // Thirty-two values at a time; the last 32 are those that end at n, less
  // those already seen. The exact position is looked for once, in the 32
  // values that hold the key.
  for (; k + 32 <= n; k += 32) {
    const v128_t e = wasm_v128_or(
        wasm_v128_or(Sospetti8W(vertici, k, chiave), Sospetti8W(vertici, k + 8, chiave)),
        wasm_v128_or(Sospetti8W(vertici, k + 16, chiave), Sospetti8W(vertici, k + 24, chiave)));
    if (wasm_v128_any_true(e))
      return k + static_cast<int>(__builtin_ctz(Uguali32W(vertici, k, chiave)));
  }
  if (k == n) return -1;
  const int da = n - 32;
  const unsigned m = Uguali32W(vertici, da, chiave) >> (k - da);
  return m != 0 ? k + static_cast<int>(__builtin_ctz(m)) : -1;
}

#endif
