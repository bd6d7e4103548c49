#pragma once

#include "grafo/grafo.h"
#include "percorsi/convenienza.h"

// The longest accepted distance, in legs, between two airports.
inline constexpr int MAX_TRATTE = 4;

// Computes the hop distances from every live airport and, wherever an airport
// lies more than MAX_TRATTE legs away or cannot be reached, links its hub to
// the anchor hub. Changes the network only by adding links. Whether the
// tables are computed on several cores or on one, the links added, their
// order and every byte written are the same. How many worker threads help
// is the machine's choice (percorsi/convenienza.h): LavoratoriConvenienti on
// the cores the process may use and on the costs measured as the checks go
// (a table, timed on whichever thread computes it; how late the workers
// woken come), none on one core, nor while a test counts allocations. Once
// worker threads cannot be made, this check and every later one of the run
// do without them and ask for none.
void ControllaPercorsi(Grafo* g);
