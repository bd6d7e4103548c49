#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "grafo/grafo.h"

// Worker threads that compute the distance tables of a route check ahead of
// its scan, in the order of the sources, while the calling thread scans. The
// threads are made once and serve every check; they only ever read the
// network, and never while the calling thread changes it: the calling thread
// calls Ferma first, and every table computed before the change is dropped.
// One check at a time, always from the same calling thread.
class Anticipo {
 public:
  // Starts `lavoratori` threads; throws std::system_error when it cannot.
  explicit Anticipo(int lavoratori);
  ~Anticipo();
  Anticipo(const Anticipo&) = delete;
  Anticipo& operator=(const Anticipo&) = delete;

  [[nodiscard]] int Lavoratori() const { return static_cast<int>(fili_.size()); }

  // A check begins: tables of the slots in `sorgenti`, in that order, on `g`.
  void Avvia(const Grafo* g, std::vector<int> sorgenti);
  // The table of the k-th source, computed here if no worker has taken it
  // yet, else waited for; null when memory was refused. Sources are taken in
  // order, each once.
  std::unique_ptr<int[]> Prendi(int k);
  // Hands out nothing more and waits until no worker reads the network; the
  // tables computed ahead are dropped.
  void Ferma();
  // Computing ahead starts again from the k-th source, on the network as it
  // now is.
  void Riprendi(int k);
  // The check is over: waits for the workers and drops what they computed.
  void Concludi();
  // For tests: waits until the workers have no source left to take and none
  // computes, then answers how many tables they computed and kept for Prendi.
  int Pronte();

 private:
  void Lavora();
  // With the lock held: waits until no worker computes, drops every table.
  void Svuota(std::unique_lock<std::mutex>& chiave);

  std::mutex mutex_;
  std::condition_variable lavoro_;   // workers wait here for a source to take
  std::condition_variable pronto_;   // the calling thread waits here
  std::atomic<bool> smetti_{false};  // tells computations under way to give up

  // Guarded by mutex_.
  const Grafo* rete_ = nullptr;
  std::vector<int> sorgenti_;
  std::vector<std::unique_ptr<int[]>> tabelle_;  // one per source, once computed
  std::vector<bool> fatta_;                      // whether its computation ended
  int prossimo_ = 0;                             // the next source to hand out
  bool aperto_ = false;                          // whether sources are handed out
  int inCorso_ = 0;                              // computations under way on workers
  bool chiudi_ = false;                          // the threads are to end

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
