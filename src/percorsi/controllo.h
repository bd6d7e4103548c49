#pragma once

#include "grafo/grafo.h"

// The longest accepted distance, in legs, between two airports.
inline constexpr int MAX_TRATTE = 4;

// Computes the hop distances from every live airport and, wherever an airport
// lies more than MAX_TRATTE legs away or cannot be reached, links its hub to
// the anchor hub. Changes the network only by adding links.
void ControllaPercorsi(Grafo* g);
