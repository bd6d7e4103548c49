#include "rete/dot.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>
#include <utility>

#include "grafo/grafo.h"

namespace {

constexpr const char* kColoreHub = "#eaf0f8";

// A local airport's link: long enough for a few dashes to show between the
// hub's box and the small ellipse, and still far shorter than a hub link,
// so that each local airport sits beside its hub and not among others.
constexpr const char* kLunghezzaLocale = "0.8";
constexpr const char* kLunghezzaHub = "1.6";

std::string TraVirgolette(const std::string& nome) { return "\"" + nome + "\""; }

// The name of the node of airport i: the one given, or NomeNodo.
std::string NodoDi(const Listato& rete, const OpzioniDot& opzioni, std::size_t i) {
  return i < opzioni.nomi.size() ? opzioni.nomi[i] : NomeNodo(rete.aeroporti[i]);
}

std::string AnelloDi(const Listato& rete, const OpzioniDot& opzioni, std::size_t i) {
  return NomeAnelloDi(NodoDi(rete, opzioni, i));
}

// x with two decimals, as "%.2f" writes it.
std::string Numero(double x) {
  const long long centesimi = std::llround(std::abs(x) * 100);
  std::string testo = std::to_string(centesimi / 100) + "." + std::to_string(centesimi / 10 % 10) +
                      std::to_string(centesimi % 10);
  return (x < 0 && centesimi != 0 ? "-" : "") + testo;
}

std::string Legenda(const Listato& rete, const OpzioniDot& opzioni) {
  const std::string riga = R"(<TR><TD ALIGN="LEFT">)";
  const std::string fine = "</TD></TR>";
  auto colorata = [&](const char* colore, const std::string& testo) {
    return riga + "<FONT COLOR=\"" + colore + "\">" + testo + "</FONT>" + fine;
  };
  std::set<Origine> origini;  // of the links drawn in their origin's colour
  for (std::size_t k = 0; k < opzioni.origini.size(); ++k) {
    if (k >= opzioni.rosse.size() || !opzioni.rosse[k]) origini.insert(opzioni.origini[k]);
  }
  bool anello = false;
  for (const TrattaListata& t : rete.tratte) anello = anello || t.da == t.a;
  std::string testo = R"(<<TABLE BORDER="0" CELLSPACING="0">)";
  testo += riga + "<B>Legenda</B>" + fine;
  testo += riga + "riquadro: HUB; ellisse: Locale" + fine;
  testo += riga + "linea continua: tratta LDA; tratteggio: tratta LNA" + fine;
  if (anello) testo += riga + "anello: tratta di un aeroporto con se stesso" + fine;
  if (origini.contains(Origine::Utente)) {
    testo += colorata(kColoreUtente, "in blu, spessa: fatta dall'utente");
  }
  if (origini.contains(Origine::Controllo)) {
    testo += colorata(kColoreControllo, "in viola, a puntini: aggiunta da un controllo precedente");
  }
  if (!opzioni.testoRosse.empty()) {
    // In red whenever red links are being marked, even if there are none.
    testo += !opzioni.rosse.empty() ? colorata(kColoreNuovo, opzioni.testoRosse)
                                    : riga + opzioni.testoRosse + fine;
  }
  return testo + "</TABLE>>";
}

// The colour, width and line of link k, as attributes; none for a plain hub
// link. The kinds differ by more than their colour, for whoever cannot tell
// the colours apart and on paper in black and white: the last check's links
// widest, the user's wider than the start-up's, an earlier check's dotted.
std::vector<std::string> Tratto(const TrattaListata& t, const OpzioniDot& opzioni, std::size_t k) {
  const bool rossa = k < opzioni.rosse.size() && opzioni.rosse[k];
  const Origine origine = k < opzioni.origini.size() ? opzioni.origini[k] : Origine::Ignota;
  if (rossa) return {std::string("color=\"") + kColoreNuovo + "\"", "penwidth=3"};
  std::vector<std::string> tratto;
  if (origine == Origine::Utente) {
    tratto.emplace_back(std::string("color=\"") + kColoreUtente + "\"");
    tratto.emplace_back(t.tipo == LNA ? "penwidth=1.6" : "penwidth=2");
  } else if (origine == Origine::Controllo) {
    tratto.emplace_back(std::string("color=\"") + kColoreControllo + "\"");
    tratto.emplace_back("style=dotted");
    tratto.emplace_back("penwidth=2");
  } else if (t.tipo == LNA) {
    tratto.emplace_back("penwidth=0.8");
  }
  return tratto;
}

// " [a, b, ...]", or nothing without attributes.
std::string Attributi(const std::vector<std::string>& attributi) {
  if (attributi.empty()) return "";
  std::string testo = " [";
  for (std::size_t k = 0; k < attributi.size(); ++k) testo += (k > 0 ? ", " : "") + attributi[k];
  return testo + "]";
}

// Where the nodes go when an earlier drawing is given: all of them pinned,
// those it placed where it placed them, a new one beside its first placed
// neighbour (the hub of a local airport, the anchor of a hub the check
// linked) where most room is, a new one with none outside the drawing. The
// layout then moves nothing: it only routes the links, and nothing overlaps
// that did not before.
class Posti {
 public:
  Posti(const Listato& rete, const OpzioniDot& opzioni)
      : rete_(rete), opzioni_(opzioni), posti_(opzioni.posizioni), vicini_(rete.aeroporti.size()) {
    if (posti_.empty()) return;
    std::vector<bool> anello(rete.aeroporti.size(), false);
    for (const TrattaListata& t : rete.tratte) {
      if (t.da == t.a) anello[static_cast<std::size_t>(t.da)] = true;
      if (t.da == t.a) continue;
      vicini_[static_cast<std::size_t>(t.da)].push_back(t.a);
      vicini_[static_cast<std::size_t>(t.a)].push_back(t.da);
    }
    for (std::size_t i = 0; i < rete.aeroporti.size(); ++i) {
      const std::string nome = NodoDi(rete, opzioni, i);
      if (posti_.contains(nome)) continue;
      int accanto = -1;
      for (int v : vicini_[i]) {
        if (accanto == -1 && Posto(v) != nullptr) accanto = v;
      }
      const bool locale =
          rete.aeroporti[i].tipo == LOCALE ||
          (accanto != -1 && rete.aeroporti[static_cast<std::size_t>(accanto)].tipo == LOCALE);
      posti_[nome] = accanto != -1 ? Libero(accanto, Forma(rete.aeroporti[i]),
                                            locale ? kScopertoLocale : kScopertoHub, true)
                                   : Fuori();
    }
    for (std::size_t i = 0; i < rete.aeroporti.size(); ++i) {
      if (!anello[i] || posti_.contains(AnelloDi(rete, opzioni, i))) continue;
      posti_[AnelloDi(rete, opzioni, i)] = Libero(static_cast<int>(i), kFormaAnello, kGambo, false);
    }
  }

  // The pos attribute of the node `nome`, or empty.
  [[nodiscard]] std::string Di(const std::string& nome) const {
    auto p = posti_.find(nome);
    if (p == posti_.end()) return "";
    return "pos=\"" + Numero(p->second.x) + "," + Numero(p->second.y) + "!\"";
  }

 private:
  // A node's half width and half height, in points, and whether it is round.
  struct Sagoma {
    double mx;
    double my;
    bool tonda;
  };

  // The size the layout gives the node of `a`: its least size, or wider for
  // a long label.
  static Sagoma Forma(const AeroportoListato& a) {
    const double cifre = static_cast<double>(std::to_string(a.label).size());
    if (a.tipo == HUB) return {std::max(18.0, cifre * 2.9 + 4.5), 11.5, false};
    return {std::max(12.7, cifre * 3.2 + 3.1), 9.7, true};
  }

  // From the centre of `s`, how far its outline lies along the direction
  // (ux, uy), a unit vector.
  static double Bordo(const Sagoma& s, double ux, double uy) {
    ux = std::abs(ux);
    uy = std::abs(uy);
    if (s.tonda) return 1 / std::hypot(ux / s.mx, uy / s.my);
    return std::min(ux > 1e-9 ? s.mx / ux : 1e300, uy > 1e-9 ? s.my / uy : 1e300);
  }

  // How far apart the boxes that hold `a`, centred at p, and `b`, at q, lie
  // (negative when they overlap): no nearer than the outlines themselves.
  static double Divario(Punto p, const Sagoma& a, Punto q, const Sagoma& b) {
    return std::max(std::abs(q.x - p.x) - a.mx - b.mx, std::abs(q.y - p.y) - a.my - b.my);
  }

  // How far from the centre of `a`, along (ux, uy), the centre of `b` goes
  // for the boxes that hold them to be `divario` apart.
  static double Distanza(const Sagoma& a, const Sagoma& b, double ux, double uy, double divario) {
    ux = std::abs(ux);
    uy = std::abs(uy);
    return std::min(ux > 1e-9 ? (divario + a.mx + b.mx) / ux : 1e300,
                    uy > 1e-9 ? (divario + a.my + b.my) / uy : 1e300);
  }

  [[nodiscard]] const Punto* Posto(int i) const {
    auto p = posti_.find(NodoDi(rete_, opzioni_, static_cast<std::size_t>(i)));
    return p != posti_.end() ? &p->second : nullptr;
  }

  // A node of shape `nuovo` beside airport i, `scoperto` points off it (or
  // up to six times that much when no room is nearer): of the points around
  // i, the nearest one with room, or else the roomiest. Room is how far the
  // node keeps from every other node placed so far and from the links
  // between them, and, with `linea`, how far the link from i to it keeps
  // from every other node.
  [[nodiscard]] Punto Libero(int i, const Sagoma& nuovo, double scoperto, bool linea) const {
    const Punto p = *Posto(i);
    const Sagoma proprio = Forma(rete_.aeroporti[static_cast<std::size_t>(i)]);
    std::vector<std::pair<Punto, Sagoma>> altri;
    for (std::size_t j = 0; j < rete_.aeroporti.size(); ++j) {
      const Punto* r = Posto(static_cast<int>(j));
      if (r != nullptr && static_cast<int>(j) != i)
        altri.emplace_back(*r, Forma(rete_.aeroporti[j]));
    }
    for (const auto& [nome, r] : posti_) {
      if (nome.ends_with("~anello")) altri.emplace_back(r, kFormaAnello);
    }
    // The links between placed nodes, and the room each asks: i's own, which
    // all leave its centre, only that they are not covered.
    std::vector<std::tuple<Punto, Punto, double>> linee;
    for (const TrattaListata& t : rete_.tratte) {
      const Punto* a = Posto(t.da);
      const Punto* b = Posto(t.a);
      const bool proprie = t.da == i || t.a == i;
      if (a != nullptr && b != nullptr && t.da != t.a) {
        linee.emplace_back(*a, *b, proprie ? 0 : kSpazioLinee);
      }
    }
    Punto migliore = p;
    double spazio = -1e300;
    for (double volte : {1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0}) {
      for (int k = 0; k < kDirezioni; ++k) {
        const double angolo = k * (2 * 3.14159265358979 / kDirezioni);
        const double ux = std::cos(angolo);
        const double uy = std::sin(angolo);
        const double d = Distanza(proprio, nuovo, ux, uy, scoperto * volte);
        const Punto q{p.x + d * ux, p.y + d * uy};
        double vicino = 1e300;
        for (const auto& [r, forma] : altri) {
          vicino = std::min(vicino, Divario(q, nuovo, r, forma) - kSpazioNodi);
          if (linea) {
            vicino = std::min(vicino, DaSegmento(r, p, q) - Bordo(forma, -uy, ux) - kSpazioLinee);
          }
        }
        for (const auto& [a, b, margine] : linee) {
          vicino = std::min(vicino, DaSegmento(q, a, b) - (nuovo.mx + nuovo.my) / 2 - margine);
        }
        // A tie goes to the first direction, so that the places do not hang on rounding.
        if (vicino > spazio + 1e-9) {
          spazio = vicino;
          migliore = q;
        }
      }
      if (spazio >= 0) break;
    }
    return migliore;
  }

  // How far q lies from the segment a-b.
  static double DaSegmento(Punto q, Punto a, Punto b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((q.x - a.x) * dx + (q.y - a.y) * dy) / l2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(q.x - (a.x + t * dx), q.y - (a.y + t * dy));
  }

  // A point below everything placed so far.
  [[nodiscard]] Punto Fuori() const {
    Punto q{0, 0};
    bool primo = true;
    for (const auto& [nome, r] : posti_) {
      if (primo || r.y < q.y) q = {r.x, r.y};
      primo = false;
    }
    return {q.x, q.y - kScopertoHub};
  }

  // How much of a new node's link shows between the two outlines, in points:
  // a local airport's a few dashes, as the layout leaves them; a hub's more.
  static constexpr double kScopertoLocale = 22;
  static constexpr double kScopertoHub = 45;
  // The ring's stalk, and its shape.
  static constexpr double kGambo = 8;
  static constexpr Sagoma kFormaAnello{8, 8, true};
  // The directions tried around an airport, and the room that is enough:
  // between two outlines more than the margins that the layout keeps around
  // nodes when it routes the links (closer, and every link is drawn
  // straight, across whatever lies in its way); between an outline and a
  // link enough to tell them apart.
  static constexpr int kDirezioni = 72;
  static constexpr double kSpazioNodi = 8;
  static constexpr double kSpazioLinee = 3;

  const Listato& rete_;
  const OpzioniDot& opzioni_;
  std::map<std::string, Punto> posti_;
  std::vector<std::vector<int>> vicini_;  // per airport: the other ends of its links
};

}  // namespace

ChiaveTratta ChiaveDi(const Listato& l, const TrattaListata& t) {
  const AeroportoListato& da = l.aeroporti[static_cast<std::size_t>(t.da)];
  const AeroportoListato& a = l.aeroporti[static_cast<std::size_t>(t.a)];
  const CapoTratta x{da.tipo, da.label};
  const CapoTratta y{a.tipo, a.label};
  return x < y ? ChiaveTratta{x, y} : ChiaveTratta{y, x};
}

std::vector<bool> TratteNuove(const Listato& ultimo, const Listato* precedente) {
  std::vector<bool> nuove(ultimo.tratte.size(), false);
  if (precedente == nullptr) return nuove;
  std::set<ChiaveTratta> prima;
  for (const TrattaListata& t : precedente->tratte) prima.insert(ChiaveDi(*precedente, t));
  for (std::size_t k = 0; k < ultimo.tratte.size(); ++k) {
    nuove[k] = !prima.contains(ChiaveDi(ultimo, ultimo.tratte[k]));
  }
  return nuove;
}

std::string NomeNodo(const AeroportoListato& a) {
  // Built in place: g++ 12 for Windows, at -O2, warns of an overlap in
  // `"H" + std::to_string(...)` that cannot happen (-Wrestrict).
  std::string nome(1, a.tipo == HUB ? 'H' : 'L');
  nome += std::to_string(a.label);
  return nome;
}

std::string NomeAnello(const AeroportoListato& a) { return NomeAnelloDi(NomeNodo(a)); }

std::string NomeAnelloDi(const std::string& nodo) { return nodo + "~anello"; }

std::string ScriviDot(const Listato& rete, const OpzioniDot& opzioni) {
  const Posti posti(rete, opzioni);
  std::string dot = "graph cielovia {\n";
  // Links are drawn first and every airport is filled, so no link shows
  // through a box.
  // With every node pinned, overlap removal would still move them: the
  // places are kept clear of one another as they are made instead.
  // Positions are read back from a drawing in points.
  dot += opzioni.posizioni.empty() ? "  graph [layout=neato, overlap=false, sep=\"+4\""
                                   : "  graph [layout=neato, overlap=true, inputscale=72";
  dot +=
      ", splines=true, outputorder=edgesfirst,\n"
      "         fontname=\"Helvetica\", fontsize=10";
  if (opzioni.legenda) dot += ",\n         labelloc=b, label=" + Legenda(rete, opzioni);
  dot += "];\n";
  dot += "  node [fontname=\"Helvetica\", style=filled, fillcolor=white];\n";
  dot += std::string("  edge [len=") + kLunghezzaHub + "];\n";
  // Boxes no larger than their labels leave room for the local airports'
  // links to show around a hub with many links.
  const std::string hub = std::string(
                              "shape=box, width=0.5, height=0.32, margin=\"0.06,0.03\", "
                              "fillcolor=\"") +
                          kColoreHub + "\"";
  for (std::size_t i = 0; i < rete.aeroporti.size(); ++i) {
    const AeroportoListato& a = rete.aeroporti[i];
    const std::string nome = NodoDi(rete, opzioni, i);
    dot += "  " + TraVirgolette(nome) + " [label=\"" + std::to_string(a.label) + "\", ";
    if (i < opzioni.nomi.size()) dot += "id=" + TraVirgolette(nome) + ", ";
    dot += a.tipo == HUB ? hub : "shape=ellipse, fontsize=9, width=0.3, height=0.2, margin=0.02";
    const std::string pos = posti.Di(nome);
    dot += (pos.empty() ? "" : ", " + pos) + "];\n";
  }
  for (std::size_t k = 0; k < rete.tratte.size(); ++k) {
    const TrattaListata& t = rete.tratte[k];
    const auto da = static_cast<std::size_t>(t.da);
    std::vector<std::string> linea;
    if (t.tipo == LNA) linea.emplace_back("style=dashed");
    const std::vector<std::string> tratto = Tratto(t, opzioni, k);
    if (t.da == t.a) {
      // A loop drawn by the layout sits on whichever side the layout likes,
      // across a neighbour as often as not: the ring is a node, which the
      // layout keeps clear of every other one, on a stalk just long enough
      // to hold it off its airport.
      std::vector<std::string> anello{"label=\"\"",  "shape=circle",   "width=0.22",
                                      "height=0.22", "fixedsize=true", "fillcolor=none"};
      if (da < opzioni.nomi.size())
        anello.push_back("id=" + TraVirgolette(AnelloDi(rete, opzioni, da)));
      anello.insert(anello.end(), linea.begin(), linea.end());
      anello.insert(anello.end(), tratto.begin(), tratto.end());
      if (auto pos = posti.Di(AnelloDi(rete, opzioni, da)); !pos.empty()) anello.push_back(pos);
      dot += "  " + TraVirgolette(AnelloDi(rete, opzioni, da)) + Attributi(anello) + ";\n";
      linea.emplace_back("len=0.05");
      linea.insert(linea.end(), tratto.begin(), tratto.end());
      if (k < opzioni.nomiTratte.size())
        linea.push_back("id=" + TraVirgolette(opzioni.nomiTratte[k]));
      dot += "  " + TraVirgolette(NodoDi(rete, opzioni, da)) + " -- " +
             TraVirgolette(AnelloDi(rete, opzioni, da)) + Attributi(linea) + ";\n";
      continue;
    }
    if (t.tipo == LNA) linea.emplace_back(std::string("len=") + kLunghezzaLocale);
    linea.insert(linea.end(), tratto.begin(), tratto.end());
    if (k < opzioni.nomiTratte.size())
      linea.push_back("id=" + TraVirgolette(opzioni.nomiTratte[k]));
    dot += "  " + TraVirgolette(NodoDi(rete, opzioni, da)) + " -- " +
           TraVirgolette(NodoDi(rete, opzioni, static_cast<std::size_t>(t.a))) + Attributi(linea) +
           ";\n";
  }
  return dot + "}\n";
}

std::string ScriviDot(const Listato& ultimo, const Listato* precedente) {
  OpzioniDot opzioni;
  opzioni.testoRosse = "nessun listato precedente: nessuna tratta nuova";
  if (precedente != nullptr) {
    opzioni.rosse = TratteNuove(ultimo, precedente);
    std::size_t quante = 0;
    for (bool n : opzioni.rosse) quante += n ? 1 : 0;
    opzioni.testoRosse =
        "in rosso: nuova rispetto al listato precedente (" + std::to_string(quante) + ")";
  }
  return ScriviDot(ultimo, opzioni);
}
