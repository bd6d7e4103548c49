#include "rete/dot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grafo/grafo.h"

namespace {

// Hubs 100 and 101 and local airports 120 and 121, with the links given.
Listato Rete(std::vector<TrattaListata> tratte) {
  return {1, 4, 2, {{100, HUB}, {101, HUB}, {120, LOCALE}, {121, LOCALE}}, std::move(tratte)};
}

TEST(TratteNuove, NewAreTheLinksTheListingBeforeLacks) {
  Listato prima = Rete({{0, 1, LDA}, {0, 2, LNA}});
  // The same hub link seen from its other end is not new; local airport 120
  // moved from hub 100 to hub 101 is.
  Listato dopo = Rete({{1, 0, LDA}, {1, 2, LNA}, {1, 3, LNA}});
  EXPECT_EQ(TratteNuove(dopo, &prima), (std::vector<bool>{false, true, true}));
  EXPECT_EQ(TratteNuove(dopo, nullptr), (std::vector<bool>{false, false, false}));
  // A local airport that carries a hub's label is another airport.
  Listato omonimo{1, 3, 2, {{100, HUB}, {101, HUB}, {101, LOCALE}}, {{0, 2, LNA}}};
  Listato conHub{1, 2, 2, {{100, HUB}, {101, HUB}}, {{0, 1, LDA}}};
  EXPECT_EQ(TratteNuove(omonimo, &conHub), (std::vector<bool>{true}));
}

TEST(ScriviDot, DrawsEveryAirportAndEveryLinkOnce) {
  Listato prima = Rete({{0, 1, LDA}, {0, 2, LNA}});
  Listato dopo = Rete({{0, 1, LDA}, {0, 2, LNA}, {1, 3, LNA}, {1, 1, LDA}});
  const std::string intestazione =
      "graph cielovia {\n"
      "  graph [layout=neato, overlap=false, sep=\"+2\", splines=true, outputorder=edgesfirst,\n"
      "         fontname=\"Helvetica\", fontsize=10,\n"
      "         labelloc=b, label=<<TABLE BORDER=\"0\" CELLSPACING=\"0\">"
      "<TR><TD ALIGN=\"LEFT\"><B>Legenda</B></TD></TR>"
      "<TR><TD ALIGN=\"LEFT\">riquadro: HUB; ellisse: Locale</TD></TR>"
      "<TR><TD ALIGN=\"LEFT\">linea continua: tratta LDA; tratteggio: tratta LNA</TD></TR>";
  const std::string corpo =
      "</TABLE>>];\n"
      "  node [fontname=\"Helvetica\", style=filled, fillcolor=white];\n"
      "  edge [len=1.6];\n"
      "  \"H100\" [label=\"100\", shape=box, fillcolor=\"#eaf0f8\"];\n"
      "  \"H101\" [label=\"101\", shape=box, fillcolor=\"#eaf0f8\"];\n"
      "  \"L120\" [label=\"120\", shape=ellipse, fontsize=9, width=0.3, height=0.2, margin=0.02];\n"
      "  \"L121\" [label=\"121\", shape=ellipse, fontsize=9, width=0.3, height=0.2, margin=0.02];\n"
      "  \"H100\" -- \"H101\";\n"
      "  \"H100\" -- \"L120\" [style=dashed, len=0.1, penwidth=0.6];\n";
  EXPECT_EQ(ScriviDot(dopo, &prima),
            intestazione +
                "<TR><TD ALIGN=\"LEFT\"><FONT COLOR=\"#d62728\">in rosso: nuova rispetto al "
                "listato precedente (2)</FONT></TD></TR>" +
                corpo +
                "  \"H101\" -- \"L121\" [style=dashed, len=0.1, color=\"#d62728\", penwidth=2];\n"
                "  \"H101\" -- \"H101\" [color=\"#d62728\", penwidth=2];\n"
                "}\n");
  EXPECT_EQ(ScriviDot(prima, nullptr),
            intestazione +
                "<TR><TD ALIGN=\"LEFT\">nessun listato precedente: nessuna tratta nuova</TD></TR>" +
                corpo + "}\n");
}

}  // namespace
