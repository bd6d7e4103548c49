/*
 * Builds the airport network and adds airports and links to it. A caller makes a graph, stores
 * airports in slots and then links them by slot index, since a link is refused unless both slots
 * are occupied. The Aggiungi functions make the change and return an outcome; the Inserisci and
 * Colloca functions pass that outcome to Riferisci. `dimensione` is kept by hand beside the table
 * and must match its size, because the loops and the index check rely on it.
 */
#include "grafo/grafo.h"

#include <new>
#include <utility>

#include "comune/memoria.h"

Vertice::~Vertice() {
  // Iteratively, so that a long list cannot exhaust the stack.
  while (adiacenti) adiacenti = std::move(adiacenti->next);
}

std::unique_ptr<Grafo> NuovoGrafo() {
  return NuovoRecord<Grafo>(TipoRecord::Grafo, 0, 0, std::vector<std::unique_ptr<Vertice>>{});
}

std::unique_ptr<Grafo> CreaGrafo() {
  auto g = NuovoGrafo();
  if (!g) Riferisci(Richiesta::NuovoGrafo, Esito::SenzaMemoria);
  return g;
}

std::unique_ptr<Vertice> CreaVertice(int label, int tipo) {
  return NuovoRecord<Vertice>(TipoRecord::Vertice, label, tipo, nullptr);
}

int GrafoVuoto(const Grafo* g) { return g == nullptr ? 1 : 0; }

int TrovaLabel(const Grafo* g, int label) {
  if (GrafoVuoto(g)) return -1;
  for (int i = 0; i < g->dimensione; ++i) {
    const Vertice* v = In(g, i);
    if (v != nullptr && v->label == label) return i;
  }
  return -1;
}

int VerticeValido(const Grafo* g, int i) {
  // The range test comes first because In indexes the vector unchecked; a free slot passes it and
  // is caught by the null test.
  if (i < 0 || i >= g->dimensione) return 0;
  return In(g, i) != nullptr ? 1 : 0;
}

int Adiacenti(const Grafo* g, int i, int j) {
  for (const Arco* a = In(g, i)->adiacenti.get(); a != nullptr; a = a->next.get()) {
    if (a->dest == j) return 1;
  }
  return 0;
}

int TrovaHUB(const Grafo* g, int i) {
  for (const Arco* a = In(g, i)->adiacenti.get(); a != nullptr; a = a->next.get()) {
    if (a->tipo == LNA) return a->dest;
  }
  return -1;
}

Collocazione AggiungiVertice(Grafo* g, std::unique_ptr<Vertice> v) {
  if (!v) return {Esito::SenzaVertice, -1};
  if (GrafoVuoto(g)) return {Esito::GrafoVuoto, -1};
  for (int i = 0; i < g->dimensione; ++i) {
    auto& slot = g->vertici[static_cast<std::size_t>(i)];
    if (!slot) {
      slot = std::move(v);
      ++g->nVertici;
      return {Esito::Fatto, i};
    }
  }
  // Permission for the slot is asked before the table grows, and both counters wait until
  // push_back has succeeded, so a refusal leaves them as they were.
  bool cresciuta = ConcediRecord(TipoRecord::Slot);
  if (cresciuta) {
    try {
      g->vertici.push_back(std::move(v));
    } catch (const std::bad_alloc&) {
      cresciuta = false;
    }
  }
  if (!cresciuta) return {Esito::SenzaMemoria, -1};
  ++g->dimensione;
  ++g->nVertici;
  return {Esito::Fatto, g->dimensione - 1};
}

int CollocaVertice(Grafo* g, std::unique_ptr<Vertice> v) {
  const Collocazione c = AggiungiVertice(g, std::move(v));
  Riferisci(Richiesta::NuovoVertice, c.esito);
  return c.slot;
}

Grafo* InserisciVertice(Grafo* g, std::unique_ptr<Vertice> v) {
  CollocaVertice(g, std::move(v));
  return g;
}

Esito AggiungiArco(Grafo* g, int from, int to) {
  // The node is asked for first: without memory the refusal is for memory,
  // whatever the indices.
  auto nodo = NuovoRecord<Arco>(TipoRecord::Arco, 0, 0, nullptr);
  if (!nodo) return Esito::SenzaMemoria;
  if (GrafoVuoto(g)) return Esito::GrafoVuoto;
  if (!VerticeValido(g, from) || !VerticeValido(g, to)) return Esito::VerticeAssente;
  if (Adiacenti(g, from, to)) return Esito::Presente;
  Vertice& da = *In(g, from);
  const Vertice& a = *In(g, to);
  nodo->tipo = da.tipo == HUB && a.tipo == HUB ? LDA : LNA;
  nodo->dest = to;
  // The new node takes over the old list before it becomes the head; the other order would lose
  // that list.
  nodo->next = std::move(da.adiacenti);
  da.adiacenti = std::move(nodo);
  return Esito::Fatto;
}

EsitoN_O AggiungiArcoN_O(Grafo* g, int i, int j) {
  // Braces evaluate left to right, so i->j is tried first. For a self-link such as 0-0 the second
  // try finds the first node and answers Presente.
  const EsitoN_O e{AggiungiArco(g, i, j), AggiungiArco(g, j, i)};
  // A link without its twin would break every later walk of the network:
  // when memory runs out for either node, the other one goes too. The node
  // that was made is still at the front of its list.
  int fatto = -1;
  if (e.andata == Esito::Fatto && e.ritorno == Esito::SenzaMemoria) fatto = i;
  if (e.andata == Esito::SenzaMemoria && e.ritorno == Esito::Fatto) fatto = j;
  if (fatto != -1) {
    Vertice& da = *In(g, fatto);
    // Moving `next` out detaches the rest of the list, so only the front node is destroyed.
    da.adiacenti = std::move(da.adiacenti->next);
  }
  return e;
}

bool Collegati(EsitoN_O e) {
  // Presente counts as standing, so an existing link or a self-link passes.
  auto sta = [](Esito x) { return x == Esito::Fatto || x == Esito::Presente; };
  return sta(e.andata) && sta(e.ritorno);
}

void InserisciArco(Grafo* g, int from, int to) {
  Riferisci(Richiesta::NuovoArco, AggiungiArco(g, from, to));
}

void InserisciArcoN_O(Grafo* g, int i, int j) {
  Riferisci(Richiesta::NuovoArco, AggiungiArcoN_O(g, i, j));
}
