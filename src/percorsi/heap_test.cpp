/*
 * Checks a binary heap of vertices by exact array positions, not just by order of extraction. The
 * helpers lay entries out as given, without arranging them, so tests call BuildHeap first unless
 * the distances already form a heap or their disorder is the point. GetMin shrinks the heap but
 * leaves the extracted entry in the array, where the later tests read it back.
 */
#include "percorsi/heap.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

// A heap whose entry at position k carries vertex k and the k-th distance.
Heap HeapDa(const std::vector<int>& distanze) {
  // Vertex k starts at position k, so a later vertex list shows what moved: {1, 0, 2} means
  // positions 0 and 1 were exchanged.
  const auto n = distanze.size();
  Heap h{static_cast<int>(n), std::make_unique<HeapItem[]>(n)};
  for (std::size_t k = 0; k < n; ++k) h.items[k] = HeapItem{static_cast<int>(k), distanze[k], 0};
  return h;
}

// Reads n positions whatever h.size is, so extracted entries are included.
std::vector<int> Vertici(const Heap& h, int n) {
  std::vector<int> v;
  for (int k = 0; k < n; ++k) v.push_back(h.items[static_cast<std::size_t>(k)].vertex);
  return v;
}

// TrovaCorr scans nVertici positions, so a graph record of that size is enough.
Grafo GrafoDi(int n) { return Grafo{0, n, {}}; }

TEST(Heap, PositionArithmetic) {
  // The last number is the parent: 5 and 6 share parent 2, and the root is its own.
  const int casi[][4] = {{0, 1, 2, 0}, {1, 3, 4, 0}, {2, 5, 6, 0}, {5, 11, 12, 2}, {6, 13, 14, 2}};
  for (const auto& c : casi) {
    EXPECT_EQ(left(c[0]), c[1]) << c[0];
    EXPECT_EQ(right(c[0]), c[2]) << c[0];
    EXPECT_EQ(p(c[0]), c[3]) << c[0];
  }
}

TEST(Heap, SwapExchangesWholeEntries) {
  Heap h = HeapDa({3, 7});
  h.items[1].done = 1;
  swap(&h, 0, 1);
  EXPECT_EQ(h.items[0].vertex, 1);
  EXPECT_EQ(h.items[0].dist, 7);
  EXPECT_EQ(h.items[0].done, 1);
  EXPECT_EQ(h.items[1].vertex, 0);
  EXPECT_EQ(h.items[1].dist, 3);
  EXPECT_EQ(h.items[1].done, 0);
}

TEST(Heap, BuildHeapMovesOnlyThePathOfTheZeroEntry) {
  std::vector<int> distanze(60, INT_MAX);
  distanze[5] = 0;
  Heap h = HeapDa(distanze);
  BuildHeap(&h);
  std::vector<int> atteso(60);
  for (int k = 0; k < 60; ++k) atteso[static_cast<std::size_t>(k)] = k;
  // The zero climbs from 5 to 2 to 0. Vertex 2 drops to position 5, and vertex 0 stops at position
  // 2 because it ties with its children.
  atteso[0] = 5;
  atteso[2] = 0;
  atteso[5] = 2;
  EXPECT_EQ(Vertici(h, 60), atteso);
  EXPECT_EQ(h.items[0].dist, 0);
}

TEST(Heap, TiesNeverMoveAnEntry) {
  struct Caso {
    std::vector<int> distanze;
    std::vector<int> dopo;
  };
  const Caso casi[] = {
      {{4, 4, 4, 4, 4, 4, 4}, {0, 1, 2, 3, 4, 5, 6}},  // all equal
      {{1, 1, 2}, {0, 1, 2}},                          // parent equal to its left child
      {{1, 2, 1}, {0, 1, 2}},                          // parent equal to its right child
      {{5, 1, 1}, {1, 0, 2}},                          // equal children: the left is taken
      {{5, 2, 1}, {2, 1, 0}},                          // the smaller right child is taken
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(testing::PrintToString(c.distanze));
    Heap h = HeapDa(c.distanze);
    Heapify(&h, 0);
    EXPECT_EQ(Vertici(h, h.size), c.dopo);
  }
}

TEST(Heap, EmptyHeapAnswersOnSize) {
  Heap h = HeapDa({1});
  EXPECT_EQ(EmptyHeap(&h), 0);
  h.size = 0;
  EXPECT_EQ(EmptyHeap(&h), 1);
  h.size = -1;
  EXPECT_EQ(EmptyHeap(&h), 1);
}

TEST(Heap, GetMinOnOneEntry) {
  Heap h = HeapDa({9});
  // 42 differs from position 0, so the answer must come from the vertex field.
  h.items[0].vertex = 42;
  EXPECT_EQ(GetMin(&h), 42);
  EXPECT_EQ(h.size, 0);
  EXPECT_EQ(EmptyHeap(&h), 1);
  EXPECT_EQ(h.items[0].vertex, 42);
  EXPECT_EQ(h.items[0].dist, 9);
  EXPECT_EQ(h.items[0].done, 1);
}

// Each extraction swaps the root with the heap's last entry and shrinks the heap. Vertex 3, at
// distance 0, leaves first and ends at position 10; vertex 5, at INT_MAX, leaves last and ends at
// position 0.
TEST(Heap, DrainingParksEntriesInReverseOrderOfExtraction) {
  const std::vector<int> distanze = {7, 3, 9, 0, 3, INT_MAX, 5, 1, 8, 2, 6};
  const int n = static_cast<int>(distanze.size());
  Heap h = HeapDa(distanze);
  BuildHeap(&h);
  std::vector<int> estratti;
  // Lower than every distance here, so the first extraction passes; equal distances may leave in
  // either order.
  int precedente = -1;
  while (!EmptyHeap(&h)) {
    int v = GetMin(&h);
    int d = distanze[static_cast<std::size_t>(v)];
    EXPECT_GE(d, precedente) << "extracted out of order: vertex " << v;
    precedente = d;
    estratti.push_back(v);
  }
  ASSERT_EQ(static_cast<int>(estratti.size()), n);
  for (int k = 0; k < n; ++k) {
    const HeapItem& e = h.items[static_cast<std::size_t>(k)];
    EXPECT_EQ(e.vertex, estratti[static_cast<std::size_t>(n - 1 - k)]) << "position " << k;
    EXPECT_EQ(e.dist, distanze[static_cast<std::size_t>(e.vertex)]);
    EXPECT_EQ(e.done, 1);
  }
}

TEST(Heap, SiftUpClimbsOnlyWhileStrictlySmaller) {
  // Heap 1 / 4 6 / 8 9 7 8: vertex 6 sits at position 6 under position 2.
  {
    Heap h = HeapDa({1, 4, 6, 8, 9, 7, 8});
    // SiftUp only moves the entry, so its distance has to be lowered beforehand.
    h.items[6].dist = 0;
    SiftUp(&h, 6);
    EXPECT_EQ(Vertici(h, 7), (std::vector<int>{6, 1, 0, 3, 4, 5, 2}));
  }
  {
    Heap h = HeapDa({1, 4, 6, 8, 9, 7, 8});
    h.items[6].dist = 1;  // equal to the root: stops below it
    SiftUp(&h, 6);
    EXPECT_EQ(Vertici(h, 7), (std::vector<int>{0, 1, 6, 3, 4, 5, 2}));
  }
  {
    Heap h = HeapDa({1, 4, 6});
    SiftUp(&h, 0);  // the root stays
    EXPECT_EQ(Vertici(h, 3), (std::vector<int>{0, 1, 2}));
  }
}

TEST(Heap, TrovaCorrScansHeapAndExtractedParts) {
  Heap h = HeapDa({5, 0, 9, 2, 7});
  // Numbering from 10 keeps vertices distinct from positions 0 to 4.
  for (std::size_t k = 0; k < 5; ++k) h.items[k].vertex = 10 + static_cast<int>(k);
  BuildHeap(&h);
  GetMin(&h);  // vertex 11
  GetMin(&h);  // vertex 13
  // The heap is down to 3 entries, but the scan must cover all 5 positions to reach the two
  // extracted ones.
  Grafo g = GrafoDi(5);
  for (int v = 10; v < 15; ++v) {
    int pos = TrovaCorr(&g, &h, v);
    ASSERT_GE(pos, 0) << v;
    EXPECT_EQ(h.items[static_cast<std::size_t>(pos)].vertex, v);
  }
  EXPECT_EQ(TrovaCorr(&g, &h, 11), 4);
  EXPECT_EQ(TrovaCorr(&g, &h, 13), 3);
  EXPECT_EQ(TrovaCorr(&g, &h, 15), -1);
  EXPECT_EQ(TrovaCorr(&g, &h, -1), -1);
}

}  // namespace
