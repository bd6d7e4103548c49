#pragma once

#include <string_view>

// What cielovia-rete says of its own use, which is the platform's: the
// example is written for its shell, and Windows also asks for help as its
// own programs do, with /?. One file per platform (posix/, windows/).

// The usage, from "Uso:" to its last line break.
extern const std::string_view kUso;

// Whether an argument, before "--", asks for the usage.
bool ChiedeAiuto(std::string_view argomento);
