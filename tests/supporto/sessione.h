#pragma once

#include <string>

// One whole run of the program in-process, on a scripted session over
// `ingresso`, with the draws of the start-up network fixed by `seme`.
struct EsitoSessione {
  int stato;           // the exit status AvviaCielovia answered
  std::string uscita;  // every byte the program wrote
};
EsitoSessione EseguiSessione(const std::string& ingresso, unsigned seme = 1);

// The screens of a scripted transcript: the text between form feeds.
std::string UltimaSchermata(const std::string& uscita);
