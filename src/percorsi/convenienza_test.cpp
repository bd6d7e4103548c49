#include "percorsi/convenienza.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "percorsi/anticipo.h"

namespace {

// Every expected figure below is worked out by hand from the model: the
// calling thread computes from 0, the i-th worker from risveglio + i * incremento.
TEST(Convenienza, ExpectedDurations) {
  const struct {
    const char* nome;
    Costi costi;
    int sorgenti;
    int lavoratori;
    double durata;
  } casi[] = {
      {"the calling thread alone", {1'000, 60, 0, 0}, 60, 0, 60'000},
      {"a table grows with the square of the airports", {1'000, 60, 0, 0}, 120, 0, 480'000},
      {"workers from the start share it evenly", {1'000, 60, 0, 0}, 60, 2, 20'000},
      // (60000 + 6000) / 2
      {"a late worker takes what is left", {1'000, 60, 6'000, 0}, 60, 1, 33'000},
      // The third and fourth workers come after the other three are done:
      // (60000 + 0 + 10000 + 20000) / 4.
      {"workers that come after the end take nothing", {1'000, 60, 0, 10'000}, 60, 5, 22'500},
      {"a worker coming at the end takes nothing", {1'000, 60, 60'000, 0}, 60, 4, 60'000},
      {"nothing measured yet", {0, 0, 0, 0}, 60, 4, 0},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    EXPECT_DOUBLE_EQ(DurataStimata(c.costi, c.sorgenti, c.lavoratori), c.durata);
  }
}

TEST(Convenienza, WorkersChosen) {
  const struct {
    const char* nome;
    Costi costi;
    int sorgenti;
    int processori;
    int lavoratori;
  } casi[] = {
      {"nothing measured yet: the calling thread measures", {0, 0, 0, 0}, 60, 15, 0},
      {"one core", {1'000, 60, 0, 0}, 60, 1, 0},
      {"one source", {1'000, 60, 0, 0}, 1, 15, 0},
      {"a core each beside the calling thread's", {1'000, 60, 100, 10}, 60, 15, 14},
      {"two cores", {1'000, 60, 100, 10}, 60, 2, 1},
      {"no more workers than sources beside the first", {1'000, 60, 0, 0}, 4, 15, 3},
      // Three workers end the check at 22500 ns; a fourth would come at 30000.
      {"only as many as come in time", {1'000, 60, 0, 10'000}, 60, 15, 3},
      // One worker: (60000 + 24000) / 2 = 42000, a saving of 30 %.
      {"late workers that still save a sixth", {1'000, 60, 24'000, 30'000}, 60, 15, 1},
      // (60000 + 45000) / 2 = 52500, a saving of an eighth only.
      {"late workers that save less than a sixth", {1'000, 60, 45'000, 30'000}, 60, 15, 0},
      {"workers later than the whole check", {1'000, 60, 70'000, 0}, 60, 15, 0},
      // At 12 airports a table costs 1000 / 25 ns: 480 ns for the check.
      {"a small network and a dear wake", {1'000, 60, 1'000, 0}, 12, 15, 0},
      {"the same wake on a large one", {1'000, 60, 1'000, 0}, 240, 15, 14},
      // Whole checks timed, in ns over the cube of the sources.
      {"checks with workers timed quicker", {1'000, 60, 100, 10, 1.0, 0.5}, 60, 15, 14},
      {"checks with workers timed no quicker", {1'000, 60, 100, 10, 1.0, 1.0}, 60, 15, 0},
      {"checks with workers not timed yet", {1'000, 60, 100, 10, 1.0, 0}, 60, 15, 14},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(LavoratoriConvenienti(c.costi, c.sorgenti, c.processori), c.lavoratori);
  }
}

// The run's figures, fed by hand in place of the clock: each kind counts
// only for checks of networks within a quarter of the size it was measured
// on, and a figure of another size replaces the older ones of its kind.
TEST(Convenienza, FiguresCountForNetworksOfTheirSize) {
  enum Tipo { kSoli, kTabella, kCon };
  struct Figura {
    Tipo tipo;
    int aeroporti;
    double valore;  // ns over the cube of the sources; ns of a table
  };
  // At 240 airports: a table of 1 ms, workers that come within a microsecond
  // and checks with them twice as quick as without. Wherever they count, 14
  // workers (every core but one) end the check soonest, at 60 airports too,
  // where a table costs a sixteenth.
  const std::vector<Figura> a240 = {{kTabella, 240, 1e6}, {kSoli, 240, 1.0}, {kCon, 240, 0.5}};
  const struct {
    const char* nome;
    std::vector<Figura> figure;
    int aeroporti;
    int lavoratori;
  } casi[] = {
      {"figures of the same size", a240, 240, 14},
      {"figures of a network a sixth larger", a240, 200, 14},
      {"figures of a network four times larger: nothing measured yet", a240, 60, 0},
      // Checks alone timed at 1 then, at 240 airports, checks with workers
      // timed at 2: no quicker, whatever the older figure of 60 airports said.
      {"a figure of another size replaces the older ones",
       {{kSoli, 60, 100}, {kSoli, 240, 1.0}, {kTabella, 240, 1e6}, {kCon, 240, 2.0}},
       240,
       0},
  };
  MisureAnticipo arrivi;
  arrivi.arrivati = 14;
  arrivi.risveglio = 1'000;
  arrivi.incremento = 100;
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    Convenienza convenienza;
    for (const Figura& f : c.figure) {
      if (f.tipo == kSoli) convenienza.ControlloSoli(f.aeroporti, f.valore);
      if (f.tipo == kTabella) convenienza.TabellaSola(f.aeroporti, f.valore);
      if (f.tipo == kCon) convenienza.ControlloCon(f.aeroporti, f.valore, arrivi);
    }
    EXPECT_EQ(convenienza.Scegli(c.aeroporti, [] { return 15; }).attivi, c.lavoratori);
  }
}

}  // namespace
