#include "percorsi/scansione.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Every form this machine runs, at every count around the forms' blocks of
// 8, 16, 32, 64 and 128 values: the key at each position, and the key only in
// the value just past the count, which no form may read (nor match). The
// neighbours differ from the key by one bit in either byte, where a form that
// compared bytes, or the wrong half of a lane, would find a match.
TEST(Scansione, EveryFormAtEveryCountAndPosition) {
  for (const FormaScansione forma : kFormeScansione) {
    if (!FormaEseguibile(forma)) continue;
    for (const int chiave : {0, 7, 0x0107, 0x8000, 0xFFFF}) {
      const auto altro = [&](int k) {
        return static_cast<std::uint16_t>(chiave ^ (k % 2 == 0 ? 0x0100 : 0x0001));
      };
      for (int n = 0; n <= 260; ++n) {
        SCOPED_TRACE(testing::Message()
                     << NomeForma(forma) << " scan of " << n << " values for " << chiave);
        // One value more than the count, and not one more in memory.
        std::vector<std::uint16_t> valori(static_cast<std::size_t>(n) + 1);
        for (int k = 0; k <= n; ++k) valori[static_cast<std::size_t>(k)] = altro(k);
        valori.back() = static_cast<std::uint16_t>(chiave);
        ASSERT_EQ(TrovaCorr16(forma, valori.data(), n, chiave), -1) << "read past the count";
        valori.back() = altro(n);
        for (int pos = 0; pos < n; ++pos) {
          valori[static_cast<std::size_t>(pos)] = static_cast<std::uint16_t>(chiave);
          ASSERT_EQ(TrovaCorr16(forma, valori.data(), n, chiave), pos) << "key at " << pos;
          // A second key later on never hides the first.
          if (pos + 40 < n) {
            valori[static_cast<std::size_t>(pos + 40)] = static_cast<std::uint16_t>(chiave);
            ASSERT_EQ(TrovaCorr16(forma, valori.data(), n, chiave), pos) << "keys at " << pos;
            valori[static_cast<std::size_t>(pos + 40)] = altro(pos + 40);
          }
          valori[static_cast<std::size_t>(pos)] = altro(pos);
        }
      }
    }
  }
}

// The scan of the entries themselves, for heaps without the dense copy: the
// other fields carry the key, where a match off `vertex` would show.
TEST(Scansione, PlainScanOfEntriesLooksAtVertexAlone) {
  constexpr int kChiave = 70000;  // past 16 bits, as the slots of such heaps go
  for (int n = 0; n <= 20; ++n) {
    std::vector<HeapItem> voci(static_cast<std::size_t>(n) + 1, HeapItem{1, kChiave, kChiave});
    voci.back().vertex = kChiave;
    EXPECT_EQ(TrovaCorrSemplice(voci.data(), n, kChiave), -1) << n;
    voci.back().vertex = 1;
    for (int pos = 0; pos < n; ++pos) {
      voci[static_cast<std::size_t>(pos)].vertex = kChiave;
      EXPECT_EQ(TrovaCorrSemplice(voci.data(), n, kChiave), pos) << n;
      voci[static_cast<std::size_t>(pos)].vertex = 1;
    }
  }
}

// The form in use is the widest the machine runs; a test may fix another
// for as long as its guard lives.
TEST(Scansione, TheWidestFormRunsAndAGuardPutsItBack) {
  FormaScansione attesa = FormaScansione::Semplice;
  for (const FormaScansione forma : {FormaScansione::SSE2, FormaScansione::AVX2,
                                     FormaScansione::AVX512, FormaScansione::SIMD128}) {
    if (FormaEseguibile(forma)) attesa = forma;
  }
  EXPECT_EQ(FormaInUso(), attesa) << NomeForma(FormaInUso());
#if defined(__wasm_simd128__)
  EXPECT_EQ(FormaInUso(), FormaScansione::SIMD128);
#elif defined(__x86_64__)
  EXPECT_NE(FormaInUso(), FormaScansione::Semplice);
#endif
  {
    const ScansioneFissa fissa(FormaScansione::Semplice);
    EXPECT_EQ(FormaInUso(), FormaScansione::Semplice);
  }
  EXPECT_EQ(FormaInUso(), attesa);
}

}  // namespace
