// Dijkstra and the route check against a breadth-first search on many random
// networks: the hop distances must come out the same, and so must the repair.
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>
#include <vector>

#include "percorsi/ampiezza.h"
#include "percorsi/controllo.h"
#include "percorsi/dijkstra.h"
#include "supporto/grafo_da_testo.h"
#include "supporto/riparazione_attesa.h"

namespace {

// A random network as text: free slots, self-links, links of every kind,
// several components.
std::string ReteCasuale(std::mt19937& estrai, int slot) {
  std::string testo;
  std::vector<int> vivi;
  for (int i = 0; i < slot; ++i) {
    if (estrai() % 7 == 0) {
      testo += "_ ";
      continue;
    }
    testo += (estrai() % 3 == 0 ? "L" : "H") + std::to_string(100 + i) + " ";
    vivi.push_back(i);
  }
  testo += ";";
  if (vivi.empty()) return testo;
  auto archi = estrai() % static_cast<unsigned>(2 * slot + 1);
  for (decltype(archi) k = 0; k < archi; ++k) {
    int a = vivi[estrai() % vivi.size()];
    int b = vivi[estrai() % vivi.size()];
    testo += " #" + std::to_string(a) + "-#" + std::to_string(b);
  }
  return testo;
}

// A well-formed random network: each local airport hangs from one hub. With
// `isolato`, slot 0 holds a local airport without any link, which can only
// anchor through the lowest hub.
std::string ReteBenFormata(std::mt19937& estrai, int slot, bool isolato = false) {
  std::string testo = isolato ? "L99 " : "";
  std::vector<int> hub;
  std::vector<int> locali;
  for (int i = isolato ? 1 : 0; i < slot; ++i) {
    auto r = static_cast<unsigned>(estrai() % 8);
    if (r == 0 || (i > 0 && hub.empty() && r < 4)) {
      testo += "_ ";
      continue;
    }
    bool locale = r >= 4 && !hub.empty();
    testo += (locale ? "L" : "H") + std::to_string(100 + i) + " ";
    (locale ? locali : hub).push_back(i);
  }
  testo += ";";
  for (int l : locali) {
    testo += " #" + std::to_string(l) + "-#" + std::to_string(hub[estrai() % hub.size()]);
  }
  if (hub.empty()) return testo;
  for (auto k = estrai() % (hub.size() + 1); k > 0; --k) {
    int a = hub[estrai() % hub.size()];
    int b = hub[estrai() % hub.size()];
    testo += " #" + std::to_string(a) + "-#" + std::to_string(b);
  }
  return testo;
}

TEST(DistanzeBFS, DijkstraMatchesBreadthFirstSearchOnRandomNetworks) {
  std::mt19937 estrai(11);
  for (int prova = 0; prova < 400; ++prova) {
    int slot = 1 + prova % 90;
    std::string testo = ReteCasuale(estrai, slot);
    auto g = GrafoDaTesto(testo);
    for (int src = 0; src < g->dimensione; ++src) {
      if (In(g.get(), src) == nullptr) continue;
      auto d = Dijkstra(g.get(), src);
      ASSERT_NE(d, nullptr);
      std::vector<int> reale(d.get(), d.get() + g->dimensione);
      ASSERT_EQ(reale, DistanzeAmpiezza(g.get(), src)) << testo << "\nsource " << src;
    }
  }
}

// The two searches taken in turn against each alone, on pairs whose queues
// run out at different times: the same source twice, the next live slot, the
// last one.
TEST(DistanzeBFS, TwoSearchesAtOnceMatchOneAtATime) {
  std::mt19937 estrai(17);
  for (int prova = 0; prova < 200; ++prova) {
    std::string testo = ReteCasuale(estrai, 1 + prova % 90);
    auto g = GrafoDaTesto(testo);
    const Adiacenze a = CreaAdiacenze(g.get());
    std::vector<int> vive;
    for (int i = 0; i < g->dimensione; ++i) {
      if (In(g.get(), i) != nullptr) vive.push_back(i);
    }
    for (std::size_t k = 0; k < vive.size(); ++k) {
      for (int altra : {vive[k], vive[(k + 1) % vive.size()], vive.back()}) {
        std::vector<int> d1 = {7};  // what the searches fill must not matter
        std::vector<int> d2;
        DistanzeAmpiezza(a, vive[k], altra, d1, d2);
        ASSERT_EQ(d1, DistanzeAmpiezza(g.get(), vive[k])) << testo << "\nsources " << vive[k];
        ASSERT_EQ(d2, DistanzeAmpiezza(g.get(), altra)) << testo << "\nsources " << altra;
      }
    }
  }
}

TEST(DistanzeBFS, RouteCheckRepairsAsTheBreadthFirstRepair) {
  std::mt19937 estrai(5);
  for (int prova = 0; prova < 200; ++prova) {
    std::string testo = ReteBenFormata(estrai, 1 + prova % 70, prova % 4 == 3);
    auto g = GrafoDaTesto(testo);
    auto atteso = GrafoDaTesto(testo);
    ControllaPercorsi(g.get());
    RiparaConAmpiezza(atteso.get());
    ASSERT_EQ(TestoDaGrafo(g.get()), TestoDaGrafo(atteso.get())) << testo;
  }
}

TEST(DistanzeBFS, RouteCheckRepairsStartUpNetworksAsTheBreadthFirstRepair) {
  for (unsigned seme = 1; seme <= 30; ++seme) {
    for (int nHub : {1, 5, 20, 64}) {
      auto g = ReteIniziale(nHub, seme);
      auto atteso = ReteIniziale(nHub, seme);
      ControllaPercorsi(g.get());
      RiparaConAmpiezza(atteso.get());
      ASSERT_EQ(TestoDaGrafo(g.get()), TestoDaGrafo(atteso.get())) << seme << " " << nHub;
    }
  }
}

}  // namespace
