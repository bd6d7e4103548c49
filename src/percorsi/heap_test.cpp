#include "percorsi/heap.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "grafo/rimozione.h"
#include "percorsi/dijkstra.h"
#include "percorsi/scansione.h"
#include "supporto/grafo_da_testo.h"
#include "supporto/riparazione_attesa.h"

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

// The identity of the heap that keeps a dense copy of its `vertex` fields
// with the plain operations: the operations written out here as plainly as
// they go (whole swaps, a recursive sift, the scan from position 0 over the
// entries) run beside the heap's, step for step through every source's
// hop distances, and after every operation the entries, the size, the copy
// and the answers must agree. Then the hop distances' own loop, on every
// form of the scan, must leave the same table.
namespace {

struct Piano {
  std::vector<HeapItem> it;
  int size = 0;

  void Scambia(int i, int j) { std::swap(it[At(i)], it[At(j)]); }
  void Heapify(int i) {
    int m = 2 * i + 1 < size && it[At(2 * i + 1)].dist < it[At(i)].dist ? 2 * i + 1 : i;
    if (2 * i + 2 < size && it[At(2 * i + 2)].dist < it[At(m)].dist) m = 2 * i + 2;
    if (m == i) return;
    Scambia(i, m);
    Heapify(m);
  }
  int GetMin() {
    const int v = it[0].vertex;
    it[0].done = 1;
    --size;
    Scambia(0, size);
    Heapify(0);
    return v;
  }
  void SiftUp(int k) {
    for (; k > 0 && it[At(k)].dist < it[At((k - 1) / 2)].dist; k = (k - 1) / 2) {
      Scambia(k, (k - 1) / 2);
    }
  }
  [[nodiscard]] int Trova(int v) const {
    for (std::size_t k = 0; k < it.size(); ++k) {
      if (it[k].vertex == v) return static_cast<int>(k);
    }
    return -1;
  }
  static std::size_t At(int k) { return static_cast<std::size_t>(k); }
};

bool Uguali(const HeapItem& a, const HeapItem& b) {
  return a.vertex == b.vertex && a.dist == b.dist && a.done == b.done;
}

// Whether the heap and the plain one agree in size, entries and copy.
testing::AssertionResult Concordano(const Heap& h, const Piano& piano, int n) {
  if (h.size != piano.size) return testing::AssertionFailure() << "size " << h.size;
  for (int k = 0; k < n; ++k) {
    const HeapItem& e = h.items[static_cast<std::size_t>(k)];
    if (!Uguali(e, piano.it[static_cast<std::size_t>(k)])) {
      return testing::AssertionFailure() << "entry " << k << " carries " << e.vertex;
    }
    if (h.vertici != nullptr && h.vertici[k] != e.vertex) {
      return testing::AssertionFailure() << "copy " << k << " carries " << h.vertici[k];
    }
  }
  return testing::AssertionSuccess();
}

// The hop distances from `src` on both heaps, compared after every
// operation; `d` gets the plain one's table.
void Confronta(const Grafo* g, int src, std::vector<int>& d) {
  const int n = g->nVertici;
  Piano piano;
  Heap h{n, std::make_unique<HeapItem[]>(VociConCopia(static_cast<std::size_t>(n)))};
  for (int j = 0; j < g->dimensione; ++j) {
    if (In(g, j) == nullptr) continue;
    piano.it.push_back(j == src ? HeapItem{j, 0, 1} : HeapItem{j, INT_MAX, 0});
    h.items[piano.it.size() - 1] = piano.it.back();
  }
  piano.size = n;
  CopiaVertici(&h, n, g->dimensione);
  EXPECT_EQ(h.vertici != nullptr, g->dimensione <= 65536);
  d.assign(static_cast<std::size_t>(g->dimensione), 0);
  for (int i = n / 2; i >= 0; --i) piano.Heapify(i);
  BuildHeap(&h);
  ASSERT_TRUE(Concordano(h, piano, n)) << "after BuildHeap";
  for (int passo = 0; EmptyHeap(&h) == 0; ++passo) {
    const int u = piano.GetMin();
    ASSERT_EQ(GetMin(&h), u) << "step " << passo;
    ASSERT_TRUE(Concordano(h, piano, n)) << "after GetMin, step " << passo;
    const int pu = piano.Trova(u);
    ASSERT_EQ(TrovaCorr(g, &h, u), pu) << "step " << passo;
    const int du = piano.it[Piano::At(pu)].dist;
    if (du == INT_MAX) continue;
    for (const Arco* a = In(g, u)->adiacenti.get(); a != nullptr; a = a->next.get()) {
      const int k = piano.Trova(a->dest);
      ASSERT_EQ(TrovaCorr(g, &h, a->dest), k) << "step " << passo << ", slot " << a->dest;
      HeapItem& e = piano.it[Piano::At(k)];
      if (e.done != 0 || du + 1 >= e.dist) continue;
      e.dist = du + 1;
      h.items[Piano::At(k)].dist = du + 1;
      piano.SiftUp(k);
      SiftUp(&h, k);
      ASSERT_TRUE(Concordano(h, piano, n)) << "after SiftUp, step " << passo;
    }
  }
  for (const HeapItem& e : piano.it) d[Piano::At(e.vertex)] = e.dist;
}

// About `n` airports drawn from `seme`: hubs and locals, links between any
// two (self-links and links between locals too), a few airports freed and
// their slots taken again.
std::unique_ptr<Grafo> ReteCasuale(int n, unsigned seme) {
  std::mt19937 estrai(seme);
  auto g = NuovoGrafo();
  const auto a = [&](int quanti) {
    return static_cast<int>(estrai() % static_cast<unsigned>(quanti));
  };
  const auto vivo = [&] {
    for (;;) {
      const int i = a(g->dimensione);
      if (In(g.get(), i) != nullptr) return i;
    }
  };
  const auto collega = [&](int quanti) {
    for (int k = 0; k < quanti; ++k) AggiungiArcoN_O(g.get(), vivo(), vivo());
  };
  for (int i = 0; i < n; ++i)
    AggiungiVertice(g.get(), CreaVertice(100 + i, a(3) == 0 ? LOCALE : HUB));
  collega(a(2 * n + 1));
  for (int k = a(n / 3 + 1); k > 0 && g->nVertici > 1; --k) RimuoviVertice(g.get(), vivo());
  for (int k = a(n / 4 + 1); k > 0; --k)
    AggiungiVertice(g.get(), CreaVertice(500 + k, a(2) == 0 ? LOCALE : HUB));
  collega(a(n + 1));
  return g;
}

// Live airports in the given slots of a slot table `dimensione` long, the
// others free, each linked to the next: the copy's 16-bit edge.
std::unique_ptr<Grafo> ReteAiSlot(int dimensione, const std::vector<int>& slot) {
  auto g = std::make_unique<Grafo>(Grafo{dimensione, 0, {}});
  g->vertici.resize(static_cast<std::size_t>(dimensione));
  for (const int i : slot) {
    g->vertici[static_cast<std::size_t>(i)] = CreaVertice(100 + i % 1000, HUB);
    ++g->nVertici;
  }
  for (std::size_t k = 0; k + 1 < slot.size(); ++k) AggiungiArcoN_O(g.get(), slot[k], slot[k + 1]);
  AggiungiArcoN_O(g.get(), slot.back(), slot.back());
  return g;
}

struct Caso {
  std::string nome;
  std::unique_ptr<Grafo> g;
};

std::vector<Caso> Reti() {
  std::vector<Caso> reti;
  for (unsigned seme = 1; seme <= 200; ++seme) {
    reti.push_back(
        {"random " + std::to_string(seme), ReteCasuale(1 + static_cast<int>(seme % 37), seme)});
  }
  for (unsigned seme : {1U, 2U, 3U})
    reti.push_back({"start-up " + std::to_string(seme), ReteIniziale(20, seme)});
  // The benchmark's networks, fresh and repaired (a repair adds links only:
  // each far airport's hub to the anchor).
  for (int n : {60, 240}) {
    reti.push_back({"benchmark " + std::to_string(n), ReteIniziale(n / 3, 7)});
    auto riparata = ReteIniziale(n / 3, 7);
    RiparaConAmpiezza(riparata.get());
    reti.push_back({"benchmark " + std::to_string(n) + ", repaired", std::move(riparata)});
  }
  reti.push_back({"slots to 65535", ReteAiSlot(65536, {0, 65535, 1, 65534, 40000})});
  reti.push_back({"slots to 65536", ReteAiSlot(65537, {65536, 0, 65535, 1})});
  return reti;
}

// Keys past 16 bits are no slot of a heap with the copy: cut to 16 bits,
// 65536 would read as slot 0 and -1 as slot 65535, both there.
TEST(Heap, DenseCopyFindsNoKeyPastSixteenBits) {
  const std::vector<int> slot = {0, 1, 65535};
  const int n = static_cast<int>(slot.size());
  Heap h{n, std::make_unique<HeapItem[]>(VociConCopia(slot.size()))};
  for (std::size_t k = 0; k < slot.size(); ++k) h.items[k] = HeapItem{slot[k], INT_MAX, 0};
  CopiaVertici(&h, n, 65536);
  ASSERT_NE(h.vertici, nullptr);
  const Grafo g = GrafoDi(n);
  for (const FormaScansione forma : kFormeScansione) {
    if (!FormaEseguibile(forma)) continue;
    const ScansioneFissa fissa(forma);
    SCOPED_TRACE(NomeForma(forma));
    EXPECT_EQ(TrovaCorr(&g, &h, 65535), 2);
    EXPECT_EQ(TrovaCorr(&g, &h, 0), 0);
    EXPECT_EQ(TrovaCorr(&g, &h, 65536), -1);
    EXPECT_EQ(TrovaCorr(&g, &h, -1), -1);
    EXPECT_EQ(TrovaCorr(&g, &h, 65537), -1);
  }
}

TEST(Heap, DenseCopyAgreesWithThePlainOperationsOnEveryFormAndSource) {
  const std::vector<Caso> reti = Reti();
  for (const FormaScansione forma : kFormeScansione) {
    if (!FormaEseguibile(forma)) continue;
    const ScansioneFissa fissa(forma);
    for (const Caso& c : reti) {
      for (int src = 0; src < c.g->dimensione; ++src) {
        if (In(c.g.get(), src) == nullptr) continue;
        SCOPED_TRACE(testing::Message()
                     << NomeForma(forma) << ", " << c.nome << ", source " << src);
        std::vector<int> atteso;
        Confronta(c.g.get(), src, atteso);
        if (testing::Test::HasFatalFailure()) return;
        auto d = CalcolaDistanze(c.g.get(), src);
        ASSERT_NE(d, nullptr);
        ASSERT_EQ(std::vector<int>(d.get(), d.get() + c.g->dimensione), atteso);
      }
    }
  }
}

}  // namespace
