#include "percorsi/scansione.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Both forms of the scan at every entry count around the vector forms'
// blocks of 4, 8, 16 and 64 (AVX2 on a processor that has it, WebAssembly's
// 128-bit vectors in the page's build): the key at each position, and the key
// only in the entry just past the count, which no scan may read. The scan never looks at
// `size`, so heap and extracted positions are alike to it. The other fields
// carry the key too, where a match off the `vertex` lanes would show.
TEST(Heap, TrovaCorrAtEveryCountAndPosition) {
  const struct {
    const char* nome;
    int (*scansione)(const HeapItem*, int, int);
  } forme[] = {{"plain", TrovaCorrSemplice}, {"vector", TrovaCorrVettoriale}};
  constexpr int kChiave = 7;
  for (const auto& forma : forme) {
    for (int n = 1; n <= 140; ++n) {
      SCOPED_TRACE(testing::Message() << forma.nome << " scan of " << n << " entries");
      // One entry more than the count, and not one more in memory.
      std::vector<HeapItem> voci(static_cast<std::size_t>(n) + 1);
      for (std::size_t k = 0; k < voci.size(); ++k) {
        voci[k] = HeapItem{100 + static_cast<int>(k), kChiave, static_cast<int>(k % 2)};
      }
      voci.back().vertex = kChiave;
      EXPECT_EQ(forma.scansione(voci.data(), n, kChiave), -1) << "read past the count";
      voci.back().vertex = 99;
      for (int pos = 0; pos < n; ++pos) {
        voci[static_cast<std::size_t>(pos)].vertex = kChiave;
        EXPECT_EQ(forma.scansione(voci.data(), n, kChiave), pos) << "key at " << pos;
        voci[static_cast<std::size_t>(pos)].vertex = 100 + pos;
      }
    }
  }
}

#if defined(__wasm_simd128__)
// A build for WebAssembly's vectors scans with them: there is nothing to
// choose at run time.
TEST(Heap, TrovaCorrUsesWebAssemblyVectors) { EXPECT_NE(kScansione, &TrovaCorrSemplice); }
#endif

}  // namespace
