/*
 * Holds the route check's current observers in globals shared by all threads. A guard swaps its
 * own in and restores the previous ones when destroyed, so guards must end in reverse order of
 * creation.
 */
#include "percorsi/osservazione.h"

#include <utility>

#include "grafo/grafo.h"

namespace {

OsservaControllo osservatore;
ConcludiControllo osservatoreFine;
IniziaSorgente osservatoreInizio;

}  // namespace

// All three are replaced, even by empty ones: an inner guard without `concludi` silences the outer
// guard's.
ControlloOsservato::ControlloOsservato(OsservaControllo osserva, ConcludiControllo concludi,
                                       IniziaSorgente inizia)
    : precedente_(std::exchange(osservatore, std::move(osserva))),
      precedenteFine_(std::exchange(osservatoreFine, std::move(concludi))),
      precedenteInizio_(std::exchange(osservatoreInizio, std::move(inizia))) {}

ControlloOsservato::~ControlloOsservato() {
  osservatore = std::move(precedente_);
  osservatoreFine = std::move(precedenteFine_);
  osservatoreInizio = std::move(precedenteInizio_);
}

const OsservaControllo* OsservatoreControllo() { return osservatore ? &osservatore : nullptr; }

const ConcludiControllo* OsservatoreFine() { return osservatoreFine ? &osservatoreFine : nullptr; }

const IniziaSorgente* OsservatoreInizio() {
  return osservatoreInizio ? &osservatoreInizio : nullptr;
}

Sorte SorteDi(EsitoN_O esito) {
  if (!Collegati(esito)) return Sorte::Rifiutato;
  // Both directions must have existed; Presente with Fatto counts as Aggiunto.
  if (esito.andata == Esito::Presente && esito.ritorno == Esito::Presente) return Sorte::Presente;
  return Sorte::Aggiunto;
}
