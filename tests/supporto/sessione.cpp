#include "supporto/sessione.h"

#include <gtest/gtest.h>

#include "comune/terminale.h"
#include "console/menu.h"
#include "grafo/iniziale.h"
#include "grafo/invarianti.h"

namespace {

// Every session checks the network after start-up and after every command,
// and hands it on to the test's own observer.
std::string primoGuasto;
void (*osservaDelTest)(const Grafo*) = nullptr;

void Controlla(const Grafo* g) {
  if (primoGuasto.empty()) primoGuasto = ControllaInvarianti(g);
  if (osservaDelTest != nullptr) osservaDelTest(g);
}

}  // namespace

EsitoSessione EseguiSessione(const std::string& ingresso, unsigned seme,
                             void (*osserva)(const Grafo*)) {
  FissaSeme(seme);
  primoGuasto.clear();
  osservaDelTest = osserva;
  TerminaleScritto terminale(ingresso);
  int stato = AvviaCieloviaCon(Controlla);
  EsitoSessione esito{stato, terminale.Uscita()};
  osservaDelTest = nullptr;
  SemeDalOrologio();
  EXPECT_EQ(primoGuasto, "") << "the network broke during the session";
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
