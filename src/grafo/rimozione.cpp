#include "grafo/rimozione.h"

#include <utility>

#include "comune/terminale.h"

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

}  // namespace

void EliminaArco(Grafo* g, int from, int to) {
  if (GrafoVuoto(g)) {
    Rifiuta("\nERRORE: impossibile eliminare un arco in un grafo vuoto\n");
    return;
  }
  if (!VerticeValido(g, from) || !VerticeValido(g, to)) {
    Rifiuta("\nERRORE: impossibile eliminare un arco se uno dei 2 vertici non esiste\n");
    return;
  }
  if (!StaccaNodo(In(g, from).adiacenti, to)) {
    Rifiuta("\nERRORE: impossibile eliminare un arco se non esiste\n");
  }
}

void EliminaArcoN_O(Grafo* g, int i, int j) {
  EliminaArco(g, i, j);
  EliminaArco(g, j, i);
}

void EliminaVertice(Grafo* g, int i) {
  if (GrafoVuoto(g)) {
    Rifiuta("\nERRORE: impossibile eliminare un vertice in un grafo vuoto\n");
    return;
  }
  if (!VerticeValido(g, i)) {
    Rifiuta("\nERRORE: impossibile eliminare un vertice se non esiste\n");
    return;
  }
  Vertice& v = In(g, i);
  if (v.tipo == LOCALE) {
    EliminaArcoN_O(g, i, TrovaHUB(g, i));
  } else {
    // Each pass takes the head away: a removed local airport takes every node
    // that leads to it, wherever it hung, so the loop ends on any shape.
    while (v.adiacenti) {
      const int dest = v.adiacenti->dest;
      if (v.adiacenti->tipo == LDA) {
        EliminaArcoN_O(g, i, dest);
      } else {
        EliminaVertice(g, dest);
      }
    }
  }
  RimuoviVertice(g, i);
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
