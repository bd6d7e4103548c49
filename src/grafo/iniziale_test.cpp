#include "grafo/iniziale.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "comune/memoria.h"
#include "comune/terminale.h"
#include "grafo/invarianti.h"
#include "supporto/grafo_da_testo.h"
#include "supporto/testi.h"

namespace {

constexpr int kHub = 20;
constexpr int kFattore = 2;

struct Generata {
  std::unique_ptr<Grafo> g;
  std::string uscita;
};

Generata Genera(unsigned seme) {
  SemeFisso fisso(seme);
  TerminaleScritto terminale("");
  auto g = CreaGrafo();
  EXPECT_EQ(SituazioneIniziale(g.get(), kHub, kFattore), g.get());
  return {std::move(g), terminale.Uscita()};
}

class InizialeTest : public ::testing::TestWithParam<unsigned> {
 protected:
  AllocazioniContate contate_;
};

TEST_P(InizialeTest, StartUpNetworkHasItsShape) {
  auto [g, uscita] = Genera(GetParam());
  EXPECT_EQ(uscita, "");
  ASSERT_EQ(g->dimensione, 60);
  EXPECT_EQ(g->nVertici, 60);
  EXPECT_EQ(ControllaInvarianti(g.get()), "");

  int nodiLda = 0;
  int anelli = 0;
  for (int i = 0; i < 60; ++i) {
    SCOPED_TRACE(i);
    const Vertice& v = *In(g.get(), i);
    EXPECT_EQ(v.label, BASE_LABEL + i);
    EXPECT_EQ(v.tipo, i < kHub ? HUB : LOCALE);
    const Arco* a = v.adiacenti.get();
    if (v.tipo == LOCALE) {
      // One link only, to its hub.
      ASSERT_NE(a, nullptr);
      EXPECT_EQ(a->dest, i % kHub);
      EXPECT_EQ(a->tipo, LNA);
      EXPECT_EQ(a->next, nullptr);
      continue;
    }
    // Newest first: the local airport of slot h + 40, then h + 20, then hubs.
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->dest, i + 40);
    EXPECT_EQ(a->tipo, LNA);
    a = a->next.get();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->dest, i + 20);
    EXPECT_EQ(a->tipo, LNA);
    for (a = a->next.get(); a != nullptr; a = a->next.get()) {
      EXPECT_EQ(a->tipo, LDA);
      EXPECT_LT(a->dest, kHub);
      ++nodiLda;
      if (a->dest == i) ++anelli;
    }
  }
  // A self-link is one node, any other link two.
  EXPECT_LE((nodiLda - anelli) / 2 + anelli, kHub / kFattore);
}

INSTANTIATE_TEST_SUITE_P(Semi, InizialeTest, ::testing::Values(1u, 2u, 42u, 20240601u),
                         [](const auto& seme) { return "Seed" + std::to_string(seme.param); });

TEST(Iniziale, Hub105HasLocals125And145) {
  auto [g, uscita] = Genera(7);
  int hub = TrovaLabel(g.get(), 105);
  ASSERT_EQ(hub, 5);
  EXPECT_EQ(Adiacenti(g.get(), hub, TrovaLabel(g.get(), 125)), 1);
  EXPECT_EQ(Adiacenti(g.get(), hub, TrovaLabel(g.get(), 145)), 1);
  EXPECT_EQ(TrovaHUB(g.get(), TrovaLabel(g.get(), 125)), hub);
  EXPECT_EQ(TrovaHUB(g.get(), TrovaLabel(g.get(), 145)), hub);
}

TEST(Iniziale, SameSeedGivesTheSameNetwork) {
  EXPECT_EQ(TestoDaGrafo(Genera(7).g.get()), TestoDaGrafo(Genera(7).g.get()));
  // And the seed is used at all: some of these differ from seed 7.
  const std::string sette = TestoDaGrafo(Genera(7).g.get());
  bool diversa = false;
  for (unsigned seme : {1u, 2u, 3u})
    diversa = diversa || TestoDaGrafo(Genera(seme).g.get()) != sette;
  EXPECT_TRUE(diversa);
}

// Refusing each allocation of the generation in turn: the graph stays sound,
// every airport sits in the slot its label names, and no link request names a
// slot that does not exist. A refused airport stops the generation there.
// Generation stops at the first airport that cannot be stored, and at the
// first local airport whose link to its hub cannot be made: that one is taken
// out again, so every local airport left hangs from its hub.
TEST(Iniziale, AirportThatCannotBeStoredStopsTheGeneration) {
  const AllocazioniContate contate;
  Genera(3);
  const long tutte = AllocazioniFatte();
  ASSERT_GT(tutte, 60);
  int senzaHUB = 0;
  for (long n = 2; n <= tutte; ++n) {  // the graph record itself is the first
    SCOPED_TRACE(n);
    AllocazioniContate rifiuto(n);
    auto [g, uscita] = Genera(3);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(ControllaInvarianti(g.get()), "");
    const bool ultimoTolto = g->dimensione > 0 && !g->vertici.back();
    senzaHUB += ultimoTolto ? 1 : 0;
    EXPECT_EQ(g->nVertici, g->dimensione - (ultimoTolto ? 1 : 0));
    for (int i = 0; i < g->nVertici; ++i) EXPECT_EQ(In(g.get(), i)->label, BASE_LABEL + i);
    // At most the one refusal is reported, never a missing airport.
    EXPECT_TRUE(uscita.empty() || uscita == kErroreMemoria + kPausa) << uscita;
    // Stopped where an airport or its link failed: no airport was asked for
    // after it.
    if (ultimoTolto) {
      EXPECT_GE(g->dimensione, kHub + 1);
      EXPECT_EQ(AllocazioniDi(TipoRecord::Vertice), g->dimensione);
    } else if (g->dimensione < 60) {
      EXPECT_EQ(AllocazioniDi(TipoRecord::Vertice), g->dimensione + 1);
    }
  }
  // Each of the 40 local airports has two link nodes that can be refused.
  EXPECT_EQ(senzaHUB, 2 * kHub * kFattore);
}

// A fixed seed holds for as long as its guard lives, and the seed that was
// there before comes back after it, even after a guard inside it.
TEST(SemeFisso, PutsBackTheSeedItFound) {
  const std::string tre = TestoDaGrafo(ReteIniziale(kHub, 3).get());
  const std::string cinque = TestoDaGrafo(ReteIniziale(kHub, 5).get());
  ASSERT_NE(tre, cinque);
  const SemeFisso fuori(3);
  {
    const SemeFisso dentro(5);
    auto g = CreaGrafo();
    SituazioneIniziale(g.get(), kHub, kFattore);
    EXPECT_EQ(TestoDaGrafo(g.get()), cinque);
  }
  auto g = CreaGrafo();
  SituazioneIniziale(g.get(), kHub, kFattore);
  EXPECT_EQ(TestoDaGrafo(g.get()), tre);
}

}  // namespace
