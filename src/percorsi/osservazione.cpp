#include "percorsi/osservazione.h"

#include <utility>

#include "grafo/grafo.h"

namespace {

OsservaControllo osservatore;

}  // namespace

ControlloOsservato::ControlloOsservato(OsservaControllo osserva)
    : precedente_(std::exchange(osservatore, std::move(osserva))) {}

ControlloOsservato::~ControlloOsservato() { osservatore = std::move(precedente_); }

const OsservaControllo* OsservatoreControllo() { return osservatore ? &osservatore : nullptr; }

Sorte SorteDi(EsitoN_O esito) {
  if (!Collegati(esito)) return Sorte::Rifiutato;
  if (esito.andata == Esito::Presente && esito.ritorno == Esito::Presente) return Sorte::Presente;
  return Sorte::Aggiunto;
}
