#pragma once

#include <string>
#include <string_view>

#include "vista/istantanea.h"

// What the picture of a network shown draws and marks.

// The picture of `rete` in DOT, its nodes and links named as the page knows
// them (NomeAeroporto, NomeTratta), with the places of an earlier drawing:
// one "NAME X Y" per line, names as that drawing's nodes carried them.
std::string DotPerLaPagina(const ReteMostrata& rete, std::string_view posizioni);
