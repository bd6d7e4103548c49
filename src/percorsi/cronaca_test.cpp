#include "percorsi/cronaca.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "percorsi/ampiezza.h"
#include "percorsi/dijkstra.h"
#include "supporto/grafo_da_testo.h"
#include "supporto/piattaforma.h"

namespace {

using Tipo = EventoCorsa::Tipo;
constexpr int X = INT_MAX;

// The entries' fields, to compare and print.
std::vector<std::array<int, 3>> Campi(const std::vector<HeapItem>& voci) {
  std::vector<std::array<int, 3>> campi;
  for (const HeapItem& e : voci) campi.push_back({e.vertex, e.dist, e.done});
  return campi;
}

// The hop-distance computation written out plainly: a heap that moves its
// entries by whole swaps only and sifts recursively, the lookup a scan from
// position 0, each event noted as it is made.
class Modello {
 public:
  Corsa Esegui(const Grafo* g, int src) {
    Corsa c;
    c.sorgente = src;
    for (int j = 0; j < g->dimensione; ++j) {
      if (In(g, j) == nullptr) continue;
      it_.push_back(j == src ? HeapItem{j, 0, 1} : HeapItem{j, X, 0});
    }
    c.iniziale = it_;
    size_ = static_cast<int>(it_.size());
    for (int i = size_ / 2; i >= 0; --i) Sposta(i);
    while (size_ > 0) {
      const int u = it_[0].vertex;
      eventi_.push_back({Tipo::Estratto, u, 0, 0});
      it_[0].done = 1;
      --size_;
      Scambia(0, size_);
      Sposta(0);
      const int du = it_[static_cast<std::size_t>(Cerca(u))].dist;
      if (du == X) continue;
      for (const Arco* a = In(g, u)->adiacenti.get(); a != nullptr; a = a->next.get()) {
        const int k = Cerca(a->dest);
        HeapItem& e = it_[static_cast<std::size_t>(k)];
        if (e.done != 0 || du + 1 >= e.dist) continue;
        eventi_.push_back({Tipo::Abbassato, a->dest, e.dist, du + 1});
        e.dist = du + 1;
        for (int q = k; q > 0 && it_[Pos(q)].dist < it_[Pos((q - 1) / 2)].dist; q = (q - 1) / 2) {
          Scambia(q, (q - 1) / 2);
        }
      }
    }
    c.eventi = eventi_;
    c.distanze.assign(static_cast<std::size_t>(g->dimensione), 0);
    for (const HeapItem& e : it_) c.distanze[Pos(e.vertex)] = e.dist;
    return c;
  }

 private:
  static std::size_t Pos(int i) { return static_cast<std::size_t>(i); }
  void Scambia(int i, int j) {
    eventi_.push_back({Tipo::Scambio, i, j, 0});
    std::swap(it_[Pos(i)], it_[Pos(j)]);
  }
  void Sposta(int i) {
    const int l = 2 * i + 1;
    const int r = 2 * i + 2;
    int s = l < size_ && it_[Pos(l)].dist < it_[Pos(i)].dist ? l : i;
    if (r < size_ && it_[Pos(r)].dist < it_[Pos(s)].dist) s = r;
    if (s == i) return;
    Scambia(i, s);
    Sposta(s);
  }
  int Cerca(int v) {
    int k = 0;
    while (it_[Pos(k)].vertex != v) ++k;
    eventi_.push_back({Tipo::Cercato, v, k, 0});
    return k;
  }

  std::vector<HeapItem> it_;
  int size_ = 0;
  std::vector<EventoCorsa> eventi_;
};

void VerificaCorsa(const Grafo* g, int src) {
  const Corsa detta = RaccogliCorsa(g, src);
  const Corsa attesa = Modello().Esegui(g, src);
  EXPECT_EQ(detta.sorgente, src);
  EXPECT_EQ(Campi(detta.iniziale), Campi(attesa.iniziale));
  ASSERT_EQ(detta.eventi.size(), attesa.eventi.size());
  for (std::size_t k = 0; k < detta.eventi.size(); ++k) {
    ASSERT_EQ(detta.eventi[k], attesa.eventi[k]) << "event " << k;
  }
  EXPECT_EQ(detta.distanze, DistanzeAmpiezza(g, src));
}

TEST(CronacaDistanze, EventsAreThoseOfAPlainHeap) {
  const char* reti[] = {
      // Ties everywhere: a square with its diagonal, a star.
      "H1 H2 H3 H4 ; 1-2 1-3 2-4 3-4 2-3",
      "H1 H2 H3 H4 H5 H6 H7 ; 1-2 1-3 1-4 1-5 1-6 1-7",
      // Self-links, on the source and elsewhere.
      "H1 H2 H3 ; 1-1 1-2 2-2 2-3 3-3",
      // An unreachable island, and a free slot between.
      "H1 H2 _ H3 L4 H5 L6 ; 1-2 3-5 4-3 6-5",
      // One airport, alone and among free slots.
      "H7",
      "_ _ L7 _",
      // A chain long enough that lowered entries climb more than one level.
      "H1 H2 H3 H4 H5 H6 H7 H8 H9 H10 ; 10-9 9-8 8-7 7-6 6-5 5-4 4-3 3-2 2-1",
  };
  for (const char* rete : reti) {
    auto g = GrafoDaTesto(rete);
    for (int s = 0; s < g->dimensione; ++s) {
      if (In(g.get(), s) == nullptr) continue;
      SCOPED_TRACE(std::string(rete) + " from slot " + std::to_string(s));
      VerificaCorsa(g.get(), s);
    }
  }
}

TEST(CronacaDistanze, EverySourceOfTheStartUpNetwork) {
  auto g = ReteIniziale(20, 7);
  for (int s = 0; s < g->dimensione; ++s) {
    SCOPED_TRACE("from slot " + std::to_string(s));
    VerificaCorsa(g.get(), s);
  }
}

// Two hubs, from the second: every event written out.
TEST(CronacaDistanze, TwoAirportsEventByEvent) {
  auto g = GrafoDaTesto("H1 H2 ; 1-2");
  const Corsa c = RaccogliCorsa(g.get(), 1);
  EXPECT_EQ(Campi(c.iniziale), (std::vector<std::array<int, 3>>{{0, X, 0}, {1, 0, 1}}));
  const std::vector<EventoCorsa> attesi = {
      {Tipo::Scambio, 0, 1, 0},    // the heap is built: the source climbs to the root
      {Tipo::Estratto, 1, 0, 0},   // the source leaves first
      {Tipo::Scambio, 0, 1, 0},    // parked at the end, the other entry at the root
      {Tipo::Cercato, 1, 1, 0},    // its own entry, just past the heap
      {Tipo::Cercato, 0, 0, 0},    // its one link's far end, at the root
      {Tipo::Abbassato, 0, X, 1},  // reached in one leg
      {Tipo::Estratto, 0, 0, 0},   // the last entry leaves
      {Tipo::Scambio, 0, 0, 0},    // and stays where it is
      {Tipo::Cercato, 0, 0, 0},   {Tipo::Cercato, 1, 1, 0},  // its link back to the source, settled
  };
  EXPECT_EQ(c.eventi, attesi);
  EXPECT_EQ(c.distanze, (std::vector<int>{1, 0}));
}

// Counts what it is told.
class Contatore final : public CronacaDistanze {
 public:
  void Riempite(const HeapItem* /*items*/, int /*n*/) override { ++detti; }
  void Scambio(int /*i*/, int /*j*/) override { ++detti; }
  void Estratto(int /*vertex*/) override { ++detti; }
  void Cercato(int /*v*/, int /*posizione*/) override { ++detti; }
  void Abbassato(int /*v*/, int /*da*/, int /*a*/) override { ++detti; }
  void Distanze(const int* /*d*/, int /*dimensione*/) override { ++detti; }
  int detti = 0;
};

TEST(CronacaDistanze, TheGuardPutsBackTheRecorderBefore) {
  auto g = GrafoDaTesto("H1 H2 ; 1-2");
  Contatore esterno;
  Contatore interno;
  EXPECT_EQ(CronacaAttiva(), nullptr);
  {
    const DistanzeInCronaca a(&esterno);
    {
      const DistanzeInCronaca b(&interno);
      EXPECT_EQ(CronacaAttiva(), &interno);
      CalcolaDistanze(g.get(), 0);
    }
    EXPECT_EQ(CronacaAttiva(), &esterno);
    // Another thread's computation is not told (where there can be one).
    if (FiliPossibili()) std::thread([&] { CalcolaDistanze(g.get(), 0); }).join();
  }
  EXPECT_EQ(CronacaAttiva(), nullptr);
  CalcolaDistanze(g.get(), 0);
  EXPECT_GT(interno.detti, 0);
  EXPECT_EQ(esterno.detti, 0);
}

}  // namespace
