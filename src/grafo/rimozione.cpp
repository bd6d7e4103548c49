#include "grafo/rimozione.h"

#include <utility>

namespace {

// Unlinks and releases the first node of `lista` that leads to `dest`.
bool StaccaNodo(std::unique_ptr<Arco>& lista, int dest) {
  for (std::unique_ptr<Arco>* a = &lista; *a; a = &(*a)->next) {
    if ((*a)->dest == dest) {
      *a = std::move((*a)->next);
      return true;
    }
  }
  return false;
}

using Rifiutato = std::function<void(Esito)>;

// Tells of each refused direction of a link removal, in order.
void Annota(const Rifiutato& rifiutato, EsitoN_O e) {
  if (!rifiutato) return;
  if (e.andata != Esito::Fatto) rifiutato(e.andata);
  if (e.ritorno != Esito::Fatto) rifiutato(e.ritorno);
}

// Removes the live airport in slot i, its local airports with a hub, and
// tells of each link removal refused on the way. The far end of a node is
// always live (no node leads to a free slot), so a local airport reached from
// its hub needs no check of its own.
void TogliDa(Grafo* g, int i, const Rifiutato& rifiutato) {
  Vertice& v = *In(g, i);
  if (v.tipo == LOCALE) {
    Annota(rifiutato, TogliArcoN_O(g, i, TrovaHUB(g, i)));
  } else {
    // Each pass takes the head away: a removed local airport takes every node
    // that leads to it, wherever it hung, so the loop ends on any shape.
    while (v.adiacenti) {
      const int dest = v.adiacenti->dest;
      if (v.adiacenti->tipo == LDA) {
        Annota(rifiutato, TogliArcoN_O(g, i, dest));
      } else {
        TogliDa(g, dest, rifiutato);
      }
    }
  }
  RimuoviVertice(g, i);
}

}  // namespace

Esito TogliArco(Grafo* g, int from, int to) {
  if (GrafoVuoto(g)) return Esito::GrafoVuoto;
  if (!VerticeValido(g, from) || !VerticeValido(g, to)) return Esito::VerticeAssente;
  return StaccaNodo(In(g, from)->adiacenti, to) ? Esito::Fatto : Esito::ArcoAssente;
}

EsitoN_O TogliArcoN_O(Grafo* g, int i, int j) {
  // A braced list runs in order: i->j first.
  return {TogliArco(g, i, j), TogliArco(g, j, i)};
}

Esito TogliVertice(Grafo* g, int i, const Rifiutato& rifiutato) {
  if (GrafoVuoto(g)) return Esito::GrafoVuoto;
  if (!VerticeValido(g, i)) return Esito::VerticeAssente;
  TogliDa(g, i, rifiutato);
  return Esito::Fatto;
}

void EliminaArco(Grafo* g, int from, int to) {
  Riferisci(Richiesta::TogliArco, TogliArco(g, from, to));
}

void EliminaArcoN_O(Grafo* g, int i, int j) {
  Riferisci(Richiesta::TogliArco, TogliArcoN_O(g, i, j));
}

void EliminaVertice(Grafo* g, int i) {
  // Each refusal is reported, and paused at, as it comes.
  Riferisci(Richiesta::TogliVertice,
            TogliVertice(g, i, [](Esito r) { Riferisci(Richiesta::TogliArco, r); }));
}

void RimuoviVertice(Grafo* g, int i) {
  for (int j = 0; j < g->dimensione; ++j) {
    if (j == i || !VerticeValido(g, j)) continue;
    auto& lista = In(g, j)->adiacenti;
    while (StaccaNodo(lista, i)) {
    }
  }
  g->vertici[static_cast<std::size_t>(i)].reset();
  --g->nVertici;
}
