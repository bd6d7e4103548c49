#pragma once

#include "grafo/grafo.h"

// The program: builds and repairs the start-up network, then runs the menu
// loop on the current session until the user quits or the input ends.
// Answers the exit status: 0, or 1 when the graph cannot be created.
int AvviaCielovia();
// The same, calling `dopoComando` (when not null) with the network after
// every menu letter but the one that quits, so that tests and fuzzers can
// check the network between commands.
int AvviaCieloviaCon(void (*dopoComando)(const Grafo*));

// The three author lines of the banner; each is padded to 44 characters
// inside its frame.
inline constexpr const char* kRigheAutori[3] = {
    "CIELOVIA: rete mondiale di rotte aeree",
    "Ogni aeroporto entro quattro tratte",
    "Simulazione didattica, tutto in memoria",
};
