#pragma once

#include "grafo/grafo.h"
#include "percorsi/convenienza.h"

// The longest accepted distance, in legs, between two airports.
inline constexpr int MAX_TRATTE = 4;

// Computes the hop distances from every live airport and, wherever an airport
// lies more than MAX_TRATTE legs away or cannot be reached, links its hub to
// the anchor hub. Changes the network only by adding links. Whether the
// tables are computed on several cores or on one, the links added, their
// order and every byte written are the same. How many worker threads help
// is the machine's choice: LavoratoriConvenienti on the cores the process
// may use and on the costs measured as the checks go (a table, timed on
// whichever thread computes it; how late the workers woken come), none on
// one core, nor while a test counts allocations. Once worker threads cannot be made, this check and
// every later one of the run do without them and ask for none.
void ControllaPercorsi(Grafo* g);

// How many worker threads were woken to compute tables ahead in the last
// check; 0 when it ran on the calling thread alone.
int LavoratoriUsati();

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
