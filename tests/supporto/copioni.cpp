/*
 * Writes a session as one string from a single mt19937, reduced by modulo rather than by a
 * distribution, so that a seed gives the same text with every standard library.
 */
#include "supporto/copioni.h"

#include <cctype>
#include <random>

namespace {

std::string RispostaCasuale(std::mt19937& caso) {
  switch (caso() % 10) {
    case 0:
      return "999";
    case 1:
      return "foo";
    case 2:
      return std::to_string(200 + caso() % 20);
    case 3:
      return caso() % 2 == 0 ? "-1" : "99999999999";
    default:
      return std::to_string(100 + caso() % 60);
  }
}

}  // namespace

std::string SessioneCasuale(unsigned seme, int comandi, bool ritorni) {
  std::mt19937 caso(seme);
  // 18 of the 20 letters are a to f in either case; q is left out, so it comes only at the end.
  const std::string lettere = "abcdefABCDEFabcdefsx";
  std::string ingresso;
  for (int k = 0; k < comandi; ++k) {
    char lettera = lettere[caso() % lettere.size()];
    ingresso += lettera;
    int risposte = 0;
    switch (std::tolower(lettera)) {
      case 'a':
      case 'c':
      case 'd':
        risposte = 1;
        break;
      case 'b':
      case 'e':
      case 'f':
        risposte = 2;
        break;
      default:
        break;
    }
    const char* separa = caso() % 3 == 0 ? " " : "\n";
    for (int r = 0; r < risposte; ++r) ingresso += separa + RispostaCasuale(caso);
    // Without `ritorni` the && skips the draw, so one seed's two modes part ways after the first
    // command.
    ingresso += ritorni && caso() % 5 == 0 ? "\r\n" : "\n";
  }
  return ingresso + "q\n";
}
