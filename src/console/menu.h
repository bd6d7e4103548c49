#pragma once

// The program: builds and repairs the start-up network, then runs the menu
// loop on the current session until the user quits or the input ends.
// Answers the exit status: 0, or 1 when the graph cannot be created.
int AvviaCielovia();

struct Grafo;
// For tests and fuzzing: when set, `osserva` sees the network once the
// start-up network is repaired and again after every menu choice. Null (the
// default) turns it off; it never changes what the program does.
void ImpostaOsservatore(void (*osserva)(const Grafo*));

// The three author lines of the banner; each is padded to 44 characters
// inside its frame.
inline constexpr const char* kRigheAutori[3] = {
    "CIELOVIA: rete mondiale di rotte aeree",
    "Ogni aeroporto entro quattro tratte",
    "Simulazione didattica, tutto in memoria",
};
