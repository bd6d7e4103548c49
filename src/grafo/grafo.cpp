#include "grafo/grafo.h"

#include <new>
#include <utility>

#include "comune/memoria.h"
#include "comune/terminale.h"

namespace {

enum class EsitoArco { Aggiunto, Presente, Rifiutato, SenzaMemoria };

EsitoArco AggiungiArco(Grafo* g, int from, int to) {
  auto nodo = NuovoRecord<Arco>(TipoRecord::Arco, 0, 0, nullptr);
  if (!nodo) {
    Rifiuta("\nERRORE: impossibile allocare memoria\n");
    return EsitoArco::SenzaMemoria;
  }
  if (GrafoVuoto(g)) {
    Rifiuta("\nERRORE: impossibile creare un arco in un grafo vuoto\n");
    return EsitoArco::Rifiutato;
  }
  if (!VerticeValido(g, from) || !VerticeValido(g, to)) {
    Rifiuta("\nERRORE: impossibile creare un arco se uno dei 2 vertici non esiste\n");
    return EsitoArco::Rifiutato;
  }
  if (Adiacenti(g, from, to)) return EsitoArco::Presente;
  Vertice& da = *g->vertici[static_cast<std::size_t>(from)];
  const Vertice& a = *g->vertici[static_cast<std::size_t>(to)];
  nodo->tipo = da.tipo == HUB && a.tipo == HUB ? LDA : LNA;
  nodo->dest = to;
  nodo->next = std::move(da.adiacenti);
  da.adiacenti = std::move(nodo);
  return EsitoArco::Aggiunto;
}

}  // namespace

Vertice::~Vertice() {
  // Iteratively, so that a long list cannot exhaust the stack.
  while (adiacenti) adiacenti = std::move(adiacenti->next);
}

std::unique_ptr<Grafo> CreaGrafo() {
  auto g = NuovoRecord<Grafo>(TipoRecord::Grafo, 0, 0, std::vector<std::unique_ptr<Vertice>>{});
  if (!g) Rifiuta("\nERRORE: impossibile allocare memoria per il grafo\n");
  return g;
}

std::unique_ptr<Vertice> CreaVertice(int label, int tipo) {
  return NuovoRecord<Vertice>(TipoRecord::Vertice, label, tipo, nullptr);
}

int GrafoVuoto(const Grafo* g) { return g == nullptr ? 1 : 0; }

int TrovaLabel(const Grafo* g, int label) {
  if (GrafoVuoto(g)) return -1;
  for (int i = 0; i < g->dimensione; ++i) {
    const Vertice* v = g->vertici[static_cast<std::size_t>(i)].get();
    if (v != nullptr && v->label == label) return i;
  }
  return -1;
}

int VerticeValido(const Grafo* g, int i) {
  if (i < 0 || i >= g->dimensione) return 0;
  return g->vertici[static_cast<std::size_t>(i)] != nullptr ? 1 : 0;
}

int Adiacenti(const Grafo* g, int i, int j) {
  for (const Arco* a = g->vertici[static_cast<std::size_t>(i)]->adiacenti.get(); a != nullptr;
       a = a->next.get()) {
    if (a->dest == j) return 1;
  }
  return 0;
}

int TrovaHUB(const Grafo* g, int i) {
  for (const Arco* a = g->vertici[static_cast<std::size_t>(i)]->adiacenti.get(); a != nullptr;
       a = a->next.get()) {
    if (a->tipo == LNA) return a->dest;
  }
  return -1;
}

int CollocaVertice(Grafo* g, std::unique_ptr<Vertice> v) {
  if (!v) return -1;
  if (GrafoVuoto(g)) {
    Rifiuta("\nERRORE: impossibile inserire un vertice in un grafo vuoto\n");
    return -1;
  }
  for (int i = 0; i < g->dimensione; ++i) {
    auto& slot = g->vertici[static_cast<std::size_t>(i)];
    if (!slot) {
      slot = std::move(v);
      ++g->nVertici;
      return i;
    }
  }
  bool cresciuta = ConcediRecord(TipoRecord::Slot);
  if (cresciuta) {
    try {
      g->vertici.push_back(std::move(v));
    } catch (const std::bad_alloc&) {
      cresciuta = false;
    }
  }
  if (!cresciuta) {
    Rifiuta("\nERRORE: impossibile allocare memoria\n");
    return -1;
  }
  ++g->dimensione;
  ++g->nVertici;
  return g->dimensione - 1;
}

Grafo* InserisciVertice(Grafo* g, std::unique_ptr<Vertice> v) {
  CollocaVertice(g, std::move(v));
  return g;
}

void InserisciArco(Grafo* g, int from, int to) { AggiungiArco(g, from, to); }

void InserisciArcoN_O(Grafo* g, int i, int j) {
  EsitoArco andata = AggiungiArco(g, i, j);
  EsitoArco ritorno = AggiungiArco(g, j, i);
  // A link without its twin would break every later walk of the network:
  // when memory runs out for either node, the other one goes too. The node
  // that was made is still at the front of its list.
  int fatto = -1;
  if (andata == EsitoArco::Aggiunto && ritorno == EsitoArco::SenzaMemoria) fatto = i;
  if (andata == EsitoArco::SenzaMemoria && ritorno == EsitoArco::Aggiunto) fatto = j;
  if (fatto != -1) {
    Vertice& da = *g->vertici[static_cast<std::size_t>(fatto)];
    da.adiacenti = std::move(da.adiacenti->next);
  }
}
