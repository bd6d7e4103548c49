#pragma once

#include <string>
#include <vector>

#include "grafo/grafo.h"

// One whole run of the program in-process, on a scripted session over
// `ingresso`, with the draws of the start-up network fixed by `seme`.
struct EsitoSessione {
  int stato;           // the exit status AvviaCielovia answered
  std::string uscita;  // every byte the program wrote
};
// The network is checked after start-up and every menu letter (a broken rule
// fails the test); `osserva`, when given, sees it too.
EsitoSessione EseguiSessione(const std::string& ingresso, unsigned seme = 1,
                             void (*osserva)(const Grafo*) = nullptr);

// The screens of a scripted transcript: the text between form feeds. The
// first element is what came before the first clear (usually nothing).
std::vector<std::string> Schermate(const std::string& uscita);
// The text after the last form feed.
std::string UltimaSchermata(const std::string& uscita);
