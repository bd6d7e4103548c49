#pragma once

#include <string>

#include "console/menu.h"

// One whole run of the program in-process, on a scripted session over
// `ingresso`, with the draws of the start-up network fixed by `seme`.
struct EsitoSessione {
  int stato;           // the exit status AvviaCielovia answered
  std::string uscita;  // every byte the program wrote
  std::string guasto;  // the first broken rule of the network, or "" when it stayed sound
};
// The network is checked after start-up and every menu letter; `osserva`,
// when given, sees it too. The run asserts nothing: each test looks at
// `guasto` itself.
EsitoSessione EseguiSessione(const std::string& ingresso, unsigned seme = 1,
                             const OsservaRete& osserva = nullptr);
