#include "percorsi/osservazione.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "comune/memoria.h"
#include "comune/terminale.h"
#include "percorsi/ampiezza.h"
#include "percorsi/controllo.h"
#include "percorsi/dijkstra.h"
#include "supporto/grafo_da_testo.h"

namespace {

// Runs the check on `g` with an observer and answers what it was told; the
// check's output goes to `uscita`.
std::vector<Lontano> Racconto(Grafo* g, std::string* uscita = nullptr) {
  std::vector<Lontano> detti;
  TerminaleScritto t("");
  {
    const ControlloOsservato osservato([&](const Grafo*, const Lontano& l) { detti.push_back(l); });
    ControllaPercorsi(g);
  }
  if (uscita != nullptr) *uscita = t.Uscita();
  return detti;
}

std::string Uscita(Grafo* g) {
  TerminaleScritto t("");
  ControllaPercorsi(g);
  return t.Uscita();
}

// The anchor a source would repair to: the lowest live slot, its hub when it
// is a local airport, the lowest hub when that one has none; -1 without hubs.
int AncoraAttesa(const Grafo* g) {
  int primo = 0;
  while (In(g, primo) == nullptr) ++primo;
  if (In(g, primo)->tipo == HUB) return primo;
  if (TrovaHUB(g, primo) != -1) return TrovaHUB(g, primo);
  for (int k = 0; k < g->dimensione; ++k) {
    if (In(g, k) != nullptr && In(g, k)->tipo == HUB) return k;
  }
  return -1;
}

// Checks what the check told against a replay of its own on `copia`, the
// network as it was before the check: each live source in slot order is
// searched breadth-first on the copy as the earlier sources' links left it,
// and its far airports, in slot order, must be those told, with their
// distances, the anchor, the hub and what became of the link; the links told
// as added are then made on the copy. At the end the copy, list order
// included, must be the network the check left in `g`.
void VerificaRacconto(const Grafo* g, Grafo* copia, const std::vector<Lontano>& detti) {
  std::size_t k = 0;
  for (int i = 0; i < copia->dimensione; ++i) {
    if (In(copia, i) == nullptr) continue;
    const std::vector<int> d = DistanzeAmpiezza(copia, i);
    std::vector<Lontano> aggiunti;
    for (int j = 0; j < copia->dimensione; ++j) {
      if (In(copia, j) == nullptr || d[static_cast<std::size_t>(j)] <= MAX_TRATTE) continue;
      SCOPED_TRACE("source " + std::to_string(i) + ", far airport " + std::to_string(j));
      ASSERT_LT(k, detti.size()) << "not told";
      const Lontano& l = detti[k++];
      EXPECT_EQ(l.sorgente, i);
      EXPECT_EQ(l.lontano, j);
      EXPECT_EQ(l.tratte, d[static_cast<std::size_t>(j)]);
      const int ancora = AncoraAttesa(copia);
      EXPECT_EQ(l.ancora, ancora);
      const int hub = In(copia, j)->tipo == HUB ? j : TrovaHUB(copia, j);
      if (ancora == -1) {
        EXPECT_EQ(l.sorte, Sorte::NonChiesto);
        continue;
      }
      EXPECT_EQ(l.hub, hub);
      if (ancora == hub) {
        EXPECT_EQ(l.sorte, Sorte::NonChiesto);
      } else if (hub == -1) {
        EXPECT_EQ(l.sorte, Sorte::Rifiutato);
        EXPECT_EQ(l.esito.andata, Esito::VerticeAssente);
      } else if (Adiacenti(copia, ancora, hub)) {
        EXPECT_EQ(l.sorte, Sorte::Presente);
      } else {
        EXPECT_EQ(l.sorte, Sorte::Aggiunto);
        EXPECT_TRUE(Collegati(AggiungiArcoN_O(copia, ancora, hub)));
      }
    }
  }
  EXPECT_EQ(k, detti.size()) << "told of more far airports than there are";
  EXPECT_EQ(TestoDaGrafo(copia), TestoDaGrafo(g));
}

struct Caso {
  const char* nome;
  const char* rete;
  const char* sorti;  // what became of each link asked for, in order (SorteIn)
};

// A for Aggiunto, P Presente, R Rifiutato, N NonChiesto.
std::string SorteIn(const std::vector<Lontano>& detti) {
  std::string s;
  for (const Lontano& l : detti) s += "APRN"[static_cast<int>(l.sorte)];
  return s;
}

const Caso kCasi[] = {
    {"exactly four legs: nothing to tell", "L10 H1 H2 H3 L11 ; 10-1 1-2 2-3 3-11", ""},
    {"five legs", "L10 H1 H2 H3 H4 L11 ; 10-1 1-2 2-3 3-4 4-11", "A"},
    {"an unlinked hub", "H1 H2 L10 L11 H3 ; 10-1 11-2 1-2", "A"},
    // The local airports of H1, H2, H3 find their hubs linked already.
    {"an unlinked hub anchors every other hub", "H9 H1 H2 H3 L10 L11 L12 ; 1-2 2-3 10-1 11-2 12-3",
     "AAAPPP"},
    {"a local airport anchors through its hub", "L10 H1 H2 H3 ; 10-3", "AA"},
    // Every other source meets L12, which has no hub; from L12 the anchor
    // itself is unreachable, then H2 is, which is linked already.
    {"a local airport without a link is refused", "H1 H2 L10 L11 L12 ; 1-2 10-1 11-2", "RRRRNPNP"},
    {"a hubless local airport in the lowest slot", "L10 H1 H2 L11 L12 ; 11-1 12-2", "NANPRRRR"},
    {"no hub at all: nothing to anchor", "L10 L11 L12", "NNNNNN"},
    {"free slots are skipped", "_ H1 _ H2 L10 _ ; 10-2", "AP"},
};

TEST(ControlloOsservato, TellsEveryFarAirportAsAReplayFindsIt) {
  for (const auto& c : kCasi) {
    SCOPED_TRACE(c.nome);
    auto g = GrafoDaTesto(c.rete);
    auto copia = GrafoDaTesto(c.rete);
    auto senza = GrafoDaTesto(c.rete);
    std::string uscita;
    const auto detti = Racconto(g.get(), &uscita);
    EXPECT_EQ(SorteIn(detti), c.sorti);
    VerificaRacconto(g.get(), copia.get(), detti);
    // The observer changes nothing the check does or writes.
    EXPECT_EQ(uscita, Uscita(senza.get()));
    EXPECT_EQ(TestoDaGrafo(senza.get()), TestoDaGrafo(g.get()));
  }
}

TEST(ControlloOsservato, StartUpNetworksWithAndWithoutWorkers) {
  for (int lavoratori : {0, 4}) {
    const LavoratoriFissi fissi(lavoratori);
    for (unsigned seme = 1; seme <= 40; ++seme) {
      SCOPED_TRACE("seed " + std::to_string(seme) + ", workers " + std::to_string(lavoratori));
      auto g = ReteIniziale(20, seme);
      auto copia = ReteIniziale(20, seme);
      const auto detti = Racconto(g.get());
      ASSERT_FALSE(detti.empty());
      VerificaRacconto(g.get(), copia.get(), detti);
      if (HasFatalFailure()) return;
      EXPECT_TRUE(Racconto(g.get()).empty()) << "a second check meets no far airport";
    }
  }
}

// An unreachable airport is told with INT_MAX, and a link that memory cannot
// be had for as refused, with its message written as without an observer.
TEST(ControlloOsservato, UnreachableAndRefusedForMemory) {
  auto g = GrafoDaTesto("H1 H2 H3");
  long perDijkstra = 0;
  {
    const AllocazioniContate conta;
    ASSERT_NE(Dijkstra(g.get(), 0), nullptr);
    perDijkstra = AllocazioniFatte();
  }
  std::string uscita;
  const auto detti = [&] {
    const AllocazioniContate rifiuto(perDijkstra + 1);  // the first node of the first link
    return Racconto(g.get(), &uscita);
  }();
  ASSERT_GE(detti.size(), 2u);
  EXPECT_EQ(detti[0].tratte, INT_MAX);
  EXPECT_EQ(detti[0].hub, 1);
  EXPECT_EQ(detti[0].sorte, Sorte::Rifiutato);
  EXPECT_EQ(detti[0].esito.andata, Esito::SenzaMemoria);
  EXPECT_EQ(detti[1].hub, 2);
  EXPECT_EQ(detti[1].sorte, Sorte::Aggiunto);
  // A later source makes the link that memory was refused for.
  EXPECT_EQ(detti.back().hub, 1);
  EXPECT_EQ(detti.back().sorte, Sorte::Aggiunto);
  TerminaleScritto t("");
  Riferisci(Richiesta::NuovoArco, Esito::SenzaMemoria);
  EXPECT_EQ(uscita, t.Uscita());
}

// The end is told once per check, after the last link, and not for a
// missing graph.
TEST(ControlloOsservato, TellsTheEndOfEveryCheckOnce) {
  std::vector<std::string> fini;
  int lontani = 0;
  {
    const ControlloOsservato osservato([&](const Grafo*, const Lontano&) { ++lontani; },
                                       [&](const Grafo* g) { fini.push_back(TestoDaGrafo(g)); });
    for (const LavoratoriFissi fissi(4); const char* rete : {"H1 H2 H3", "H1 H2 ; 1-2"}) {
      auto g = GrafoDaTesto(rete);
      Uscita(g.get());
      EXPECT_EQ(fini.back(), TestoDaGrafo(g.get()));
    }
    ControllaPercorsi(nullptr);
  }
  EXPECT_EQ(fini.size(), 2u);
  EXPECT_EQ(lontani, 2);  // H2 and H3 from H1
  EXPECT_EQ(OsservatoreFine(), nullptr);
}

TEST(ControlloOsservato, ItsEndPutsBackTheObserverBefore) {
  int esterni = 0;
  int interni = 0;
  {
    const ControlloOsservato esterno([&](const Grafo*, const Lontano&) { ++esterni; });
    {
      const ControlloOsservato interno([&](const Grafo*, const Lontano&) { ++interni; });
      auto g = GrafoDaTesto("H1 H2");
      Uscita(g.get());
    }
    auto g = GrafoDaTesto("H1 H2");
    Uscita(g.get());
  }
  EXPECT_EQ(OsservatoreControllo(), nullptr);
  auto g = GrafoDaTesto("H1 H2");
  Uscita(g.get());
  EXPECT_EQ(interni, 1);
  EXPECT_EQ(esterni, 1);
}

TEST(SorteDi, TellsAddedPresentRefused) {
  EXPECT_EQ(SorteDi({Esito::Fatto, Esito::Fatto}), Sorte::Aggiunto);
  EXPECT_EQ(SorteDi({Esito::Presente, Esito::Fatto}), Sorte::Aggiunto);
  EXPECT_EQ(SorteDi({Esito::Presente, Esito::Presente}), Sorte::Presente);
  EXPECT_EQ(SorteDi({Esito::Fatto, Esito::SenzaMemoria}), Sorte::Rifiutato);
  EXPECT_EQ(SorteDi({Esito::VerticeAssente, Esito::VerticeAssente}), Sorte::Rifiutato);
}

}  // namespace
