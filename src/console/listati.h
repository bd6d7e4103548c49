#pragma once

#include "grafo/grafo.h"

// Clears the screen, lists every hub with its links, pauses.
void StampaGrafo(const Grafo* g);
// The labels of all hubs, in slot order, on one line.
void StampaHUB(const Grafo* g);
// The labels of all local airports, in slot order, on one line.
void StampaLocali(const Grafo* g);
// The labels of the hubs that slot i reaches by LDA links, on one line.
void StampaHUBAdiacenti(const Grafo* g, int i);
