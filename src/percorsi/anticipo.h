#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "grafo/grafo.h"

// The steady clock in ns: the clock of every figure the workers, and the
// choice of them, measure.
inline std::int64_t Adesso() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// What the workers of one check cost, as measured while it ran.
struct MisureAnticipo {
  long tabelle = 0;       // tables computed whole, on any thread
  double tabella = 0;     // mean ns of one of them; 0 when none was
  int arrivati = 0;       // workers woken at the check's start that measured their arrival
  double risveglio = 0;   // ns from the start to the first worker's first source
  double incremento = 0;  // ns more for each further worker, on average
  // Tables the calling thread computed itself after waiting in vain for the
  // worker that had taken them, or for one to take them.
  int attese = 0;
};

// Worker threads that compute the distance tables of a route check ahead of
// its scan, in the order of the sources, while the calling thread scans. The
// threads are made once and serve every check; they only ever read the
// network, and never while the calling thread changes it: the calling thread
// calls Ferma first, and every table computed before the change is dropped.
// One check at a time, always from the same calling thread.
//
// Sources are handed out by one atomic counter, each table lands in a slot of
// its own cache line, and nothing is locked while a check runs. A worker
// with nothing to take keeps looking for a short, bounded time before it
// sleeps, so that the checks of a command, and the restarts after a repair,
// find it awake; between commands every worker sleeps.
class Anticipo {
 public:
  // Starts `lavoratori` threads; throws std::system_error when it cannot.
  explicit Anticipo(int lavoratori);
  ~Anticipo();
  Anticipo(const Anticipo&) = delete;
  Anticipo& operator=(const Anticipo&) = delete;

  [[nodiscard]] int Lavoratori() const { return static_cast<int>(fili_.size()); }

  // A check begins: tables of the slots in `sorgenti`, in that order, on `g`,
  // computed ahead by the first `attivi` workers (every one when -1); the
  // others sleep on.
  void Avvia(const Grafo* g, const std::vector<int>& sorgenti, int attivi = -1);
  // The table of the k-th source: computed here if it is the first of the
  // check or of the restart (the workers start from the next), if no worker
  // has taken it yet, or if the worker that took it lags far behind; else waited for,
  // while the calling thread computes later sources. Null when memory was
  // refused. Sources are taken in order, each once.
  std::unique_ptr<int[]> Prendi(int k);
  // Hands out nothing more and waits until no worker reads the network; the
  // tables computed ahead are dropped.
  void Ferma();
  // Computing ahead starts again from the k-th source, on the network as it
  // now is.
  void Riprendi(int k);
  // The check is over: waits for the workers and drops what they computed;
  // answers what the check cost.
  MisureAnticipo Concludi();
  // For tests: waits until the workers have no source left to take and none
  // computes, then answers how many tables they computed and kept for Prendi.
  int Pronte();

  // Who asked a worker to wake: the calling thread, or nobody.
  static constexpr int kChiamante = -1;
  static constexpr int kNessuno = -2;
  // For tests, once a check is over: waits until every worker sleeps and
  // none has been asked to wake, then answers, worker by worker, who last
  // asked it to wake since the check began (another worker's index,
  // kChiamante or kNessuno).
  std::vector<int> Risvegli();

 private:
  // One table of the check, on a cache line of its own.
  struct alignas(64) Casella {
    std::unique_ptr<int[]> tabella;  // once computed, until taken or dropped
    std::atomic<bool> fatta{false};  // whether `tabella` is there to take
  };
  // A worker's own state, on cache lines of its own.
  struct alignas(64) Posto {
    std::atomic<bool> occupato{false};  // it may be reading the network
    std::atomic<bool> dorme{false};     // it sleeps, or is about to
    std::mutex mutex;                   // guards `svegliato`
    std::condition_variable sveglia;
    bool svegliato = false;                // woken since it went to sleep
    std::atomic<int> destatoDa{kNessuno};  // who last asked it to wake in this check
    // Written by the worker during a check, read once no worker computes.
    std::int64_t arrivo = -1;  // ns from the check's start to its first source; -1: none
    std::int64_t lavoro = 0;   // ns spent on whole tables in this check
    long tabelle = 0;          // whole tables in this check
  };

  Posto& PostoDi(int w) { return posti_[static_cast<std::size_t>(w)]; }
  Casella& CasellaDi(int k) { return caselle_[static_cast<std::size_t>(k)]; }
  // Tells every thread to end, wakes it and waits for it.
  void Chiudi();
  void Lavora(int w);
  // Waits, spinning and then sleeping, for a turn after `visto` that wants
  // worker w; answers it, or 0 when the threads are to end.
  unsigned AttendiTurno(int w, unsigned visto);
  // Takes and computes sources until none is left or hand-out stops.
  void Prendine(Posto& p);
  // A new turn for the active workers: wakes the first, should it sleep.
  void Sveglia();
  // Worker w is asked by `da` to wake: woken, should it take part in this
  // check and sleep.
  void Desta(int w, int da);
  // Computes the k-th source's table on the calling thread, timed.
  std::unique_ptr<int[]> CalcolaQui(int k);
  // Stops the hand-out and waits until no worker computes; drops every table.
  void Svuota();

  // Read by the workers at every turn; written by the calling thread alone.
  alignas(64) std::atomic<unsigned> turno_{1};  // bumped when sources are handed out anew
  std::atomic<int> attivi_{0};                  // workers that take part in this check
  std::atomic<bool> aperto_{false};             // whether sources are handed out
  std::atomic<bool> smetti_{false};             // tells computations under way to give up
  std::atomic<bool> chiudi_{false};             // the threads are to end
  std::atomic<std::int64_t> inizio_{0};         // when the check began, steady-clock ns
  // Written by the calling thread while no worker computes, read while they do.
  const Grafo* rete_ = nullptr;
  std::vector<int> sorgenti_;
  int nSorgenti_ = 0;
  int attese_ = 0;  // the calling thread's: tables waited for in vain in this check
  std::unique_ptr<Casella[]> caselle_;  // one per source, kept from check to check
  int capacita_ = 0;                    // caselle_ allocated
  int riservata_ = -1;                  // the source left to the calling thread, if any
  // The next source to hand out; taken by workers and the calling thread.
  alignas(64) std::atomic<int> prossimo_{0};
  // The calling thread's own figures for this check.
  alignas(64) std::int64_t lavoroQui_ = 0;
  long tabelleQui_ = 0;
  double stimaTabella_ = 0;  // ns of a table, from the last check's figures

  std::unique_ptr<Posto[]> posti_;
  std::vector<std::thread> fili_;
};

// Test control: while it lives, making a worker thread fails as it does under
// a process limit, for every one asked for after the first `concessi`, and
// the threads asked for are counted.
class FiliRifiutati {
 public:
  explicit FiliRifiutati(int concessi = 0);
  ~FiliRifiutati();
  FiliRifiutati(const FiliRifiutati&) = delete;
  FiliRifiutati& operator=(const FiliRifiutati&) = delete;

  // Worker threads asked for since it was made.
  [[nodiscard]] int Chiesti() const { return chiesti_; }

 private:
  friend class Anticipo;
  // Whether the next worker thread may be made; counts it.
  static bool Concedi();

  int concessi_;               // threads granted before the refusals start
  int chiesti_ = 0;            // threads asked for while it lives
  FiliRifiutati* precedente_;  // the refusal it stands in for, back at its end
};
