#include "percorsi/osservazione.h"

#include <utility>

#include "grafo/grafo.h"

namespace {

OsservaControllo osservatore;
ConcludiControllo osservatoreFine;

}  // namespace

ControlloOsservato::ControlloOsservato(OsservaControllo osserva, ConcludiControllo concludi)
    : precedente_(std::exchange(osservatore, std::move(osserva))),
      precedenteFine_(std::exchange(osservatoreFine, std::move(concludi))) {}

ControlloOsservato::~ControlloOsservato() {
  osservatore = std::move(precedente_);
  osservatoreFine = std::move(precedenteFine_);
}

const OsservaControllo* OsservatoreControllo() { return osservatore ? &osservatore : nullptr; }

const ConcludiControllo* OsservatoreFine() { return osservatoreFine ? &osservatoreFine : nullptr; }

Sorte SorteDi(EsitoN_O esito) {
  if (!Collegati(esito)) return Sorte::Rifiutato;
  if (esito.andata == Esito::Presente && esito.ritorno == Esito::Presente) return Sorte::Presente;
  return Sorte::Aggiunto;
}
