#include "web/vista.h"

#include <emscripten.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "percorsi/controllo.h"
#include "percorsi/dijkstra.h"
#include "rete/dot.h"
#include "vista/corsa.h"
#include "vista/previsione.h"

namespace {

// Why the check met a far airport, and what it did, by node names.
struct RagioneDelPasso {
  std::string sorgente;
  std::string lontano;
  int tratte;                           // legs, -1 when no path reached it
  std::string hub;                      // empty when there is none
  std::string ancora;                   // empty when there is none
  Sorte sorte;                          // what became of the link
  std::vector<std::string> percorso;    // a shortest path then, source first; empty: none
  std::string testo;                    // the line the page shows
  std::shared_ptr<const Listato> rete;  // the network as the source's scan began
};

// One step of the session.
struct Passo {
  Listato rete;                          // the network at the end of the step
  std::vector<bool> aggiunte;            // per link: added by the step's check
  std::vector<Origine> origini;          // per link: how it came to be
  std::vector<RagioneDelPasso> ragioni;  // of the step's check, in the order met
  bool controllo;                        // whether a check ran
};

std::vector<Passo> passi;
// How every link of the last step came to be.
std::map<ChiaveTratta, Origine> originiOra;
// The far airports of the check under way.
std::vector<RagioneDelPasso> inCorso;
// Whether a check has ended since the last command did.
bool controllato = false;
// The breadth-first tree of the source under way, on the network as its
// scan began: the parent of each slot (-2: not reached); and that network.
int sorgenteOra = -1;
std::shared_ptr<const Listato> reteOra;
std::vector<int> genitore;
std::vector<int> distanza;
// The answers the session's reads take, while the view lives.
RisposteRaccolte* raccolte = nullptr;
// The answers of the command that ended last, as its step shows them; and
// whether that command left a line unfinished, whose rest the menu drops
// before the next letter.
std::string risposteUltime;
bool aMetaRiga = false;
// What the page's calls answer, and the room for what it passes in.
std::string risposta;
std::string spazio;

std::string Nome(const Grafo* g, int i) {
  if (i < 0 || !VerticeValido(g, i)) return "";
  return NomeNodo({In(g, i)->label, In(g, i)->tipo});
}

std::string Etichetta(const Grafo* g, int i) { return std::to_string(In(g, i)->label); }

// The network of `g` as the picture's writer takes it: airports in slot
// order, each link once, in the order of the lists; the link x-y left out.
Listato ListatoSenza(const Grafo* g, int x, int y) {
  Listato l;
  std::vector<int> indice(static_cast<std::size_t>(g->dimensione), -1);
  for (int i = 0; i < g->dimensione; ++i) {
    if (!VerticeValido(g, i)) continue;
    indice[static_cast<std::size_t>(i)] = static_cast<int>(l.aeroporti.size());
    l.aeroporti.push_back({In(g, i)->label, In(g, i)->tipo});
    l.nHub += In(g, i)->tipo == HUB ? 1 : 0;
  }
  l.nDichiarati = static_cast<int>(l.aeroporti.size());
  for (int i = 0; i < g->dimensione; ++i) {
    if (!VerticeValido(g, i)) continue;
    for (const Arco* a = In(g, i)->adiacenti.get(); a != nullptr; a = a->next.get()) {
      if (a->dest < i || (i == std::min(x, y) && a->dest == std::max(x, y))) continue;
      l.tratte.push_back({indice[static_cast<std::size_t>(i)],
                          indice[static_cast<std::size_t>(a->dest)], a->tipo});
    }
  }
  return l;
}

Listato ListatoDi(const Grafo* g) { return ListatoSenza(g, -1, -1); }

// The breadth-first tree from `src` on `g`, leaving out the link x-y (the
// one the current report has just made, if any).
void Albero(const Grafo* g, int src, int x, int y) {
  genitore.assign(static_cast<std::size_t>(g->dimensione), -2);
  distanza.assign(static_cast<std::size_t>(g->dimensione), INT_MAX);
  std::vector<int> coda{src};
  genitore[static_cast<std::size_t>(src)] = -1;
  distanza[static_cast<std::size_t>(src)] = 0;
  for (std::size_t k = 0; k < coda.size(); ++k) {
    const int u = coda[k];
    for (const Arco* a = In(g, u)->adiacenti.get(); a != nullptr; a = a->next.get()) {
      const int v = a->dest;
      if ((u == x && v == y) || (u == y && v == x)) continue;
      if (genitore[static_cast<std::size_t>(v)] != -2) continue;
      genitore[static_cast<std::size_t>(v)] = u;
      distanza[static_cast<std::size_t>(v)] = distanza[static_cast<std::size_t>(u)] + 1;
      coda.push_back(v);
    }
  }
}

std::string Testo(const Grafo* g, const Lontano& l) {
  std::string t = Etichetta(g, l.lontano);
  t += l.tratte == INT_MAX
           ? " era irraggiungibile da " + Etichetta(g, l.sorgente)
           : " era a " + std::to_string(l.tratte) + " tratte da " + Etichetta(g, l.sorgente) +
                 " (piu' di " + std::to_string(MAX_TRATTE) + ")";
  const std::string hub = l.hub >= 0 ? "l'HUB " + Etichetta(g, l.hub) : "";
  const std::string ancora = l.ancora >= 0 ? "l'ancora " + Etichetta(g, l.ancora) : "";
  switch (l.sorte) {
    case Sorte::Aggiunto:
      return t + ": collegato " + hub + " al" + ancora;
    case Sorte::Presente:
      return t + ": " + hub + " era gia' collegato al" + ancora;
    case Sorte::Rifiutato:
      if (l.hub < 0) return t + ": non ha un HUB da collegare (rifiutato)";
      return t + ": collegamento del" + hub.substr(1) + " al" + ancora + " rifiutato";
    case Sorte::NonChiesto:
      if (l.ancora < 0) return t + ": nessun HUB nella rete, nulla da collegare";
      return t + ": il suo HUB e' " + ancora + ", nulla da collegare";
  }
  return t;
}

void OsservaLontano(const Grafo* g, const Lontano& l) {
  if (l.sorgente != sorgenteOra) {
    // The first far airport of a source: the network as its scan began is
    // the one now, less the link this report may just have made.
    sorgenteOra = l.sorgente;
    const bool fatto = l.sorte == Sorte::Aggiunto;
    Albero(g, l.sorgente, fatto ? l.ancora : -1, fatto ? l.hub : -1);
    reteOra =
        std::make_shared<const Listato>(ListatoSenza(g, fatto ? l.ancora : -1, fatto ? l.hub : -1));
  }
  RagioneDelPasso r{Nome(g, l.sorgente),
                    Nome(g, l.lontano),
                    l.tratte == INT_MAX ? -1 : l.tratte,
                    Nome(g, l.hub),
                    Nome(g, l.ancora),
                    l.sorte,
                    {},
                    Testo(g, l),
                    reteOra};
  if (genitore[static_cast<std::size_t>(l.lontano)] != -2) {
    for (int v = l.lontano; v != -1; v = genitore[static_cast<std::size_t>(v)]) {
      r.percorso.insert(r.percorso.begin(), Nome(g, v));
    }
  }
  inCorso.push_back(std::move(r));
}

// Tells the page of step k: made (comando 0) or its command ended (1). The
// first time, it hands the page the calls it makes: each reads its answer
// from the program's memory, and passes text in through the room the
// program gives. (No comments inside: the body becomes one line of script.)
// clang-format off
EM_JS(void, AvvisaPagina, (int comando, int k), {
  const vista = Module["vista"];
  if (!vista) return;
  if (!vista.collegata) {
    const decodifica = new TextDecoder();
    const codifica = new TextEncoder();
    const leggi = function(p) {
      return decodifica.decode(HEAPU8.subarray(p, p + Module["_cielovia_lunghezza"]()));
    };
    const scrivi = function(testo) {
      const byte = codifica.encode(testo);
      const p = Module["_cielovia_spazio"](byte.length);
      HEAPU8.set(byte, p);
      return byte.length;
    };
    vista.collega({
      passo: function(k) { return JSON.parse(leggi(Module["_cielovia_passo"](k))); },
      dot: function(k, prima, posizioni) {
        const n = scrivi(posizioni);
        return leggi(Module["_cielovia_dot"](k, prima ? 1 : 0, n));
      },
      risposte: function() { return leggi(Module["_cielovia_risposte"]()); },
      distanze: function(k, prima, nome) {
        const n = scrivi(nome);
        return JSON.parse(leggi(Module["_cielovia_distanze"](k, prima ? 1 : 0, n)));
      },
      dijkstra: function(k, prima, nome) {
        const n = scrivi(nome);
        return JSON.parse(leggi(Module["_cielovia_dijkstra"](k, prima ? 1 : 0, n)));
      },
      dijkstraRagione: function(k, r) {
        return JSON.parse(leggi(Module["_cielovia_dijkstra_ragione"](k, r)));
      },
      lontani: function(k) { return JSON.parse(leggi(Module["_cielovia_lontani"](k))); }
    });
    vista.collegata = true;
  }
  if (comando) {
    vista.comando(k);
  } else {
    vista.passo(k);
  }
});
// clang-format on

void NuovoPasso(const Grafo* g, bool controllo) {
  Passo p{ListatoDi(g), {}, {}, std::move(inCorso), controllo};
  inCorso.clear();
  sorgenteOra = -1;
  std::set<std::pair<std::string, std::string>> fatte;
  for (const RagioneDelPasso& r : p.ragioni) {
    if (r.sorte == Sorte::Aggiunto) fatte.insert({r.ancora, r.hub});
  }
  std::map<ChiaveTratta, Origine> origini;
  for (const TrattaListata& t : p.rete.tratte) {
    const std::string da = NomeNodo(p.rete.aeroporti[static_cast<std::size_t>(t.da)]);
    const std::string a = NomeNodo(p.rete.aeroporti[static_cast<std::size_t>(t.a)]);
    const bool aggiunta = fatte.contains({da, a}) || fatte.contains({a, da});
    const ChiaveTratta chiave = ChiaveDi(p.rete, t);
    Origine o = passi.empty() ? Origine::Avvio : Origine::Utente;
    if (aggiunta) {
      o = Origine::Controllo;
    } else if (auto prima = originiOra.find(chiave); prima != originiOra.end()) {
      o = prima->second;
    }
    p.aggiunte.push_back(aggiunta);
    p.origini.push_back(o);
    origini[chiave] = o;
  }
  originiOra = std::move(origini);
  passi.push_back(std::move(p));
  AvvisaPagina(0, static_cast<int>(passi.size()) - 1);
}

void ControlloConcluso(const Grafo* g) {
  controllato = true;
  NuovoPasso(g, true);
}

// JSON text of a string with no control characters (names, Italian texts).
std::string Citato(const std::string& s) {
  std::string t = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') t += '\\';
    t += c;
  }
  return t + "\"";
}

const char* NomeSorte(Sorte s) {
  switch (s) {
    case Sorte::Aggiunto:
      return "aggiunta";
    case Sorte::Presente:
      return "presente";
    case Sorte::Rifiutato:
      return "rifiutata";
    case Sorte::NonChiesto:
      return "nessuna";
  }
  return "";
}

const char* NomeOrigine(Origine o) {
  switch (o) {
    case Origine::Avvio:
    case Origine::Ignota:
      return "avvio";
    case Origine::Utente:
      return "utente";
    case Origine::Controllo:
      return "controllo";
  }
  return "";
}

std::string JsonPasso(int k) {
  const Passo& p = passi[static_cast<std::size_t>(k)];
  std::string j = "{\"passo\":" + std::to_string(k) +
                  ",\"controllo\":" + (p.controllo ? "true" : "false") + ",\"aeroporti\":[";
  for (std::size_t i = 0; i < p.rete.aeroporti.size(); ++i) {
    const AeroportoListato& a = p.rete.aeroporti[i];
    j += (i > 0 ? "," : "") + std::string("{\"nome\":") + Citato(NomeNodo(a)) +
         ",\"label\":" + std::to_string(a.label) + ",\"tipo\":\"" +
         (a.tipo == HUB ? "HUB" : "LOCALE") + "\"}";
  }
  j += "],\"tratte\":[";
  for (std::size_t i = 0; i < p.rete.tratte.size(); ++i) {
    const TrattaListata& t = p.rete.tratte[i];
    j += (i > 0 ? "," : "") + std::string("{\"da\":") +
         Citato(NomeNodo(p.rete.aeroporti[static_cast<std::size_t>(t.da)])) +
         ",\"a\":" + Citato(NomeNodo(p.rete.aeroporti[static_cast<std::size_t>(t.a)])) +
         ",\"tipo\":\"" + (t.tipo == LDA ? "LDA" : "LNA") + "\",\"origine\":\"" +
         NomeOrigine(p.origini[i]) + "\",\"aggiunta\":" + (p.aggiunte[i] ? "true" : "false") + "}";
  }
  j += "],\"ragioni\":[";
  for (std::size_t i = 0; i < p.ragioni.size(); ++i) {
    const RagioneDelPasso& r = p.ragioni[i];
    auto nomeONull = [](const std::string& n) { return n.empty() ? "null" : Citato(n); };
    j += (i > 0 ? "," : "") + std::string("{\"sorgente\":") + Citato(r.sorgente) +
         ",\"lontano\":" + Citato(r.lontano) +
         ",\"tratte\":" + (r.tratte < 0 ? "null" : std::to_string(r.tratte)) +
         ",\"hub\":" + nomeONull(r.hub) + ",\"ancora\":" + nomeONull(r.ancora) + ",\"sorte\":\"" +
         NomeSorte(r.sorte) + "\",\"testo\":" + Citato(r.testo) + ",\"percorso\":";
    if (r.percorso.empty()) {
      j += "null";
    } else {
      j += "[";
      for (std::size_t n = 0; n < r.percorso.size(); ++n) {
        j += (n > 0 ? "," : "") + Citato(r.percorso[n]);
      }
      j += "]";
    }
    j += "}";
  }
  return j + "]}";
}

// The network of step k, or, with `prima`, as it was before the step's check
// (its added links left out).
Listato Vista(int k, bool prima, std::vector<bool>* aggiunte, std::vector<Origine>* origini) {
  const Passo& p = passi[static_cast<std::size_t>(k)];
  Listato l = p.rete;
  l.tratte.clear();
  for (std::size_t i = 0; i < p.rete.tratte.size(); ++i) {
    if (prima && p.aggiunte[i]) continue;
    l.tratte.push_back(p.rete.tratte[i]);
    if (aggiunte != nullptr) aggiunte->push_back(!prima && p.aggiunte[i]);
    if (origini != nullptr) origini->push_back(p.origini[i]);
  }
  return l;
}

// The positions the page passes in: one "NAME X Y" per line.
std::map<std::string, Punto> PosizioniPassate(const std::string& testo) {
  std::map<std::string, Punto> posizioni;
  std::istringstream righe(testo);
  std::string nome;
  Punto p{};
  while (righe >> nome >> p.x >> p.y) posizioni[nome] = p;
  return posizioni;
}

// The network of a listing made again: its airports in slots 0, 1, ... in
// order, its links made in order (so each list holds them newest first).
// `sorgente` (when given) gets the slot of the airport named `nome`, or -1.
// Null when memory cannot be had.
std::unique_ptr<Grafo> GrafoDi(const Listato& l, const std::string& nome, int* sorgente) {
  std::unique_ptr<Grafo> g = NuovoGrafo();
  if (!g) return nullptr;
  if (sorgente != nullptr) *sorgente = -1;
  for (const AeroportoListato& a : l.aeroporti) {
    const Collocazione c = AggiungiVertice(g.get(), CreaVertice(a.label, a.tipo));
    if (c.esito != Esito::Fatto) return nullptr;
    if (sorgente != nullptr && *sorgente == -1 && NomeNodo(a) == nome) *sorgente = c.slot;
  }
  for (const TrattaListata& t : l.tratte) AggiungiArcoN_O(g.get(), t.da, t.a);
  return g;
}

// Each slot of a listing's network made again: its index in the listing.
std::vector<int> Indici(const Listato& l) {
  std::vector<int> indici(l.aeroporti.size());
  for (std::size_t i = 0; i < indici.size(); ++i) indici[i] = static_cast<int>(i);
  return indici;
}

bool PassoValido(int k) { return k >= 0 && k < static_cast<int>(passi.size()); }

// The answers of a command, from the bytes the reads took while it ran (its
// menu letter first): each line it began, trimmed, joined by a space. The
// rest of a line that the command before left unfinished is that one's.
std::string Risposte(const std::string& presi) {
  std::size_t inizio = 0;
  if (aMetaRiga) {
    const std::size_t a_capo = presi.find('\n');
    inizio = a_capo == std::string::npos ? presi.size() : a_capo + 1;
  }
  if (!presi.empty()) aMetaRiga = presi.back() != '\n';
  std::string risposte;
  std::istringstream righe(presi.substr(inizio));
  std::string riga;
  while (std::getline(righe, riga)) {
    const std::size_t da = riga.find_first_not_of(" \t\r\v\f");
    if (da == std::string::npos) continue;
    const std::size_t a = riga.find_last_not_of(" \t\r\v\f");
    risposte += (risposte.empty() ? "" : " ") + riga.substr(da, a - da + 1);
  }
  return risposte;
}

}  // namespace

VistaDellaSessione::VistaDellaSessione()
    : osservato_(OsservaLontano, ControlloConcluso),
      risposte_(std::make_unique<RisposteRaccolte>()) {
  raccolte = risposte_.get();
}

VistaDellaSessione::~VistaDellaSessione() { raccolte = nullptr; }

void ComandoConcluso(const Grafo* g) {
  if (raccolte != nullptr) risposteUltime = Risposte(raccolte->Presi());
  if (!controllato) NuovoPasso(g, false);
  controllato = false;
  AvvisaPagina(1, static_cast<int>(passi.size()) - 1);
}

extern "C" {

// The length of the last answer of the functions below.
EMSCRIPTEN_KEEPALIVE int cielovia_lunghezza() { return static_cast<int>(risposta.size()); }

// The answers of the command that ended last: its letter and the lines it
// read, as the list of steps shows them (empty for an empty line).
EMSCRIPTEN_KEEPALIVE const char* cielovia_risposte() {
  risposta = risposteUltime;
  return risposta.data();
}

// Room for `n` bytes that the page passes in to the next call.
EMSCRIPTEN_KEEPALIVE char* cielovia_spazio(int n) {
  spazio.assign(static_cast<std::size_t>(n), '\0');
  return spazio.data();
}

// Step k as JSON: its airports, its links (kind, origin, added by its check)
// and the reasons of its check.
EMSCRIPTEN_KEEPALIVE const char* cielovia_passo(int k) {
  risposta = PassoValido(k) ? JsonPasso(k) : "null";
  return risposta.data();
}

// The picture of step k (before its check, with `prima`) in DOT, with the
// places of the previous drawing as the page passed them in (n bytes).
EMSCRIPTEN_KEEPALIVE const char* cielovia_dot(int k, int prima, int n) {
  risposta.clear();
  if (!PassoValido(k)) return risposta.data();
  OpzioniDot opzioni;
  const Listato l = Vista(k, prima != 0, &opzioni.rosse, &opzioni.origini);
  opzioni.posizioni = PosizioniPassate(spazio.substr(0, static_cast<std::size_t>(n)));
  opzioni.legenda = false;
  risposta = ScriviDot(l, opzioni);
  return risposta.data();
}

// The hop distances from the airport named as the page passed it in, on the
// network of step k (before its check, with `prima`), as the route check
// computes them: {"NAME": legs or null for unreachable, ...}, or null.
EMSCRIPTEN_KEEPALIVE const char* cielovia_distanze(int k, int prima, int n) {
  risposta = "null";
  if (!PassoValido(k)) return risposta.data();
  const Listato l = Vista(k, prima != 0, nullptr, nullptr);
  int sorgente = -1;
  const std::unique_ptr<Grafo> g =
      GrafoDi(l, spazio.substr(0, static_cast<std::size_t>(n)), &sorgente);
  if (!g || sorgente == -1) return risposta.data();
  const std::unique_ptr<int[]> d = CalcolaDistanze(g.get(), sorgente);
  if (!d) return risposta.data();
  risposta = "{";
  for (std::size_t i = 0; i < l.aeroporti.size(); ++i) {
    const int x = d[i];
    risposta += (i > 0 ? "," : "") + Citato(NomeNodo(l.aeroporti[i])) + ":" +
                (x == INT_MAX ? "null" : std::to_string(x));
  }
  risposta += "}";
  return risposta.data();
}

// The hop-distance computation from the airport named as the page passed it
// in, step by step (vista/corsa.h), on the network of step k (before its
// check, with `prima`) made again from its listing; each airport's identity
// is its index in the step's airports. Null when there is no such airport.
EMSCRIPTEN_KEEPALIVE const char* cielovia_dijkstra(int k, int prima, int n) {
  risposta = "null";
  if (!PassoValido(k)) return risposta.data();
  const Listato l = Vista(k, prima != 0, nullptr, nullptr);
  int sorgente = -1;
  const std::unique_ptr<Grafo> g =
      GrafoDi(l, spazio.substr(0, static_cast<std::size_t>(n)), &sorgente);
  if (g && sorgente != -1) risposta = JsonCorsa(g.get(), sorgente, Indici(l));
  return risposta.data();
}

// The same from the source of reason r of step k, on the network as that
// source's scan began.
EMSCRIPTEN_KEEPALIVE const char* cielovia_dijkstra_ragione(int k, int r) {
  risposta = "null";
  if (!PassoValido(k)) return risposta.data();
  const Passo& p = passi[static_cast<std::size_t>(k)];
  if (r < 0 || r >= static_cast<int>(p.ragioni.size())) return risposta.data();
  const RagioneDelPasso& ragione = p.ragioni[static_cast<std::size_t>(r)];
  int sorgente = -1;
  const std::unique_ptr<Grafo> g = GrafoDi(*ragione.rete, ragione.sorgente, &sorgente);
  if (g && sorgente != -1) risposta = JsonCorsa(g.get(), sorgente, Indici(*ragione.rete));
  return risposta.data();
}

// The airports more than four legs from some other on the network of step k
// as its command left it, before its check (vista/previsione.h), each with
// its index in the step's airports as identity; null without a step.
EMSCRIPTEN_KEEPALIVE const char* cielovia_lontani(int k) {
  risposta = "null";
  if (!PassoValido(k)) return risposta.data();
  const Listato l = Vista(k, true, nullptr, nullptr);
  const std::unique_ptr<Grafo> g = GrafoDi(l, "", nullptr);
  if (g) risposta = JsonLontani(g.get(), Indici(l));
  return risposta.data();
}

}  // extern "C"
