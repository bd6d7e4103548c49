#pragma once

#include <optional>

#include "grafo/grafo.h"

// The label of the airport in slot 0; every airport made at start-up carries
// BASE_LABEL plus its slot index.
inline constexpr int BASE_LABEL = 100;

// Fills the new, empty graph `g` with `nHub` hubs, nHub / fattore random hub
// links and `fattore` local airports per hub; answers `g`.
Grafo* SituazioneIniziale(Grafo* g, int nHub, int fattore);

// Fixes the seed of the draws (tests); without it the clock seeds them.
void FissaSeme(unsigned seme);

// How tests fix the seed: for as long as it lives; its end puts back the
// seed, or the clock, that was there before.
class SemeFisso {
 public:
  explicit SemeFisso(unsigned seme);
  ~SemeFisso();
  SemeFisso(const SemeFisso&) = delete;
  SemeFisso& operator=(const SemeFisso&) = delete;

 private:
  std::optional<unsigned> precedente_;
};
