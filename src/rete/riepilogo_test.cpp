#include "rete/riepilogo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "comune/memoria.h"
#include "comune/terminale.h"
#include "console/listati.h"
#include "grafo/iniziale.h"
#include "percorsi/ampiezza.h"
#include "percorsi/controllo.h"
#include "percorsi/dijkstra.h"
#include "rete/lettura.h"
#include "supporto/grafo_da_testo.h"
#include "supporto/schermate_attese.h"

namespace {

struct Caso {
  const char* nome;
  int n;                           // the listing's count
  std::vector<std::string> righe;  // its rows
  const char* riga;                // the summary
};

const Caso kCasi[] = {
    {"StarWithinFour",
     5,
     {"  100 ->   101-[1]   102-[1]   120-[2]", "  101 ->   100-[1]   121-[2]",
      "  102 ->   100-[1]"},
     "5 aeroporti, 3 HUB, 2 locali, 4 collegamenti, distanza massima 3 tratte, ogni coppia entro "
     "4 tratte"},
    // 120 - 100 - 101 - 102 - 103 - 104 - 121: six legs end to end.
    {"ChainOfSixLegs",
     7,
     {"  100 ->   120-[2]   101-[1]", "  101 ->   100-[1]   102-[1]",
      "  102 ->   101-[1]   103-[1]", "  103 ->   102-[1]   104-[1]",
      "  104 ->   103-[1]   121-[2]"},
     "7 aeroporti, 5 HUB, 2 locali, 6 collegamenti, distanza massima 6 tratte, non tutte le "
     "coppie entro 4 tratte"},
    {"TwoIslands",
     3,
     {"  100 ->   120-[2]", "  101 ->"},
     "3 aeroporti, 2 HUB, 1 locale, 1 collegamento, distanza massima infinita (aeroporti non "
     "collegati), non tutte le coppie entro 4 tratte"},
    // Two local airports linked only to each other are counted and not
    // shown: no row shows a local airport they could be linked to, so they
    // are cut off from the hubs.
    {"LocalsNotShown",
     4,
     {"  100 ->   101-[1]", "  101 ->   100-[1]"},
     "4 aeroporti, 2 HUB, 2 locali, 1 collegamento, distanza massima infinita (aeroporti non "
     "collegati), non tutte le coppie entro 4 tratte, 2 aeroporti non mostrati dal listato"},
    {"OneHub",
     2,
     {"  100 ->"},
     "2 aeroporti, 1 HUB, 1 locale, 0 collegamenti, distanza massima infinita (aeroporti non "
     "collegati), non tutte le coppie entro 4 tratte, 1 aeroporto non mostrato dal listato"},
    // Local airports alone: whatever links them, no row shows it.
    {"FiveAirportsAndNoRows",
     5,
     {},
     "5 aeroporti, 0 HUB, 5 locali, 0 collegamenti, distanza massima non nota, non si sa se ogni "
     "coppia sia entro 4 tratte, 5 aeroporti non mostrati dal listato"},
    {"OneAirportAndNoRows",
     1,
     {},
     "1 aeroporto, 0 HUB, 1 locale, 0 collegamenti, distanza massima 0 tratte, ogni coppia entro "
     "4 tratte, 1 aeroporto non mostrato dal listato"},
    // An airport not shown may hang off local airport 120 by a link that no
    // row shows: close as the airports shown are, nothing is claimed.
    {"ShownLocalsAndOneNotShown",
     4,
     {"  100 ->   101-[1]   120-[2]", "  101 ->   100-[1]"},
     "4 aeroporti, 2 HUB, 2 locali, 2 collegamenti, distanza massima 2 tratte tra gli aeroporti "
     "mostrati, non si sa se ogni coppia sia entro 4 tratte, 1 aeroporto non mostrato dal "
     "listato"},
    {"ShownIslandsAndOneNotShown",
     4,
     {"  100 ->   120-[2]", "  101 ->"},
     "4 aeroporti, 2 HUB, 2 locali, 1 collegamento, distanza massima infinita tra gli aeroporti "
     "mostrati (non collegati), non si sa se ogni coppia sia entro 4 tratte, 1 aeroporto non "
     "mostrato dal listato"},
    // Islands, each within four legs: the greatest distance is that of one
    // island, and the network is still not within four.
    {"IslandsEachWithinFour",
     6,
     {"  100 ->   101-[1]", "  101 ->   100-[1]   102-[1]", "  102 ->   101-[1]",
      "  103 ->   120-[2]   121-[2]"},
     "6 aeroporti, 4 HUB, 2 locali, 4 collegamenti, distanza massima infinita (aeroporti non "
     "collegati), non tutte le coppie entro 4 tratte"},
    {"NoAirport",
     0,
     {},
     "0 aeroporti, 0 HUB, 0 locali, 0 collegamenti, distanza massima 0 "
     "tratte, ogni coppia entro 4 tratte"},
};

void PrintTo(const Caso& caso, std::ostream* os) { *os << caso.nome; }

class RiepilogoTest : public testing::TestWithParam<Caso> {};

TEST_P(RiepilogoTest, CountsAndMeasuresTheNetwork) {
  Trascrizione t = LeggiTrascrizione(ListatoScritto(GetParam().n, GetParam().righe));
  ASSERT_EQ(t.errore, "");
  DistanzaMassima d = CalcolaDistanzaMassima(t.ultimo);
  ASSERT_TRUE(d.calcolata);
  EXPECT_EQ(Riepilogo(t.ultimo, d), GetParam().riga);
}

INSTANTIATE_TEST_SUITE_P(Casi, RiepilogoTest, testing::ValuesIn(kCasi),
                         [](const auto& esempio) { return std::string(esempio.param.nome); });

// The greatest distance given as the two numbers it lies between, as the
// measure leaves it on a listing too large to finish: what each pair is
// then said to be follows from the higher bound and the lower one.
TEST(Riepilogo, SaysTheBoundsOfADistanceNotMeasuredExactly) {
  struct Limiti {
    const Caso& listato;
    int basso;
    int alto;
    const char* riga;
  };
  const Caso& stella = kCasi[0];  // every airport shown, linked
  const Caso& mostrati = kCasi[7];
  ASSERT_STREQ(mostrati.nome, "ShownLocalsAndOneNotShown");
  const Limiti casi[] = {
      {stella, 3, 6,
       "5 aeroporti, 3 HUB, 2 locali, 4 collegamenti, distanza massima fra 3 e 6 tratte, non si "
       "sa se ogni coppia sia entro 4 tratte"},
      {stella, 5, 9,
       "5 aeroporti, 3 HUB, 2 locali, 4 collegamenti, distanza massima fra 5 e 9 tratte, non "
       "tutte le coppie entro 4 tratte"},
      {stella, 2, 4,
       "5 aeroporti, 3 HUB, 2 locali, 4 collegamenti, distanza massima fra 2 e 4 tratte, ogni "
       "coppia entro 4 tratte"},
      {mostrati, 5, 9,
       "4 aeroporti, 2 HUB, 2 locali, 2 collegamenti, distanza massima fra 5 e 9 tratte tra gli "
       "aeroporti mostrati, non si sa se ogni coppia sia entro 4 tratte, 1 aeroporto non "
       "mostrato dal listato"},
  };
  for (const Limiti& caso : casi) {
    const Trascrizione t = LeggiTrascrizione(ListatoScritto(caso.listato.n, caso.listato.righe));
    ASSERT_EQ(t.errore, "");
    EXPECT_EQ(Riepilogo(t.ultimo, DistanzaMassima{true, caso.basso, true, caso.alto}), caso.riga);
  }
}

// A row of a listing: `label`, then each entry as its label and kind.
std::string Riga(int label, const std::vector<std::pair<int, int>>& voci) {
  auto campo = [](int n) {
    std::string testo = std::to_string(n);
    return std::string(testo.size() < 5 ? 5 - testo.size() : 0, ' ') + testo;
  };
  std::string riga = campo(label) + " ->";
  for (const auto& [a, tipo] : voci) riga += " " + campo(a) + "-[" + std::to_string(tipo) + "]";
  return riga;
}

// Rows of a `lato` by `lato` grid of hubs, each linked to those beside it.
std::vector<std::string> Griglia(int lato) {
  std::vector<std::string> righe;
  auto label = [lato](int x, int y) { return 100 + y * lato + x; };
  for (int y = 0; y < lato; ++y) {
    for (int x = 0; x < lato; ++x) {
      std::vector<std::pair<int, int>> voci;
      if (x + 1 < lato) voci.emplace_back(label(x + 1, y), LDA);
      if (y + 1 < lato) voci.emplace_back(label(x, y + 1), LDA);
      if (x > 0) voci.emplace_back(label(x - 1, y), LDA);
      if (y > 0) voci.emplace_back(label(x, y - 1), LDA);
      righe.push_back(Riga(label(x, y), voci));
    }
  }
  return righe;
}

// Rows of a ring of `n` hubs, each with a local airport of its own or none.
std::vector<std::string> Anello(int n, bool conLocali) {
  std::vector<std::string> righe;
  for (int i = 0; i < n; ++i) {
    std::vector<std::pair<int, int>> voci{{100 + (i + 1) % n, LDA}, {100 + (i + n - 1) % n, LDA}};
    if (conLocali) voci.emplace_back(100 + n + i, LNA);
    righe.push_back(Riga(100 + i, voci));
  }
  return righe;
}

// Large networks whose every airport's eccentricity is near the greatest
// distance, where bounds from a few searches are slow to meet: a grid,
// whose longest path found first may run along two sides with a corner
// halfway, and rings. The greatest distance of each is known from its
// shape: 2 (side - 1) legs across a grid, half the hubs around a ring, and
// two legs more from a local airport to the one across.
TEST(CalcolaDistanzaMassima, MeasuresLargeGridsAndRings) {
  struct Grande {
    int aeroporti;
    std::vector<std::string> righe;
    const char* riepilogo;
  };
  const Grande casi[] = {
      {40000, Griglia(200),
       "40000 aeroporti, 40000 HUB, 0 locali, 79600 collegamenti, distanza massima 398 "
       "tratte, non tutte le coppie entro 4 tratte"},
      {64000, Anello(64000, false),
       "64000 aeroporti, 64000 HUB, 0 locali, 64000 collegamenti, distanza massima 32000 "
       "tratte, non tutte le coppie entro 4 tratte"},
  };
  for (const Grande& c : casi) {
    const Trascrizione t = LeggiTrascrizione(ListatoScritto(c.aeroporti, c.righe));
    ASSERT_EQ(t.errore, "") << c.riepilogo;
    const DistanzaMassima d = CalcolaDistanzaMassima(t.ultimo);
    ASSERT_TRUE(d.calcolata) << c.riepilogo;
    EXPECT_EQ(Riepilogo(t.ultimo, d), c.riepilogo);
  }
  {
    // Measured exactly, this one would take a search from nearly every
    // airport: the searches stop first, and what they give holds the
    // greatest distance between its bounds.
    const Trascrizione t = LeggiTrascrizione(ListatoScritto(40000, Anello(20000, true)));
    ASSERT_EQ(t.errore, "");
    const DistanzaMassima d = CalcolaDistanzaMassima(t.ultimo);
    ASSERT_TRUE(d.calcolata);
    EXPECT_EQ(d.tratte, 10002);
    EXPECT_GT(d.alPiu, 10002);
    EXPECT_EQ(Riepilogo(t.ultimo, d),
              "40000 aeroporti, 20000 HUB, 20000 locali, 40000 collegamenti, distanza massima fra "
              "10002 e " +
                  std::to_string(d.alPiu) + " tratte, non tutte le coppie entro 4 tratte");
  }
}

// The breadth-first measure of a listing against the route check's own
// distances on the network the program printed it from: start-up networks,
// some with hubs cut off from the rest, and the same once repaired.
TEST(CalcolaDistanzaMassima, AgreesWithTheRouteChecksDistances) {
  struct Rete {
    unsigned seme;
    int hub;
    bool riparata;  // after the route check
  };
  for (const Rete& r : {Rete{1, 20, false}, Rete{2, 20, false}, Rete{3, 20, true},
                        Rete{4, 60, false}, Rete{5, 60, true}, Rete{6, 200, false}}) {
    SCOPED_TRACE(testing::Message() << "seed " << r.seme << ", " << r.hub << " hubs");
    std::unique_ptr<Grafo> g = ReteIniziale(r.hub, r.seme);
    TerminaleScritto sessione("");
    if (r.riparata) ControllaPercorsi(g.get());
    DistanzaMassima attesa{true, 0, true};
    for (int i = 0; i < g->dimensione; ++i) {
      std::unique_ptr<int[]> distanze = Dijkstra(g.get(), i);
      ASSERT_TRUE(distanze);
      for (int j = 0; j < g->dimensione; ++j) {
        const int dij = distanze[static_cast<std::size_t>(j)];
        if (dij == INT_MAX) attesa.collegati = false;
        if (dij != INT_MAX && dij > attesa.tratte) attesa.tratte = dij;
      }
    }
    StampaGrafo(g.get());
    Trascrizione t = LeggiTrascrizione(sessione.Uscita());
    ASSERT_EQ(t.errore, "");
    DistanzaMassima d = CalcolaDistanzaMassima(t.ultimo);
    ASSERT_TRUE(d.calcolata);
    EXPECT_EQ(d.tratte, attesa.tratte);
    EXPECT_EQ(d.collegati, attesa.collegati);
  }
}

// The greatest distance against a breadth-first search from every airport,
// on a few hundred small networks of every shape the bounds meet on
// differently: sparse and dense, forests, rings with a chord or two,
// cliques and near-cliques, islands, self-links, local airports on one hub
// or two. Every link has a hub at one end, so the listing shows them all.
TEST(CalcolaDistanzaMassima, AgreesWithASearchFromEveryAirport) {
  std::mt19937 caso(24);
  auto tra = [&caso](int da, int a) { return std::uniform_int_distribution<int>(da, a)(caso); };
  auto prova = [&caso](double p) { return std::bernoulli_distribution(p)(caso); };
  int scollegate = 0;
  int oltreQuattro = 0;
  for (int n = 0; n < 600; ++n) {
    const int nHub = tra(1, 24);
    const int nLocali = tra(0, nHub);
    std::string rete;
    for (int h = 0; h < nHub; ++h) rete += "H" + std::to_string(100 + h) + " ";
    for (int k = 0; k < nLocali; ++k) rete += "L" + std::to_string(500 + k) + " ";
    rete += ";";
    auto collega = [&rete](int a, int b) {
      rete += " " + std::to_string(a) + "-" + std::to_string(b);
    };
    const double p = std::array{0.03, 0.1, 0.3, 0.7, 0.95, 1.0}[static_cast<std::size_t>(n % 6)];
    switch (n % 3) {
      case 0:  // each pair of hubs with probability p
        for (int a = 0; a < nHub; ++a) {
          for (int b = a + 1; b < nHub; ++b) {
            if (prova(p)) collega(100 + a, 100 + b);
          }
        }
        break;
      case 1:  // a forest: each hub on an earlier one, most of the time
        for (int a = 1; a < nHub; ++a) {
          if (prova(0.9)) collega(100 + a, 100 + tra(0, a - 1));
        }
        break;
      default:  // a ring or a chain, with a chord now and then
        for (int a = 0; a + 1 < nHub; ++a) collega(100 + a, 101 + a);
        if (nHub > 2 && prova(0.5)) collega(100, 100 + nHub - 1);
        while (prova(0.3)) collega(100 + tra(0, nHub - 1), 100 + tra(0, nHub - 1));
        break;
    }
    if (prova(0.2)) {
      const int h = 100 + tra(0, nHub - 1);
      collega(h, h);
    }
    for (int k = 0; k < nLocali; ++k) {
      collega(500 + k, 100 + tra(0, nHub - 1));
      if (prova(0.2)) collega(500 + k, 100 + tra(0, nHub - 1));
    }
    SCOPED_TRACE(rete);
    std::unique_ptr<Grafo> g = GrafoDaTesto(rete);
    DistanzaMassima attesa{true, 0, true};
    for (int i = 0; i < g->dimensione; ++i) {
      for (int dij : DistanzeAmpiezza(g.get(), i)) {
        if (dij == INT_MAX) attesa.collegati = false;
        if (dij != INT_MAX) attesa.tratte = std::max(attesa.tratte, dij);
      }
    }
    scollegate += attesa.collegati ? 0 : 1;
    oltreQuattro += attesa.tratte > MAX_TRATTE ? 1 : 0;
    TerminaleScritto sessione("");
    StampaGrafo(g.get());
    Trascrizione t = LeggiTrascrizione(sessione.Uscita());
    ASSERT_EQ(t.errore, "");
    const DistanzaMassima d = CalcolaDistanzaMassima(t.ultimo);
    ASSERT_TRUE(d.calcolata);
    ASSERT_EQ(d.tratte, attesa.tratte);
    ASSERT_EQ(d.collegati, attesa.collegati);
  }
  // The draws reach both sides of each answer.
  EXPECT_GT(scollegate, 50);
  EXPECT_LT(scollegate, 550);
  EXPECT_GT(oltreQuattro, 50);
}

// Without memory for any one record the distances are not made up from what
// could be built, and the refusals of the graph store reach no output.
TEST(CalcolaDistanzaMassima, WithoutMemoryAnswersNothingAndWritesNothing) {
  const Caso& catena = kCasi[1];
  Trascrizione t = LeggiTrascrizione(ListatoScritto(catena.n, catena.righe));
  ASSERT_EQ(t.errore, "");
  long allocazioni = 0;
  {
    const AllocazioniContate contate;
    ASSERT_TRUE(CalcolaDistanzaMassima(t.ultimo).calcolata);
    allocazioni = AllocazioniFatte();
  }
  for (long n = 1; n <= allocazioni; ++n) {
    TerminaleScritto sessione("");
    const DistanzaMassima d = [&] {
      const AllocazioniContate rifiuto(n);
      return CalcolaDistanzaMassima(t.ultimo);
    }();
    EXPECT_FALSE(d.calcolata) << "allocation " << n;
    EXPECT_EQ(sessione.Uscita(), "") << "allocation " << n;
  }
}

}  // namespace
