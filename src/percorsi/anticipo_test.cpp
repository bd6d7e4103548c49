// The route check with workers computing tables ahead against the check on
// the calling thread alone: the same network, node for node, and the same
// bytes written, on every kind of network.

#include "percorsi/anticipo.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "comune/memoria.h"
#include "comune/processori.h"
#include "comune/terminale.h"
#include "percorsi/ampiezza.h"
#include "percorsi/controllo.h"
#include "supporto/grafo_da_testo.h"
#include "supporto/piattaforma.h"

namespace {

struct Esito {
  std::string rete;    // the whole network after the check
  std::string uscita;  // every byte the check wrote
};

Esito Controlla(Grafo* g, int lavoratori) {
  const LavoratoriFissi fissi(lavoratori);
  TerminaleScritto t("");
  ControllaPercorsi(g);
  return {TestoDaGrafo(g), t.Uscita()};
}

using Crea = std::function<std::unique_ptr<Grafo>()>;

// Two checks in a row (the first may repair, the second finds the network
// steady) with no worker, one, and as many as the usual machines have cores
// beside the calling thread's, on networks made alike.
void Confronta(const Crea& crea) {
  auto solo = crea();
  const Esito primo = Controlla(solo.get(), 0);
  const Esito secondo = Controlla(solo.get(), 0);
  for (int lavoratori : {1, 2, 3, 4, 8, 15}) {
    SCOPED_TRACE(std::to_string(lavoratori) + " workers");
    auto g = crea();
    const Esito a = Controlla(g.get(), lavoratori);
    EXPECT_EQ(a.rete, primo.rete);
    EXPECT_EQ(a.uscita, primo.uscita);
    const Esito b = Controlla(g.get(), lavoratori);
    EXPECT_EQ(b.rete, secondo.rete);
    EXPECT_EQ(b.uscita, secondo.uscita);
  }
}

// A start-up-shaped network: n / 3 hubs with two local airports each.
Crea ReteDi(int nAeroporti, unsigned seme) {
  return [=] { return ReteIniziale(nAeroporti / 3, seme); };
}

TEST(Parallelo, StartUpNetworksOf240) {
  for (unsigned seme : {1u, 7u, 2024u}) {
    SCOPED_TRACE("seed " + std::to_string(seme));
    Confronta(ReteDi(240, seme));
  }
}

// Kept apart: the ThreadSanitizer run leaves it out, and stays short.
TEST(Parallelo, StartUpNetworkOf960) {
  if (kSottoThreadSanitizer) GTEST_SKIP() << "too slow for the sanitizer";
  Confronta(ReteDi(960, 7));
}

// Slots of every kind in random order: hubs, local airports hung from a
// random hub or from none (each then costs two refusals per other source),
// free slots, and random links between hubs (self-links included). With
// `hub` false, local airports only, some linked to each other.
std::string DescrizioneCasuale(unsigned seme, bool hub) {
  std::mt19937 gen(seme);
  auto tra = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(gen); };
  const int n = tra(1, 30);
  std::string aeroporti;
  std::string archi;
  std::vector<int> hubs;
  std::vector<int> locali;
  for (int i = 0; i < n; ++i) {
    const int tipo = tra(0, 9);
    if (tipo == 0) {
      aeroporti += "_ ";
    } else if (hub && tipo <= 4) {
      aeroporti += "H" + std::to_string(200 + i) + " ";
      hubs.push_back(i);
    } else {
      aeroporti += "L" + std::to_string(200 + i) + " ";
      locali.push_back(i);
    }
  }
  auto pesca = [&](const std::vector<int>& tra_questi) {
    return tra_questi[static_cast<std::size_t>(tra(0, static_cast<int>(tra_questi.size()) - 1))];
  };
  auto collega = [&](int a, int b) {
    archi += "#" + std::to_string(a) + "-#" + std::to_string(b) + " ";
  };
  if (!hubs.empty()) {
    for (int k = tra(0, static_cast<int>(hubs.size())); k > 0; --k)
      collega(pesca(hubs), pesca(hubs));
    for (int l : locali) {
      if (tra(0, 4) != 0) collega(l, pesca(hubs));
    }
  } else if (!locali.empty()) {
    for (int k = tra(0, 3); k > 0; --k) collega(pesca(locali), pesca(locali));
  }
  return aeroporti + "; " + archi;
}

TEST(Parallelo, RandomNetworksWithHublessLocalAirports) {
  for (unsigned seme = 1; seme <= 60; ++seme) {
    const std::string testo = DescrizioneCasuale(seme, true);
    SCOPED_TRACE(testo);
    Confronta([&] { return GrafoDaTesto(testo); });
  }
}

TEST(Parallelo, RandomNetworksWithNoHub) {
  for (unsigned seme = 1; seme <= 20; ++seme) {
    const std::string testo = DescrizioneCasuale(seme, false);
    SCOPED_TRACE(testo);
    Confronta([&] { return GrafoDaTesto(testo); });
  }
}

// In each of these a source early in slot order adds links after which a
// later source finds fewer airports too far: with its table computed before
// that repair, the later source would add links the check on its own does not.
TEST(Parallelo, EarlyRepairsChangeWhatLaterSourcesSee) {
  const char* const casi[] = {
      "H1 H2 H3 H4 L5 L6 ; 3-2 1-2 5-4 6-2",
      "H1 H2 H3 H4 L5 L6 L7 ; 4-2 1-4 5-3 6-4 7-3",
      "H1 H2 H3 H4 H5 H6 L7 L8 ; 6-5 4-5 2-1 6-1 2-6 7-5 8-2",
      "H1 H2 H3 H4 H5 H6 L7 L8 L9 L10 ; 6-2 2-5 2-1 7-2 8-5 9-5 10-2",
  };
  for (const char* testo : casi) {
    SCOPED_TRACE(testo);
    Confronta([&] { return GrafoDaTesto(testo); });
  }
}

// The machine choosing, from the costs it measures as it goes: whatever it
// chooses, at sizes where the calling thread alone is quicker and where the
// workers are, the same network and bytes.
TEST(Parallelo, WhateverTheMachineChooses) {
  for (int n : {12, 45, 60, 120, 240}) {
    SCOPED_TRACE(std::to_string(n) + " airports");
    auto solo = ReteIniziale(n / 3, 11);
    const Esito atteso = Controlla(solo.get(), 0);
    auto g = ReteIniziale(n / 3, 11);
    TerminaleScritto t("");
    ControllaPercorsi(g.get());
    EXPECT_EQ(TestoDaGrafo(g.get()), atteso.rete);
    EXPECT_EQ(t.Uscita(), atteso.uscita);
  }
}

// Once the workers cannot be made, whether the first thread is refused or
// the third after two have started, the rest of the run does without them:
// the same network and bytes as on the calling thread, and no thread asked
// for again, even once the system would grant it.
TEST(Parallelo, RefusedThreadsAreNotAskedForAgain) {
  if (!FiliPossibili()) GTEST_SKIP() << "no thread can be started here";
  for (int concessi : {0, 2}) {
    SCOPED_TRACE(std::to_string(concessi) + " threads granted");
    auto solo = ReteIniziale(20, 3);
    const Esito primo = Controlla(solo.get(), 0);
    const Esito secondo = Controlla(solo.get(), 0);
    const LavoratoriFissi quattro(4);
    auto g = ReteIniziale(20, 3);
    {
      FiliRifiutati rifiuto(concessi);
      for (const Esito* atteso : {&primo, &secondo, &secondo}) {
        TerminaleScritto t("");
        ControllaPercorsi(g.get());
        EXPECT_EQ(TestoDaGrafo(g.get()), atteso->rete);
        EXPECT_EQ(t.Uscita(), atteso->uscita);
        EXPECT_EQ(LavoratoriUsati(), 0);
      }
      EXPECT_EQ(rifiuto.Chiesti(), concessi + 1);
    }
    FiliRifiutati conta(100);
    ControllaPercorsi(g.get());
    EXPECT_EQ(conta.Chiesti(), 0);
    EXPECT_EQ(LavoratoriUsati(), 0);
  }
}

// After the scan of a source repairs the network, the workers go on: every
// later table comes from them, computed on the network as repaired. (Should
// they give up instead, the calling thread would compute every table itself:
// right, and many times slower.)
TEST(Parallelo, WorkersDeliverEveryTableAfterARepair) {
  if (!FiliPossibili()) GTEST_SKIP() << "no thread can be started here";
  auto g = GrafoDaTesto("H1 H2 H3 H4 H5 H6 L7 L8 ; 1-2 2-3 3-4 4-5 5-6 7-1 8-6");
  std::vector<int> sorgenti;
  for (int i = 0; i < g->dimensione; ++i) sorgenti.push_back(i);
  const int n = static_cast<int>(sorgenti.size());
  Anticipo avanti(3);
  avanti.Avvia(g.get(), sorgenti);
  ASSERT_NE(avanti.Prendi(0), nullptr);
  // The scan of slot 0 repairs as the check does: workers stopped, a link, going on.
  avanti.Ferma();
  InserisciArcoN_O(g.get(), 0, 5);
  avanti.Riprendi(1);
  // The first source after the restart is left to the calling thread.
  EXPECT_EQ(avanti.Pronte(), n - 2) << "tables the workers delivered after the repair";
  for (int k = 1; k < n; ++k) {
    auto d = avanti.Prendi(k);
    ASSERT_NE(d, nullptr) << "source " << k;
    EXPECT_EQ(std::vector<int>(d.get(), d.get() + g->dimensione), DistanzeAmpiezza(g.get(), k))
        << "source " << k;
  }
  // Every table was there to take at once: none was waited for in vain.
  EXPECT_EQ(avanti.Concludi().attese, 0);
}

// Who asks each worker to wake, once every worker sleeps again: the calling
// thread the first, and each woken worker the next two, a tree that wakes w
// workers in log w steps; nobody the workers beyond those the check chose,
// which sleep on. The check repairs, so each restart wakes them again.
TEST(Parallelo, WorkersWakeInATreeAndOnlyThoseChosen) {
  if (!FiliPossibili()) GTEST_SKIP() << "no thread can be started here";
  constexpr int C = Anticipo::kChiamante;
  constexpr int N = Anticipo::kNessuno;
  {
    SCOPED_TRACE("seven workers fixed");
    const LavoratoriFissi sette(7);
    auto g = ReteIniziale(20, 3);
    Controlla(g.get(), 7);
    ASSERT_NE(LavoratoriDellaCorsa(), nullptr);
    EXPECT_EQ(LavoratoriDellaCorsa()->Risvegli(), (std::vector<int>{C, 0, 0, 1, 1, 2, 2}));
  }
  // Workers late enough that one of them pays at 60 airports, and no more
  // (percorsi/convenienza_test.cpp): one woken, a thread for every core but one.
  const int core = ProcessoriDisponibili();
  if (core < 3) GTEST_SKIP() << "the choice has a worker for each of " << core - 1 << " cores";
  SCOPED_TRACE("one worker chosen of " + std::to_string(core - 1));
  const CostiFissi costi({1'000, 60, 24'000, 30'000});
  auto g = ReteIniziale(20, 3);
  TerminaleScritto t("");
  ControllaPercorsi(g.get());
  EXPECT_EQ(LavoratoriUsati(), 1);
  ASSERT_NE(LavoratoriDellaCorsa(), nullptr);
  std::vector<int> attesi(static_cast<std::size_t>(core - 1), N);
  attesi[0] = C;
  EXPECT_EQ(LavoratoriDellaCorsa()->Risvegli(), attesi);
}

// Wherever the refused allocation falls, on a worker or on the calling
// thread computing ahead, the table is computed again with its report, which
// then finds memory: the check reads as if nothing had been refused.
TEST(Parallelo, ARefusedTableIsComputedAgain) {
  if (!FiliPossibili()) GTEST_SKIP() << "no thread can be started here";
  auto modello = ReteIniziale(20, 5);
  Controlla(modello.get(), 0);
  const std::string steady = TestoDaGrafo(modello.get());
  const long perCheck = 3L * modello->nVertici;
  Controlla(modello.get(), 0);
  for (long n = 1; n <= perCheck; ++n) {
    SCOPED_TRACE("allocation " + std::to_string(n) + " refused");
    const AllocazioniContate rifiuto(n);
    const Esito e = Controlla(modello.get(), 2);
    EXPECT_EQ(e.uscita, "");
    EXPECT_EQ(e.rete, steady);
    EXPECT_GT(AllocazioniFatte(), perCheck) << "the refused table was not computed again";
    if (HasFailure()) return;
  }
}

}  // namespace
