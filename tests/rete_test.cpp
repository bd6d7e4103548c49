// cielovia-rete, the built program, on transcripts of real sessions of the
// start-up network of a fixed seed and on transcripts written out here.

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "percorsi/ampiezza.h"
#include "supporto/processo.h"
#include "supporto/schermate_attese.h"
#include "supporto/sessione.h"

namespace {

constexpr unsigned kSeme = 1;

// Runs `argomenti` (the program looked up on PATH unless it is a path) with
// `ingresso` on its standard input; no shell in between.
EsitoBinario Esegui(std::vector<std::string> argomenti, const std::string& ingresso) {
  AvvioBinario avvio;
  avvio.ingresso = ingresso;
  avvio.argomenti.assign(argomenti.begin() + 1, argomenti.end());
  return EseguiBinario(argomenti[0].c_str(), avvio);
}

EsitoBinario EseguiRete(const std::string& trascrizione, std::vector<std::string> argomenti = {}) {
  argomenti.insert(argomenti.begin(), CIELOVIA_RETE);
  return Esegui(std::move(argomenti), trascrizione);
}

bool DotPresente() {
  const char* percorso = std::getenv("PATH");
  std::istringstream cartelle(percorso == nullptr ? "" : percorso);
  for (std::string cartella; std::getline(cartelle, cartella, ':');) {
    if (::access((cartella + "/dot").c_str(), X_OK) == 0) return true;
  }
  return false;
}

using Tratta = std::pair<std::string, std::string>;  // node names, in order

Tratta Coppia(std::string a, std::string b) {
  return a < b ? Tratta{std::move(a), std::move(b)} : Tratta{std::move(b), std::move(a)};
}

// What the program held after start-up and after each menu letter, named as
// the picture names airports ("H" or "L", then the label).
struct Rete {
  std::set<std::string> aeroporti;
  std::set<Tratta> tratte;
  int hub = 0;
  int distanza = 0;       // greatest hop distance between two airports
  bool collegati = true;  // every airport reaches every other
};

std::string Nome(const Grafo* g, int i) {
  const Vertice& v = *In(g, i);
  return (v.tipo == HUB ? "H" : "L") + std::to_string(v.label);
}

Rete Vista(const Grafo* g) {
  Rete r;
  for (int i = 0; i < g->dimensione; ++i) {
    if (!VerticeValido(g, i)) continue;
    r.aeroporti.insert(Nome(g, i));
    r.hub += In(g, i)->tipo == HUB ? 1 : 0;
    for (const Arco* a = In(g, i)->adiacenti.get(); a != nullptr; a = a->next.get()) {
      r.tratte.insert(Coppia(Nome(g, i), Nome(g, a->dest)));
    }
    for (int d : DistanzeAmpiezza(g, i)) {
      if (d == INT_MAX) r.collegati = false;
      if (d != INT_MAX && d > r.distanza) r.distanza = d;
    }
  }
  return r;
}

// A whole session on the start-up network of kSeme; `viste` gets what it saw.
std::string Sessione(const std::string& ingresso, std::vector<Rete>& viste) {
  viste.clear();
  EsitoSessione esito =
      EseguiSessione(ingresso, kSeme, [&](const Grafo* g) { viste.push_back(Vista(g)); });
  EXPECT_EQ(esito.stato, 0);
  EXPECT_EQ(esito.guasto, "");
  return esito.uscita;
}

// The picture read back: its nodes and links as written, and the new ones.
struct Disegno {
  std::vector<std::string> nodi;
  std::vector<Tratta> tratte;
  std::set<Tratta> nuove;
};

// A quoted node name at the front of `riga`, which it then leaves behind.
std::string NomeCitato(std::string_view& riga) {
  if (riga.empty() || riga.front() != '"') return {};
  auto fine = riga.find('"', 1);
  if (fine == std::string_view::npos) return {};
  std::string nome(riga.substr(1, fine - 1));
  riga.remove_prefix(fine + 1);
  return nome;
}

constexpr std::string_view kAnello = "~anello";

Disegno LeggiDot(const std::string& dot) {
  Disegno d;
  std::istringstream righe(dot);
  for (std::string testo; std::getline(righe, testo);) {
    std::string_view riga(testo);
    if (riga.substr(0, 2) != "  ") continue;
    riga.remove_prefix(2);
    std::string da = NomeCitato(riga);
    if (da.empty()) continue;
    // A link of an airport to itself is drawn as a ring, a node of its own.
    const bool anello = da.ends_with(kAnello);
    if (riga.substr(0, 8) == " [label=" && !anello) d.nodi.push_back(da);
    if (riga.substr(0, 4) != " -- ") continue;
    riga.remove_prefix(4);
    std::string a = NomeCitato(riga);
    if (a.ends_with(kAnello)) a = a.substr(0, a.size() - kAnello.size());
    d.tratte.push_back(Coppia(da, a));
    if (riga.find("#d62728") != std::string_view::npos) d.nuove.insert(d.tratte.back());
  }
  return d;
}

std::set<Tratta> Differenza(const std::set<Tratta>& dopo, const std::set<Tratta>& prima) {
  std::set<Tratta> nuove;
  for (const Tratta& t : dopo) {
    if (prima.count(t) == 0) nuove.insert(t);
  }
  return nuove;
}

TEST(CieloviaRete, NamesEveryAirportAndEveryLinkOnceAndSumsThemUp) {
  std::vector<Rete> viste;
  EsitoBinario esito = EseguiRete(Sessione("s\nq\n", viste));
  ASSERT_TRUE(esito.concluso);
  EXPECT_EQ(esito.stato, 0);
  const Rete& rete = viste.back();
  Disegno d = LeggiDot(esito.uscita);
  EXPECT_EQ(d.nodi.size(), rete.aeroporti.size());
  EXPECT_EQ(std::set<std::string>(d.nodi.begin(), d.nodi.end()), rete.aeroporti);
  EXPECT_EQ(d.tratte.size(), rete.tratte.size());
  EXPECT_EQ(std::set<Tratta>(d.tratte.begin(), d.tratte.end()), rete.tratte);
  EXPECT_TRUE(d.nuove.empty()) << "one listing: nothing is new";
  ASSERT_TRUE(rete.collegati);
  EXPECT_EQ(esito.errore, "cielovia-rete: 60 aeroporti, 20 HUB, 40 locali, " +
                              std::to_string(rete.tratte.size()) +
                              " collegamenti, distanza massima " + std::to_string(rete.distanza) +
                              " tratte, ogni coppia entro 4 tratte\n");
}

// A session typed at a terminal and recorded there by `script -q -c cielovia
// sessione.txt` (s, a key at the pause, q): script's own first and last
// lines, every screen cleared by ESC[H ESC[2J, lines ending in "\r\n", the
// letters typed echoed. It draws what the same rows draw from a pipe.
TEST(CieloviaRete, ReadsASessionRecordedAtATerminalByScript) {
  std::ifstream file(CIELOVIA_DATI "/sessione_script.txt", std::ios::binary);
  ASSERT_TRUE(file);
  const std::string registrata((std::istreambuf_iterator<char>(file)),
                               std::istreambuf_iterator<char>());
  ASSERT_EQ(registrata.rfind("Script started on ", 0), 0U);
  ASSERT_NE(registrata.find("\x1b[H\x1b[2J"), std::string::npos);
  std::vector<std::string> righe;
  std::istringstream linee(registrata);
  for (std::string riga; std::getline(linee, riga);) {
    if (!riga.empty() && riga.back() == '\r') riga.pop_back();
    if (riga.find(" -> ") == 5 || riga.ends_with(" ->")) righe.push_back(riga);
  }
  ASSERT_EQ(righe.size(), 20U);
  const EsitoBinario dalTerminale = EseguiRete(registrata);
  const EsitoBinario dallaPipe = EseguiRete(ListatoScritto(60, righe));
  EXPECT_EQ(dalTerminale.stato, 0);
  EXPECT_EQ(dalTerminale.uscita, dallaPipe.uscita);
  EXPECT_EQ(dalTerminale.errore, dallaPipe.errore);
  EXPECT_EQ(dalTerminale.errore.rfind("cielovia-rete: 60 aeroporti, 20 HUB, 40 locali, ", 0), 0U);
  EXPECT_EQ(LeggiDot(dalTerminale.uscita).nodi.size(), 60U);
}

TEST(CieloviaRete, NewColourMarksTheLinkThatLinkingTwoHubsAdded) {
  std::vector<Rete> viste;
  Sessione("q\n", viste);
  const Rete iniziale = viste[0];
  std::string a;
  std::string b;
  for (const std::string& x : iniziale.aeroporti) {
    for (const std::string& y : iniziale.aeroporti) {
      if (a.empty() && x < y && x[0] == 'H' && y[0] == 'H' && iniziale.tratte.count({x, y}) == 0) {
        a = x;
        b = y;
      }
    }
  }
  ASSERT_FALSE(a.empty());
  EsitoBinario esito =
      EseguiRete(Sessione("s\ne\n" + a.substr(1) + "\n" + b.substr(1) + "\ns\nq\n", viste));
  EXPECT_EQ(esito.stato, 0);
  ASSERT_EQ(viste.size(), 4U);  // start-up, s, e, s
  Disegno d = LeggiDot(esito.uscita);
  EXPECT_EQ(d.nuove, Differenza(viste[2].tratte, viste[1].tratte));
  EXPECT_EQ(d.nuove.count({a, b}), 1U);
}

TEST(CieloviaRete, AnUnlinkThatTheRouteCheckUndoesDrawsNothingNew) {
  // Hub 100 anchors the route check: a hub cut off from it is linked back.
  std::vector<Rete> viste;
  Sessione("q\n", viste);
  const Rete iniziale = viste[0];
  for (const Tratta& t : iniziale.tratte) {
    if (t.first != "H100" || t.second[0] != 'H') continue;
    std::string trascrizione = Sessione("s\nf\n100\n" + t.second.substr(1) + "\ns\nq\n", viste);
    ASSERT_EQ(viste.size(), 4U);  // start-up, s, f, s
    if (viste[2].tratte.count(t) == 0) continue;
    EsitoBinario esito = EseguiRete(trascrizione);
    EXPECT_EQ(esito.stato, 0);
    Disegno d = LeggiDot(esito.uscita);
    EXPECT_EQ(std::set<Tratta>(d.tratte.begin(), d.tratte.end()), viste[2].tratte);
    EXPECT_EQ(d.nuove, Differenza(viste[2].tratte, viste[1].tratte));
    EXPECT_EQ(d.nuove.count(t), 0U);
    return;
  }
  FAIL() << "no link of hub 100 that the route check puts back";
}

// A node as Graphviz's plain output places it, in inches.
struct Posto {
  double x;
  double y;
  double larghezza;
  double altezza;
  bool ellisse;  // else a box
};

// Every node of `dot` as neato lays it out ("node NAME X Y W H LABEL STYLE
// SHAPE ..."), by name without quotes; empty when dot fails.
std::map<std::string, Posto> Posti(const std::string& dot) {
  std::map<std::string, Posto> posti;
  EsitoBinario piano = Esegui({"dot", "-Tplain"}, dot);
  EXPECT_EQ(piano.stato, 0) << piano.errore;
  std::istringstream righe(piano.uscita);
  for (std::string riga; std::getline(righe, riga);) {
    std::istringstream campi(riga);
    std::string voce;
    std::string nome;
    std::string etichetta;
    std::string stile;
    std::string forma;
    Posto p{};
    if (!(campi >> voce >> nome >> p.x >> p.y >> p.larghezza >> p.altezza >> etichetta >> stile >>
          forma) ||
        voce != "node") {
      continue;
    }
    if (nome.size() >= 2 && nome.front() == '"') nome = nome.substr(1, nome.size() - 2);
    p.ellisse = forma != "box";
    posti[nome] = p;
  }
  return posti;
}

// How much of the straight line between the centres of a and b lies outside
// both of their outlines, in inches.
double TrattoScoperto(const Posto& a, const Posto& b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double d = std::hypot(dx, dy);
  auto raggio = [&](const Posto& p) {
    const double ux = std::abs(dx) / d;
    const double uy = std::abs(dy) / d;
    const double mx = p.larghezza / 2;
    const double my = p.altezza / 2;
    if (p.ellisse) return 1 / std::hypot(ux / mx, uy / my);
    return std::min(ux > 0 ? mx / ux : 1e9, uy > 0 ? my / uy : 1e9);
  };
  return d - raggio(a) - raggio(b);
}

TEST(CieloviaRete, DotDrawsOneNodePerAirportAndOneEdgePerLink) {
  if (!DotPresente()) GTEST_SKIP() << "Graphviz's dot is not installed (apt-get install graphviz)";
  // As the README draws it: cielovia | cielovia-rete | dot -Tsvg, on the
  // network of a fixed seed.
  std::vector<Rete> viste;
  EsitoBinario rete = EseguiRete(Sessione("s\nq\n", viste));
  ASSERT_EQ(rete.stato, 0) << rete.errore;
  EsitoBinario svg = Esegui({"dot", "-Tsvg"}, rete.uscita);
  ASSERT_TRUE(svg.concluso);
  EXPECT_EQ(svg.stato, 0) << svg.errore;
  EXPECT_EQ(svg.errore, "");
  auto conta = [&svg](const std::string& pezzo) {
    std::size_t n = 0;
    const std::string& testo = svg.uscita;
    for (auto i = testo.find(pezzo); i != std::string::npos; i = testo.find(pezzo, i + 1)) ++n;
    return n;
  };
  EXPECT_EQ(conta("<g id=\"node"), viste.back().aeroporti.size());
  EXPECT_EQ(conta("<g id=\"edge"), viste.back().tratte.size());
}

TEST(CieloviaRete, DotDrawsLinksUnderFilledAirportsAndLocalAirportsBesideTheirHubs) {
  if (!DotPresente()) GTEST_SKIP() << "Graphviz's dot is not installed (apt-get install graphviz)";
  std::vector<Rete> viste;
  EsitoBinario rete = EseguiRete(Sessione("s\nq\n", viste));
  ASSERT_EQ(rete.stato, 0) << rete.errore;
  const Rete& vista = viste.back();

  // A link never shows through a box: every link is drawn before the first
  // airport, and every airport is filled.
  EsitoBinario svg = Esegui({"dot", "-Tsvg"}, rete.uscita);
  ASSERT_EQ(svg.stato, 0) << svg.errore;
  const std::string& testo = svg.uscita;
  ASSERT_NE(testo.find("<g id=\"node"), std::string::npos);
  EXPECT_LT(testo.rfind("<g id=\"edge"), testo.find("<g id=\"node"));
  auto conta = [&testo](const std::string& pezzo) {
    std::size_t n = 0;
    for (auto i = testo.find(pezzo); i != std::string::npos; i = testo.find(pezzo, i + 1)) ++n;
    return n;
  };
  EXPECT_EQ(conta("<polygon fill=\"#eaf0f8\""), static_cast<std::size_t>(vista.hub));
  EXPECT_EQ(conta("<ellipse fill=\"white\""),
            vista.aeroporti.size() - static_cast<std::size_t>(vista.hub));

  // Where the layout puts each airport: a local airport's link is far
  // shorter than a hub link, and yet long enough between the hub's box and
  // the airport's ellipse for its dashes to show (a dash and its gap take 7
  // points, a tenth of an inch): every one at least one dash, most several.
  const auto posto = Posti(rete.uscita);
  ASSERT_FALSE(posto.empty());
  std::vector<double> locali;
  std::vector<double> hub;
  std::vector<double> scoperti;  // of each local airport's link, outside both outlines
  for (const Tratta& t : vista.tratte) {
    if (t.first == t.second) continue;
    ASSERT_EQ(posto.count(t.first) + posto.count(t.second), 2U) << t.first << " " << t.second;
    const Posto& a = posto.at(t.first);
    const Posto& b = posto.at(t.second);
    const bool traHub = t.first[0] == 'H' && t.second[0] == 'H';
    (traHub ? hub : locali).push_back(std::hypot(a.x - b.x, a.y - b.y));
    if (!traHub) {
      scoperti.push_back(TrattoScoperto(a, b));
      EXPECT_GE(scoperti.back(), 0.1) << t.first << " " << t.second;
    }
  }
  ASSERT_FALSE(locali.empty());
  ASSERT_FALSE(hub.empty());
  auto mediana = [](std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
  };
  EXPECT_LT(mediana(locali), mediana(hub) * 2 / 3) << "a local airport is drawn away from its hub";
  EXPECT_GE(mediana(scoperti), 0.3) << "the dashes of local airports' links hardly show";
}

// A link of an airport to itself is drawn as a ring beside that airport and
// clear of every other one, wherever the layout puts it: on the start-up
// network of several seeds, with loops made by the user on hub 100 (the
// crowded middle of the star) and on two more hubs.
TEST(CieloviaRete, DotDrawsALoopAsARingBesideItsOwnAirport) {
  if (!DotPresente()) GTEST_SKIP() << "Graphviz's dot is not installed (apt-get install graphviz)";
  for (unsigned seme : {1u, 2u, 3u}) {
    SCOPED_TRACE("seed " + std::to_string(seme));
    std::vector<Rete> viste;
    EsitoSessione sessione =
        EseguiSessione("e\n100\n100\n\ne\n101\n101\n\ne\n110\n110\n\ns\n\nq\n", seme,
                       [&](const Grafo* g) { viste.push_back(Vista(g)); });
    ASSERT_EQ(sessione.stato, 0);
    EsitoBinario rete = EseguiRete(sessione.uscita);
    ASSERT_EQ(rete.stato, 0) << rete.errore;
    const auto posto = Posti(rete.uscita);
    int anelli = 0;
    for (const Tratta& t : viste.back().tratte) {
      if (t.first != t.second) continue;
      ++anelli;
      const std::string nome = t.first + std::string(kAnello);
      ASSERT_EQ(posto.count(nome), 1U) << nome;
      const Posto& anello = posto.at(nome);
      const Posto& proprio = posto.at(t.first);
      EXPECT_LT(TrattoScoperto(anello, proprio), 0.25) << nome << " is not beside its airport";
      for (const auto& [altro, p] : posto) {
        if (altro == nome || altro == t.first) continue;
        const bool sovrapposti = std::abs(p.x - anello.x) * 2 < p.larghezza + anello.larghezza &&
                                 std::abs(p.y - anello.y) * 2 < p.altezza + anello.altezza;
        EXPECT_FALSE(sovrapposti) << nome << " lies across " << altro;
      }
    }
    EXPECT_GE(anelli, 3);
  }
}

struct CasoErrato {
  const char* nome;
  std::string ingresso;
  const char* messaggio;  // after the program's name
};

const std::string kDueHub =
    ListatoScritto(3, {"  100 ->   101-[1]   120-[2]", "  101 ->   100-[1]"});
const std::string kMenu = "\f...\nScegli: ";

// A listing whose count line shows `conto` as it is.
std::string ConConto(const std::string& conto, const std::vector<std::string>& righe) {
  std::string testo = ListatoScritto(0, righe);
  return testo.replace(testo.find("Ci sono 0 "), 10, "Ci sono " + conto + " ");
}

// Lines of kDueHub: 1 the clear and the first line, 4 the count, 6 and 7 the
// rows, 9 the pause. kMenu adds a line in front.
const CasoErrato kErrati[] = {
    {"Empty", "", "l'ingresso e' vuoto"},
    {"NoListing", kMenu + "\fInserisci la label\n",
     "nell'ingresso non c'e' un listato della rete (il comando s)"},
    {"CutInTheRows", kMenu + kDueHub.substr(0, kDueHub.find("  101")),
     "riga 2: il listato si interrompe: l'ingresso finisce prima della pausa che lo chiude"},
    {"CutInsideARow", kMenu + kDueHub.substr(0, kDueHub.find("-[2]")),
     "riga 2: il listato si interrompe: l'ingresso finisce prima della pausa che lo chiude"},
    {"CutInsideTheFirstLine", kMenu + "\fSono stampati solo gli Aer",
     "riga 2: il listato si interrompe: l'ingresso finisce prima della pausa che lo chiude"},
    {"CutInsideThePause", kDueHub.substr(0, kDueHub.size() - 12),
     "riga 1: il listato si interrompe: l'ingresso finisce prima della pausa che lo chiude"},
    // An older full listing does not stand in for a last one cut short.
    {"LastOneCutShort", kDueHub + kMenu + kDueHub.substr(0, 40),
     "riga 11: il listato si interrompe: l'ingresso finisce prima della pausa che lo chiude"},
    {"RowTooNarrow", ListatoScritto(1, {"  100 ->  101-[1]"}), "riga 6: riga HUB non valida"},
    {"RowWithKind3", ListatoScritto(2, {"  100 ->   101-[3]"}), "riga 6: riga HUB non valida"},
    {"RowWithTrailingBlank", ListatoScritto(1, {"  100 -> "}), "riga 6: riga HUB non valida"},
    {"RowWithoutArrow", ListatoScritto(1, {"  100"}), "riga 6: riga HUB non valida"},
    // "%d" writes no plus sign, no leading zero and no "-0".
    {"RowLabelWithLeadingZeros", ListatoScritto(1, {"00100 ->"}), "riga 6: riga HUB non valida"},
    {"EntryWithALeadingZero", ListatoScritto(2, {"  100 ->  0120-[2]"}),
     "riga 6: riga HUB non valida"},
    {"RowLabelMinusZero", ListatoScritto(1, {"   -0 ->"}), "riga 6: riga HUB non valida"},
    {"EntryMinusZero", ListatoScritto(2, {"  100 ->    -0-[2]"}), "riga 6: riga HUB non valida"},
    {"RowLabelWithPlus", ListatoScritto(1, {" +100 ->"}), "riga 6: riga HUB non valida"},
    {"CountWithLeadingZeros", ConConto("007", {"  100 ->"}),
     "riga 4: intestazione del listato non valida"},
    {"CountZeroWithLeadingZero", ConConto("00", {}), "riga 4: intestazione del listato non valida"},
    {"CountMinusZero", ConConto("-0", {}), "riga 4: intestazione del listato non valida"},
    {"CountWithPlus", ConConto("+7", {"  100 ->"}), "riga 4: intestazione del listato non valida"},
    {"CountNotANumber",
     "\fSono stampati solo gli Aereoporti HUB.\n"
     "Tra parentesi quadre si indica il tipo di tratta: 1 se LDA, 2 se LNA.\n"
     "\nCi sono tanti Aereoporti ( HUB e Locali )\n",
     "riga 4: intestazione del listato non valida"},
    {"NoPauseAfterTheRows", kDueHub.substr(0, kDueHub.rfind("Premere")) + "Scegli: \n",
     "riga 9: manca la pausa che chiude il listato"},
    {"LabelOnTwoRows", ListatoScritto(2, {"  100 ->", "  100 ->"}),
     "riga 7: la label 100 e' gia' in una riga HUB (riga 6): il listato non distingue i due "
     "aeroporti"},
    {"HubLinkFromOneEndOnly", ListatoScritto(2, {"  100 ->   101-[1]", "  101 ->"}),
     "riga 6: il collegamento 100-101 manca nella riga di 101 (riga 7)"},
    {"HubLinkToNoRow", ListatoScritto(2, {"  100 ->   102-[1]"}),
     "riga 6: 102-[1] e' un HUB che non ha una riga nel listato"},
    {"EntryTwiceInARow", ListatoScritto(2, {"  100 ->   120-[2]   120-[2]"}),
     "riga 6: 120-[2] compare due volte nella stessa riga"},
    {"CountBelowTheRows", ListatoScritto(2, {"  100 ->   120-[2]   121-[2]"}),
     "riga 4: il conteggio del listato (2) e' minore degli aeroporti che le sue righe mostrano "
     "(3)"},
    // The listing before the last one tells what is new: it must be sound.
    {"ListingBeforeBroken", ListatoScritto(2, {"  100 ->   101-[1]", "  101 ->"}) + kDueHub,
     "riga 6: il collegamento 100-101 manca nella riga di 101 (riga 7)"},
};

void PrintTo(const CasoErrato& caso, std::ostream* os) { *os << caso.nome; }

class CieloviaReteErrata : public testing::TestWithParam<CasoErrato> {};

TEST_P(CieloviaReteErrata, SaysWhyOnStandardErrorAndWritesNothing) {
  EsitoBinario esito = EseguiRete(GetParam().ingresso);
  ASSERT_TRUE(esito.concluso);
  EXPECT_EQ(esito.stato, 1);
  EXPECT_EQ(esito.uscita, "");
  EXPECT_EQ(esito.errore, std::string("cielovia-rete: ") + GetParam().messaggio + "\n");
}

INSTANTIATE_TEST_SUITE_P(Casi, CieloviaReteErrata, testing::ValuesIn(kErrati),
                         [](const auto& esempio) { return std::string(esempio.param.nome); });

TEST(CieloviaRete, OptionsFollowTheUsualConventions) {
  EsitoBinario aiuto = EseguiRete("", {"-h"});
  EXPECT_EQ(aiuto.stato, 0);
  EXPECT_EQ(aiuto.errore, "");
  EXPECT_EQ(aiuto.uscita.rfind("Uso: cielovia-rete [FILE]\n", 0), 0U);
  // The example is one for the platform's own shell: Windows has no printf.
  EXPECT_EQ(
      aiuto.uscita.find("printf 's\\nq\\n' | cielovia | cielovia-rete | dot -Tsvg > rete.svg\n") !=
          std::string::npos,
      !kProgrammiWindows);
  EXPECT_EQ(aiuto.uscita.find("  cielovia.exe < risposte.txt > sessione.txt\n"
                              "  cielovia-rete.exe sessione.txt > rete.dot\n") != std::string::npos,
            kProgrammiWindows);
  EsitoBinario lungo = EseguiRete("", {"--help"});
  EXPECT_EQ(lungo.stato, 0);
  EXPECT_EQ(lungo.uscita, aiuto.uscita);
  // /? asks for help on Windows, as its own programs do; elsewhere it is a
  // file name like any other.
  EsitoBinario domanda = EseguiRete("", {"/?"});
  if (kProgrammiWindows) {
    EXPECT_EQ(domanda.stato, 0);
    EXPECT_EQ(domanda.errore, "");
    EXPECT_EQ(domanda.uscita, aiuto.uscita);
  } else {
    EXPECT_EQ(domanda.stato, 1);
    EXPECT_EQ(domanda.uscita, "");
    EXPECT_EQ(domanda.errore, "cielovia-rete: impossibile aprire /?: No such file or directory\n");
  }
  // After "--" it is a file name everywhere.
  EsitoBinario dopo = EseguiRete("", {"--", "/?"});
  EXPECT_EQ(dopo.stato, 1);
  EXPECT_EQ(dopo.uscita, "");

  const std::vector<std::string> kUsiErrati[] = {
      {"-x"}, {"--colore"}, {"un.txt", "due.txt"}, {"--", "-h", "altro"}};
  const char* kMessaggi[] = {"opzione sconosciuta: -x", "opzione sconosciuta: --colore",
                             "troppi argomenti: si legge un solo file",
                             "troppi argomenti: si legge un solo file"};
  for (std::size_t k = 0; k < std::size(kMessaggi); ++k) {
    EsitoBinario errato = EseguiRete(kDueHub, kUsiErrati[k]);
    EXPECT_EQ(errato.stato, 2) << kMessaggi[k];
    EXPECT_EQ(errato.uscita, "");
    EXPECT_EQ(errato.errore, std::string("cielovia-rete: ") + kMessaggi[k] + "\n" + aiuto.uscita);
  }
}

// With no file and a terminal as its input, the tool says how to use it
// instead of waiting for a transcript nobody types; everything it writes
// comes, within the bound, on the terminal, and then it ends.
TEST(CieloviaRete, FromATerminalWithNoFileItSaysHowToUseIt) {
  if (kProgrammiWindows) GTEST_SKIP() << "a pseudo-terminal is no console under Wine";
  int padrone = -1;
  const pid_t figlio = ::forkpty(&padrone, nullptr, nullptr, nullptr);
  ASSERT_GE(figlio, 0);
  if (figlio == 0) {
    ::execl(CIELOVIA_RETE, CIELOVIA_RETE, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  std::string scritto;
  const auto limite = std::chrono::steady_clock::now() + kAttesaMassima;
  while (std::chrono::steady_clock::now() < limite) {
    pollfd pronto = {padrone, POLLIN, 0};
    if (::poll(&pronto, 1, 100) <= 0) continue;
    char blocco[4096];
    const ssize_t letti = ::read(padrone, blocco, sizeof blocco);
    if (letti <= 0 && errno != EINTR) break;  // EIO: the program has ended
    if (letti > 0) scritto.append(blocco, static_cast<std::size_t>(letti));
  }
  ::kill(figlio, SIGKILL);
  int stato = 0;
  ASSERT_EQ(::waitpid(figlio, &stato, 0), figlio);
  ::close(padrone);
  ASSERT_TRUE(WIFEXITED(stato)) << scritto;
  EXPECT_EQ(WEXITSTATUS(stato), 2);
  EXPECT_EQ(scritto.rfind("cielovia-rete: manca la trascrizione: lo standard input e' un "
                          "terminale\r\nUso: cielovia-rete [FILE]\r\n",
                          0),
            0U)
      << scritto;
}

TEST(CieloviaRete, ReadsTheFileItIsGivenOrStandardInputForADash) {
  char nome[] = "/tmp/cielovia-rete-XXXXXX";
  int fd = ::mkstemp(nome);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, kDueHub.data(), kDueHub.size()), static_cast<ssize_t>(kDueHub.size()));
  ::close(fd);
  EsitoBinario daIngresso = EseguiRete(kDueHub);
  ASSERT_EQ(daIngresso.stato, 0);
  EsitoBinario daFile = EseguiRete("", {nome});
  EsitoBinario daTrattino = EseguiRete(kDueHub, {"-"});
  EsitoBinario daFileDopoTrattini = EseguiRete("", {"--", nome});
  ::unlink(nome);
  for (const EsitoBinario* e : {&daFile, &daTrattino, &daFileDopoTrattini}) {
    EXPECT_EQ(e->stato, 0);
    EXPECT_EQ(e->uscita, daIngresso.uscita);
    EXPECT_EQ(e->errore, daIngresso.errore);
  }
  EsitoBinario assente = EseguiRete("", {"/nonexistent/trascrizione.txt"});
  EXPECT_EQ(assente.stato, 1);
  EXPECT_EQ(assente.uscita, "");
  EXPECT_EQ(assente.errore,
            "cielovia-rete: impossibile aprire /nonexistent/trascrizione.txt: No such file or "
            "directory\n");
  EsitoBinario cartella = EseguiRete("", {"/"});
  EXPECT_EQ(cartella.stato, 1);
  EXPECT_EQ(cartella.uscita, "");
  // Windows opens no folder as a file.
  EXPECT_EQ(cartella.errore, kProgrammiWindows
                                 ? "cielovia-rete: impossibile aprire /: Permission denied\n"
                                 : "cielovia-rete: errore di lettura: Is a directory\n");
}

}  // namespace
