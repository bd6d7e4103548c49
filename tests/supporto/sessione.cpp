#include "supporto/sessione.h"

#include "comune/terminale.h"
#include "console/menu.h"
#include "grafo/iniziale.h"

EsitoSessione EseguiSessione(const std::string& ingresso, unsigned seme,
                             void (*osserva)(const Grafo*)) {
  FissaSeme(seme);
  TerminaleScritto terminale(ingresso);
  int stato = AvviaCieloviaCon(osserva);
  EsitoSessione esito{stato, terminale.Uscita()};
  SemeDalOrologio();
  return esito;
}

std::string UltimaSchermata(const std::string& uscita) {
  auto inizio = uscita.rfind('\f');
  return inizio == std::string::npos ? uscita : uscita.substr(inizio + 1);
}

std::vector<std::string> Schermate(const std::string& uscita) {
  std::vector<std::string> schermate;
  std::size_t inizio = 0;
  for (;;) {
    auto fine = uscita.find('\f', inizio);
    schermate.push_back(uscita.substr(inizio, fine - inizio));
    if (fine == std::string::npos) return schermate;
    inizio = fine + 1;
  }
}
