#include "rete/uso.h"

const std::string_view kUso =
    "Uso: cielovia-rete [FILE]\n"
    "Legge la trascrizione di una sessione di cielovia (da FILE, o dallo standard\n"
    "input senza FILE o con -), prende l'ultimo listato del comando s e scrive la\n"
    "rete in formato DOT di Graphviz sullo standard output; una riga di riepilogo\n"
    "va sullo standard error.\n"
    "\n"
    "  -h, --help   mostra questo aiuto ed esce\n"
    "\n"
    "Esempio: printf 's\\nq\\n' | cielovia | cielovia-rete | dot -Tsvg > rete.svg\n";

// "/?" is a file name here, as any other.
bool ChiedeAiuto(std::string_view argomento) { return argomento == "-h" || argomento == "--help"; }
