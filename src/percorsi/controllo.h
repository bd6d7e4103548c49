#pragma once

#include "grafo/grafo.h"

// The longest accepted distance, in legs, between two airports.
inline constexpr int MAX_TRATTE = 4;

// Networks of at least this many live airports have their distance tables
// computed on every core; smaller ones on the calling thread alone. Steady
// check on start-up-shaped networks, 15 cores, a worker per core against
// none (bench: Soglia/, medians of five): 82 against 45 us at 24 airports,
// 129 against 113 at 36, 171 against 224 at 48, 201 against 425 at 60.
inline constexpr int kSogliaParallela = 48;

// Computes the hop distances from every live airport and, wherever an airport
// lies more than MAX_TRATTE legs away or cannot be reached, links its hub to
// the anchor hub. Changes the network only by adding links. Whether the
// tables are computed on several cores or on one, the links added, their
// order and every byte written are the same. Once worker threads cannot be
// made, this check and every later one of the run do without them and ask
// for none.
void ControllaPercorsi(Grafo* g);

// How many worker threads computed tables ahead in the last check; 0 when it
// ran on the calling thread alone.
int LavoratoriUsati();

// Test controls. With n >= 1, every check has n worker threads compute tables
// ahead, whatever the size of the network; with 0, every check runs on the
// calling thread alone. Either forgets that threads could not be made.
void FissaLavoratori(int n);

// How tests fix the workers: FissaLavoratori(n) for as long as it lives; its
// end puts back the count, or the machine's choice (one worker for each
// core, on networks of kSogliaParallela airports or more, and none on a
// one-core machine), that was there before.
class LavoratoriFissi {
 public:
  explicit LavoratoriFissi(int n);
  ~LavoratoriFissi();
  LavoratoriFissi(const LavoratoriFissi&) = delete;
  LavoratoriFissi& operator=(const LavoratoriFissi&) = delete;

 private:
  int precedente_;
};
