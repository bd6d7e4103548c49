#include "percorsi/controllo.h"

#include <memory>

#include "percorsi/dijkstra.h"
#include "percorsi/osservazione.h"

namespace {

int Tipo(const Grafo* g, int i) { return In(g, i)->tipo; }

int PrimoHUB(const Grafo* g) {
  for (int i = 0; i < g->dimensione; ++i) {
    if (VerticeValido(g, i) && Tipo(g, i) == HUB) return i;
  }
  return -1;
}

// Whether InserisciArcoN_O(g, a, b) would add a node. Other calls (a pair
// already linked, a missing end) only read the network.
bool Aggiungerebbe(const Grafo* g, int a, int b) {
  return VerticeValido(g, a) && VerticeValido(g, b) && (!Adiacenti(g, a, b) || !Adiacenti(g, b, a));
}

// InserisciArcoN_O, with what became of the link told to `osserva`.
void InserisciOsservato(Grafo* g, Lontano lontano, const OsservaControllo& osserva) {
  lontano.esito = AggiungiArcoN_O(g, lontano.ancora, lontano.hub);
  Riferisci(Richiesta::NuovoArco, lontano.esito);
  lontano.sorte = SorteDi(lontano.esito);
  osserva(g, lontano);
}

// The far airports of source i, whose table is `d`, in slot order: each one
// linked from the anchor (moved to its hub once it is a local airport). With
// workers, they are stopped before the network first changes; answers
// whether they were.
bool Ripara(Grafo* g, int i, const int* d, int& ancora, TabelleDelControllo& tabelle,
            const OsservaControllo* osserva) {
  bool fermi = false;
  for (int j = 0; j < g->dimensione; ++j) {
    if (d[j] <= MAX_TRATTE || !VerticeValido(g, j)) continue;
    // What an observer is told of j, before its link is settled.
    auto visto = [&](int a, int h) { return Lontano{i, j, d[j], a, h, Sorte::NonChiesto, {}}; };
    if (Tipo(g, ancora) == LOCALE) {
      int hub = TrovaHUB(g, ancora);
      // A local airport with no hub cannot anchor anything: the lowest hub
      // does, and with no hub at all there is nothing to link to.
      if (hub == -1) hub = PrimoHUB(g);
      if (hub == -1) {
        if (osserva) (*osserva)(g, visto(-1, -1));
        continue;
      }
      ancora = hub;
    }
    int b = Tipo(g, j) == LOCALE ? TrovaHUB(g, j) : j;
    if (ancora == b) {
      if (osserva) (*osserva)(g, visto(ancora, b));
      continue;
    }
    if (tabelle.Anticipate() && !fermi && Aggiungerebbe(g, ancora, b)) {
      tabelle.Ferma();
      fermi = true;
    }
    if (osserva) {
      InserisciOsservato(g, visto(ancora, b), *osserva);
    } else {
      InserisciArcoN_O(g, ancora, b);
    }
  }
  return fermi;
}

// The check proper, in slot order. With workers, the table of each source
// comes from them (computed again here, with its report, should they have
// found no memory), and they are stopped before the scan of a source first
// changes the network and set going again on the changed network after it.
// Observers, when set, are told as each source's scan begins and of every
// far airport; without them the scan runs as it always did.
void Scansiona(Grafo* g, TabelleDelControllo& tabelle) {
  const OsservaControllo* osserva = OsservatoreControllo();
  const IniziaSorgente* inizia = OsservatoreInizio();
  int ancora = -1;
  int k = -1;  // how many live slots come before i
  for (int i = 0; i < g->dimensione; ++i) {
    if (!VerticeValido(g, i)) continue;
    ++k;
    std::unique_ptr<int[]> d = tabelle.Prendi(i, k);
    if (!d) d = Dijkstra(g, i);
    if (ancora == -1) ancora = i;
    if (!d) continue;
    if (inizia != nullptr) (*inizia)(g, i, d.get());
    if (Ripara(g, i, d.get(), ancora, tabelle, osserva)) tabelle.Riprendi(k + 1);
  }
  if (const ConcludiControllo* concludi = OsservatoreFine()) (*concludi)(g);
}

}  // namespace

void ControllaPercorsi(Grafo* g) {
  if (GrafoVuoto(g)) return;
  TabelleDelControllo tabelle(g);
  Scansiona(g, tabelle);
  tabelle.Concludi();
}
