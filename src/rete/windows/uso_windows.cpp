#include "rete/uso.h"

// The example is for the Command Prompt, which has no printf: the answers
// are in a file.
const std::string_view kUsoPiattaforma =
    "  -h, --help, /?   mostra questo aiuto ed esce\n"
    "\n"
    "Esempio, con le risposte in risposte.txt (una per riga, per esempio s e q):\n"
    "  cielovia.exe < risposte.txt > sessione.txt\n"
    "  cielovia-rete.exe sessione.txt > rete.dot\n"
    "  dot -Tsvg rete.dot > rete.svg\n";

bool ChiedeAiuto(std::string_view argomento) {
  return argomento == "-h" || argomento == "--help" || argomento == "/?";
}
