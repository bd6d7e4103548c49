/*
 * Prints the network as text: the full listing of hubs with their links, and the one-line label
 * lists shown before a label is asked for. The graph is only read, by walking its slots or one
 * slot's chain of links in order. The full listing clears the screen and pauses by itself, while
 * the short lists leave both to their caller.
 */
#include "console/listati.h"

#include "comune/terminale.h"

namespace {

void StampaDiTipo(const Grafo* g, int tipo) {
  if (GrafoVuoto(g)) {
    Scrivi("Grafo Vuoto\n");
    return;
  }
  for (int i = 0; i < g->dimensione; ++i) {
    const Vertice* v = In(g, i);
    // A slot may hold no airport, so null is ruled out before the kind is read.
    if (v == nullptr || v->tipo != tipo) continue;
    ScriviNumero(v->label, 5);
    Scrivi("\t");
  }
  Scrivi("\n");
}

}  // namespace

void StampaGrafo(const Grafo* g) {
  PulisciSchermo();
  if (GrafoVuoto(g)) {
    Scrivi("Grafo Vuoto");
  } else {
    Scrivi(kTestataListato);
    Scrivi("\n");
    Scrivi(kLegendaListato);
    Scrivi("\n\n");
    Scrivi(kContoPrima);
    ScriviNumero(g->nVertici);
    Scrivi(kContoDopo);
    Scrivi("\n\n");
    for (int i = 0; i < g->dimensione; ++i) {
      const Vertice* v = In(g, i);
      if (v == nullptr || v->tipo != HUB) continue;
      ScriviNumero(v->label, 5);
      Scrivi(" ->");
      for (const Arco* a = v->adiacenti.get(); a != nullptr; a = a->next.get()) {
        Scrivi(" ");
        // The label is read without a null check: a link must end in an occupied slot.
        ScriviNumero(In(g, a->dest)->label, 5);
        Scrivi("-[");
        ScriviNumero(a->tipo);
        Scrivi("]");
      }
      Scrivi("\n");
    }
  }
  Scrivi("\n");
  Pausa();
}

void StampaHUB(const Grafo* g) { StampaDiTipo(g, HUB); }

void StampaLocali(const Grafo* g) { StampaDiTipo(g, LOCALE); }

void StampaHUBAdiacenti(const Grafo* g, int i) {
  // A slot that is not valid gets the same text as an empty graph.
  if (GrafoVuoto(g) || !VerticeValido(g, i)) {
    Scrivi("Grafo Vuoto\n");
    return;
  }
  for (const Arco* a = In(g, i)->adiacenti.get(); a != nullptr; a = a->next.get()) {
    if (a->tipo != LDA) continue;
    Scrivi("  ");
    ScriviNumero(In(g, a->dest)->label, 5);
  }
  Scrivi("\n");
}
