#pragma once

#include <string_view>

// What cielovia-rete says of its own use. What it does is the same
// everywhere (uso.cpp); its options and its example are the platform's: the
// example is written for its shell, and Windows also asks for help as its
// own programs do, with /?. One file per platform (posix/, windows/).

// The usage, from "Uso:" to its last line break, is these two in turn.
extern const std::string_view kUsoDescrizione;  // from "Uso:" to the blank line before the options
extern const std::string_view kUsoPiattaforma;  // the options and the example

// Whether an argument, before "--", asks for the usage.
bool ChiedeAiuto(std::string_view argomento);

// Whether standard input is the user's terminal or console, from which no
// transcript comes unless asked for with "-".
bool IngressoDaTerminale();
// Before the program ends having said how to use it: on Windows, where a
// double-click gives it a console of its own that closes with it, waits for
// a key there so that the words can be read; elsewhere nothing.
void AttendiPrimaDiChiudere();
