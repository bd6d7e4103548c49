/*
 * Spells out the expected listing as literals and appends a line break to each row, so callers
 * pass rows without one.
 */
#include "supporto/listato.h"

std::string ListatoScritto(int n, const std::vector<std::string>& righe) {
  std::string testo = "\fSono stampati solo gli Aereoporti HUB.\n";
  testo += "Tra parentesi quadre si indica il tipo di tratta: 1 se LDA, 2 se LNA.\n";
  testo += "\nCi sono " + std::to_string(n) + " Aereoporti ( HUB e Locali )\n\n";
  for (const std::string& riga : righe) testo += riga + "\n";
  return testo + "\nPremere un tasto per continuare . . . \n";
}
