#include "supporto/sessione.h"

#include "comune/terminale.h"
#include "console/menu.h"
#include "grafo/iniziale.h"

EsitoSessione EseguiSessione(const std::string& ingresso, unsigned seme) {
  FissaSeme(seme);
  TerminaleScritto terminale(ingresso);
  int stato = AvviaCielovia();
  EsitoSessione esito{stato, terminale.Uscita()};
  SemeDalOrologio();
  return esito;
}

std::string UltimaSchermata(const std::string& uscita) {
  auto inizio = uscita.rfind('\f');
  return inizio == std::string::npos ? uscita : uscita.substr(inizio + 1);
}
