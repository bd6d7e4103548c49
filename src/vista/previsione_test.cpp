#include "vista/previsione.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "percorsi/ampiezza.h"
#include "supporto/grafo_da_testo.h"

namespace {

// The airports more than four legs from some other, by breadth-first search.
std::vector<bool> LontaniAmpiezza(const Grafo* g) {
  std::vector<bool> lontano(static_cast<std::size_t>(g->dimensione), false);
  for (int i = 0; i < g->dimensione; ++i) {
    if (In(g, i) == nullptr) continue;
    const std::vector<int> d = DistanzeAmpiezza(g, i);
    for (int j = 0; j < g->dimensione; ++j) {
      if (In(g, j) != nullptr && d[static_cast<std::size_t>(j)] > 4) {
        lontano[static_cast<std::size_t>(i)] = lontano[static_cast<std::size_t>(j)] = true;
      }
    }
  }
  return lontano;
}

TEST(Lontani, AirportsMoreThanFourLegsFromSomeOther) {
  struct Caso {
    const char* rete;
    const char* json;
  };
  const Caso casi[] = {
      // Four legs end to end: none; five: the two ends.
      {"L1 H2 H3 H4 L5 ; 1-2 2-3 3-4 5-4", "[]"},
      {"L1 H2 H3 H4 H5 L6 ; 1-2 2-3 3-4 4-5 6-5", "[1,6]"},
      // An island: every airport is unreachable from some other.
      {"H1 H2 _ H3 ; 1-2", "[1,2,3]"},
      // One airport, none at all.
      {"H7", "[]"},
      {"", "[]"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.rete);
    auto g = GrafoDaTesto(c.rete);
    EXPECT_EQ(JsonLontani(g.get()), c.json);
    EXPECT_EQ(Lontani(g.get()), LontaniAmpiezza(g.get()));
  }
}

TEST(Lontani, StartUpNetworksAgainstASearch) {
  for (unsigned seme : {1U, 2U, 3U}) {
    auto g = ReteIniziale(20, seme);
    EXPECT_EQ(Lontani(g.get()), LontaniAmpiezza(g.get())) << seme;
  }
}

TEST(Lontani, NamesBesideLabels) {
  auto g = GrafoDaTesto("H7 H7");
  EXPECT_EQ(JsonLontani(g.get(), {"a3", "a5"}), R"([{"label":7,"id":"a3"},{"label":7,"id":"a5"}])");
}

}  // namespace
