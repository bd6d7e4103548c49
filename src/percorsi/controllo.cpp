#include "percorsi/controllo.h"

#include "percorsi/dijkstra.h"

namespace {

int Tipo(const Grafo* g, int i) { return g->vertici[static_cast<std::size_t>(i)]->tipo; }

int PrimoHUB(const Grafo* g) {
  for (int i = 0; i < g->dimensione; ++i) {
    if (VerticeValido(g, i) && Tipo(g, i) == HUB) return i;
  }
  return -1;
}

}  // namespace

void ControllaPercorsi(Grafo* g) {
  if (GrafoVuoto(g)) return;
  int ancora = -1;
  for (int i = 0; i < g->dimensione; ++i) {
    if (!VerticeValido(g, i)) continue;
    auto d = Dijkstra(g, i);
    if (ancora == -1) ancora = i;
    if (!d) continue;
    for (int j = 0; j < g->dimensione; ++j) {
      if (d[static_cast<std::size_t>(j)] <= MAX_TRATTE || !VerticeValido(g, j)) continue;
      if (Tipo(g, ancora) == LOCALE) {
        int hub = TrovaHUB(g, ancora);
        // A local airport with no hub cannot anchor anything: the lowest hub
        // does, and with no hub at all there is nothing to link to.
        if (hub == -1) hub = PrimoHUB(g);
        if (hub == -1) continue;
        ancora = hub;
      }
      int b = Tipo(g, j) == LOCALE ? TrovaHUB(g, j) : j;
      if (ancora != b) InserisciArcoN_O(g, ancora, b);
    }
  }
}
