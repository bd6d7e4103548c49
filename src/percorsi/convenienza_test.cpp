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

// The arrivals a check with workers leaves: all 14 workers measured, the
// first at its first source a microsecond after the check's start, each
// further one 100 ns later.
MisureAnticipo ArriviDi14() {
  MisureAnticipo arrivi;
  arrivi.arrivati = 14;
  arrivi.risveglio = 1'000;
  arrivi.incremento = 100;
  return arrivi;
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
  // Those, a second check with workers as quick, then one at `aeroporti`
  // airports that went no quicker than checks alone.
  const auto PoiUnaLenta = [&](int aeroporti) {
    std::vector<Figura> figure = a240;
    figure.push_back({kCon, 240, 0.5});
    figure.push_back({kCon, aeroporti, 2.0});
    return figure;
  };
  const struct {
    const char* nome;
    std::vector<Figura> figure;
    int aeroporti;
    int lavoratori;
  } casi[] = {
      {"figures of the same size", a240, 240, 14},
      {"figures of a network a sixth larger", a240, 200, 14},
      {"figures of a network four times larger: nothing measured yet", a240, 60, 0},
      // The edge of "a quarter": 60 airports either way of 240.
      {"figures of a network a quarter smaller", a240, 300, 14},
      {"figures of a network a quarter larger", a240, 180, 14},
      {"figures of a network a little more than a quarter smaller", a240, 301, 0},
      {"figures of a network a little more than a quarter larger", a240, 179, 0},
      // Checks with workers twice as quick, then one of a network a quarter
      // larger that went no quicker: it joins the others, whose median holds.
      {"a figure of a network a quarter larger joins the older ones", PoiUnaLenta(300), 240, 14},
      {"a figure of a network more than a quarter larger replaces them", PoiUnaLenta(301), 240, 0},
      // Checks alone timed at 1 then, at 240 airports, checks with workers
      // timed at 2: no quicker, whatever the older figure of 60 airports said.
      {"a figure of another size replaces the older ones",
       {{kSoli, 60, 100}, {kSoli, 240, 1.0}, {kTabella, 240, 1e6}, {kCon, 240, 2.0}},
       240,
       0},
  };
  const MisureAnticipo arrivi = ArriviDi14();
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

// The tries of the way not taken, check by check, with the figures a check
// of that way would leave fed by hand: the choice of each check is written
// out, as workers woken (w: woken only, their figures not counted; 14: every
// core but one, timed) or 0 for the calling thread alone.
TEST(Convenienza, TriesOfTheWayNotTaken) {
  const std::string alone15(15, '0');
  const std::string timed14(14, 'T');
  const struct {
    const char* nome;
    double soli;         // ns over the cube of a check alone
    double con;          // the same, with workers
    std::string scelte;  // one letter per check: 0 alone, w woken only, T timed
  } casi[] = {
      // Workers that lose: alone, and at the 16th check a try, woken at the
      // 16th and timed at the 17th; it loses, and the next try waits twice as
      // long: 32 checks counted from the 18th, woken at the 49th.
      {"workers that lose", 1.0, 2.0, alone15 + "wT" + std::string(31, '0') + "wT" + "00"},
      // Workers that win stay (the first check with them only wakes them);
      // every 16th check counted after their wake they
      // are set against the calling thread alone, but only while they take
      // more than half its time. After it, they are woken again.
      {"workers that win by half or more", 1.0, 0.5, "wT" + std::string(32, 'T')},
      {"workers that win by less than half", 1.0, 0.6, "wT" + timed14 + "0" + "wT" + timed14 + "0"},
  };
  const MisureAnticipo arrivi = ArriviDi14();
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    Convenienza convenienza;
    convenienza.TabellaSola(60, 1'500);
    convenienza.ControlloSoli(60, c.soli);
    if (c.con > c.soli) convenienza.ControlloCon(60, c.con, arrivi);
    std::string scelte;
    for (std::size_t k = 0; k < c.scelte.size(); ++k) {
      const Scelta s = convenienza.Scegli(60, [] { return 15; });
      if (s.attivi == 0) {
        scelte += '0';
        convenienza.ControlloSoli(60, c.soli);
      } else if (s.sveglia) {
        EXPECT_FALSE(s.misura) << "check " << k + 1;
        scelte += 'w';
      } else {
        EXPECT_EQ(s.attivi, 14) << "check " << k + 1;
        scelte += 'T';
        convenienza.ControlloCon(60, c.con, arrivi);
      }
    }
    EXPECT_EQ(scelte, c.scelte);
  }
}

}  // namespace
