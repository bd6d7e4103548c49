/*
 * Answers, for POSIX systems, what the help says and whether input is interactive.
 */
#include "rete/uso.h"

#include <unistd.h>

const std::string_view kUsoPiattaforma =
    "  -h, --help   mostra questo aiuto ed esce\n"
    "\n"
    "Esempio: printf 's\\nq\\n' | cielovia | cielovia-rete | dot -Tsvg > rete.svg\n";

// "/?" is a file name here, as any other.
bool ChiedeAiuto(std::string_view argomento) { return argomento == "-h" || argomento == "--help"; }

// A closed standard input also gives false, since isatty returns 0 on error.
bool IngressoDaTerminale() { return ::isatty(STDIN_FILENO) == 1; }

void AttendiPrimaDiChiudere() {}
