#pragma once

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
  int riga = 0;                             // line of the input where it begins, from 1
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

// Reads the last two listings of a transcript, whether its screens begin with
// a form feed (a pipe) or with ESC[H ESC[2J (a terminal, lines ending in
// "\r\n" or "\n"). Listings before those two are not read. The error names
// the line where it can: an empty input, no listing, the last listing cut
// short by the end of the input, a line of either listing that does not have
// the form the program prints, or rows that contradict one another (a label
// on two rows, a hub link shown from one end only, a kind-1 entry whose label
// has no row, an entry twice in one row, a count below what the rows show).
Trascrizione LeggiTrascrizione(std::string_view testo);
