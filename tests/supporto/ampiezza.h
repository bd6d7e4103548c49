#pragma once

#include <vector>

#include "grafo/grafo.h"

// Hop distances from the live slot `src` by plain breadth-first search, in the
// layout Dijkstra answers: 0 for the source and for free slots, INT_MAX for
// live airports no path reaches.
std::vector<int> DistanzeAmpiezza(const Grafo* g, int src);
