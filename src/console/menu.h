#pragma once

#include <functional>

#include "grafo/grafo.h"

// The program: builds and repairs the start-up network, then runs the menu
// loop on the current session until the user quits or the input ends.
// Answers the exit status: 0, or 1 when the graph cannot be created (a read
// or write that fails ends the process from the terminal, with status 1).
int AvviaCielovia();
// What a test or the fuzzer is shown of a run: the network, once the start-up
// network is repaired and again after every menu letter but the one that quits.
using OsservaRete = std::function<void(const Grafo*)>;
// The same run, shown to `osserva` (when set). It never changes what the
// program does.
int AvviaCieloviaCon(const OsservaRete& osserva);

// The three author lines of the banner; each is padded to 44 characters
// inside its frame.
inline constexpr const char* kRigheAutori[3] = {
    "CIELOVIA: rete mondiale di rotte aeree",
    "Ogni aeroporto entro quattro tratte",
    "Simulazione didattica, tutto in memoria",
};
