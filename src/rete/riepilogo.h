#pragma once

#include <string>

#include "rete/listato.h"

// The greatest distance, in legs, between two airports that a listing shows,
// along the links it shows.
struct DistanzaMassima {
  bool calcolata;  // false when memory ran out on the way
  int tratte;      // the greatest finite distance (0 for fewer than two airports)
  bool collegati;  // false when some airport cannot reach another
};

// Builds the network in a graph store and takes the hop distances from every
// airport. Whatever the graph store or the distances would print is dropped.
DistanzaMassima CalcolaDistanzaMassima(const Listato& l);

// The one line of counts, without the program's name or a line break: the
// airports (the listing's count), hubs, local airports, links, the greatest
// distance and whether every two airports are within MAX_TRATTE legs, and how
// many airports the listing does not show when it counts more than it shows.
std::string Riepilogo(const Listato& l, const DistanzaMassima& d);
