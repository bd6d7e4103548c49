#include "percorsi/controllo.h"

#include <memory>
#include <new>
#include <system_error>
#include <vector>

#include "comune/processori.h"
#include "percorsi/anticipo.h"
#include "percorsi/dijkstra.h"
#include "percorsi/osservazione.h"

namespace {

constexpr int kDallaMacchina = -1;
int lavoratoriFissati = kDallaMacchina;

// Made at the first check that wants workers, kept for the rest of the run.
std::unique_ptr<Anticipo> anticipo;
// Set once the workers could not be made: the rest of the run does without
// them, rather than ask the system for threads again at every check.
bool senzaLavoratori = false;
// How many workers computed tables ahead in the last check.
int lavoratoriUsati = 0;

int Tipo(const Grafo* g, int i) { return g->vertici[static_cast<std::size_t>(i)]->tipo; }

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

// How many workers this check gets: none for the calling thread alone.
int LavoratoriPer(const Grafo* g) {
  if (lavoratoriFissati != kDallaMacchina) return lavoratoriFissati;
  if (g->nVertici < kSogliaParallela) return 0;
  const int processori = ProcessoriDisponibili();
  if (processori == 1) return 0;
  // The calling thread mostly waits for tables, so every core gets a worker.
  return processori;
}

// The workers for this check, or null when it runs on the calling thread.
Anticipo* AnticipoPer(const Grafo* g) {
  const int n = LavoratoriPer(g);
  if (n <= 0 || senzaLavoratori) return nullptr;
  if (anticipo && anticipo->Lavoratori() == n) return anticipo.get();
  anticipo.reset();
  try {
    anticipo = std::make_unique<Anticipo>(n);
  } catch (const std::system_error&) {
    senzaLavoratori = true;  // no threads to be had: the checks run here
    return nullptr;
  } catch (const std::bad_alloc&) {
    senzaLavoratori = true;
    return nullptr;
  }
  return anticipo.get();
}

// InserisciArcoN_O, with what became of the link told to `osserva`.
void InserisciOsservato(Grafo* g, Lontano lontano, const OsservaControllo& osserva) {
  lontano.esito = AggiungiArcoN_O(g, lontano.ancora, lontano.hub);
  Riferisci(Richiesta::NuovoArco, lontano.esito);
  lontano.sorte = SorteDi(lontano.esito);
  osserva(g, lontano);
}

// The check proper, in slot order. With workers, the table of each source
// comes from them (computed again here, with its report, should they have
// found no memory), and they are stopped before the scan of a source first
// changes the network and set going again on the changed network after it.
// An observer, when set, is told of every far airport; without one the scan
// runs as it always did.
void Scansiona(Grafo* g, Anticipo* avanti) {
  const OsservaControllo* osserva = OsservatoreControllo();
  int ancora = -1;
  int k = -1;  // how many live slots come before i
  for (int i = 0; i < g->dimensione; ++i) {
    if (!VerticeValido(g, i)) continue;
    ++k;
    std::unique_ptr<int[]> d = avanti != nullptr ? avanti->Prendi(k) : nullptr;
    if (!d) d = Dijkstra(g, i);
    if (ancora == -1) ancora = i;
    if (!d) continue;
    bool fermi = false;
    for (int j = 0; j < g->dimensione; ++j) {
      if (d[static_cast<std::size_t>(j)] <= MAX_TRATTE || !VerticeValido(g, j)) continue;
      // What an observer is told of j, before its link is settled.
      auto visto = [&](int a, int h) {
        return Lontano{i, j, d[static_cast<std::size_t>(j)], a, h, Sorte::NonChiesto, {}};
      };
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
      if (avanti != nullptr && !fermi && Aggiungerebbe(g, ancora, b)) {
        avanti->Ferma();
        fermi = true;
      }
      if (osserva) {
        InserisciOsservato(g, visto(ancora, b), *osserva);
      } else {
        InserisciArcoN_O(g, ancora, b);
      }
    }
    if (fermi) avanti->Riprendi(k + 1);
  }
  if (const ConcludiControllo* concludi = OsservatoreFine()) (*concludi)(g);
}

}  // namespace

void ControllaPercorsi(Grafo* g) {
  lavoratoriUsati = 0;
  if (GrafoVuoto(g)) return;
  Anticipo* avanti = AnticipoPer(g);
  if (avanti == nullptr) {
    Scansiona(g, nullptr);
    return;
  }
  try {
    std::vector<int> sorgenti;
    sorgenti.reserve(static_cast<std::size_t>(g->nVertici));
    for (int i = 0; i < g->dimensione; ++i) {
      if (VerticeValido(g, i)) sorgenti.push_back(i);
    }
    avanti->Avvia(g, std::move(sorgenti));
  } catch (const std::bad_alloc&) {
    Scansiona(g, nullptr);  // no room to keep tables ahead: none are computed
    return;
  }
  lavoratoriUsati = avanti->Lavoratori();
  Scansiona(g, avanti);
  avanti->Concludi();
}

int LavoratoriUsati() { return lavoratoriUsati; }

void FissaLavoratori(int n) {
  lavoratoriFissati = n;
  senzaLavoratori = false;
}

LavoratoriFissi::LavoratoriFissi(int n) : precedente_(lavoratoriFissati) { FissaLavoratori(n); }

LavoratoriFissi::~LavoratoriFissi() {
  lavoratoriFissati = precedente_;
  senzaLavoratori = false;
}
