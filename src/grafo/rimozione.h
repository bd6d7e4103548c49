#pragma once

#include "grafo/grafo.h"

// Removes the node from->to from the list of `from`.
void EliminaArco(Grafo* g, int from, int to);
// Removes the link i-j: i->j first, then j->i whatever became of the first.
void EliminaArcoN_O(Grafo* g, int i, int j);
// Removes the airport in slot i with all its links; a hub takes its local
// airports with it.
void EliminaVertice(Grafo* g, int i);

// Takes the airport in slot i (live) out without a word: every node that
// leads to it goes, its list goes, and the slot is freed.
void RimuoviVertice(Grafo* g, int i);
