#include "grafo/invarianti.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "supporto/grafo_da_testo.h"

namespace {

// Puts a node i->dest of kind `tipo` at the front of slot i's list, as no
// graph operation would on its own.
void Nodo(Grafo& g, int i, int dest, int tipo) {
  In(&g, i)->adiacenti = std::make_unique<Arco>(Arco{dest, tipo, std::move(In(&g, i)->adiacenti)});
}

// A sound network broken by hand in exactly one rule, and the description
// the checker must give of it.
struct CasoGuasto {
  const char* nome;
  const char* rete;
  std::function<void(Grafo&)> rompi;  // null: the network stays sound
  std::string atteso;
  std::string attesoCollegamenti;  // what the check without the hub rule says
};

// Hubs 1 and 2 linked, local airports 3 and 4 on hub 1, slot 3 free.
constexpr const char* kRete = "H1 H2 L3 _ L4 ; 1-2 3-1 4-1 1-1";

const CasoGuasto kCasi[] = {
    {"Sound", kRete, nullptr, "", ""},
    {"SoundWithoutAirports", "_ _", nullptr, "", ""},
    {"TableLongerThanDimensione", kRete, [](Grafo& g) { --g.dimensione; },
     "dimensione 4 but the table has 5 slots", "dimensione 4 but the table has 5 slots"},
    {"NVerticiCountsAFreeSlot", kRete, [](Grafo& g) { ++g.nVertici; },
     "nVertici 5 but 4 slots are occupied", "nVertici 5 but 4 slots are occupied"},
    {"AirportOfNoKind", kRete, [](Grafo& g) { In(&g, 0)->tipo = 3; }, "slot 0 has kind 3",
     "slot 0 has kind 3"},
    // Slot 1's only node is 1->0, the twin of 0->1.
    {"NodeWithoutItsTwin", kRete, [](Grafo& g) { In(&g, 1)->adiacenti.reset(); },
     "slot 0 -> 1 has no twin", "slot 0 -> 1 has no twin"},
    {"TwinOfTheOtherKind", kRete, [](Grafo& g) { In(&g, 1)->adiacenti->tipo = LNA; },
     "slot 0 -> 1 and its twin differ in kind", "slot 0 -> 1 and its twin differ in kind"},
    {"HubLinkOfTheWrongKind", kRete,
     [](Grafo& g) {
       In(&g, 1)->adiacenti->tipo = LNA;
       for (Arco* a = In(&g, 0)->adiacenti.get(); a != nullptr; a = a->next.get()) {
         if (a->dest == 1) a->tipo = LNA;
       }
     },
     "slot 0 -> 1 has kind 2", "slot 0 -> 1 has kind 2"},
    {"LocalLinkOfTheWrongKind", "H1 L2 ; 2-1",
     [](Grafo& g) {
       In(&g, 0)->adiacenti->tipo = LDA;
       In(&g, 1)->adiacenti->tipo = LDA;
     },
     "slot 0 -> 1 has kind 1", "slot 0 -> 1 has kind 1"},
    {"NodeTwiceInOneList", kRete, [](Grafo& g) { Nodo(g, 1, 0, LDA); },
     "slot 1 -> 0 stands twice in the list", "slot 1 -> 0 stands twice in the list"},
    {"NodeToAFreeSlot", kRete, [](Grafo& g) { Nodo(g, 0, 3, LNA); },
     "slot 0 -> 3 leads to a free or missing slot", "slot 0 -> 3 leads to a free or missing slot"},
    {"NodePastTheTable", kRete, [](Grafo& g) { Nodo(g, 1, 5, LDA); },
     "slot 1 -> 5 leads to a free or missing slot", "slot 1 -> 5 leads to a free or missing slot"},
    {"NodeToSlotMinusOne", kRete, [](Grafo& g) { Nodo(g, 1, -1, LDA); },
     "slot 1 -> -1 leads to a free or missing slot",
     "slot 1 -> -1 leads to a free or missing slot"},
    // Local airports off their hubs: alone, or hung on another local airport.
    {"LocalWithoutLinks", "H1 L2", nullptr, "slot 1 is a local airport without a hub", ""},
    {"LocalOnlyOnALocal", "H1 L2 L3 ; 2-1 3-2", nullptr, "slot 2 is a local airport without a hub",
     ""},
    {"LocalOnlyOnItself", "H1 L2 ; 2-2", nullptr, "slot 1 is a local airport without a hub", ""},
    // A local airport with a hub somewhere in its list is sound, after
    // another node or before one.
    {"LocalOnALocalAndAHub", "H1 L2 L3 ; 2-1 3-1 3-2", nullptr, "", ""},
    {"LocalOnAHubAndALocal", "H1 L2 L3 ; 2-1 3-2 3-1", nullptr, "", ""},
};

void PrintTo(const CasoGuasto& caso, std::ostream* os) { *os << caso.nome; }

class Invarianti : public testing::TestWithParam<CasoGuasto> {};

TEST_P(Invarianti, DescribeTheBrokenRule) {
  const auto& caso = GetParam();
  auto g = GrafoDaTesto(caso.rete);
  if (caso.rompi) {
    ASSERT_EQ(ControllaInvarianti(g.get()), "") << "the network must be sound before it is broken";
    caso.rompi(*g);
  }
  EXPECT_EQ(ControllaInvarianti(g.get()), caso.atteso);
  EXPECT_EQ(ControllaCollegamenti(g.get()), caso.attesoCollegamenti);
}

INSTANTIATE_TEST_SUITE_P(Reti, Invarianti, testing::ValuesIn(kCasi),
                         [](const auto& caso) { return std::string(caso.param.nome); });

TEST(Invarianti, MissingGraphBreaksNoRule) { EXPECT_EQ(ControllaInvarianti(nullptr), ""); }

}  // namespace
