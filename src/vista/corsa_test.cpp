#include "vista/corsa.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "comune/raccolte.h"
#include "comune/terminale.h"
#include "grafo/grafo.h"
#include "percorsi/osservazione.h"
#include "supporto/grafo_da_testo.h"
#include "supporto/sessione.h"
#include "vista/passi.h"

namespace {

struct Caso {
  const char* rete;
  int sorgente;
  std::vector<std::string> nomi;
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
       {"a4", "a8", "", "a2"},
       R"({"sorgente":7,"iniziale":[{"label":7,"id":"a4","dist":null,"done":0},)"
       R"({"label":7,"id":"a8","dist":0,"done":1},{"label":9,"id":"a2","dist":null,"done":0}],)"
       R"("eventi":[{"tipo":"scambio","i":0,"j":1},{"tipo":"estratto","label":7,"id":"a8"},)"
       R"({"tipo":"scambio","i":0,"j":2},{"tipo":"cerca","label":7,"id":"a8","posizione":2},)"
       R"({"tipo":"cerca","label":7,"id":"a4","posizione":1},)"
       R"({"tipo":"abbassa","label":7,"id":"a4","da":null,"a":1},{"tipo":"scambio","i":1,"j":0},)"
       R"({"tipo":"estratto","label":7,"id":"a4"},{"tipo":"scambio","i":0,"j":1},)"
       R"({"tipo":"cerca","label":7,"id":"a4","posizione":1},)"
       R"({"tipo":"cerca","label":7,"id":"a8","posizione":2},)"
       R"({"tipo":"estratto","label":9,"id":"a2"},{"tipo":"scambio","i":0,"j":0},)"
       R"({"tipo":"cerca","label":9,"id":"a2","posizione":0}],)"
       R"("distanze":[{"label":7,"id":"a4","tratte":1},{"label":7,"id":"a8","tratte":0},)"
       R"({"label":9,"id":"a2","tratte":null}]})"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.rete);
    auto g = GrafoDaTesto(c.rete);
    EXPECT_EQ(JsonCorsa(g.get(), c.sorgente, c.nomi), c.json);
  }
}

// A link still naming a freed slot finds no entry: its lookup has no label
// and no position.
TEST(JsonCorsa, ALookupThatFindsNothing) {
  auto g = GrafoDaTesto("H1 H2 ; 1-2");
  // Emptied by hand, so that the first airport's list keeps its link to slot 1; the count is then
  // lowered to match the one airport left.
  g->vertici[1].reset();
  g->nVertici = 1;
  EXPECT_EQ(
      JsonCorsa(g.get(), 0),
      R"({"sorgente":1,"iniziale":[{"label":1,"dist":0,"done":1}],)"
      R"("eventi":[{"tipo":"estratto","label":1},{"tipo":"scambio","i":0,"j":0},)"
      R"({"tipo":"cerca","label":1,"posizione":0},{"tipo":"cerca","label":null,"posizione":null}],)"
      R"("distanze":[{"label":1,"tratte":0}]})");
}

// A run as JSON without the airports' names: the test's side of a
// comparison knows the airports by their labels, unique in its networks.
std::string SenzaNomi(const std::string& json) {
  static constexpr std::string_view kNome = R"(,"id":"a)";
  std::string senza;
  senza.reserve(json.size());
  for (std::size_t k = 0; k < json.size();) {
    if (json.compare(k, kNome.size(), kNome) == 0) {
      k = json.find('"', k + kNome.size()) + 1;
    } else {
      senza += json[k++];
    }
  }
  return senza;
}

// The run from every live airport of `g`, in slot order, as the program makes it there.
std::vector<std::string> CorseDi(const Grafo* g) {
  std::vector<std::string> corse;
  for (int i = 0; i < g->dimensione; ++i) {
    if (In(g, i) != nullptr) corse.push_back(JsonCorsa(g, i));
  }
  return corse;
}

// The same on the network an entry shows, as the page asks for them.
std::vector<std::string> CorseDi(const ReteMostrata& rete) {
  std::vector<std::string> corse;
  for (const AeroportoVisto& a : rete.aeroporti) {
    corse.push_back(SenzaNomi(JsonCorsaDa(rete, NomeAeroporto(a.id))));
  }
  return corse;
}

// A session whose steps are kept, and beside them the runs the program made
// on the live network while each check went: from every airport as the
// check's first scan began (the network before the check), and for each far
// airport met, from its source as that source's scan began. After each
// command the runs on the networks the store gives back must be those.
class SessioneConCorse {
 public:
  explicit SessioneConCorse(const std::string& ingresso, unsigned seme) {
    RisposteRaccolte risposte;
    UscitaRaccolta uscita;
    const ControlloOsservato osservato(
        [&](const Grafo* g, const Lontano& l) {
          passi_.LontanoIncontrato(g, l);
          ASSERT_EQ(l.sorgente, sorgente_);
          delleRagioni_.push_back(corsaDellaSorgente_);
        },
        [&](const Grafo* g) { passi_.ControlloConcluso(g); },
        [&](const Grafo* g, int sorgente, const int* distanze) {
          passi_.SorgenteIniziata(g, sorgente, distanze);
          if (primaDelControllo_.empty()) primaDelControllo_ = CorseDi(g);
          sorgente_ = sorgente;
          corsaDellaSorgente_ = JsonCorsa(g, sorgente);
        });
    esito_ = EseguiSessione(ingresso, seme, [&](const Grafo* g) {
      passi_.ComandoConcluso(g, risposte.Presi(), uscita.Scritti());
      Verifica(g);
    });
  }

  [[nodiscard]] const EsitoSessione& Esito() const { return esito_; }
  [[nodiscard]] int Passi() const { return passi_.Voci(); }
  [[nodiscard]] int Ragioni() const { return ragioni_; }

 private:
  void Verifica(const Grafo* g) {
    const int j = passi_.Voci() - 1;
    SCOPED_TRACE("entry " + std::to_string(j) + ", " + passi_.VoceN(j).titolo);
    const VoceMostrata m = passi_.Mostrata(j);
    EXPECT_EQ(CorseDi(m.rete), CorseDi(g));
    if (!primaDelControllo_.empty()) {
      EXPECT_EQ(CorseDi(passi_.Mostrata(j, true).rete), primaDelControllo_);
    }
    ASSERT_EQ(m.ragioni.size(), delleRagioni_.size());
    for (std::size_t r = 0; r < m.ragioni.size(); ++r) {
      EXPECT_EQ(SenzaNomi(JsonCorsaDellaRagione(m, static_cast<int>(r))), delleRagioni_[r])
          << "reason " << r << ": " << m.ragioni[r].testo;
    }
    ragioni_ += static_cast<int>(m.ragioni.size());
    primaDelControllo_.clear();
    delleRagioni_.clear();
  }

  PassiDellaSessione passi_;
  EsitoSessione esito_{};
  std::vector<std::string> primaDelControllo_;
  int sorgente_ = -1;
  std::string corsaDellaSorgente_;
  std::vector<std::string> delleRagioni_;
  int ragioni_ = 0;
};

TEST(JsonCorsa, EveryRunOnAStepIsTheProgramsOwn) {
  struct Sessione {
    unsigned seme;
    const char* ingresso;
  };
  // Each command in turn; `f` then `e` on one link puts it at the front of
  // both lists, as `s` shows.
  const std::string comandi =
      "a\n170\nb\n171\n170\nc\n103\nd\n125\ne\n106\n107\nf\n106\n107\ne\n106\n107\n"
      "f\n100\n170\ne\n170\n100\ns\n";
  // Past the step kept whole every few, lists changed after it.
  std::string lunga;
  for (int k = 0; k < 30; ++k) lunga += "s\n";
  lunga += "a\n200\ne\n200\n105\nf\n100\n101\ne\n101\n100\nd\n125\nb\n201\n200\n";
  const Sessione sessioni[] = {{1, "s\n"},           {7, "s\n"},
                               {42, "s\n"},          {4242, comandi.c_str()},
                               {5, comandi.c_str()}, {3, lunga.c_str()}};
  for (const Sessione& s : sessioni) {
    SCOPED_TRACE("seed " + std::to_string(s.seme));
    const SessioneConCorse sessione(s.ingresso, s.seme);
    EXPECT_EQ(sessione.Esito().guasto, "");
    EXPECT_GT(sessione.Ragioni(), 0);
    EXPECT_GT(sessione.Passi(), 2);
  }
}

// A network shown, for the tests: airports (identity, label, kind) in order,
// links by index, with whether the step's check added them, and each list
// in the order given.
ReteMostrata Mostrata(std::vector<AeroportoVisto> aeroporti,
                      const std::vector<std::array<int, 3>>& tratte,
                      std::vector<std::vector<int>> liste) {
  ReteMostrata r{std::move(aeroporti), {}, std::move(liste)};
  for (const auto& [da, a, aggiunta] : tratte) {
    r.tratte.push_back({da, a, HUB, Origine::Avvio, aggiunta != 0});
  }
  return r;
}

TEST(JsonCorsa, ANetworkShownMadeAgainListForList) {
  // Each list node for node, whatever the order of the links by their ends.
  const ReteMostrata r = Mostrata({{7, 10, HUB}, {3, 11, HUB}, {9, 12, LOCALE}},
                                  {{0, 1, 0}, {0, 2, 0}, {1, 1, 0}}, {{1, 2}, {1, 0}, {0}});
  EXPECT_EQ(TestoDaGrafo(GrafoMostrato(r).get()),
            "0:H10 -> 1[1] 2[2]\n1:H11 -> 1[1] 0[1]\n2:L12 -> 0[2]\n");
  // The run on it, from the second airport, with identities.
  const ReteMostrata due = Mostrata({{7, 10, HUB}, {3, 11, HUB}}, {{0, 1, 0}}, {{1}, {0}});
  EXPECT_EQ(JsonCorsaDa(due, "a3"),
            R"({"sorgente":11,"iniziale":[{"label":10,"id":"a7","dist":null,"done":0},)"
            R"({"label":11,"id":"a3","dist":0,"done":1}],)"
            R"("eventi":[{"tipo":"scambio","i":0,"j":1},{"tipo":"estratto","label":11,"id":"a3"},)"
            R"({"tipo":"scambio","i":0,"j":1},{"tipo":"cerca","label":11,"id":"a3","posizione":1},)"
            R"({"tipo":"cerca","label":10,"id":"a7","posizione":0},)"
            R"({"tipo":"abbassa","label":10,"id":"a7","da":null,"a":1},)"
            R"({"tipo":"estratto","label":10,"id":"a7"},{"tipo":"scambio","i":0,"j":0},)"
            R"({"tipo":"cerca","label":10,"id":"a7","posizione":0},)"
            R"({"tipo":"cerca","label":11,"id":"a3","posizione":1}],)"
            R"("distanze":[{"label":10,"id":"a7","tratte":1},{"label":11,"id":"a3","tratte":0}]})");
  EXPECT_EQ(JsonCorsaDa(due, "a9"), "null");
}

TEST(JsonCorsa, TheNetworkAsASourcesScanBegan) {
  // Four hubs (identities 0 to 3); the check added 0-2 and 0-3 for source 1,
  // 0-1 for source 2, each at the front of both lists.
  const ReteMostrata r =
      Mostrata({{0, 100, HUB}, {1, 101, HUB}, {2, 102, HUB}, {3, 103, HUB}},
               {{1, 2, 0}, {0, 2, 1}, {0, 3, 1}, {0, 1, 1}}, {{1, 3, 2}, {0, 2}, {0, 1}, {0}});
  auto ragione = [](int sorgente, int hub, Sorte sorte) {
    return Ragione{sorgente, hub, 5, hub, 0, sorte, {}, "", "", -1};
  };
  const VoceMostrata m{r,
                       true,
                       {ragione(1, 2, Sorte::Aggiunto), ragione(1, 3, Sorte::Aggiunto),
                        ragione(1, 2, Sorte::Presente), ragione(2, 1, Sorte::Aggiunto)},
                       "",
                       ""};
  auto liste = [&](std::size_t k) { return AllInizioDi(m, k).liste; };
  auto capi = [&](std::size_t k) {
    std::vector<std::pair<int, int>> c;
    for (const TrattaMostrata& t : AllInizioDi(m, k).tratte) c.emplace_back(t.da, t.a);
    return c;
  };
  const std::vector<std::vector<int>> primo = {{}, {2}, {1}, {}};
  EXPECT_EQ(liste(0), primo);
  EXPECT_EQ(liste(2), primo);
  EXPECT_EQ(capi(0), (std::vector<std::pair<int, int>>{{1, 2}}));
  EXPECT_EQ(liste(3), (std::vector<std::vector<int>>{{3, 2}, {2}, {0, 1}, {0}}));
  EXPECT_EQ(capi(3), (std::vector<std::pair<int, int>>{{1, 2}, {0, 2}, {0, 3}}));
  EXPECT_EQ(JsonCorsaDellaRagione(m, 4), "null");
  EXPECT_EQ(JsonCorsaDellaRagione(m, -1), "null");
}

}  // namespace
