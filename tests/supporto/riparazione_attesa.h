#pragma once

#include "grafo/grafo.h"

// The route check's repair spelled out over breadth-first distances (the
// shared search of percorsi/ampiezza.h): the same links, added in the same
// order, with InserisciArcoN_O.
void RiparaConAmpiezza(Grafo* g);
