#pragma once

#include "grafo/grafo.h"

// The program: builds and repairs the start-up network, then runs the menu
// loop on the current session until the user quits or the input ends.
// Answers the exit status: 0, or 1 when the graph cannot be created (a read
// or write that fails ends the process from the terminal, with status 1).
int AvviaCielovia();
// The same, for tests and fuzzing: `osserva` (when not null) sees the network
// once the start-up network is repaired and again after every menu letter but
// the one that quits. It never changes what the program does.
int AvviaCieloviaCon(void (*osserva)(const Grafo*));

// The three author lines of the banner; each is padded to 44 characters
// inside its frame.
inline constexpr const char* kRigheAutori[3] = {
    "CIELOVIA: rete mondiale di rotte aeree",
    "Ogni aeroporto entro quattro tratte",
    "Simulazione didattica, tutto in memoria",
};
