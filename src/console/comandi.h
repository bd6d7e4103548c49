#pragma once

#include "grafo/grafo.h"

// The six editing commands of the menu. Each asks for its labels, changes the
// network, runs the route check, then reports that it is done and pauses.
void InserisciHUB(Grafo* g);     // a
void InserisciLocale(Grafo* g);  // b
void EliminaHUB(Grafo* g);       // c
void EliminaLocale(Grafo* g);    // d
void CollegaHUB(Grafo* g);       // e
void ScollegaHUB(Grafo* g);      // f
