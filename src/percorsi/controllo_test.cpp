#include "percorsi/controllo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "comune/memoria.h"
#include "comune/terminale.h"
#include "grafo/invarianti.h"
#include "grafo/rimozione.h"
#include "percorsi/ampiezza.h"
#include "percorsi/dijkstra.h"
#include "supporto/grafo_da_testo.h"

namespace {

using Coppia = std::pair<int, int>;

bool Vivo(const Grafo* g, int i) { return In(g, i) != nullptr; }

// Every link as a pair of slots, lower first.
std::set<Coppia> Collegamenti(const Grafo* g) {
  std::set<Coppia> archi;
  for (int i = 0; i < g->dimensione; ++i) {
    if (!Vivo(g, i)) continue;
    for (const Arco* a = In(g, i)->adiacenti.get(); a; a = a->next.get()) {
      archi.insert({std::min(i, a->dest), std::max(i, a->dest)});
    }
  }
  return archi;
}

// Runs the check and answers the links it added and what it printed.
struct Esito {
  std::set<Coppia> aggiunti;
  std::string uscita;
};
Esito Controlla(Grafo* g) {
  const auto prima = Collegamenti(g);
  TerminaleScritto t("");
  ControllaPercorsi(g);
  Esito e{{}, t.Uscita()};
  for (const auto& c : Collegamenti(g)) {
    if (!prima.count(c)) e.aggiunti.insert(c);
  }
  return e;
}

int Conta(const std::string& testo, const std::string& parte) {
  int n = 0;
  for (auto k = testo.find(parte); k != std::string::npos; k = testo.find(parte, k + 1)) ++n;
  return n;
}

std::string PausaScritta() {
  TerminaleScritto t("");
  Pausa();
  return t.Uscita();
}

const std::string kSenzaVertice =
    "\nERRORE: impossibile creare un arco se uno dei 2 vertici non esiste\n";

struct Caso {
  const char* nome;
  const char* rete;
  std::set<Coppia> aggiunti;
  int rifiuti;  // refusal messages expected
};

const Caso kCasi[] = {
    {"exactly four legs", "L10 H1 H2 H3 L11 ; 10-1 1-2 2-3 3-11", {}, 0},
    {"five legs: the far hub goes to the anchor's hub",
     "L10 H1 H2 H3 H4 L11 ; 10-1 1-2 2-3 3-4 4-11",
     {{1, 4}},
     0},
    {"a new unlinked hub is linked to the anchor", "H1 H2 L10 L11 H3 ; 10-1 11-2 1-2", {{0, 4}}, 0},
    // The distances of a source are those before its own repairs: H2 and H3
    // are linked although H1 already brings them within reach.
    {"an unlinked hub in the lowest slot anchors every other hub",
     "H9 H1 H2 H3 L10 L11 L12 ; 1-2 2-3 10-1 11-2 12-3",
     {{0, 1}, {0, 2}, {0, 3}},
     0},
    {"a local airport in the lowest slot sends the repairs to its hub",
     "L10 H1 H2 H3 ; 10-3",
     {{1, 3}, {2, 3}},
     0},
    // Four sources each meet the hubless airport and ask twice for a link to -1.
    {"a local airport without a link", "H1 H2 L10 L11 L12 ; 1-2 10-1 11-2", {}, 8},
    {"a hubless local airport in the lowest slot: the lowest hub anchors",
     "L10 H1 H2 L11 L12 ; 11-1 12-2",
     {{1, 2}},
     8},
    // With three hubs the lowest and the highest would anchor differently.
    {"a hubless local airport in the lowest slot and three hubs: the lowest hub anchors",
     "L10 H1 H2 H3 L11 L12 L13 ; 11-1 12-2 13-3",
     {{1, 2}, {1, 3}},
     12},
    {"no hub at all", "L10 L11 L12", {}, 0},
    {"free slots are neither sources nor far airports", "_ H1 _ H2 L10 _ ; 10-2", {{1, 3}}, 0},
};

TEST(ControllaPercorsi, Cases) {
  const std::string rifiuto = kSenzaVertice + PausaScritta();
  for (const auto& c : kCasi) {
    SCOPED_TRACE(c.nome);
    auto g = GrafoDaTesto(c.rete);
    const auto e = Controlla(g.get());
    EXPECT_EQ(e.aggiunti, c.aggiunti);
    EXPECT_EQ(Conta(e.uscita, kSenzaVertice), c.rifiuti);
    EXPECT_EQ(Conta(e.uscita, rifiuto), c.rifiuti) << "each refusal is followed by a pause";
    EXPECT_EQ(e.uscita.size(), static_cast<std::size_t>(c.rifiuti) * rifiuto.size());
    EXPECT_EQ(ControllaCollegamenti(g.get()), "");
  }
}

// A source whose distances cannot be computed is skipped; it still fixes the
// anchor, and the later sources make the repairs.
TEST(ControllaPercorsi, SkipsASourceWithoutMemory) {
  auto g = GrafoDaTesto("H1 H2 H3");
  const auto e = [&] {
    const AllocazioniContate rifiuto(1);  // the heap record of the scan from slot 0
    return Controlla(g.get());
  }();
  EXPECT_EQ(e.aggiunti, (std::set<Coppia>{{0, 1}, {0, 2}}));
  EXPECT_EQ(e.uscita, "\nERRORE: impossibile allocare memoria\n" + PausaScritta());
}

// --- Properties over many networks -----------------------------------------

void VerificaDistanze(const Grafo* g) {
  for (int i = 0; i < g->dimensione; ++i) {
    if (!Vivo(g, i)) continue;
    auto d = Dijkstra(g, i);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(std::vector<int>(d.get(), d.get() + g->dimensione), DistanzeAmpiezza(g, i))
        << "from " << i;
  }
}

int DistanzaMassima(const Grafo* g) {
  int massima = 0;
  for (int i = 0; i < g->dimensione; ++i) {
    if (!Vivo(g, i)) continue;
    const auto d = DistanzeAmpiezza(g, i);
    for (int j = 0; j < g->dimensione; ++j) {
      if (Vivo(g, j)) massima = std::max(massima, d[static_cast<std::size_t>(j)]);
    }
  }
  return massima;
}

// The lowest occupied slot, or its hub when it is a local airport.
int Ancora(const Grafo* g) {
  for (int i = 0; i < g->dimensione; ++i) {
    if (!Vivo(g, i)) continue;
    return In(g, i)->tipo == LOCALE ? TrovaHUB(g, i) : i;
  }
  return -1;
}

// A well-formed network built with the graph operations: hubs and local
// airports stored in random slot order, random hub links (self-links
// included), each local airport hung from one hub, and a few spare hubs
// removed afterwards to leave free slots.
std::unique_ptr<Grafo> ReteCasuale(std::mt19937& gen) {
  auto tra = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(gen); };
  const int nHub = tra(1, 8);
  const int nLocali = tra(0, 14);
  const int nScarti = tra(0, 4);
  enum Ruolo { kHub, kLocale, kScarto };
  std::vector<Ruolo> ruoli;
  ruoli.insert(ruoli.end(), static_cast<std::size_t>(nHub), kHub);
  ruoli.insert(ruoli.end(), static_cast<std::size_t>(nLocali), kLocale);
  ruoli.insert(ruoli.end(), static_cast<std::size_t>(nScarti), kScarto);
  std::shuffle(ruoli.begin(), ruoli.end(), gen);

  auto g = CreaGrafo();
  std::vector<int> hub, locali, scarti, collegabili;
  for (std::size_t k = 0; k < ruoli.size(); ++k) {
    const int slot = CollocaVertice(
        g.get(), CreaVertice(200 + static_cast<int>(k), ruoli[k] == kLocale ? LOCALE : HUB));
    (ruoli[k] == kHub ? hub : ruoli[k] == kLocale ? locali : scarti).push_back(slot);
    if (ruoli[k] != kLocale) collegabili.push_back(slot);
  }
  const int nLink = tra(0, 2 * static_cast<int>(collegabili.size()));
  for (int k = 0; k < nLink; ++k) {
    auto pesca = [&] {
      return collegabili[static_cast<std::size_t>(
          tra(0, static_cast<int>(collegabili.size()) - 1))];
    };
    InserisciArcoN_O(g.get(), pesca(), pesca());
  }
  for (int l : locali) {
    InserisciArcoN_O(g.get(), l, hub[static_cast<std::size_t>(tra(0, nHub - 1))]);
  }
  for (int s : scarti) RimuoviVertice(g.get(), s);
  return g;
}

void VerificaControllo(Grafo* g) {
  ASSERT_EQ(ControllaInvarianti(g), "");
  VerificaDistanze(g);
  const int ancora = Ancora(g);
  const auto e = Controlla(g);
  EXPECT_EQ(e.uscita, "");
  for (const auto& [a, b] : e.aggiunti) {
    EXPECT_TRUE(a == ancora || b == ancora) << a << "-" << b << " misses anchor " << ancora;
  }
  EXPECT_LE(DistanzaMassima(g), MAX_TRATTE);
  EXPECT_EQ(ControllaInvarianti(g), "");
  VerificaDistanze(g);
  const auto secondo = Controlla(g);
  EXPECT_TRUE(secondo.aggiunti.empty());
  EXPECT_EQ(secondo.uscita, "");
}

TEST(ControllaPercorsi, PropertiesOnStartUpNetworks) {
  for (unsigned seme = 1; seme <= 200; ++seme) {
    SCOPED_TRACE("seed " + std::to_string(seme));
    auto g = ReteIniziale(20, seme);
    VerificaControllo(g.get());
    if (HasFatalFailure()) return;
  }
}

TEST(ControllaPercorsi, PropertiesOnRandomNetworks) {
  for (unsigned seme = 1; seme <= 200; ++seme) {
    std::mt19937 gen(seme);
    auto g = ReteCasuale(gen);
    SCOPED_TRACE("seed " + std::to_string(seme) + "\n" + TestoDaGrafo(g.get()));
    VerificaControllo(g.get());
    if (HasFatalFailure()) return;
  }
}

// After repair every hub other than hub 100 is linked directly to it, and
// every link the check added has hub 100 at one end.
TEST(ControllaPercorsi, StartUpNetworkBecomesAStarAroundHub100) {
  for (unsigned seme : {1u, 5u, 42u, 99u, 123456u}) {
    SCOPED_TRACE("seed " + std::to_string(seme));
    auto g = ReteIniziale(20, seme);
    ASSERT_EQ(In(g.get(), 0)->label, 100);
    const auto e = Controlla(g.get());
    EXPECT_FALSE(e.aggiunti.empty());
    for (const auto& [a, b] : e.aggiunti) EXPECT_EQ(a, 0) << a << "-" << b;
    for (int h = 1; h < 20; ++h) EXPECT_TRUE(Adiacenti(g.get(), 0, h)) << "hub " << 100 + h;
  }
}

}  // namespace
