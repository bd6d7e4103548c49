#pragma once

#include <string>
#include <vector>

#include "rete/listato.h"

// For each link of `ultimo`, in order, whether `precedente` lacks it: the
// links that the commands between the two listings, and the route checks
// after them, added. Links are told apart by the kinds and labels of their
// ends. Without an earlier listing nothing is new.
std::vector<bool> TratteNuove(const Listato& ultimo, const Listato* precedente);

// The network of `ultimo` in Graphviz DOT: hubs as boxes, local airports as
// small ellipses, hub links solid, links to local airports dashed and
// thinner, new links (as TratteNuove tells) in their own colour, and a legend.
std::string ScriviDot(const Listato& ultimo, const Listato* precedente);
