#pragma once

#include <vector>

#include "grafo/grafo.h"

// Hop distances from the live slot `src` by plain breadth-first search, in the
// layout Dijkstra answers: 0 for the source and for free slots, INT_MAX for
// live airports no path reaches.
std::vector<int> DistanzeAmpiezza(const Grafo* g, int src);

// The same search into tables the caller keeps, so that a loop of searches
// allocates nothing: `dist` gets INT_MAX for every slot not reached, free
// ones included, and `coda` is the queue; both hold dimensione ints.
void DistanzeAmpiezzaIn(const Grafo* g, int src, std::vector<int>& dist, std::vector<int>& coda);

// The route check's repair spelled out over breadth-first distances: the same
// links, added in the same order, with InserisciArcoN_O.
void RiparaConAmpiezza(Grafo* g);
