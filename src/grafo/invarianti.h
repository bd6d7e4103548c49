#pragma once

#include <string>

#include "grafo/grafo.h"

// Walks the whole graph and describes the first broken rule, or answers an
// empty string when every rule holds: `dimensione` and `nVertici` match the
// table, every node leads to a live slot, has its twin of the same kind and
// is LDA exactly when both ends are hubs, and no list holds two nodes to the
// same airport.
std::string ControllaInvarianti(const Grafo* g);
