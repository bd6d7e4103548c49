#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "grafo/grafo.h"

// Builds a network from a short description, for tests:
//
//   "H100 H101 L120 _ H103 ; 100-101 120-100 #4-#0"
//
// Before ';' the airports in slot order: H for a hub, L for a local airport,
// followed by the label; '_' is a free slot. After ';' the links, made in
// order with InserisciArcoN_O; each end is a label (its lowest slot) or '#'
// and a slot index.
std::unique_ptr<Grafo> GrafoDaTesto(std::string_view descrizione);

// The network as text, one line per slot in slot order:
//   "0:H100 -> 2[2] 1[1]"   (far-end slot and kind of each node, in list order)
//   "3:_"                   (a free slot)
std::string TestoDaGrafo(const Grafo* g);

// The start-up network of `nHub` hubs with two local airports each, drawn
// with the seed fixed to `seme`, before any route check.
std::unique_ptr<Grafo> ReteIniziale(int nHub, unsigned seme);
