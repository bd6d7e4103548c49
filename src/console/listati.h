#pragma once

#include <string_view>

#include "grafo/grafo.h"

// The fixed lines of the full listing, without their line breaks, and the
// two halves of its count line around the number.
inline constexpr std::string_view kTestataListato = "Sono stampati solo gli Aereoporti HUB.";
// The menu's rule between its groups, and its prompt after the last one.
inline constexpr std::string_view kTrattoMenu = "------------------------------";
inline constexpr std::string_view kInvitoScelta = "Scegli: ";
inline constexpr std::string_view kLegendaListato =
    "Tra parentesi quadre si indica il tipo di tratta: 1 se LDA, 2 se LNA.";
inline constexpr std::string_view kContoPrima = "Ci sono ";
inline constexpr std::string_view kContoDopo = " Aereoporti ( HUB e Locali )";

// Clears the screen, lists every hub with its links, pauses.
void StampaGrafo(const Grafo* g);
// The labels of all hubs, in slot order, on one line.
void StampaHUB(const Grafo* g);
// The labels of all local airports, in slot order, on one line.
void StampaLocali(const Grafo* g);
// The labels of the hubs that slot i reaches by LDA links, on one line.
void StampaHUBAdiacenti(const Grafo* g, int i);
