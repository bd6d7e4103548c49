/*
 * Tests the removal of links and airports, both the operations that report and the silent cores
 * beneath them. A test builds a small network from text, removes something while a scripted
 * terminal collects the output, then compares that output and the network written back as text.
 * Lists hold the newest node first, so the expected text also pins the order of the nodes left
 * behind. Parameterised cases cover refused links and unusual shapes, where the rules on nodes and
 * slots must hold both before and after the removal.
 */
#include "grafo/rimozione.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "comune/terminale.h"
#include "grafo/invarianti.h"
#include "supporto/grafo_da_testo.h"
#include "supporto/testi.h"

namespace {

// What one refused direction writes: the message, then the pause. A link refused in both
// directions writes it twice.
const std::string kArcoNonEsiste = kErroreEliminaArcoAssente + kPausa;
// Comes when either end is not a live slot. TogliArco checks both ends before it searches the
// list, so an absent airport is not reported as a missing link.
const std::string kUnoNonEsiste = kErroreEliminaArcoSenzaVertice + kPausa;
const std::string kVerticeNonEsiste = kErroreEliminaVerticeAssente + kPausa;

// Everything `azione` writes, on a scripted session with no input.
std::string Scritto(const std::function<void()>& azione) {
  // Must be in place before the action runs, and its output is read before it goes out of scope.
  TerminaleScritto terminale("");
  azione();
  return terminale.Uscita();
}

// Slot 0 lists 2 then 1, so 0->1 is taken from the tail, while 1->0 is the sole node of its list.
TEST(EliminaArcoN_O, LinkBetweenHubsGoesInBothDirectionsSilently) {
  auto g = GrafoDaTesto("H100 H101 H102 ; 100-101 100-102");
  EXPECT_EQ(Scritto([&] { EliminaArcoN_O(g.get(), 0, 1); }), "");
  EXPECT_EQ(TestoDaGrafo(g.get()), "0:H100 -> 2[1]\n1:H101 ->\n2:H102 -> 0[1]\n");
}

// Slot 0 lists 3, 2, 1. Taking out the middle node moves its successor into the pointer that held
// it, which leaves 3, 1. The link is named from slot 2, so the hub's node is the second one
// removed.
TEST(EliminaArcoN_O, NodeFurtherDownKeepsTheRestInOrder) {
  auto g = GrafoDaTesto("H100 H101 H102 H103 ; 100-101 100-102 100-103");
  EXPECT_EQ(Scritto([&] { EliminaArcoN_O(g.get(), 2, 0); }), "");
  EXPECT_EQ(TestoDaGrafo(g.get()),
            "0:H100 -> 3[1] 1[1]\n1:H101 -> 0[1]\n2:H102 ->\n3:H103 -> 0[1]\n");
}

struct CasoRifiuto {
  const char* nome;
  int i;
  int j;
  // The text for one direction; the test expects it twice.
  std::string uscita;
};

void PrintTo(const CasoRifiuto& caso, std::ostream* os) { *os << caso.nome; }

class RifiutoArco : public testing::TestWithParam<CasoRifiuto> {};

// Each direction refuses on its own, with its own pause, and nothing changes.
TEST_P(RifiutoArco, PrintsTwiceAndChangesNothing) {
  // Slots 0 to 3 exist and slot 3 is free, so index 4 is the first past the table. The one link is
  // 0-1, which makes 0-2 a missing link between two live hubs.
  const char* rete = "H100 H101 H102 _ ; 100-101";
  auto g = GrafoDaTesto(rete);
  const std::string prima = TestoDaGrafo(g.get());
  EXPECT_EQ(Scritto([&] { EliminaArcoN_O(g.get(), GetParam().i, GetParam().j); }),
            GetParam().uscita + GetParam().uscita);
  EXPECT_EQ(TestoDaGrafo(g.get()), prima);
}

INSTANTIATE_TEST_SUITE_P(Casi, RifiutoArco,
                         testing::Values(CasoRifiuto{"MissingLink", 0, 2, kArcoNonEsiste},
                                         CasoRifiuto{"LabelNotFound", 0, -1, kUnoNonEsiste},
                                         CasoRifiuto{"FreeSlot", 3, 0, kUnoNonEsiste},
                                         CasoRifiuto{"PastTheTable", 1, 4, kUnoNonEsiste}),
                         [](const auto& esempio) { return std::string(esempio.param.nome); });

TEST(Eliminazione, MissingGraphIsRefused) {
  const std::string arco = "\nERRORE: impossibile eliminare un arco in un grafo vuoto\n" + kPausa;
  EXPECT_EQ(Scritto([] { EliminaArco(nullptr, 0, 1); }), arco);
  // The second direction is tried even after the first is refused, hence two messages. Removing an
  // airport stops at its first check and writes one.
  EXPECT_EQ(Scritto([] { EliminaArcoN_O(nullptr, 0, 1); }), arco + arco);
  EXPECT_EQ(Scritto([] { EliminaVertice(nullptr, 0); }),
            "\nERRORE: impossibile eliminare un vertice in un grafo vuoto\n" + kPausa);
}

// The shape of a start-up hub: two local airports and two links to hubs.
TEST(EliminaVertice, StartUpHubWithTwoLocalsAndTwoHubLinks) {
  // Slot 1 lists 7, 4, 2, 0. The loop removes local airports 7 and 4 whole, then unlinks hubs 2
  // and 0, which stay.
  auto g = GrafoDaTesto(
      "H100 H101 H102 L120 L121 L122 L123 L124 L125 ; "
      "101-100 102-101 120-100 121-101 122-102 123-100 124-101 125-102");
  EXPECT_EQ(Scritto([&] { EliminaVertice(g.get(), 1); }), "");
  EXPECT_EQ(TestoDaGrafo(g.get()),
            "0:H100 -> 6[2] 3[2]\n1:_\n2:H102 -> 8[2] 5[2]\n3:L120 -> 0[2]\n4:_\n"
            "5:L122 -> 2[2]\n6:L123 -> 0[2]\n7:_\n8:L125 -> 2[2]\n");
  EXPECT_EQ(g->nVertici, 6);
  // Slots are freed, not closed up: three airports go, so nVertici drops from 9 to 6 while the
  // table keeps its 9 slots and the other indices stay valid.
  EXPECT_EQ(g->dimensione, 9);
  EXPECT_EQ(ControllaInvarianti(g.get()), "");
}

TEST(EliminaVertice, SameLabelTwice) {
  auto g = GrafoDaTesto("H100 H101 L120 ; 100-101 120-100");
  EXPECT_EQ(Scritto([&] { EliminaVertice(g.get(), TrovaLabel(g.get(), 120)); }), "");
  const std::string dopo = TestoDaGrafo(g.get());
  EXPECT_EQ(dopo, "0:H100 -> 1[1]\n1:H101 -> 0[1]\n2:_\n");
  // The label is gone, so the lookup gives no live slot. The hubs are still there, so the refusal
  // is for a missing airport and not for an empty graph.
  EXPECT_EQ(Scritto([&] { EliminaVertice(g.get(), TrovaLabel(g.get(), 120)); }), kVerticeNonEsiste);
  EXPECT_EQ(TestoDaGrafo(g.get()), dopo);
  EXPECT_EQ(g->nVertici, 2);
}

TEST(EliminaVertice, SameLabelTwiceTakesTheOtherAirportCarryingIt) {
  // The two airports share label 120, so the links name them by slot, as #1 and #2.
  auto g = GrafoDaTesto("H100 L120 L120 ; #1-100 #2-100");
  EXPECT_EQ(Scritto([&] { EliminaVertice(g.get(), TrovaLabel(g.get(), 120)); }), "");
  EXPECT_EQ(TestoDaGrafo(g.get()), "0:H100 -> 2[2]\n1:_\n2:L120 -> 0[2]\n");
  EXPECT_EQ(Scritto([&] { EliminaVertice(g.get(), TrovaLabel(g.get(), 120)); }), "");
  EXPECT_EQ(TestoDaGrafo(g.get()), "0:H100 ->\n1:_\n2:_\n");
  EXPECT_EQ(g->nVertici, 1);
}

TEST(EliminaVertice, LocalAirportLeavesItsHubsOtherNodesInOrder) {
  auto g = GrafoDaTesto("H100 H101 L120 L121 L122 ; 100-101 120-100 121-100 122-100");
  EXPECT_EQ(Scritto([&] { EliminaVertice(g.get(), 3); }), "");
  EXPECT_EQ(TestoDaGrafo(g.get()),
            "0:H100 -> 4[2] 2[2] 1[1]\n1:H101 -> 0[1]\n2:L120 -> 0[2]\n3:_\n4:L122 -> 0[2]\n");
  EXPECT_EQ(g->nVertici, 4);
  EXPECT_EQ(g->dimensione, 5);
}

TEST(EliminaVertice, HubWithSelfLinkRefusesOnceAndGoesOn) {
  auto g = GrafoDaTesto("H100 H101 L120 ; 100-101 120-100 100-100");
  ASSERT_EQ(TestoDaGrafo(g.get()), "0:H100 -> 0[1] 2[2] 1[1]\n1:H101 -> 0[1]\n2:L120 -> 0[2]\n");
  // The self-link is a single node at the head of the list. Removing 0->0 succeeds, the return
  // direction then finds nothing and is refused once, and the loop goes on to 2 and 1.
  EXPECT_EQ(Scritto([&] { EliminaVertice(g.get(), 0); }), kArcoNonEsiste);
  EXPECT_EQ(TestoDaGrafo(g.get()), "0:_\n1:H101 ->\n2:_\n");
  EXPECT_EQ(g->nVertici, 1);
}

TEST(EliminaVertice, LocalAirportWithoutLinkIsRefusedTwiceAndRemovedAnyway) {
  auto g = GrafoDaTesto("H100 L120");
  // With no hub to name, both directions are refused for a missing airport. RimuoviVertice runs
  // whatever the link removal answered, so the slot is freed all the same.
  EXPECT_EQ(Scritto([&] { EliminaVertice(g.get(), 1); }), kUnoNonEsiste + kUnoNonEsiste);
  EXPECT_EQ(TestoDaGrafo(g.get()), "0:H100 ->\n1:_\n");
  EXPECT_EQ(g->nVertici, 1);
}

// The removal cores say what happened and write nothing; the refusals met on
// the way come back in the order the talking removal prints them.
TEST(TogliVertice, AnswersTheRefusalsMetOnTheWayInSilence) {
  using R = std::vector<Esito>;
  const struct {
    const char* rete;
    int slot;
    Esito esito;
    R rifiuti;
  } casi[] = {
      {"H100 L120 ; 120-100", 1, Esito::Fatto, R{}},
      {"H100 L120", 1, Esito::Fatto, R{Esito::VerticeAssente, Esito::VerticeAssente}},
      {"H100 H101 L120 ; 120-100 100-101 100-100", 0, Esito::Fatto, R{Esito::ArcoAssente}},
      // Each local airport that goes with its hub says its own refusal.
      {"H100 L120 L121 ; 120-100 121-100 120-120 121-121", 0, Esito::Fatto,
       R{Esito::ArcoAssente, Esito::ArcoAssente}},
      {"H100 _", 1, Esito::VerticeAssente, R{}},
      {"H100", -1, Esito::VerticeAssente, R{}},
  };
  for (const auto& caso : casi) {
    SCOPED_TRACE(testing::Message() << caso.rete << ", slot " << caso.slot);
    auto g = GrafoDaTesto(caso.rete);
    TerminaleScritto terminale("");
    R rifiuti;
    // The callback runs during the removal, so the vector records the refusals in the order they
    // are met.
    EXPECT_EQ(TogliVertice(g.get(), caso.slot, [&rifiuti](Esito r) { rifiuti.push_back(r); }),
              caso.esito);
    EXPECT_EQ(rifiuti, caso.rifiuti);
    EXPECT_EQ(terminale.Uscita(), "");
    EXPECT_EQ(ControllaCollegamenti(g.get()), "");
  }
  TerminaleScritto terminale("");
  EXPECT_EQ(TogliVertice(nullptr, 0), Esito::GrafoVuoto);
  EXPECT_EQ(terminale.Uscita(), "");
}

TEST(TogliArcoN_O, AnswersEachDirectionInSilence) {
  const struct {
    const char* rete;
    int i, j;
    Esito andata, ritorno;
  } casi[] = {
      {"H100 H101 ; 100-101", 0, 1, Esito::Fatto, Esito::Fatto},
      {"H100 H101", 0, 1, Esito::ArcoAssente, Esito::ArcoAssente},
      {"H100 ; 100-100", 0, 0, Esito::Fatto, Esito::ArcoAssente},
      {"H100 _", 0, 1, Esito::VerticeAssente, Esito::VerticeAssente},
  };
  for (const auto& caso : casi) {
    SCOPED_TRACE(caso.rete);
    auto g = GrafoDaTesto(caso.rete);
    TerminaleScritto terminale("");
    const EsitoN_O e = TogliArcoN_O(g.get(), caso.i, caso.j);
    EXPECT_EQ(e.andata, caso.andata);
    EXPECT_EQ(e.ritorno, caso.ritorno);
    EXPECT_EQ(terminale.Uscita(), "");
  }
  TerminaleScritto terminale("");
  const EsitoN_O e = TogliArcoN_O(nullptr, 0, 1);
  EXPECT_EQ(e.andata, Esito::GrafoVuoto);
  EXPECT_EQ(e.ritorno, Esito::GrafoVuoto);
  EXPECT_EQ(terminale.Uscita(), "");
}

struct CasoMalformato {
  const char* nome;
  const char* rete;
  int slot;  // the airport removed
  // Both texts are exact: the network left behind, and what the reporting removal writes.
  std::string dopo;
  std::string uscita;
};

void PrintTo(const CasoMalformato& caso, std::ostream* os) { *os << caso.nome; }

class Malformata : public testing::TestWithParam<CasoMalformato> {};

// Shapes the commands can build, since they check no kinds. Removal must leave
// no node leading to a free slot, and the hub loop must end.
TEST_P(Malformata, RemovalLeavesNoLinkToAFreeSlot) {
  const auto& caso = GetParam();
  auto g = GrafoDaTesto(caso.rete);
  // The check without the hub rule is used because some of these networks hold a local airport
  // linked just to another local one, before the removal or after it.
  ASSERT_EQ(ControllaCollegamenti(g.get()), "");
  EXPECT_EQ(Scritto([&] { EliminaVertice(g.get(), caso.slot); }), caso.uscita);
  EXPECT_EQ(TestoDaGrafo(g.get()), caso.dopo);
  EXPECT_EQ(ControllaCollegamenti(g.get()), "");
}

// In HubOfLocalHungElsewhere, slot 2 lists 1 before 0, so removing hub 0 unlinks 2 from hub 1 and
// leaves the node 0->2 in place. RimuoviVertice then strikes that node from slot 0's list; without
// that sweep the loop would meet the same head again, now leading to a free slot.
INSTANTIATE_TEST_SUITE_P(
    Casi, Malformata,
    testing::Values(
        // 120's first node is 101, so its link to 100 is the one left over.
        CasoMalformato{"LocalWithSeveralLinks", "H100 H101 L120 ; 120-100 120-101", 2,
                       "0:H100 ->\n1:H101 ->\n2:_\n", ""},
        CasoMalformato{"HubOfLocalHungElsewhere", "H100 H101 L120 ; 100-120 120-101", 0,
                       "0:_\n1:H101 ->\n2:_\n", ""},
        CasoMalformato{"HubOfLocalWithSeveralLinks",
                       "H100 H101 H102 L120 ; 101-102 120-100 "
                       "120-101 120-102",
                       1, "0:H100 ->\n1:_\n2:H102 ->\n3:_\n", ""},
        CasoMalformato{"LinkBetweenLocals", "H100 L120 L121 ; 120-100 121-120", 1,
                       "0:H100 ->\n1:_\n2:L121 ->\n", ""},
        CasoMalformato{"LocalHungFromALocal", "H100 L120 L121 ; 120-100 121-120", 2,
                       "0:H100 -> 1[2]\n1:L120 -> 0[2]\n2:_\n", ""},
        CasoMalformato{"HubOfLocalLinkedToALocal", "H100 L120 L121 ; 120-100 121-120", 0,
                       "0:_\n1:_\n2:L121 ->\n", ""},
        CasoMalformato{"LocalWithSelfLink", "H100 L120 ; 120-100 120-120", 1, "0:H100 ->\n1:_\n",
                       kArcoNonEsiste},
        CasoMalformato{"HubOfLocalWithSelfLink", "H100 H101 L120 ; 100-101 120-100 120-120", 0,
                       "0:_\n1:H101 ->\n2:_\n", kArcoNonEsiste},
        CasoMalformato{"LocalWithOnlySelfLink", "H100 L120 L121 ; 121-100 120-120", 1,
                       "0:H100 -> 2[2]\n1:_\n2:L121 -> 0[2]\n", kArcoNonEsiste}),
    [](const auto& esempio) { return std::string(esempio.param.nome); });

}  // namespace
