/*
 * Checks a graph slot by slot and turns the first broken rule into text. Controlla compares the
 * table's size and counts first, because the walk that follows indexes by dimensione, then tests
 * each node against the airport at its far end. Both public functions are that one walk, with the
 * rule on local airports switched on or off.
 */
#include "grafo/invarianti.h"

#include <vector>

namespace {

const Arco* NodoVerso(const Vertice& v, int dest) {
  for (const Arco* a = v.adiacenti.get(); a != nullptr; a = a->next.get()) {
    if (a->dest == dest) return a;
  }
  return nullptr;
}

std::string Slot(int i) { return "slot " + std::to_string(i); }

std::string Controlla(const Grafo* g, bool forma) {
  if (g == nullptr) return {};
  if (g->dimensione < 0 || static_cast<std::size_t>(g->dimensione) != g->vertici.size()) {
    return "dimensione " + std::to_string(g->dimensione) + " but the table has " +
           std::to_string(g->vertici.size()) + " slots";
  }
  int vivi = 0;
  for (const auto& v : g->vertici) vivi += v != nullptr ? 1 : 0;
  if (vivi != g->nVertici) {
    return "nVertici " + std::to_string(g->nVertici) + " but " + std::to_string(vivi) +
           " slots are occupied";
  }
  // visto[d] holds the last slot whose list led to d, so it needs no clearing between slots: with
  // i = 1, a second node to 0 finds visto[0] already at 1.
  std::vector<int> visto(static_cast<std::size_t>(g->dimensione), -1);
  for (int i = 0; i < g->dimensione; ++i) {
    const Vertice* v = In(g, i);
    if (v == nullptr) continue;
    if (v->tipo != HUB && v->tipo != LOCALE)
      return Slot(i) + " has kind " + std::to_string(v->tipo);
    bool versoHUB = false;
    for (const Arco* a = v->adiacenti.get(); a != nullptr; a = a->next.get()) {
      std::string nodo = Slot(i) + " -> " + std::to_string(a->dest);
      // Must come before visto is indexed and the far airport is dereferenced.
      if (a->dest < 0 || a->dest >= g->dimensione || In(g, a->dest) == nullptr) {
        return nodo + " leads to a free or missing slot";
      }
      auto& ultimo = visto[static_cast<std::size_t>(a->dest)];
      if (ultimo == i) return nodo + " stands twice in the list";
      ultimo = i;
      const Vertice& w = *In(g, a->dest);
      int atteso = v->tipo == HUB && w.tipo == HUB ? LDA : LNA;
      if (a->tipo != atteso) return nodo + " has kind " + std::to_string(a->tipo);
      // A self-link passes as its own twin, since the search runs over the same list.
      const Arco* gemello = NodoVerso(w, i);
      if (gemello == nullptr) return nodo + " has no twin";
      if (gemello->tipo != a->tipo) return nodo + " and its twin differ in kind";
      versoHUB = versoHUB || w.tipo == HUB;
    }
    if (forma && v->tipo == LOCALE && !versoHUB) {
      return Slot(i) + " is a local airport without a hub";
    }
  }
  return {};
}

}  // namespace

std::string ControllaInvarianti(const Grafo* g) { return Controlla(g, true); }

std::string ControllaCollegamenti(const Grafo* g) { return Controlla(g, false); }
