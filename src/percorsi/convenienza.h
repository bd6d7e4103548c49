#pragma once

#include <cstdint>
#include <memory>

#include "grafo/grafo.h"

class Anticipo;
struct MisureAnticipo;

// What the route check has measured of the machine it runs on, in
// nanoseconds: what one distance table costs, and how late the workers come.
struct Costi {
  double tabella = 0;     // one table on networks of `aeroporti` airports
  int aeroporti = 0;      // 0 while no table has been measured
  double risveglio = 0;   // from a check's start until the first worker takes a source
  double incremento = 0;  // how much later each further worker comes
  // Whole checks as they went, in ns over the cube of their sources (a check
  // grows with it); 0 while none was timed.
  double soli = 0;  // on the calling thread alone
  double con = 0;   // with workers
};

// How long a check of `sorgenti` sources is expected to take with
// `lavoratori` workers beside the calling thread: the calling thread computes
// from the start, the i-th worker from risveglio + i * incremento, and the
// check ends when the tables add up to `sorgenti`. A table costs `tabella`
// scaled by the square of sorgenti / aeroporti, as Dijkstra's linear entry
// scans do. 0 when no table has been measured.
double DurataStimata(const Costi& costi, int sorgenti, int lavoratori);

// How many workers a check of `sorgenti` sources should wake on a machine
// whose process may use `processori` cores: the count that makes it
// quickest, at most one for each core beside the calling thread's and one
// for each source beside the first; 0, the calling thread alone, unless the
// workers are expected to save at least a sixth of its time, and while no
// table has been measured. Whatever the model expects, none where the checks
// timed with workers went no quicker than those on the calling thread alone:
// what the model leaves out (handing tables over, starting and ending the
// hand-out, cores that slow each other down) shows there. A pure function of
// its figures.
int LavoratoriConvenienti(const Costi& costi, int sorgenti, int processori);

// The workers one check gets.
struct Scelta {
  int fili = 0;         // the worker threads there should be
  int attivi = 0;       // how many of them this check wakes: 0 for the calling thread alone
  bool misura = false;  // whether the machine chose, and the check's time is one of its figures
  // Whether the check only wakes the workers, asleep after checks without
  // them, for the next one: none of its figures counts.
  bool sveglia = false;
};

// The figures measured as the checks go, and the choice of workers they
// make. Each kind keeps its last few figures and the choice takes their
// median, which one check slowed by another process does not move; a figure
// of a network a quarter larger or smaller than the last one's replaces the
// older ones, and is no figure for a check of such another size.
class Convenienza {
 public:
  // The workers a check of `aeroporti` airports gets. The calling thread
  // computes tables as well, so a worker goes to each core the process may
  // use beside one. `processori` counts those cores; where the workers went
  // no quicker it is not asked until the next try (on small networks that
  // count is most of what the choice costs).
  Scelta Scegli(int aeroporti, int (*processori)());

  // A check of `aeroporti` airports ran on the calling thread alone and took
  // `perCubo` ns over the cube of its sources.
  void ControlloSoli(int aeroporti, double perCubo);
  // One table of such a check, timed alone: `ns` in the mean.
  void TabellaSola(int aeroporti, double ns);
  // A check of `aeroporti` airports ran with workers, that cost `m`, and took
  // `perCubo` ns over the cube of its sources; a negative `perCubo` when it
  // was not timed, the workers being fixed.
  void ControlloCon(int aeroporti, double perCubo, const MisureAnticipo& m);

 private:
  // Every kProva checks, the way not taken is tried again, so that a figure
  // measured while another process held the cores does not rule for good:
  // the workers, should they pay at the lowest figures seen, while the
  // calling thread runs alone; the calling thread alone, while the workers
  // run and the checks with them take more than half the time of those
  // without. Each try that the workers lose waits twice as long for the
  // next, up to kProvaMassima checks.
  //
  // A check with workers that follows one without them (a try, or the first
  // of the run) finds them asleep or just made, and only wakes them: none of
  // its figures counts, and the next check gets the same workers and is the
  // one timed, as the checks that follow one another with workers are. On
  // small networks the wake from sleep costs as much as the whole check: a
  // try timed on it would be lost whatever the workers are worth.
  static constexpr int kProva = 16;
  static constexpr int kProvaMassima = 1024;
  // The figures of each kind kept.
  static constexpr int kMisure = 5;
  struct Ultime {
    double valori[kMisure] = {};
    int n = 0;          // figures kept, up to kMisure
    int prossima = 0;   // where the next one goes
    double minimo = 0;  // the lowest figure kept
    double mediana = 0;
    int aeroporti = 0;  // the size of the network of the last figure

    void Aggiungi(double v, int nAeroporti);
    // The median, or 0 when the figures come from a network a quarter larger or smaller.
    [[nodiscard]] double Per(int nAeroporti) const;
  };

  Costi misurati_;     // the costs the last choice rested on
  Ultime risvegli_;    // ns until the first worker came
  Ultime incrementi_;  // ns later for each further one
  Ultime soli_;        // whole checks on the calling thread alone, over the cube of their sources
  Ultime con_;         // the same, with workers
  Ultime tabelle_;     // ns of a table computed alone, one in eight timed
  Ultime tabelleCon_;  // ns of a table computed beside the workers, in the mean
  int intervalloProva_ = kProva;
  int daProva_ = 0;      // checks since the last try
  int provaCon_ = 0;     // the workers the check after a wake gets; 0 when none is due
  bool svegli_ = false;  // whether the last check had workers, which are then awake

  // The choice of the model and of the tries, for a check whose workers are awake.
  Scelta Decidi(int aeroporti, int (*processori)());
};

// Where one route check takes its distance tables from: the workers that
// the run's choice wakes, computing ahead of the scan, or the calling thread
// alone. Made as the check begins, which it times from there.
class TabelleDelControllo {
 public:
  explicit TabelleDelControllo(const Grafo* g);

  // The table of slot i, the k-th live slot: sources are taken in order,
  // each once. Null when memory was refused.
  std::unique_ptr<int[]> Prendi(int i, int k);
  // Whether workers compute ahead, and must be stopped before the network changes.
  [[nodiscard]] bool Anticipate() const { return avanti_ != nullptr; }
  // Stops the workers; the tables they computed ahead are dropped.
  void Ferma();
  // Computing ahead starts again from the k-th live slot, on the network as
  // it now is.
  void Riprendi(int k);
  // The check is over: the workers stop, and its figures go to the run's
  // measures.
  void Concludi();

 private:
  const Grafo* g_;
  Scelta scelta_;
  Anticipo* avanti_;     // null on the calling thread alone
  std::int64_t inizio_;  // when the check began, steady-clock ns
  // On the calling thread alone, one table in kCampione is timed.
  std::int64_t campioneLavoro_ = 0;
  long campioneTabelle_ = 0;
};

// How many worker threads were woken to compute tables ahead in the last
// check of a network; 0 when it ran on the calling thread alone.
int LavoratoriUsati();

// The worker threads of the run, made at the first check that wants them,
// or null while there are none. For tests that look at the workers.
Anticipo* LavoratoriDellaCorsa();

// Test controls. With n >= 1, every check has n worker threads compute tables
// ahead, whatever the size of the network and the costs measured; with 0,
// every check runs on the calling thread alone. Either forgets that threads
// could not be made.
void FissaLavoratori(int n);

// How tests fix the workers: FissaLavoratori(n) for as long as it lives; its
// end puts back the count, or the machine's choice, that was there before.
class LavoratoriFissi {
 public:
  explicit LavoratoriFissi(int n);
  ~LavoratoriFissi();
  LavoratoriFissi(const LavoratoriFissi&) = delete;
  LavoratoriFissi& operator=(const LavoratoriFissi&) = delete;

 private:
  int precedente_;
};

// How tests fix the costs the machine's choice rests on: while it lives, the
// check chooses its workers from `costi` instead of the costs it measures,
// so that the choice does not depend on the clock. Workers fixed by
// LavoratoriFissi still come first.
class CostiFissi {
 public:
  explicit CostiFissi(const Costi& costi);
  ~CostiFissi();
  CostiFissi(const CostiFissi&) = delete;
  CostiFissi& operator=(const CostiFissi&) = delete;

 private:
  Costi costi_;
  const Costi* precedenti_;
};
