#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "grafo/grafo.h"
#include "vista/rete.h"

// What the picture of a network shown draws and marks.

// The picture of `rete` in DOT, its nodes and links named as the page knows
// them (NomeAeroporto, NomeTratta), with the places of an earlier drawing:
// one "NAME X Y" per line, names as that drawing's nodes carried them.
std::string DotPerLaPagina(const ReteMostrata& rete, std::string_view posizioni);

// The hop distances from the airport named `nome` (NomeAeroporto) to every
// airport of `rete`, in its order, as the route check computes them: INT_MAX
// for those no path reaches. Empty when no airport has that name, or memory
// runs out.
std::vector<int> DistanzeDa(const ReteMostrata& rete, std::string_view nome);
