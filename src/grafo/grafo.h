#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "grafo/esiti.h"

// Kinds of airport.
inline constexpr int HUB = 1;
inline constexpr int LOCALE = 2;
// Kinds of link: LDA joins two hubs, LNA involves a local airport.
inline constexpr int LDA = 1;
inline constexpr int LNA = 2;

// One direction of a link, kept in the list of the airport it leaves.
struct Arco {
  int dest;                    // slot index of the airport at the other end
  int tipo;                    // LDA or LNA, fixed when the link is made
  std::unique_ptr<Arco> next;  // next node of the same list, or null
};

// One airport.
struct Vertice {
  int label;                        // the number the user names it by
  int tipo;                         // HUB or LOCALE; never changes
  std::unique_ptr<Arco> adiacenti;  // its links, newest first, or null
  ~Vertice();                       // releases the list node by node
};

// The airport network. An airport keeps its slot from insertion to removal:
// the table never shrinks or reorders, and a freed slot stays empty until an
// insertion reuses it. Every node i->j has a twin j->i of the same kind.
struct Grafo {
  int dimensione;                                 // slots in `vertici`; grows one at a time
  int nVertici;                                   // occupied slots
  std::vector<std::unique_ptr<Vertice>> vertici;  // the slot table; null is a free slot
};

// The airport in slot i (0 <= i < g->dimensione), or null when the slot is free.
inline const Vertice* In(const Grafo* g, int i) {
  return g->vertici[static_cast<std::size_t>(i)].get();
}
inline Vertice* In(Grafo* g, int i) { return g->vertici[static_cast<std::size_t>(i)].get(); }

// The operations that can refuse come in two layers. A core (NuovoGrafo,
// AggiungiVertice, AggiungiArco, AggiungiArcoN_O) changes the network and
// answers what happened without a word; the operation of the same job that
// the commands reach (CreaGrafo, CollocaVertice, InserisciVertice,
// InserisciArco, InserisciArcoN_O) runs the core and then reports a refusal
// with its message and a pause.

// A new, empty graph, or null without memory (no message).
std::unique_ptr<Grafo> NuovoGrafo();
// A new, empty graph, or null (after a message and a pause) without memory.
std::unique_ptr<Grafo> CreaGrafo();
// A new airport with an empty list, or null without memory (no message).
std::unique_ptr<Vertice> CreaVertice(int label, int tipo);

// 1 when the graph record is missing, else 0 (a graph with no airports is not empty).
int GrafoVuoto(const Grafo* g);
// The lowest slot whose airport carries `label`, or -1.
int TrovaLabel(const Grafo* g, int label);
// 1 when `i` names an occupied slot, else 0. The graph must be present.
int VerticeValido(const Grafo* g, int i);
// 1 when the list of slot i (live) holds a node to j, else 0.
int Adiacenti(const Grafo* g, int i, int j);
// The far end of the first LNA node of slot i (live), in list order, or -1.
int TrovaHUB(const Grafo* g, int i);

// Where an airport went.
struct Collocazione {
  Esito esito;  // Fatto, SenzaVertice, GrafoVuoto or SenzaMemoria
  int slot;     // its slot when Fatto, else -1
};
// Stores `v` in the lowest free slot, or in one new slot at the end. The
// airport is released when it cannot be stored.
Collocazione AggiungiVertice(Grafo* g, std::unique_ptr<Vertice> v);
// AggiungiVertice, reported; answers the slot, or -1.
int CollocaVertice(Grafo* g, std::unique_ptr<Vertice> v);
// CollocaVertice for callers that only keep the graph; answers `g`.
Grafo* InserisciVertice(Grafo* g, std::unique_ptr<Vertice> v);

// Adds the one-way node from->to at the front of the list of `from`: Fatto,
// or else SenzaMemoria, GrafoVuoto, VerticeAssente or Presente (a node to
// `to` is there), checked in that order.
Esito AggiungiArco(Grafo* g, int from, int to);
// Adds the link i-j in both directions: i->j first, then j->i whatever became
// of the first. When memory runs out for one node, the other one made goes
// too, so a link never stands without its twin.
EsitoN_O AggiungiArcoN_O(Grafo* g, int i, int j);
// Whether both directions stand after AggiungiArcoN_O answered `e`.
bool Collegati(EsitoN_O e);

// AggiungiArco, reported.
void InserisciArco(Grafo* g, int from, int to);
// AggiungiArcoN_O, reported.
void InserisciArcoN_O(Grafo* g, int i, int j);
