#pragma once

#include <string>
#include <vector>

struct Grafo;

// What the route check would find on `g` as it stands: for each live slot in
// slot order, whether its airport lies more than MAX_TRATTE legs from some
// other airport, or cannot be reached from one. Distances are the check's
// own; empty when memory cannot be had.
std::vector<bool> Lontani(const Grafo* g);

// The same as the page reads it: the labels of those airports in slot order,
// [L,...], or with `nomi` (one entry per slot: the airports' names, as the
// step's airports are named) [{"label":L,"id":NAME},...]; "null" when memory
// cannot be had.
std::string JsonLontani(const Grafo* g, const std::vector<std::string>& nomi = {});
