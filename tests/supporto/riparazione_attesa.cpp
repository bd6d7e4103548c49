#include "supporto/riparazione_attesa.h"

#include <vector>

#include "percorsi/ampiezza.h"
#include "percorsi/controllo.h"

namespace {

// The hub of a local airport or, for one without a hub, the hub in the
// lowest slot; -1 when there is no hub at all.
int HubDiRipiego(const Grafo* g, int locale) {
  int hub = TrovaHUB(g, locale);
  for (int k = 0; hub == -1 && k < g->dimensione; ++k) {
    if (In(g, k) != nullptr && In(g, k)->tipo == HUB) hub = k;
  }
  return hub;
}

}  // namespace

void RiparaConAmpiezza(Grafo* g) {
  Adiacenze adiacenze = CreaAdiacenze(g);
  std::vector<int> d;
  int ancora = -1;
  for (int i = 0; i < g->dimensione; ++i) {
    if (In(g, i) == nullptr) continue;
    DistanzeAmpiezza(adiacenze, i, d);
    if (ancora == -1) ancora = i;
    bool cambiata = false;
    for (int j = 0; j < g->dimensione; ++j) {
      if (In(g, j) == nullptr || d[static_cast<std::size_t>(j)] <= MAX_TRATTE) continue;
      if (In(g, ancora)->tipo == LOCALE) {
        const int hub = HubDiRipiego(g, ancora);
        if (hub == -1) continue;
        ancora = hub;
      }
      const int b = In(g, j)->tipo == LOCALE ? TrovaHUB(g, j) : j;
      if (ancora != b) {
        InserisciArcoN_O(g, ancora, b);
        cambiata = true;
      }
    }
    // The next source sees the links this one added, as in the route check.
    if (cambiata) adiacenze = CreaAdiacenze(g);
  }
}
