/*
 * Defines the usage text shared by the platforms; its last line is blank, so that the options can
 * follow.
 */
#include "rete/uso.h"

const std::string_view kUsoDescrizione =
    "Uso: cielovia-rete [FILE]\n"
    "Legge la trascrizione di una sessione di cielovia (da FILE, o dallo standard\n"
    "input senza FILE o con -), prende l'ultimo listato del comando s e scrive la\n"
    "rete in formato DOT di Graphviz sullo standard output; una riga di riepilogo\n"
    "va sullo standard error.\n"
    "\n";
