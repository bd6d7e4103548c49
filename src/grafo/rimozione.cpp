#include "grafo/rimozione.h"

#include <utility>

namespace {

Vertice& In(Grafo* g, int i) { return *g->vertici[static_cast<std::size_t>(i)]; }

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

// Records each refused direction of a link removal, in order.
void Annota(std::vector<Esito>& rifiuti, EsitoN_O e) {
  if (e.andata != Esito::Fatto) rifiuti.push_back(e.andata);
  if (e.ritorno != Esito::Fatto) rifiuti.push_back(e.ritorno);
}

// Removes the live airport in slot i, its local airports with a hub, and
// records each link removal refused on the way. The far end of a node is
// always live (no node leads to a free slot), so a local airport reached from
// its hub needs no check of its own.
void TogliDa(Grafo* g, int i, std::vector<Esito>& rifiuti) {
  Vertice& v = In(g, i);
  if (v.tipo == LOCALE) {
    Annota(rifiuti, TogliArcoN_O(g, i, TrovaHUB(g, i)));
  } else {
    // Each pass takes the head away: a removed local airport takes every node
    // that leads to it, wherever it hung, so the loop ends on any shape.
    while (v.adiacenti) {
      const int dest = v.adiacenti->dest;
      if (v.adiacenti->tipo == LDA) {
        Annota(rifiuti, TogliArcoN_O(g, i, dest));
      } else {
        TogliDa(g, dest, rifiuti);
      }
    }
  }
  RimuoviVertice(g, i);
}

}  // namespace

Esito TogliArco(Grafo* g, int from, int to) {
  if (GrafoVuoto(g)) return Esito::GrafoVuoto;
  if (!VerticeValido(g, from) || !VerticeValido(g, to)) return Esito::VerticeAssente;
  return StaccaNodo(In(g, from).adiacenti, to) ? Esito::Fatto : Esito::ArcoAssente;
}

EsitoN_O TogliArcoN_O(Grafo* g, int i, int j) {
  const Esito andata = TogliArco(g, i, j);
  return {andata, TogliArco(g, j, i)};
}

EsitoRimozione TogliVertice(Grafo* g, int i) {
  EsitoRimozione e{Esito::Fatto, {}};
  if (GrafoVuoto(g)) {
    e.esito = Esito::GrafoVuoto;
  } else if (!VerticeValido(g, i)) {
    e.esito = Esito::VerticeAssente;
  } else {
    TogliDa(g, i, e.rifiuti);
  }
  return e;
}

void EliminaArco(Grafo* g, int from, int to) {
  Riferisci(Richiesta::TogliArco, TogliArco(g, from, to));
}

void EliminaArcoN_O(Grafo* g, int i, int j) {
  Riferisci(Richiesta::TogliArco, TogliArcoN_O(g, i, j));
}

void EliminaVertice(Grafo* g, int i) {
  const EsitoRimozione e = TogliVertice(g, i);
  Riferisci(Richiesta::TogliVertice, e.esito);
  for (Esito r : e.rifiuti) Riferisci(Richiesta::TogliArco, r);
}

void RimuoviVertice(Grafo* g, int i) {
  for (int j = 0; j < g->dimensione; ++j) {
    if (j == i || !VerticeValido(g, j)) continue;
    auto& lista = In(g, j).adiacenti;
    while (StaccaNodo(lista, i)) {
    }
  }
  g->vertici[static_cast<std::size_t>(i)].reset();
  --g->nVertici;
}
