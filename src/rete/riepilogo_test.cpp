#include "rete/riepilogo.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "comune/memoria.h"
#include "comune/terminale.h"
#include "console/listati.h"
#include "grafo/iniziale.h"
#include "percorsi/controllo.h"
#include "percorsi/dijkstra.h"
#include "rete/listato.h"
#include "supporto/listato.h"
#include "supporto/rete.h"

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
    // Two local airports linked only to each other are counted and not shown.
    {"LocalsNotShown",
     4,
     {"  100 ->   101-[1]", "  101 ->   100-[1]"},
     "4 aeroporti, 2 HUB, 2 locali, 1 collegamento, distanza massima 1 tratta, ogni coppia entro "
     "4 tratte, 2 aeroporti non mostrati dal listato"},
    {"OneHub",
     2,
     {"  100 ->"},
     "2 aeroporti, 1 HUB, 1 locale, 0 collegamenti, distanza massima 0 tratte, ogni coppia entro "
     "4 tratte, 1 aeroporto non mostrato dal listato"},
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
