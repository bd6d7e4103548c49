#pragma once

#include <string>

#include "grafo/grafo.h"

// Walks the whole graph and describes the first broken rule, or answers an
// empty string when every rule holds: `dimensione` and `nVertici` match the
// table, every node leads to a live slot, has its twin of the same kind and
// is LDA exactly when both ends are hubs, no list holds two nodes to the same
// airport, and every local airport has a node that leads to a hub.
std::string ControllaInvarianti(const Grafo* g);

// Every rule of ControllaInvarianti but the last, for networks built on
// purpose with local airports off their hubs.
std::string ControllaCollegamenti(const Grafo* g);
