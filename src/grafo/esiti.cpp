/*
 * Turns the outcome of a graph operation into the message the user sees. The request and the
 * outcome together select a row of a constant table, and the row's text goes to the terminal as a
 * refusal. A pair without a row gives a null text, which the reporting functions take as nothing
 * to say.
 */
#include "grafo/esiti.h"

#include "comune/terminale.h"

namespace {

// The same outcome reads differently for each request, so both fields form the key, and a pair
// should appear only once because the search stops at the first match.
struct Riga {
  Richiesta richiesta;
  Esito esito;
  const char* testo;
};

// Every refusal the graph store reports. An outcome without a row is said in
// silence.
constexpr Riga kRifiuti[] = {
    {Richiesta::NuovoGrafo, Esito::SenzaMemoria,
     "\nERRORE: impossibile allocare memoria per il grafo\n"},
    {Richiesta::NuovoVertice, Esito::GrafoVuoto,
     "\nERRORE: impossibile inserire un vertice in un grafo vuoto\n"},
    {Richiesta::NuovoVertice, Esito::SenzaMemoria, "\nERRORE: impossibile allocare memoria\n"},
    {Richiesta::NuovoArco, Esito::SenzaMemoria, "\nERRORE: impossibile allocare memoria\n"},
    {Richiesta::NuovoArco, Esito::GrafoVuoto,
     "\nERRORE: impossibile creare un arco in un grafo vuoto\n"},
    {Richiesta::NuovoArco, Esito::VerticeAssente,
     "\nERRORE: impossibile creare un arco se uno dei 2 vertici non esiste\n"},
    {Richiesta::TogliArco, Esito::GrafoVuoto,
     "\nERRORE: impossibile eliminare un arco in un grafo vuoto\n"},
    {Richiesta::TogliArco, Esito::VerticeAssente,
     "\nERRORE: impossibile eliminare un arco se uno dei 2 vertici non esiste\n"},
    {Richiesta::TogliArco, Esito::ArcoAssente,
     "\nERRORE: impossibile eliminare un arco se non esiste\n"},
    {Richiesta::TogliVertice, Esito::GrafoVuoto,
     "\nERRORE: impossibile eliminare un vertice in un grafo vuoto\n"},
    {Richiesta::TogliVertice, Esito::VerticeAssente,
     "\nERRORE: impossibile eliminare un vertice se non esiste\n"},
};

}  // namespace

// The text is a string literal from the table, so the caller never frees it. Null means either
// success or a pair without a row, such as NuovoGrafo with GrafoVuoto.
const char* TestoRifiuto(Richiesta richiesta, Esito esito) {
  // What went well is the common case, and it never has a text.
  if (esito == Esito::Fatto || esito == Esito::Presente) return nullptr;
  for (const Riga& r : kRifiuti) {
    if (r.richiesta == richiesta && r.esito == esito) return r.testo;
  }
  return nullptr;
}

void Riferisci(Richiesta richiesta, Esito esito) {
  if (const char* testo = TestoRifiuto(richiesta, esito)) Rifiuta(testo);
}

// Reports the two directions of a double link separately, outward first. If only the return fails,
// one message appears; if both carry the same refusal, it is reported twice.
void Riferisci(Richiesta richiesta, EsitoN_O esito) {
  Riferisci(richiesta, esito.andata);
  Riferisci(richiesta, esito.ritorno);
}
