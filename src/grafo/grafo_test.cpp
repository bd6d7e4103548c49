/*
 * Exercises the graph store's slot table, lookups, airport insertion and link creation, through
 * the silent cores as well as the operations that report to the user. Starting networks are
 * written as text: one word per slot, H or L with a label or "_" for a free slot, then after the
 * semicolon the links as pairs of labels. TestoDaGrafo turns the result back into one line per
 * slot, in which a link shows the slot index of its far end, not the label, and its kind in
 * brackets. An AllocazioniContate given n refuses the nth allocation counted from its own
 * construction, so the place where it is declared decides which request fails.
 */
#include "grafo/grafo.h"

#include <gtest/gtest.h>

#include <string>

#include "comune/memoria.h"
#include "comune/terminale.h"
#include "grafo/invarianti.h"
#include "supporto/grafo_da_testo.h"
#include "supporto/testi.h"

namespace {

// Every test leaves the allocation counters as it found them: nothing refused.
class GrafoTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so this member exists before the test body
  // starts and outlives the counters the body declares.
  AllocazioniContate contate_;
};

// A graph without airports still counts as present: GrafoVuoto answers 1 only for the null
// pointer. TrovaLabel accepts that null pointer too and answers -1, so a lookup needs no check
// beforehand.
TEST_F(GrafoTest, NewGraphIsPresentAndHasNoSlots) {
  TerminaleScritto terminale("");
  auto g = CreaGrafo();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->dimensione, 0);
  EXPECT_EQ(g->nVertici, 0);
  EXPECT_TRUE(g->vertici.empty());
  EXPECT_EQ(GrafoVuoto(g.get()), 0);
  EXPECT_EQ(GrafoVuoto(nullptr), 1);
  for (int label : {0, 100, -1}) EXPECT_EQ(TrovaLabel(g.get(), label), -1) << label;
  EXPECT_EQ(TrovaLabel(nullptr, 100), -1);
  EXPECT_EQ(terminale.Uscita(), "");
}

// The graph record is the first allocation after the counter is armed, so refusing number 1 makes
// CreaGrafo itself fail. The expected text covers both halves of the report, the message and then
// the pause.
TEST_F(GrafoTest, GraphWithoutMemoryIsReported) {
  TerminaleScritto terminale("");
  AllocazioniContate rifiuto(1);
  EXPECT_EQ(CreaGrafo(), nullptr);
  EXPECT_EQ(terminale.Uscita(), kErroreMemoriaGrafo + kPausa);
}

TEST_F(GrafoTest, NewAirportHasNoLinksAndFailsSilently) {
  TerminaleScritto terminale("");
  auto v = CreaVertice(123, LOCALE);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->label, 123);
  EXPECT_EQ(v->tipo, LOCALE);
  EXPECT_EQ(v->adiacenti, nullptr);
  // Armed only now, because the airport above needed its own record; declared earlier, it would
  // have refused that one instead.
  AllocazioniContate rifiuto(1);  // the next one
  EXPECT_EQ(CreaVertice(124, HUB), nullptr);
  EXPECT_EQ(terminale.Uscita(), "");
}

TEST_F(GrafoTest, FirstAirportMakesATableOfOneSlot) {
  auto g = CreaGrafo();
  // InserisciVertice hands back the graph pointer it was given, not the slot; callers that need
  // the slot use CollocaVertice.
  EXPECT_EQ(InserisciVertice(g.get(), CreaVertice(100, HUB)), g.get());
  EXPECT_EQ(g->dimensione, 1);
  EXPECT_EQ(g->vertici.size(), 1u);
  EXPECT_EQ(TestoDaGrafo(g.get()), "0:H100 ->\n");
  EXPECT_EQ(TrovaLabel(g.get(), 100), 0);
}

// The lowest free slot is taken before the table grows; the table grows by
// exactly one slot, at the end.
TEST_F(GrafoTest, InsertionTakesLowestFreeSlotElseGrowsByOne) {
  // Slots 1 and 3 are free, so 200 goes to 1 and 201 to 3 while dimensione stays 4. With no hole
  // left, 202 makes the table grow to 5 slots. dimensione must keep matching vertici.size(), and
  // nVertici counts occupied slots only.
  auto g = GrafoDaTesto("H100 _ L102 _");
  EXPECT_EQ(CollocaVertice(g.get(), CreaVertice(200, HUB)), 1);
  EXPECT_EQ(CollocaVertice(g.get(), CreaVertice(201, LOCALE)), 3);
  EXPECT_EQ(g->dimensione, 4);
  EXPECT_EQ(g->nVertici, 4);
  EXPECT_EQ(CollocaVertice(g.get(), CreaVertice(202, HUB)), 4);
  EXPECT_EQ(g->dimensione, 5);
  EXPECT_EQ(g->vertici.size(), 5u);
  EXPECT_EQ(g->nVertici, 5);
  EXPECT_EQ(TestoDaGrafo(g.get()), "0:H100 ->\n1:H200 ->\n2:L102 ->\n3:L201 ->\n4:H202 ->\n");
  EXPECT_EQ(ControllaCollegamenti(g.get()), "");
}

TEST_F(GrafoTest, MissingAirportIsNotInserted) {
  // Slot 0 is free, so the -1 below can come only from the null airport, not from a lack of room.
  auto g = GrafoDaTesto("_ H101");
  TerminaleScritto terminale("");
  EXPECT_EQ(CollocaVertice(g.get(), nullptr), -1);
  EXPECT_EQ(TestoDaGrafo(g.get()), "0:_\n1:H101 ->\n");
  EXPECT_EQ(g->nVertici, 1);
  EXPECT_EQ(terminale.Uscita(), "");
}

TEST_F(GrafoTest, AirportIntoMissingGraphIsReleasedAndReported) {
  TerminaleScritto terminale("");
  // The airport is moved into the call, so the caller holds nothing to release after the refusal.
  // The null answer is simply the graph pointer that was passed in.
  EXPECT_EQ(InserisciVertice(nullptr, CreaVertice(100, HUB)), nullptr);
  EXPECT_EQ(terminale.Uscita(),
            "\nERRORE: impossibile inserire un vertice in un grafo vuoto\n" + kPausa);
}

TEST_F(GrafoTest, DuplicateLabelsAreKeptAndTheLowestSlotIsFound) {
  // The search goes by slot, not by age or kind. Slot 1 wins at first, ahead of slot 2; the newest
  // 7 then fills free slot 0 and becomes the one found. This is why a new airport must be linked
  // through its slot and not through its label.
  auto g = GrafoDaTesto("_ L7 H7");
  EXPECT_EQ(TrovaLabel(g.get(), 7), 1);
  InserisciVertice(g.get(), CreaVertice(7, HUB));
  EXPECT_EQ(TrovaLabel(g.get(), 7), 0);
  EXPECT_EQ(g->nVertici, 3);
  EXPECT_EQ(TrovaLabel(g.get(), 8), -1);
}

TEST_F(GrafoTest, ValidIndexNamesAnOccupiedSlot) {
  // The table has three slots, so 3 is the first index past the end, while 1 lies inside the table
  // but is free. Negative indices matter because TrovaLabel answers -1 for an unknown label and
  // callers pass that on.
  auto g = GrafoDaTesto("H100 _ L102");
  const struct {
    int indice;
    int valido;
  } casi[] = {{0, 1}, {2, 1}, {1, 0}, {-1, 0}, {3, 0}, {-5, 0}, {1000, 0}};
  for (const auto& caso : casi) {
    EXPECT_EQ(VerticeValido(g.get(), caso.indice), caso.valido) << caso.indice;
  }
}

TEST_F(GrafoTest, AdjacencyAndHubLookup) {
  // Slot 0's list, newest first: 101 (LDA), then 120 (LNA).
  auto g = GrafoDaTesto("H100 L120 L121 H101 L122 L123 ; 120-100 100-101 122-123");
  EXPECT_EQ(Adiacenti(g.get(), 0, 1), 1);
  EXPECT_EQ(Adiacenti(g.get(), 1, 0), 1);
  EXPECT_EQ(Adiacenti(g.get(), 0, 3), 1);
  EXPECT_EQ(Adiacenti(g.get(), 0, 2), 0);
  EXPECT_EQ(Adiacenti(g.get(), 2, 0), 0);
  // TrovaHUB looks at the kind of the link, not at the airport it leads to. Asked about hub 100 it
  // answers slot 1, a local airport, so its result alone does not show that the far end is a hub.
  EXPECT_EQ(TrovaHUB(g.get(), 1), 0);
  EXPECT_EQ(TrovaHUB(g.get(), 2), -1);  // a local airport without links
  EXPECT_EQ(TrovaHUB(g.get(), 0), 1);   // the first LNA node, past the LDA one
  EXPECT_EQ(TrovaHUB(g.get(), 3), -1);  // LDA links only
  EXPECT_EQ(TrovaHUB(g.get(), 4), 5);   // linked only to another local airport
}

// The kind follows the two ends; a self-link stands once in its list; the
// new node goes to the front. None of this prints anything.
TEST_F(GrafoTest, LinkKindsAndSelfLinks) {
  // A link is LDA only when both ends are hubs; one local end makes it LNA. For a self-link the
  // first direction adds the node and the second finds it already there, so one node stands for
  // both. In the last case the new link to slot 1 comes before the older one to slot 2.
  const struct {
    const char* rete;
    int i, j;
    const char* atteso;
  } casi[] = {
      {"H100 H101 ; 100-101", 0, 1, "0:H100 -> 1[1]\n1:H101 -> 0[1]\n"},
      {"H100 L120", 1, 0, "0:H100 -> 1[2]\n1:L120 -> 0[2]\n"},
      {"H100 L120", 0, 1, "0:H100 -> 1[2]\n1:L120 -> 0[2]\n"},
      {"L120 L121", 0, 1, "0:L120 -> 1[2]\n1:L121 -> 0[2]\n"},
      {"H100", 0, 0, "0:H100 -> 0[1]\n"},
      {"L120", 0, 0, "0:L120 -> 0[2]\n"},
      {"H100 H101 L120 ; 120-100", 0, 1, "0:H100 -> 1[1] 2[2]\n1:H101 -> 0[1]\n2:L120 -> 0[2]\n"},
  };
  for (const auto& caso : casi) {
    SCOPED_TRACE(caso.rete);
    auto g = GrafoDaTesto(caso.rete);
    TerminaleScritto terminale("");
    InserisciArcoN_O(g.get(), caso.i, caso.j);
    EXPECT_EQ(TestoDaGrafo(g.get()), caso.atteso);
    EXPECT_EQ(ControllaCollegamenti(g.get()), "");
    EXPECT_EQ(terminale.Uscita(), "");
  }
}

TEST_F(GrafoTest, OneWayNodeGoesToTheFrontOfItsList) {
  auto g = GrafoDaTesto("H100 H101 L120 ; 120-100");
  // Only the node 0->1 is made, so slot 1 keeps an empty list. The rule that each node has a twin
  // is kept by InserisciArcoN_O, not by this one-way call.
  InserisciArco(g.get(), 0, 1);
  EXPECT_EQ(TestoDaGrafo(g.get()), "0:H100 -> 1[1] 2[2]\n1:H101 ->\n2:L120 -> 0[2]\n");
}

TEST_F(GrafoTest, LinkedPairIsLeftAloneInSilence) {
  auto g = GrafoDaTesto("H100 H101 L120 ; 100-101 120-100");
  const std::string prima = TestoDaGrafo(g.get());
  TerminaleScritto terminale("");
  // An existing link is asked for again in both orders, and once for an LNA pair. Comparing the
  // whole text also shows that the order inside the lists has not moved.
  InserisciArcoN_O(g.get(), 0, 1);
  InserisciArcoN_O(g.get(), 1, 0);
  InserisciArcoN_O(g.get(), 2, 0);
  EXPECT_EQ(TestoDaGrafo(g.get()), prima);
  EXPECT_EQ(terminale.Uscita(), "");
}

// Each direction is refused on its own: the message comes twice.
TEST_F(GrafoTest, LinkToMissingAirportIsRefusedTwice) {
  // Slot 1 is free, 3 is one past the end and -1 is what a failed label lookup gives. A bad index
  // at either end refuses both directions, since a node needs a live airport at each end.
  const struct { int i, j; } casi[] = {{-1, 0}, {0, -1}, {0, 3}, {0, 1}, {1, 1}, {-1, -1}};
  for (const auto& caso : casi) {
    SCOPED_TRACE(testing::Message() << caso.i << "-" << caso.j);
    auto g = GrafoDaTesto("H100 _ L102");
    const std::string prima = TestoDaGrafo(g.get());
    TerminaleScritto terminale("");
    InserisciArcoN_O(g.get(), caso.i, caso.j);
    EXPECT_EQ(terminale.Uscita(),
              kErroreCreaArcoSenzaVertice + kPausa + kErroreCreaArcoSenzaVertice + kPausa);
    EXPECT_EQ(TestoDaGrafo(g.get()), prima);
  }
}

TEST_F(GrafoTest, LinkInMissingGraphIsRefused) {
  TerminaleScritto terminale("");
  InserisciArcoN_O(nullptr, 0, 1);
  EXPECT_EQ(terminale.Uscita(),
            kErroreCreaArcoGrafoVuoto + kPausa + kErroreCreaArcoGrafoVuoto + kPausa);
  // Uscita keeps everything written since the terminal was made, so the text expected next repeats
  // the first two refusals and adds a single one for the one-way call.
  InserisciArco(nullptr, 0, 1);
  EXPECT_EQ(terminale.Uscita(), kErroreCreaArcoGrafoVuoto + kPausa + kErroreCreaArcoGrafoVuoto +
                                    kPausa + kErroreCreaArcoGrafoVuoto + kPausa);
}

TEST_F(GrafoTest, TableThatCannotGrowIsLeftAsItWas) {
  auto g = GrafoDaTesto("H100 L120 ; 120-100");
  // Made before the counter is armed, so the first request counted is the new slot and not the
  // airport record.
  auto v = CreaVertice(200, HUB);
  const std::string prima = TestoDaGrafo(g.get());
  TerminaleScritto terminale("");
  AllocazioniContate rifiuto(1);
  EXPECT_EQ(CollocaVertice(g.get(), std::move(v)), -1);
  // The refused request is counted as well, which shows that the failure came from growing the
  // table.
  EXPECT_EQ(AllocazioniDi(TipoRecord::Slot), 1);
  EXPECT_EQ(terminale.Uscita(), kErroreMemoria + kPausa);
  EXPECT_EQ(TestoDaGrafo(g.get()), prima);
  EXPECT_EQ(g->dimensione, 2);
  EXPECT_EQ(g->nVertici, 2);
  EXPECT_EQ(ControllaInvarianti(g.get()), "");
}

TEST_F(GrafoTest, FreeSlotIsReusedWithoutGrowing) {
  auto g = GrafoDaTesto("H100 _");
  auto v = CreaVertice(200, HUB);
  AllocazioniContate rifiuto(1);  // any growth would be refused
  EXPECT_EQ(CollocaVertice(g.get(), std::move(v)), 1);
  // Zero requests means that filling a hole needs no memory at all, so it cannot fail for lack of
  // it.
  EXPECT_EQ(AllocazioniFatte(), 0);
}

TEST_F(GrafoTest, OneWayNodeWithoutMemoryIsReported) {
  auto g = GrafoDaTesto("H100 H101");
  TerminaleScritto terminale("");
  AllocazioniContate rifiuto(1);
  InserisciArco(g.get(), 0, 1);
  EXPECT_EQ(terminale.Uscita(), kErroreMemoria + kPausa);
  EXPECT_EQ(TestoDaGrafo(g.get()), "0:H100 ->\n1:H101 ->\n");
}

// One node refused out of the two a link needs: the other node must not stay
// behind without its twin, whichever of the two was refused. A self-link's
// single node goes as well, so the graph is always left as it was.
TEST_F(GrafoTest, LinkWithoutMemoryLeavesNoHalfLink) {
  // The pair 0-1 is linked already, so its run checks that the undo removes only a node made by
  // this call and spares the older link. One message is expected in each run, because the
  // direction that was not refused ends in Fatto or Presente, which have no text.
  const struct { int i, j; } coppie[] = {{0, 2}, {2, 0}, {0, 1}, {0, 0}};
  for (const auto& coppia : coppie) {
    for (long rifiutato : {1L, 2L}) {
      SCOPED_TRACE(testing::Message() << coppia.i << "-" << coppia.j << " refused " << rifiutato);
      auto g = GrafoDaTesto("H100 H101 L120 ; 101-100");
      const std::string prima = TestoDaGrafo(g.get());
      TerminaleScritto terminale("");
      AllocazioniContate rifiuto(rifiutato);
      InserisciArcoN_O(g.get(), coppia.i, coppia.j);
      EXPECT_EQ(terminale.Uscita(), kErroreMemoria + kPausa);
      EXPECT_EQ(TestoDaGrafo(g.get()), prima);
      EXPECT_EQ(ControllaCollegamenti(g.get()), "");
    }
  }
}

// The cores say what happened and write nothing, whatever happened: what the
// talking operations above print is made of these answers alone.
TEST_F(GrafoTest, LinkCoreAnswersEachDirectionInSilence) {
  // Each direction asks for its own node before it checks anything else, so refusing 1 hits i->j
  // and refusing 2 hits j->i. The answers tell what each direction did at its turn: a node that
  // was made and then taken back still reads Fatto, which is why callers must ask Collegati
  // instead of looking at one answer.
  const struct {
    const char* rete;
    int i, j;
    long rifiutato;  // the allocation refused, 0 for none
    Esito andata, ritorno;
    bool collegati;
    const char* atteso;
  } casi[] = {
      {"H100 L120", 1, 0, 0, Esito::Fatto, Esito::Fatto, true, "0:H100 -> 1[2]\n1:L120 -> 0[2]\n"},
      {"H100 H101 ; 100-101", 1, 0, 0, Esito::Presente, Esito::Presente, true,
       "0:H100 -> 1[1]\n1:H101 -> 0[1]\n"},
      {"H100", 0, 0, 0, Esito::Fatto, Esito::Presente, true, "0:H100 -> 0[1]\n"},
      {"H100 _", 0, 1, 0, Esito::VerticeAssente, Esito::VerticeAssente, false, "0:H100 ->\n1:_\n"},
      {"H100 L120", 1, -1, 0, Esito::VerticeAssente, Esito::VerticeAssente, false,
       "0:H100 ->\n1:L120 ->\n"},
      // The node that was made goes again with its refused twin.
      {"H100 L120", 1, 0, 1, Esito::SenzaMemoria, Esito::Fatto, false, "0:H100 ->\n1:L120 ->\n"},
      {"H100 L120", 1, 0, 2, Esito::Fatto, Esito::SenzaMemoria, false, "0:H100 ->\n1:L120 ->\n"},
      {"H100", 0, 0, 1, Esito::SenzaMemoria, Esito::Fatto, false, "0:H100 ->\n"},
      // Without memory the refusal is for memory, whatever else is wrong:
      // a bad index, or a link that is there already.
      {"H100 _", 0, 1, 1, Esito::SenzaMemoria, Esito::VerticeAssente, false, "0:H100 ->\n1:_\n"},
      {"H100 _", 0, 1, 2, Esito::VerticeAssente, Esito::SenzaMemoria, false, "0:H100 ->\n1:_\n"},
      {"H100", 0, 5, 1, Esito::SenzaMemoria, Esito::VerticeAssente, false, "0:H100 ->\n"},
      {"H100 H101 ; 100-101", 0, 1, 1, Esito::SenzaMemoria, Esito::Presente, false,
       "0:H100 -> 1[1]\n1:H101 -> 0[1]\n"},
  };
  for (const auto& caso : casi) {
    SCOPED_TRACE(testing::Message()
                 << caso.rete << ", " << caso.i << "-" << caso.j << ", refused " << caso.rifiutato);
    auto g = GrafoDaTesto(caso.rete);
    TerminaleScritto terminale("");
    // Declared after the network is built, so that its allocations are not counted; 0 refuses
    // nothing.
    const AllocazioniContate rifiuto(caso.rifiutato);
    const EsitoN_O e = AggiungiArcoN_O(g.get(), caso.i, caso.j);
    EXPECT_EQ(e.andata, caso.andata);
    EXPECT_EQ(e.ritorno, caso.ritorno);
    EXPECT_EQ(Collegati(e), caso.collegati);
    EXPECT_EQ(TestoDaGrafo(g.get()), caso.atteso);
    EXPECT_EQ(terminale.Uscita(), "");
  }
  TerminaleScritto terminale("");
  const EsitoN_O e = AggiungiArcoN_O(nullptr, 0, 1);
  EXPECT_EQ(e.andata, Esito::GrafoVuoto);
  EXPECT_EQ(e.ritorno, Esito::GrafoVuoto);
  // The lambda limits the refusal to this one call. Only the first request fails, so i->j stops at
  // memory while j->i gets its node and goes on to find the graph missing.
  const EsitoN_O senza = [] {
    const AllocazioniContate rifiuto(1);
    return AggiungiArcoN_O(nullptr, 0, 1);
  }();
  EXPECT_EQ(senza.andata, Esito::SenzaMemoria);
  EXPECT_EQ(senza.ritorno, Esito::GrafoVuoto);
  EXPECT_EQ(terminale.Uscita(), "");
}

// The refusals that reach the user follow the same order: memory first.
TEST_F(GrafoTest, LinkWithoutMemoryAndABadIndexIsRefusedForMemoryFirst) {
  auto g = GrafoDaTesto("H100 _");
  TerminaleScritto terminale("");
  {
    // The inner block ends the refusal with the call, and the second block starts a new count, so
    // each call has its first request refused.
    const AllocazioniContate rifiuto(1);
    InserisciArcoN_O(g.get(), 0, 1);
  }
  EXPECT_EQ(terminale.Uscita(), kErroreMemoria + kPausa + kErroreCreaArcoSenzaVertice + kPausa);
  {
    const AllocazioniContate rifiuto(1);
    // A one-way call gives one answer, so the output grows by a single message, and lack of memory
    // outranks the missing graph.
    InserisciArco(nullptr, 0, 1);
  }
  EXPECT_EQ(terminale.Uscita(), kErroreMemoria + kPausa + kErroreCreaArcoSenzaVertice + kPausa +
                                    kErroreMemoria + kPausa);
  EXPECT_EQ(TestoDaGrafo(g.get()), "0:H100 ->\n1:_\n");
}

TEST_F(GrafoTest, AirportCoreAnswersWhereItWentInSilence) {
  TerminaleScritto terminale("");
  auto g = GrafoDaTesto("H100 _");
  // This takes the only free slot, so the later insertion of 202 has to grow the table. There the
  // airport record is request 1 and the slot request 2; refusing request 1 would give a null
  // airport and the answer SenzaVertice instead.
  Collocazione c = AggiungiVertice(g.get(), CreaVertice(200, HUB));
  EXPECT_EQ(c.esito, Esito::Fatto);
  EXPECT_EQ(c.slot, 1);
  c = AggiungiVertice(g.get(), nullptr);
  EXPECT_EQ(c.esito, Esito::SenzaVertice);
  EXPECT_EQ(c.slot, -1);
  c = AggiungiVertice(nullptr, CreaVertice(201, HUB));
  EXPECT_EQ(c.esito, Esito::GrafoVuoto);
  EXPECT_EQ(c.slot, -1);
  {
    const AllocazioniContate rifiuto(2);  // the airport record, then the slot
    c = AggiungiVertice(g.get(), CreaVertice(202, HUB));
  }
  EXPECT_EQ(c.esito, Esito::SenzaMemoria);
  EXPECT_EQ(c.slot, -1);
  EXPECT_EQ(TestoDaGrafo(g.get()), "0:H100 ->\n1:H200 ->\n");
  EXPECT_EQ(NuovoGrafo()->dimensione, 0);
  {
    const AllocazioniContate rifiuto(1);
    EXPECT_EQ(NuovoGrafo(), nullptr);
  }
  EXPECT_EQ(terminale.Uscita(), "");
}

// An outcome that went well has no text, whatever was asked; a refusal has
// the one text of what was asked.
TEST_F(GrafoTest, EveryRefusalHasItsOneText) {
  for (Richiesta r : {Richiesta::NuovoGrafo, Richiesta::NuovoVertice, Richiesta::NuovoArco,
                      Richiesta::TogliArco, Richiesta::TogliVertice}) {
    for (Esito e : {Esito::Fatto, Esito::Presente, Esito::SenzaVertice}) {
      EXPECT_EQ(TestoRifiuto(r, e), nullptr) << static_cast<int>(r) << " " << static_cast<int>(e);
    }
  }
  // The text depends on the pair, not on the outcome alone: SenzaMemoria reads differently for a
  // new graph than for a new airport or link, and VerticeAssente differs between making a link,
  // removing one and removing an airport.
  const struct {
    Richiesta richiesta;
    Esito esito;
    const std::string& testo;
  } casi[] = {
      {Richiesta::NuovoGrafo, Esito::SenzaMemoria, kErroreMemoriaGrafo},
      {Richiesta::NuovoVertice, Esito::SenzaMemoria, kErroreMemoria},
      {Richiesta::NuovoArco, Esito::SenzaMemoria, kErroreMemoria},
      {Richiesta::NuovoArco, Esito::GrafoVuoto, kErroreCreaArcoGrafoVuoto},
      {Richiesta::NuovoArco, Esito::VerticeAssente, kErroreCreaArcoSenzaVertice},
      {Richiesta::TogliArco, Esito::VerticeAssente, kErroreEliminaArcoSenzaVertice},
      {Richiesta::TogliArco, Esito::ArcoAssente, kErroreEliminaArcoAssente},
      {Richiesta::TogliVertice, Esito::VerticeAssente, kErroreEliminaVerticeAssente},
  };
  for (const auto& caso : casi) {
    const char* testo = TestoRifiuto(caso.richiesta, caso.esito);
    // This must stop the test on null, because the comparison below would build on a null C
    // string, which std::string does not allow.
    ASSERT_NE(testo, nullptr) << caso.testo;
    EXPECT_EQ(testo, caso.testo);
  }
}

}  // namespace
