#include "rete/dot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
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
      "  graph [layout=neato, overlap=false, sep=\"+4\", splines=true, outputorder=edgesfirst,\n"
      "         fontname=\"Helvetica\", fontsize=10,\n"
      "         labelloc=b, label=<<TABLE BORDER=\"0\" CELLSPACING=\"0\">"
      "<TR><TD ALIGN=\"LEFT\"><B>Legenda</B></TD></TR>"
      "<TR><TD ALIGN=\"LEFT\">riquadro: HUB; ellisse: Locale</TD></TR>"
      "<TR><TD ALIGN=\"LEFT\">linea continua: tratta LDA; tratteggio: tratta LNA</TD></TR>";
  const std::string anello =
      "<TR><TD ALIGN=\"LEFT\">anello: tratta di un aeroporto con se stesso</TD></TR>";
  const std::string corpo =
      "</TABLE>>];\n"
      "  node [fontname=\"Helvetica\", style=filled, fillcolor=white];\n"
      "  edge [len=1.6];\n"
      "  \"H100\" [label=\"100\", shape=box, width=0.5, height=0.32, margin=\"0.06,0.03\", "
      "fillcolor=\"#eaf0f8\"];\n"
      "  \"H101\" [label=\"101\", shape=box, width=0.5, height=0.32, margin=\"0.06,0.03\", "
      "fillcolor=\"#eaf0f8\"];\n"
      "  \"L120\" [label=\"120\", shape=ellipse, fontsize=9, width=0.3, height=0.2, margin=0.02];\n"
      "  \"L121\" [label=\"121\", shape=ellipse, fontsize=9, width=0.3, height=0.2, margin=0.02];\n"
      "  \"H100\" -- \"H101\";\n"
      "  \"H100\" -- \"L120\" [style=dashed, len=0.8, penwidth=0.8];\n";
  EXPECT_EQ(ScriviDot(dopo, &prima),
            intestazione + anello +
                "<TR><TD ALIGN=\"LEFT\"><FONT COLOR=\"#d62728\">in rosso: nuova rispetto al "
                "listato precedente (2)</FONT></TD></TR>" +
                corpo +
                "  \"H101\" -- \"L121\" [style=dashed, len=0.8, color=\"#d62728\", penwidth=3];\n"
                // The loop is a ring beside its hub, a node of its own.
                "  \"H101~anello\" [label=\"\", shape=circle, width=0.22, height=0.22, "
                "fixedsize=true, fillcolor=none, color=\"#d62728\", penwidth=3];\n"
                "  \"H101\" -- \"H101~anello\" [len=0.05, color=\"#d62728\", penwidth=3];\n"
                "}\n");
  EXPECT_EQ(ScriviDot(prima, nullptr),
            intestazione +
                "<TR><TD ALIGN=\"LEFT\">nessun listato precedente: nessuna tratta nuova</TD></TR>" +
                corpo + "}\n");
}

// The line of the DOT text that begins with `inizio`, or empty.
std::string Riga(const std::string& dot, const std::string& inizio) {
  for (std::size_t k = 0; k < dot.size();) {
    const std::size_t fine = dot.find('\n', k);
    const std::string riga = dot.substr(k, fine - k);
    if (riga.rfind(inizio, 0) == 0) return riga;
    if (fine == std::string::npos) break;
    k = fine + 1;
  }
  return "";
}

TEST(ScriviDot, ColoursEachLinkByItsOriginAndTheLastCheckInRed) {
  Listato rete = Rete({{0, 1, LDA}, {0, 2, LNA}, {1, 3, LNA}, {1, 1, LDA}});
  OpzioniDot opzioni;
  opzioni.origini = {Origine::Utente, Origine::Avvio, Origine::Controllo, Origine::Utente};
  opzioni.rosse = {false, false, true, false};
  opzioni.testoRosse = "in rosso: aggiunte dall'ultimo controllo (1)";
  const std::string dot = ScriviDot(rete, opzioni);
  EXPECT_EQ(Riga(dot, "  \"H100\" -- \"H101\""),
            "  \"H100\" -- \"H101\" [color=\"#1f77b4\", penwidth=2];");
  EXPECT_EQ(Riga(dot, "  \"H100\" -- \"L120\""),
            "  \"H100\" -- \"L120\" [style=dashed, len=0.8, penwidth=0.8];");
  // Red wins over the link's origin.
  EXPECT_EQ(Riga(dot, "  \"H101\" -- \"L121\""),
            "  \"H101\" -- \"L121\" [style=dashed, len=0.8, color=\"#d62728\", penwidth=3];");
  EXPECT_NE(Riga(dot, "  \"H101~anello\"").find("color=\"#1f77b4\""), std::string::npos);
  EXPECT_NE(dot.find("in blu, spessa: fatta dall'utente"), std::string::npos);
  EXPECT_EQ(dot.find("in viola"), std::string::npos) << "no earlier check's link is drawn";
  EXPECT_NE(dot.find("<FONT COLOR=\"#d62728\">in rosso: aggiunte dall'ultimo controllo (1)"),
            std::string::npos);
  opzioni.legenda = false;
  EXPECT_EQ(ScriviDot(rete, opzioni).find("Legenda"), std::string::npos);
}

// Each kind of link told apart by its width or its line as well as its
// colour: the start-up's thin, the user's wider, an earlier check's dotted,
// the last check's widest.
TEST(ScriviDot, TellsTheKindsOfLinkApartByMoreThanColour) {
  Listato rete = Rete({{0, 1, LDA}, {0, 2, LNA}, {1, 3, LNA}, {0, 1, LDA}});
  OpzioniDot opzioni;
  opzioni.origini = {Origine::Avvio, Origine::Utente, Origine::Controllo, Origine::Controllo};
  opzioni.rosse = {false, false, false, true};
  const std::string dot = ScriviDot(rete, opzioni);
  const std::vector<std::string> attese{
      "  \"H100\" -- \"H101\";",
      "  \"H100\" -- \"L120\" [style=dashed, len=0.8, color=\"#1f77b4\", penwidth=1.6];",
      "  \"H101\" -- \"L121\" [style=dashed, len=0.8, color=\"#7b4fa6\", style=dotted, "
      "penwidth=2];",
      "  \"H100\" -- \"H101\" [color=\"#d62728\", penwidth=3];",
  };
  std::vector<std::string> righe;
  for (std::size_t k = dot.find("  \"H100\" -- "); k < dot.size();) {
    const std::size_t fine = dot.find('\n', k);
    righe.push_back(dot.substr(k, fine - k));
    k = fine + 1;
    if (dot.compare(k, 1, "}") == 0) break;
  }
  EXPECT_EQ(righe, attese);
  EXPECT_NE(dot.find("in viola, a puntini: aggiunta da un controllo precedente"),
            std::string::npos);
}

// The place a DOT line pins its node at, in points.
Punto Pinned(const std::string& riga) {
  Punto p{1e9, 1e9};
  const std::size_t k = riga.find("pos=\"");
  if (k != std::string::npos) std::sscanf(riga.c_str() + k, "pos=\"%lf,%lf!", &p.x, &p.y);
  return p;
}

// How far q lies from the segment a-b.
double DaSegmento(Punto q, Punto a, Punto b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double t =
      std::clamp(((q.x - a.x) * dx + (q.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(q.x - (a.x + t * dx), q.y - (a.y + t * dy));
}

// With an earlier drawing every node is pinned: those it placed where they
// were, a new local airport beside its hub on the side away from the others,
// its box a few dashes off the hub's (the boxes of a hub, 36 by 23 points,
// and of a local airport, 25 by 19); a new ring on a short stalk beside its
// airport, off both of its links, the new one included.
TEST(ScriviDot, PinsThePlacesOfTheDrawingBefore) {
  Listato rete = Rete({{0, 1, LDA}, {0, 2, LNA}, {1, 3, LNA}, {1, 1, LDA}});
  OpzioniDot opzioni;
  opzioni.posizioni = {{"H100", {0, 0}}, {"H101", {100, 0}}, {"L120", {0, -40}}};
  const std::string dot = ScriviDot(rete, opzioni);
  EXPECT_NE(Riga(dot, "  graph [").find("overlap=true, inputscale=72"), std::string::npos);
  EXPECT_NE(Riga(dot, "  \"H100\" [").find(", pos=\"0.00,0.00!\"]"), std::string::npos);
  EXPECT_NE(Riga(dot, "  \"L120\" [").find(", pos=\"0.00,-40.00!\"]"), std::string::npos);
  const Punto hub{100, 0};
  const Punto locale = Pinned(Riga(dot, "  \"L121\" ["));
  const double divario =
      std::max(std::abs(locale.x - hub.x) - 18 - 12.7, std::abs(locale.y - hub.y) - 11.5 - 9.7);
  EXPECT_NEAR(divario, 22, 0.1) << locale.x << "," << locale.y;
  EXPECT_GT(locale.x, hub.x) << "the new local airport is not on the side away from hub 100";
  const Punto anello = Pinned(Riga(dot, "  \"H101~anello\" ["));
  const double gambo =
      std::max(std::abs(anello.x - hub.x) - 18 - 8, std::abs(anello.y - hub.y) - 11.5 - 8);
  EXPECT_NEAR(gambo, 8, 0.1) << anello.x << "," << anello.y;
  EXPECT_GT(DaSegmento(anello, {0, 0}, hub), 8) << "the ring lies on the link to hub 100";
  EXPECT_GT(DaSegmento(anello, hub, locale), 8) << "the ring lies on the new local airport's link";
  EXPECT_EQ(ScriviDot(rete, OpzioniDot{}).find("pos="), std::string::npos);
}

}  // namespace
