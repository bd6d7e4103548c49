#pragma once

#include <vector>

#include "grafo/grafo.h"

// Hop distances by plain breadth-first search, linear in the airports and
// links, in the layout Dijkstra answers: 0 for the source and for free
// slots, INT_MAX for live airports no path reaches. Kept apart from the
// route check, whose own computation is Dijkstra's: the tests take it as the
// simpler oracle of Dijkstra and of the picture tool's greatest distance,
// and the benchmark as the floor of the route check. Both forms throw
// std::bad_alloc when memory runs out.

// The links of a graph laid out flat, for many searches on the same graph.
struct Adiacenze {
  std::vector<int> ignote;  // per slot: INT_MAX for a live airport, 0 for a free one
  std::vector<int> inizio;  // per slot and one more: where its far ends begin in `fine`
  std::vector<int> fine;    // the far ends of each slot's list, in list order
};

// The flat form of `g`'s links as they stand now.
Adiacenze CreaAdiacenze(const Grafo* g);
// Fills `d` (one entry per slot) with the distances from the live slot `src`.
void DistanzeAmpiezza(const Adiacenze& a, int src, std::vector<int>& d);
// The same from two live slots at once, into `d1` and `d2`: on long paths
// nearly twice as fast as one after the other.
void DistanzeAmpiezza(const Adiacenze& a, int src1, int src2, std::vector<int>& d1,
                      std::vector<int>& d2);
// The distances from the live slot `src` of `g`, one search only.
std::vector<int> DistanzeAmpiezza(const Grafo* g, int src);
