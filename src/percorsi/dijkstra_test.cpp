#include "percorsi/dijkstra.h"

#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <string>
#include <vector>

#include "comune/memoria.h"
#include "comune/terminale.h"
#include "supporto/grafo_da_testo.h"

namespace {

constexpr int X = INT_MAX;

std::vector<int> Distanze(const Grafo* g, int src) {
  auto d = Dijkstra(g, src);
  if (!d) return {};
  return std::vector<int>(d.get(), d.get() + g->dimensione);
}

struct Caso {
  const char* rete;
  int src;
  std::vector<int> atteso;
};

TEST(Dijkstra, HopCountsOnSmallNetworks) {
  const Caso casi[] = {
      // A chain of six hubs, from either end and from the middle.
      {"H1 H2 H3 H4 H5 H6 ; 1-2 2-3 3-4 4-5 5-6", 0, {0, 1, 2, 3, 4, 5}},
      {"H1 H2 H3 H4 H5 H6 ; 1-2 2-3 3-4 4-5 5-6", 5, {5, 4, 3, 2, 1, 0}},
      {"H1 H2 H3 H4 H5 H6 ; 1-2 2-3 3-4 4-5 5-6", 2, {2, 1, 0, 1, 2, 3}},
      // Self-links, on the source and elsewhere, change nothing.
      {"H1 H2 H3 H4 H5 H6 ; 1-1 1-2 2-3 3-3 3-4 4-5 5-6 6-6", 0, {0, 1, 2, 3, 4, 5}},
      {"H1 H2 H3 ; 2-2 1-2 2-3", 1, {1, 0, 1}},
      // A shortcut beats the long way round.
      {"H1 H2 H3 H4 H5 H6 ; 1-2 2-3 3-4 4-5 5-6 1-6", 0, {0, 1, 2, 3, 2, 1}},
      // Free slots read 0, unreachable airports INT_MAX.
      {"H1 _ H2 _ L3 ; 1-2 3-2", 0, {0, 0, 1, 0, 2}},
      {"_ H1 H2 H3 L4 L5 ; 1-2 4-3", 1, {0, 0, 1, X, X, X}},
      {"_ H1 H2 H3 L4 L5 ; 1-2 4-3", 4, {0, X, X, 1, 0, X}},
      // A lone airport, alone in the table and among free slots.
      {"H7", 0, {0}},
      {"_ _ L7 _", 2, {0, 0, 0, 0}},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(std::string(c.rete) + " from slot " + std::to_string(c.src));
    auto g = GrafoDaTesto(c.rete);
    EXPECT_EQ(Distanze(g.get(), c.src), c.atteso);
  }
}

// A link whose far end has no entry (a freed slot the link still names) is
// skipped rather than followed.
TEST(Dijkstra, SkipsALinkToAFreedSlot) {
  auto g = GrafoDaTesto("H1 H2 H3 ; 1-2 1-3");
  g->vertici[1].reset();
  --g->nVertici;
  EXPECT_EQ(Distanze(g.get(), 0), (std::vector<int>{0, 0, 1}));
}

// Hubs reachable from hub `h` over hub links, h included.
std::vector<bool> GruppoDi(const Grafo* g, int h, int nHub) {
  std::vector<bool> dentro(static_cast<std::size_t>(nHub), false);
  std::vector<int> daFare = {h};
  dentro[static_cast<std::size_t>(h)] = true;
  while (!daFare.empty()) {
    int u = daFare.back();
    daFare.pop_back();
    for (const Arco* a = In(g, u)->adiacenti.get(); a; a = a->next.get()) {
      if (a->dest < nHub && !dentro[static_cast<std::size_t>(a->dest)]) {
        dentro[static_cast<std::size_t>(a->dest)] = true;
        daFare.push_back(a->dest);
      }
    }
  }
  return dentro;
}

TEST(Dijkstra, StartUpNetworkFromALocalAirport) {
  constexpr int nHub = 20;
  for (unsigned seme : {1u, 2u, 3u, 17u, 2024u}) {
    auto g = ReteIniziale(nHub, seme);
    ASSERT_EQ(g->dimensione, 60);
    for (int src : {20, 33, 47, 59}) {
      SCOPED_TRACE("seed " + std::to_string(seme) + ", slot " + std::to_string(src));
      const int hub = src % nHub;
      const int fratello = src < 40 ? src + 20 : src - 20;
      const auto gruppo = GruppoDi(g.get(), hub, nHub);
      const auto d = Distanze(g.get(), src);
      ASSERT_EQ(d.size(), 60u);
      for (int j = 0; j < 60; ++j) {
        const int jHub = j % nHub;
        const bool vicinoDelHub = j < nHub && j != hub && Adiacenti(g.get(), hub, j);
        if (j == src) {
          EXPECT_EQ(d[static_cast<std::size_t>(j)], 0);
        } else if (j == hub) {
          EXPECT_EQ(d[static_cast<std::size_t>(j)], 1);
        } else if (j == fratello || vicinoDelHub) {
          EXPECT_EQ(d[static_cast<std::size_t>(j)], 2) << "slot " << j;
        } else if (!gruppo[static_cast<std::size_t>(jHub)]) {
          EXPECT_EQ(d[static_cast<std::size_t>(j)], INT_MAX) << "slot " << j;
        } else {
          EXPECT_GE(d[static_cast<std::size_t>(j)], 3) << "slot " << j;
          EXPECT_LT(d[static_cast<std::size_t>(j)], INT_MAX) << "slot " << j;
        }
      }
    }
  }
}

TEST(Dijkstra, AllocatesOnlyHeapEntriesAndTable) {
  auto g = GrafoDaTesto("H1 _ H2 L3 ; 1-2 3-2");
  const AllocazioniContate contate;
  auto d = Dijkstra(g.get(), 0);
  EXPECT_NE(d, nullptr);
  EXPECT_EQ(AllocazioniFatte(), 3);
  EXPECT_EQ(AllocazioniDi(TipoRecord::Heap), 1);
  EXPECT_EQ(AllocazioniDi(TipoRecord::HeapItem), 1);
  EXPECT_EQ(AllocazioniDi(TipoRecord::Distanze), 1);
}

std::string PausaScritta() {
  TerminaleScritto t("");
  Pausa();
  return t.Uscita();
}

// The heap record, its entries and the table are asked for in that order.
TEST(Dijkstra, AllocationFailureReportsAndAnswersNull) {
  const std::string atteso = "\nERRORE: impossibile allocare memoria\n" + PausaScritta();
  auto g = GrafoDaTesto("H1 H2 L3 ; 1-2 3-2");
  for (long n = 1; n <= 3; ++n) {
    SCOPED_TRACE("allocation " + std::to_string(n) + " refused");
    std::string uscita;
    {
      const AllocazioniContate rifiuto(n);
      {
        TerminaleScritto t("");
        EXPECT_EQ(Dijkstra(g.get(), 0), nullptr);
        uscita = t.Uscita();
      }
      EXPECT_EQ(AllocazioniFatte(), n);
    }
    EXPECT_EQ(uscita, atteso);
  }
  // The next computation goes through as before.
  EXPECT_EQ(Distanze(g.get(), 0), (std::vector<int>{0, 1, 2}));
}

// The silent form, which worker threads run, answers null and writes nothing:
// when memory is refused, and when it is told to give up.
TEST(CalcolaDistanze, AnswersNullInSilence) {
  auto g = GrafoDaTesto("H1 H2 L3 ; 1-2 3-2");
  const std::atomic<bool> smetti{true};
  const std::atomic<bool> continua{false};
  struct Silenzio {
    long rifiuta;  // the allocation refused, 0 for none
    const std::atomic<bool>* interrompi;
    bool nullo;
  };
  for (const Silenzio& c :
       {Silenzio{1, nullptr, true}, Silenzio{2, nullptr, true}, Silenzio{3, nullptr, true},
        Silenzio{0, &smetti, true}, Silenzio{0, &continua, false}, Silenzio{0, nullptr, false}}) {
    SCOPED_TRACE(testing::Message() << "refused " << c.rifiuta << ", told to give up "
                                    << (c.interrompi != nullptr && c.interrompi->load()));
    const AllocazioniContate rifiuto(c.rifiuta);
    TerminaleScritto t("");
    auto d = CalcolaDistanze(g.get(), 1, c.interrompi);
    EXPECT_EQ(d == nullptr, c.nullo);
    if (d) {
      EXPECT_EQ(std::vector<int>(d.get(), d.get() + 3), (std::vector<int>{1, 0, 1}));
    }
    EXPECT_EQ(t.Uscita(), "");
  }
}

}  // namespace
