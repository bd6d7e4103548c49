#pragma once

#include <functional>

#include "grafo/grafo.h"

// As in the graph store, each removal that can refuse has a silent core
// (TogliArco, TogliArcoN_O, TogliVertice) under the operation that reports.

// Removes the node from->to from the list of `from`: Fatto, GrafoVuoto,
// VerticeAssente or ArcoAssente, checked in that order.
Esito TogliArco(Grafo* g, int from, int to);
// Removes the link i-j: i->j first, then j->i whatever became of the first.
EsitoN_O TogliArcoN_O(Grafo* g, int i, int j);

// Removes the airport in slot i with all its links; a hub takes its local
// airports with it: Fatto, GrafoVuoto or VerticeAssente. The airport goes even
// when some of its link removals are refused (a local airport without a hub,
// a self-link); `rifiutato`, when given, hears of each such refusal as it
// comes, in order. Nothing is allocated for them, so that a removal never
// fails for want of memory.
Esito TogliVertice(Grafo* g, int i, const std::function<void(Esito)>& rifiutato = {});

// TogliArco, reported.
void EliminaArco(Grafo* g, int from, int to);
// TogliArcoN_O, reported.
void EliminaArcoN_O(Grafo* g, int i, int j);
// TogliVertice, reported: each refusal in the order it came.
void EliminaVertice(Grafo* g, int i);

// Takes the airport in slot i (live) out without a word: every node that
// leads to it goes, its list goes, and the slot is freed.
void RimuoviVertice(Grafo* g, int i);
