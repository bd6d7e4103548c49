#include "vista/corsa.h"

#include <gtest/gtest.h>

#include <string>

#include "supporto/rete.h"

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

}  // namespace
