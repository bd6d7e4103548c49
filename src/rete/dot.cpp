#include "rete/dot.h"

#include <set>
#include <tuple>
#include <utility>

#include "grafo/grafo.h"

namespace {

constexpr const char* kColoreNuovo = "#d62728";
constexpr const char* kColoreHub = "#eaf0f8";

// An end of a link, as the two listings can both name it.
using Capo = std::pair<int, int>;  // kind, label
using Chiave = std::pair<Capo, Capo>;

Chiave ChiaveDi(const Listato& l, const TrattaListata& t) {
  const AeroportoListato& da = l.aeroporti[static_cast<std::size_t>(t.da)];
  const AeroportoListato& a = l.aeroporti[static_cast<std::size_t>(t.a)];
  Capo x{da.tipo, da.label};
  Capo y{a.tipo, a.label};
  return x < y ? Chiave{x, y} : Chiave{y, x};
}

std::string Nodo(const AeroportoListato& a) {
  return std::string("\"") + (a.tipo == HUB ? "H" : "L") + std::to_string(a.label) + "\"";
}

std::string Legenda(bool conPrecedente, std::size_t nuove) {
  const std::string riga = R"(<TR><TD ALIGN="LEFT">)";
  const std::string fine = "</TD></TR>";
  std::string testo = R"(<<TABLE BORDER="0" CELLSPACING="0">)";
  testo += riga + "<B>Legenda</B>" + fine;
  testo += riga + "riquadro: HUB; ellisse: Locale" + fine;
  testo += riga + "linea continua: tratta LDA; tratteggio: tratta LNA" + fine;
  if (conPrecedente) {
    testo += riga + "<FONT COLOR=\"" + kColoreNuovo +
             "\">in rosso: nuova rispetto al listato precedente (" + std::to_string(nuove) +
             ")</FONT>" + fine;
  } else {
    testo += riga + "nessun listato precedente: nessuna tratta nuova" + fine;
  }
  return testo + "</TABLE>>";
}

}  // namespace

std::vector<bool> TratteNuove(const Listato& ultimo, const Listato* precedente) {
  std::vector<bool> nuove(ultimo.tratte.size(), false);
  if (precedente == nullptr) return nuove;
  std::set<Chiave> prima;
  for (const TrattaListata& t : precedente->tratte) prima.insert(ChiaveDi(*precedente, t));
  for (std::size_t k = 0; k < ultimo.tratte.size(); ++k) {
    nuove[k] = !prima.contains(ChiaveDi(ultimo, ultimo.tratte[k]));
  }
  return nuove;
}

std::string ScriviDot(const Listato& ultimo, const Listato* precedente) {
  std::vector<bool> nuove = TratteNuove(ultimo, precedente);
  std::size_t quante = 0;
  for (bool n : nuove) quante += n ? 1 : 0;
  std::string dot = "graph cielovia {\n";
  // Links are drawn first and every airport is filled, so no link shows
  // through a box. A local airport's link is kept short and a hub link long,
  // so that each local airport sits beside its hub and not among others.
  dot +=
      "  graph [layout=neato, overlap=false, sep=\"+2\", splines=true, outputorder=edgesfirst,\n"
      "         fontname=\"Helvetica\", fontsize=10,\n";
  dot += "         labelloc=b, label=" + Legenda(precedente != nullptr, quante) + "];\n";
  dot += "  node [fontname=\"Helvetica\", style=filled, fillcolor=white];\n";
  dot += "  edge [len=1.6];\n";
  for (const AeroportoListato& a : ultimo.aeroporti) {
    dot += "  " + Nodo(a) + " [label=\"" + std::to_string(a.label) + "\", ";
    dot += a.tipo == HUB ? std::string("shape=box, fillcolor=\"") + kColoreHub + "\"]"
                         : "shape=ellipse, fontsize=9, width=0.3, height=0.2, margin=0.02]";
    dot += ";\n";
  }
  for (std::size_t k = 0; k < ultimo.tratte.size(); ++k) {
    const TrattaListata& t = ultimo.tratte[k];
    dot += "  " + Nodo(ultimo.aeroporti[static_cast<std::size_t>(t.da)]) + " -- " +
           Nodo(ultimo.aeroporti[static_cast<std::size_t>(t.a)]);
    std::string stile = t.tipo == LNA ? "style=dashed, len=0.1, " : "";
    if (nuove[k]) {
      stile += std::string("color=\"") + kColoreNuovo + "\", penwidth=2";
    } else if (t.tipo == LNA) {
      stile += "penwidth=0.6";
    }
    if (!stile.empty()) dot += " [" + stile + "]";
    dot += ";\n";
  }
  return dot + "}\n";
}
