/*
 * Builds the expected listings from the texts of testi.h; the piped form reuses the screen form,
 * so the two differ only by the form feed.
 */
#include "supporto/schermate_attese.h"

#include "supporto/testi.h"

std::string SchermataListato(int n, const std::vector<std::string>& righe) {
  std::string testo = kIntestazioneListato;
  testo += "\nCi sono " + std::to_string(n) + " Aereoporti ( HUB e Locali )\n\n";
  for (const std::string& riga : righe) testo += riga + "\n";
  return testo + "\n" + kPausa;
}

std::string ListatoScritto(int n, const std::vector<std::string>& righe) {
  std::string testo = "\f";
  return testo += SchermataListato(n, righe);
}
