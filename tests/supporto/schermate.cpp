/*
 * Cuts a transcript at its form feeds: "\fA\fB" gives "", "A" and "B".
 */
#include "supporto/schermate.h"

std::string UltimaSchermata(const std::string& uscita) {
  auto inizio = uscita.rfind('\f');
  return inizio == std::string::npos ? uscita : uscita.substr(inizio + 1);
}

std::vector<std::string> Schermate(const std::string& uscita) {
  std::vector<std::string> schermate;
  std::size_t inizio = 0;
  for (;;) {
    auto fine = uscita.find('\f', inizio);
    // With no form feed left, the oversized count is clamped to the text's end.
    schermate.push_back(uscita.substr(inizio, fine - inizio));
    if (fine == std::string::npos) return schermate;
    inizio = fine + 1;
  }
}
