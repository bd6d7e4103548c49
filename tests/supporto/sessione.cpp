/*
 * Runs the program on scripted input and gathers its status, output and first network fault.
 */
#include "supporto/sessione.h"

#include "comune/terminale.h"
#include "grafo/iniziale.h"
#include "grafo/invarianti.h"

EsitoSessione EseguiSessione(const std::string& ingresso, unsigned seme,
                             const OsservaRete& osserva) {
  const SemeFisso fisso(seme);
  std::string guasto;
  TerminaleScritto terminale(ingresso);
  const int stato = AvviaCieloviaCon([&](const Grafo* g) {
    // Once a fault is found, later checks are skipped, but osserva is still called.
    if (guasto.empty()) guasto = ControllaInvarianti(g);
    if (osserva) osserva(g);
  });
  return {stato, terminale.Uscita(), guasto};
}
