#include "vista/corsa.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "grafo/grafo.h"
#include "supporto/grafo_da_testo.h"
#include "vista/ragioni.h"

namespace {

struct Caso {
  const char* rete;
  int sorgente;
  std::vector<int> identita;
  const char* json;
};

TEST(JsonCorsa, RunsWrittenOut) {
  const Caso casi[] = {
      // One airport: it leaves the heap, moves nowhere, finds itself.
      {"H7",
       0,
       {},
       R"({"sorgente":7,"iniziale":[{"label":7,"dist":0,"done":1}],)"
       R"("eventi":[{"tipo":"estratto","label":7},{"tipo":"scambio","i":0,"j":0},)"
       R"({"tipo":"cerca","label":7,"posizione":0}],"distanze":[{"label":7,"tratte":0}]})"},
      // Two hubs of one label, by identity; an island unreachable.
      {"H7 H7 _ L9 ; #0-#1",
       1,
       {4, 8, -1, 2},
       R"({"sorgente":7,"iniziale":[{"label":7,"id":4,"dist":null,"done":0},)"
       R"({"label":7,"id":8,"dist":0,"done":1},{"label":9,"id":2,"dist":null,"done":0}],)"
       R"("eventi":[{"tipo":"scambio","i":0,"j":1},{"tipo":"estratto","label":7,"id":8},)"
       R"({"tipo":"scambio","i":0,"j":2},{"tipo":"cerca","label":7,"id":8,"posizione":2},)"
       R"({"tipo":"cerca","label":7,"id":4,"posizione":1},)"
       R"({"tipo":"abbassa","label":7,"id":4,"da":null,"a":1},{"tipo":"scambio","i":1,"j":0},)"
       R"({"tipo":"estratto","label":7,"id":4},{"tipo":"scambio","i":0,"j":1},)"
       R"({"tipo":"cerca","label":7,"id":4,"posizione":1},)"
       R"({"tipo":"cerca","label":7,"id":8,"posizione":2},)"
       R"({"tipo":"estratto","label":9,"id":2},{"tipo":"scambio","i":0,"j":0},)"
       R"({"tipo":"cerca","label":9,"id":2,"posizione":0}],)"
       R"("distanze":[{"label":7,"id":4,"tratte":1},{"label":7,"id":8,"tratte":0},)"
       R"({"label":9,"id":2,"tratte":null}]})"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.rete);
    auto g = GrafoDaTesto(c.rete);
    EXPECT_EQ(JsonCorsa(g.get(), c.sorgente, c.identita), c.json);
  }
}

// A link still naming a freed slot finds no entry: its lookup has no label
// and no position.
TEST(JsonCorsa, ALookupThatFindsNothing) {
  auto g = GrafoDaTesto("H1 H2 ; 1-2");
  g->vertici[1].reset();
  g->nVertici = 1;
  EXPECT_EQ(
      JsonCorsa(g.get(), 0),
      R"({"sorgente":1,"iniziale":[{"label":1,"dist":0,"done":1}],)"
      R"("eventi":[{"tipo":"estratto","label":1},{"tipo":"scambio","i":0,"j":0},)"
      R"({"tipo":"cerca","label":1,"posizione":0},{"tipo":"cerca","label":null,"posizione":null}],)"
      R"("distanze":[{"label":1,"tratte":0}]})");
}

// A network shown, for the tests: airports (identity, label, kind) in order,
// links by index, with whether the step's check added them.
ReteMostrata Mostrata(std::vector<AeroportoVisto> aeroporti,
                      const std::vector<std::array<int, 3>>& tratte) {
  ReteMostrata r{std::move(aeroporti), {}};
  for (const auto& [da, a, aggiunta] : tratte) {
    r.tratte.push_back({da, a, HUB, Origine::Avvio, aggiunta != 0});
  }
  return r;
}

TEST(JsonCorsa, ANetworkShownMadeAgainInItsOrder) {
  // Links made in the order shown: each list holds them newest first.
  const ReteMostrata r =
      Mostrata({{7, 10, HUB}, {3, 11, HUB}, {9, 12, LOCALE}}, {{0, 1, 0}, {2, 0, 0}, {1, 1, 0}});
  EXPECT_EQ(TestoDaGrafo(GrafoMostrato(r).get()),
            "0:H10 -> 2[2] 1[1]\n1:H11 -> 1[1] 0[1]\n2:L12 -> 0[2]\n");
  // The run on it, from the second airport, with identities.
  const ReteMostrata due = Mostrata({{7, 10, HUB}, {3, 11, HUB}}, {{0, 1, 0}});
  EXPECT_EQ(JsonCorsa(GrafoMostrato(due).get(), 1, {7, 3}),
            R"({"sorgente":11,"iniziale":[{"label":10,"id":7,"dist":null,"done":0},)"
            R"({"label":11,"id":3,"dist":0,"done":1}],)"
            R"("eventi":[{"tipo":"scambio","i":0,"j":1},{"tipo":"estratto","label":11,"id":3},)"
            R"({"tipo":"scambio","i":0,"j":1},{"tipo":"cerca","label":11,"id":3,"posizione":1},)"
            R"({"tipo":"cerca","label":10,"id":7,"posizione":0},)"
            R"({"tipo":"abbassa","label":10,"id":7,"da":null,"a":1},)"
            R"({"tipo":"estratto","label":10,"id":7},{"tipo":"scambio","i":0,"j":0},)"
            R"({"tipo":"cerca","label":10,"id":7,"posizione":0},)"
            R"({"tipo":"cerca","label":11,"id":3,"posizione":1}],)"
            R"("distanze":[{"label":10,"id":7,"tratte":1},{"label":11,"id":3,"tratte":0}]})");
}

TEST(JsonCorsa, TheNetworkAsASourcesScanBegan) {
  // Four hubs (identities 0 to 3); the check added 0-2 and 0-3 for source 1,
  // 0-1 for source 2.
  const ReteMostrata r = Mostrata({{0, 100, HUB}, {1, 101, HUB}, {2, 102, HUB}, {3, 103, HUB}},
                                  {{1, 2, 0}, {0, 2, 1}, {0, 3, 1}, {0, 1, 1}});
  auto ragione = [](int sorgente, int hub, Sorte sorte) {
    return Ragione{sorgente, hub, 5, hub, 0, sorte, {}, "", ""};
  };
  const std::vector<Ragione> ragioni = {
      ragione(1, 2, Sorte::Aggiunto), ragione(1, 3, Sorte::Aggiunto),
      ragione(1, 2, Sorte::Presente), ragione(2, 1, Sorte::Aggiunto)};
  auto capi = [&](std::size_t k) {
    std::vector<std::pair<int, int>> c;
    for (const TrattaMostrata& t : AllInizioDi(r, ragioni, k).tratte) c.emplace_back(t.da, t.a);
    return c;
  };
  const std::vector<std::pair<int, int>> primo = {{1, 2}};
  EXPECT_EQ(capi(0), primo);
  EXPECT_EQ(capi(2), primo);
  EXPECT_EQ(capi(3), (std::vector<std::pair<int, int>>{{1, 2}, {0, 2}, {0, 3}}));
}

}  // namespace
