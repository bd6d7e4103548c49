// cielovia_trascrizione: one scripted session in-process, as the tests run
// them, on the start-up network drawn from the seed given as the argument;
// the script comes from standard input and the transcript goes to standard
// output. Built for Linux and for Windows, so that a test can set the two
// transcripts side by side.

#include <cstdlib>
#include <string>
#include <utility>

#include "comune/descrittori.h"
#include "comune/terminale.h"
#include "console/menu.h"
#include "grafo/iniziale.h"

int main(int argc, char** argv) {
  FlussiStandardBinari();
  if (argc != 2) return 2;
  std::string ingresso;
  char blocco[1 << 12];
  for (long letti = 0; (letti = LeggiDescrittore(0, blocco, sizeof blocco)) != 0;) {
    if (letti < 0) return 3;
    ingresso.append(blocco, static_cast<std::size_t>(letti));
  }
  const SemeFisso seme(static_cast<unsigned>(std::strtoul(argv[1], nullptr, 10)));
  TerminaleScritto terminale(std::move(ingresso));
  const int stato = AvviaCielovia();
  const std::string& uscita = terminale.Uscita();
  if (!ScriviDescrittore(1, uscita.data(), uscita.size())) return 3;
  return stato;
}
