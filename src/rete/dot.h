#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "grafo/origine.h"
#include "rete/lettura.h"

// A link by its two ends, each as (kind, label), the lesser end first: the
// same key for the same link in any listing, however its rows name it.
using CapoTratta = std::pair<int, int>;  // kind, label
using ChiaveTratta = std::pair<CapoTratta, CapoTratta>;
ChiaveTratta ChiaveDi(const Listato& l, const TrattaListata& t);

// For each link of `ultimo`, in order, whether `precedente` lacks it: the
// links that the commands between the two listings, and the route checks
// after them, added. Links are told apart by the kinds and labels of their
// ends. Without an earlier listing nothing is new.
std::vector<bool> TratteNuove(const Listato& ultimo, const Listato* precedente);

// The colours of the links the picture marks: those the last route check
// added, and by their origin those of the user and of an earlier check (the
// page's legend shows them too).
inline constexpr const char* kColoreNuovo = "#d62728";
inline constexpr const char* kColoreUtente = "#1f77b4";
inline constexpr const char* kColoreControllo = "#7b4fa6";

// Where the layout put a node, in points, as Graphviz writes positions.
struct Punto {
  double x;
  double y;
};

// What a picture marks beyond the network itself.
struct OpzioniDot {
  // Per link of the listing, in its order: drawn in red (empty: none is).
  std::vector<bool> rosse;
  // The legend's line for the red links, said whether or not there are any.
  std::string testoRosse;
  // Per link of the listing: how it came to be, each origin in its own
  // colour (empty: all Ignota, drawn alike).
  std::vector<Origine> origini;
  // Where an earlier drawing put each node, by node name (NomeNodo, or
  // NomeAnello for a loop; the names given in `nomi` when given): those are pinned there, and a
  // node not in it that has a pinned neighbour starts beside that neighbour. Empty: a layout of its
  // own.
  std::map<std::string, Punto> posizioni;
  // Whether the picture carries its legend.
  bool legenda = true;
  // Per airport of the listing: the name of its node, and its id in the
  // picture (empty: NomeNodo, and no id), for a drawer that tells two
  // airports of one label apart; its loop's ring is NomeAnelloDi that name,
  // its id too.
  std::vector<std::string> nomi;
  // Per link of the listing: its id in the picture (empty: none).
  std::vector<std::string> nomiTratte;
};

// The name of the picture's node for `a`: "H" or "L", then the label.
std::string NomeNodo(const AeroportoListato& a);
// The name of the small ring that draws the loop of an airport linked to
// itself: its node name and "~anello".
std::string NomeAnello(const AeroportoListato& a);
// The same for the node named `nodo`.
std::string NomeAnelloDi(const std::string& nodo);

// The network of `rete` in Graphviz DOT: hubs as filled boxes, local airports
// as small ellipses, hub links solid, links to local airports dashed, thinner
// and long enough for their dashes to show, and a link of an airport to
// itself as a small ring beside it (a node of its own, so that the layout
// keeps every other airport and link off it), and a legend. Red links and
// origins, as `opzioni` gives them, in their own colours.
std::string ScriviDot(const Listato& rete, const OpzioniDot& opzioni);

// The picture the tool draws: the links new since `precedente` (as
// TratteNuove tells) in red.
std::string ScriviDot(const Listato& ultimo, const Listato* precedente);
