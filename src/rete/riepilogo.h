#pragma once

#include <string>

#include "rete/lettura.h"

// The greatest distance, in legs, between two airports that a listing shows,
// along the links it shows.
struct DistanzaMassima {
  bool calcolata;  // false when memory ran out on the way
  int tratte;      // the greatest finite distance (0 for fewer than two airports)
  bool collegati;  // false when some airport cannot reach another
};

// Measures each island of the network (the airports linked to one another)
// with breadth-first searches, in time linear in the links for each search:
// a few searches on most shapes (a chain, a star, a clique), one from every
// airport only where the bounds they give never meet. Writes nothing.
DistanzaMassima CalcolaDistanzaMassima(const Listato& l);

// The one line of counts, without the program's name or a line break: the
// airports (the listing's count), hubs, local airports, links, the greatest
// distance and whether every two airports are within MAX_TRATTE legs, and how
// many airports the listing does not show when it counts more than it shows.
// The links of an airport that no row shows are not known: the line then
// says that it cannot tell, unless the airports shown are all hubs (an
// airport of no row is linked to none of them, so it is cut off).
std::string Riepilogo(const Listato& l, const DistanzaMassima& d);
