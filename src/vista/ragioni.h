#pragma once

#include <memory>
#include <string>
#include <vector>

#include "percorsi/osservazione.h"
#include "vista/istantanea.h"

struct Grafo;

// The Italian wording of what the page says of a route check: each far
// airport's reason, the line that points at its path, the note above them.

// Why the check met a far airport, and what it did, by the identities of the
// airports (vista/istantanea.h) and in words.
struct Ragione {
  int sorgente;
  int lontano;
  int tratte;  // legs, -1 when no path reached it
  int hub;     // -1 when there is none
  int ancora;  // -1 when there is none
  Sorte sorte;
  std::vector<int> percorso;  // a shortest path as the source's scan began, source first;
                              // empty when none was there
  std::string testo;          // the reason, as the list of reasons shows it
  std::string didascalia;     // what the picture's caption says while it is pointed at
  int giaPer = -1;  // a link there already made for this far airport earlier in the same scan;
                    // -1 when it was there as the scan began, or for any other fate
};

// The reason of `l` in words, with the airports' labels in `g`. For a link
// there already, `primaPer` is the slot of the far airport it was made for
// earlier in the same scan (after the scan's distances were taken), or -1
// when it was there as the scan began.
std::string TestoDellaRagione(const Grafo* g, const Lontano& l, int primaPer = -1);

// The caption of a reason whose far airport's path, by labels from the
// source, is `percorso` (empty: none was there).
std::string DidascaliaDellaRagione(int sorgente, int lontano, int tratte,
                                   const std::vector<int>& percorso);

// What a network shown is of its step, for the words above its reasons.
enum class Momento {
  Casuale,            // the start-up's random network, before its first check
  PrimaDelControllo,  // a command's step, before its check
  Dopo,               // a step as it ended, its check (if any) done
};

// What a step's check did, in a line: the network before its check, no
// check, or how many links the check added out of how many far airports it
// met. The picture's summary, where nothing can be pointed at.
std::string SommarioDelleRagioni(Momento momento, bool controllo, int aggiunte, int lontani);

// The note above the list of a step's reasons: the summary, and where the
// check added links, how to see one.
std::string NotaDelleRagioni(Momento momento, bool controllo, int aggiunte, int lontani);
