#pragma once

#include <string>

#include "rete/lettura.h"

// The greatest distance, in legs, between two airports that a listing shows,
// along the links it shows.
struct DistanzaMassima {
  bool calcolata = false;  // false when memory ran out on the way
  // The greatest finite distance (0 for fewer than two airports), or the
  // least it can be when `alPiu` is not 0.
  int tratte = 0;
  bool collegati = true;  // false when some airport cannot reach another
  int alPiu = 0;          // the most it can be, when the searches stopped before the two met
};

// Measures each island of the network (the airports linked to one another)
// with breadth-first searches, in time linear in the links for each search
// and in the listing for them all: a few searches on most shapes (a chain,
// a star, a clique, a grid), more only where the bounds they give are slow
// to meet, and no more in all than a fixed number of searches of the whole
// network (with a floor that leaves any network of the size the program
// works with measured exactly); past that the greatest distance is given as
// its bounds. Writes nothing.
DistanzaMassima CalcolaDistanzaMassima(const Listato& l);

// The one line of counts, without the program's name or a line break: the
// airports (the listing's count), hubs, local airports, links, the greatest
// distance (or the two numbers it lies between) and whether every two airports are within
// MAX_TRATTE legs, and how many airports the listing does not show when it counts more than it
// shows. The links of an airport that no row shows are not known: the line then says that it cannot
// tell, unless the airports shown are all hubs (an airport of no row is linked to none of them, so
// it is cut off).
std::string Riepilogo(const Listato& l, const DistanzaMassima& d);
