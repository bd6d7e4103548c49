#pragma once

#include <atomic>
#include <memory>

#include "grafo/grafo.h"

// Hop distances from the live airport in slot `src` to every slot: 0 for the
// source and for free slots, the number of links of a shortest path for every
// airport a path reaches, INT_MAX for the others. Null (after a message and a
// pause) when memory cannot be had.
std::unique_ptr<int[]> Dijkstra(const Grafo* g, int src);
// The same table, computed in silence: null when memory cannot be had, or
// when `smetti` (if given) turns true before the end. Only reads the network,
// so several threads may run it on one network at once.
std::unique_ptr<int[]> CalcolaDistanze(const Grafo* g, int src,
                                       const std::atomic<bool>* smetti = nullptr);
