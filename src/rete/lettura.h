#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One airport as an `s` listing shows it. A hub is the label of a row; a
// local airport is a label shown with kind 2 in some hub's row, and the same
// label in two rows is one local airport, since the listing cannot tell two
// apart. A hub and a local airport may carry the same label: kinds tell them.
struct AeroportoListato {
  int label;  // as printed
  int tipo;   // HUB or LOCALE
};

// One link, however many rows show it.
struct TrattaListata {
  int da;    // index in `aeroporti` of the hub whose row shows it first
  int a;     // index in `aeroporti` of the other end (`da` itself for a loop)
  int tipo;  // LDA or LNA
};

// The network one listing shows.
struct Listato {
  long long riga = 0;                       // line of the input where it begins, from 1
  int nDichiarati = 0;                      // the count of its "Ci sono" line
  int nHub = 0;                             // its rows
  std::vector<AeroportoListato> aeroporti;  // the hubs in row order, then the local airports
  std::vector<TrattaListata> tratte;        // in the order the rows first show them
};

// What a transcript of a session holds.
struct Trascrizione {
  std::string errore;                 // why it cannot be read, or empty
  Listato ultimo;                     // the last listing
  std::optional<Listato> precedente;  // the listing before it, when there is one
};

// The longest line read, without its line break. The program's lines grow
// with the network (a hub's row, the labels of all hubs), and this one would
// take a hub linked to about a million airports, a network far beyond what
// its route check can keep up with; a longer line is refused, which also
// bounds what an input without line breaks (/dev/zero) costs.
inline constexpr std::size_t kRigaMassima = std::size_t{1} << 24;

// Reads the last two listings of a transcript, whether its screens begin with
// a form feed (a pipe) or with ESC[H ESC[2J (a terminal, lines ending in
// "\r\n" or "\n"). Listings before those two are not kept. The error names
// the line where it can: an empty input, a line longer than kRigaMassima, no
// listing, the last listing cut short by the end of the input, a line of
// either listing that does not have the form the program prints, or rows
// that contradict one another (a label on two rows, a hub link shown from one
// end only, a kind-1 entry whose label has no row, an entry twice in one row,
// a count below what the rows show).
Trascrizione LeggiTrascrizione(std::string_view testo);

// The same reading as the input comes, a piece at a time: it keeps the line
// being read, the listing being read and the one before it, so that memory
// grows with those and not with the input.
class LettoreTrascrizione {
 public:
  LettoreTrascrizione();
  ~LettoreTrascrizione();
  LettoreTrascrizione(const LettoreTrascrizione&) = delete;
  LettoreTrascrizione& operator=(const LettoreTrascrizione&) = delete;

  // Takes the next piece of the input, which may end anywhere, inside a line
  // too. False once the answer is settled whatever follows (a line too
  // long): the rest need not be read.
  bool Aggiungi(std::string_view pezzo);
  // The input is over: what it held, as LeggiTrascrizione answers.
  Trascrizione Concludi();

 private:
  struct Stato;
  std::unique_ptr<Stato> stato_;
};
