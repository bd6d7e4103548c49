#include "percorsi/controllo.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <system_error>
#include <vector>

#include "comune/memoria.h"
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
// How many workers were woken for the last check.
int lavoratoriUsati = 0;
// The live slots handed to the workers, kept from check to check.
std::vector<int> sorgenti;

// The costs measured so far, and those a test fixed in their place.
Costi misurati;
const Costi* costiFissati = nullptr;
// The last few figures of each kind: the choice takes their median, which
// one check slowed by another process does not move.
constexpr int kMisure = 5;
struct Ultime {
  double valori[kMisure] = {};
  int n = 0;          // figures kept, up to kMisure
  int prossima = 0;   // where the next one goes
  double minimo = 0;  // the lowest figure kept since the last Azzera
  double mediana = 0;
  int aeroporti = 0;  // the size of the network of the last figure

  // Adds a figure measured on a network of `nAeroporti`; a quarter larger or
  // smaller than the last, the older figures are dropped.
  void Aggiungi(double v, int nAeroporti = 0) {
    if (4 * std::abs(nAeroporti - aeroporti) > aeroporti) n = 0;
    aeroporti = nAeroporti;
    if (n == 0 || v < minimo) minimo = v;
    valori[prossima] = v;
    prossima = (prossima + 1) % kMisure;
    n = std::min(n + 1, kMisure);
    double copia[kMisure];
    std::copy(valori, valori + n, copia);
    std::nth_element(copia, copia + n / 2, copia + n);
    mediana = copia[n / 2];
  }
  // The median, or 0 when the figures come from a network a quarter larger or smaller.
  [[nodiscard]] double Per(int nAeroporti) const {
    return n > 0 && 4 * std::abs(nAeroporti - aeroporti) <= aeroporti ? mediana : 0;
  }
};
Ultime risvegli;    // ns until the first worker came
Ultime passi;       // ns later for each further one
Ultime soli;        // whole checks on the calling thread alone, over the cube of their sources
Ultime con;         // the same, with workers
Ultime tabelle;     // ns of a table computed alone, one in kCampione timed
Ultime tabelleCon;  // ns of a table computed beside the workers, in the mean
// Every kProva checks, the way not taken is tried again, so that a figure
// measured while another process held the cores does not rule for good: the
// workers, should they pay at the lowest figures seen, while the calling
// thread runs alone; the calling thread alone, while the workers run and the
// checks with them take more than half the time of those without.
constexpr int kProva = 16;
constexpr int kProvaMassima = 1024;
int intervalloProva = kProva;
int daProva = 0;
// On the calling thread alone one table in kCampione is timed.
constexpr int kCampione = 8;
std::int64_t campioneLavoro = 0;
long campioneTabelle = 0;

std::int64_t Adesso() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// A check's time over the cube of its sources.
double PerCubo(std::int64_t ns, const Grafo* g) {
  const double n = g->nVertici;
  return static_cast<double>(ns) / (n * n * n);
}

// Hop distances computed on the calling thread alone for the k-th source;
// one in kCampione timed.
std::unique_ptr<int[]> DistanzeQui(const Grafo* g, int i, int k) {
  if (k % kCampione != 0) return Dijkstra(g, i);
  const std::int64_t t0 = Adesso();
  auto d = Dijkstra(g, i);
  if (d) {
    campioneLavoro += Adesso() - t0;
    ++campioneTabelle;
  }
  return d;
}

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

struct Scelta {
  int fili;     // the worker threads there should be
  int attivi;   // how many of them this check wakes: 0 for the calling thread alone
  bool misura;  // whether the machine chose, and the check's time is one of its figures
};

// How many workers this check gets. The calling thread computes tables as
// well, so the machine's choice leaves it a core of its own.
Scelta SceltaPer(const Grafo* g) {
  if (lavoratoriFissati != kDallaMacchina) {
    return {lavoratoriFissati, lavoratoriFissati, false};
  }
  // A test counting allocations numbers them in the order of the calling
  // thread alone, whatever the costs.
  if (AllocazioniContate::Attive()) return {0, 0, false};
  const int n = g->nVertici;
  const double cubo = static_cast<double>(n) * n * n;
  const bool prova = ++daProva >= intervalloProva;
  if (prova) daProva = 0;
  misurati.soli = soli.Per(n);
  misurati.con = con.Per(n);
  // Where workers went no quicker, the cores are not even counted until the
  // next try: on small networks that is most of what the choice costs.
  if (costiFissati == nullptr && !prova && misurati.soli > 0 && misurati.con >= misurati.soli) {
    return {0, 0, true};
  }
  const int processori = ProcessoriDisponibili();
  if (processori == 1) return {0, 0, false};
  if (costiFissati != nullptr) {
    return {processori - 1, LavoratoriConvenienti(*costiFissati, n, processori), false};
  }
  // A table as the calling thread alone computes it, or else beside workers.
  const Ultime& tabella = tabelle.Per(n) > 0 ? tabelle : tabelleCon;
  misurati.tabella = tabella.Per(n);
  misurati.aeroporti = misurati.tabella > 0 ? tabella.aeroporti : 0;
  int attivi = LavoratoriConvenienti(misurati, n, processori);
  if (prova) {
    if (attivi == 0 && risvegli.n > 0) {
      Costi migliori = misurati;
      migliori.risveglio = risvegli.minimo;
      migliori.passo = passi.minimo;
      migliori.con = 0;
      attivi = LavoratoriConvenienti(migliori, n, processori);
      // Each try that the workers lose waits twice as long for the next.
      if (attivi > 0) intervalloProva = std::min(2 * intervalloProva, kProvaMassima);
    } else if (attivi > 0) {
      const double soloQui =
          misurati.soli > 0 ? misurati.soli * cubo : DurataStimata(misurati, n, 0);
      if (2 * misurati.con * cubo > soloQui) attivi = 0;
    }
  }
  return {processori - 1, attivi, true};
}

// The workers for this check, or null when it runs on the calling thread.
Anticipo* AnticipoPer(const Scelta& scelta) {
  if (scelta.attivi <= 0 || senzaLavoratori) return nullptr;
  if (anticipo && anticipo->Lavoratori() == scelta.fili) return anticipo.get();
  anticipo.reset();
  try {
    anticipo = std::make_unique<Anticipo>(scelta.fili);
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

// The far airports of source i, whose table is `d`, in slot order: each one
// linked from the anchor (moved to its hub once it is a local airport). With
// workers, they are stopped before the network first changes; answers
// whether they were.
bool Ripara(Grafo* g, int i, const int* d, int& ancora, Anticipo* avanti,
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
  return fermi;
}

// The check proper, in slot order. With workers, the table of each source
// comes from them (computed again here, with its report, should they have
// found no memory), and they are stopped before the scan of a source first
// changes the network and set going again on the changed network after it.
// Observers, when set, are told as each source's scan begins and of every
// far airport; without them the scan runs as it always did.
void Scansiona(Grafo* g, Anticipo* avanti) {
  const OsservaControllo* osserva = OsservatoreControllo();
  const IniziaSorgente* inizia = OsservatoreInizio();
  int ancora = -1;
  int k = -1;  // how many live slots come before i
  for (int i = 0; i < g->dimensione; ++i) {
    if (!VerticeValido(g, i)) continue;
    ++k;
    std::unique_ptr<int[]> d = avanti != nullptr ? avanti->Prendi(k) : DistanzeQui(g, i, k);
    if (!d) d = Dijkstra(g, i);
    if (ancora == -1) ancora = i;
    if (!d) continue;
    if (inizia != nullptr) (*inizia)(g, i, d.get());
    if (Ripara(g, i, d.get(), ancora, avanti, osserva)) avanti->Riprendi(k + 1);
  }
  if (const ConcludiControllo* concludi = OsservatoreFine()) (*concludi)(g);
}

}  // namespace

void ControllaPercorsi(Grafo* g) {
  lavoratoriUsati = 0;
  if (GrafoVuoto(g)) return;
  const Scelta scelta = SceltaPer(g);
  Anticipo* avanti = AnticipoPer(scelta);
  const std::int64_t inizio = Adesso();
  campioneLavoro = 0;
  campioneTabelle = 0;
  bool avviato = false;
  if (avanti != nullptr) {
    try {
      sorgenti.clear();
      for (int i = 0; i < g->dimensione; ++i) {
        if (VerticeValido(g, i)) sorgenti.push_back(i);
      }
      avanti->Avvia(g, sorgenti, scelta.attivi);
      avviato = true;
    } catch (const std::bad_alloc&) {
      // No room to keep tables ahead: none are computed.
    }
  }
  if (!avviato) {
    Scansiona(g, nullptr);
    if (scelta.misura) soli.Aggiungi(PerCubo(Adesso() - inizio, g), g->nVertici);
    if (campioneTabelle > 0) {
      tabelle.Aggiungi(static_cast<double>(campioneLavoro) / static_cast<double>(campioneTabelle),
                       g->nVertici);
    }
    return;
  }
  lavoratoriUsati = scelta.attivi;
  Scansiona(g, avanti);
  const MisureAnticipo m = avanti->Concludi();
  if (scelta.misura) {
    con.Aggiungi(PerCubo(Adesso() - inizio, g), g->nVertici);
    if (con.Per(g->nVertici) < soli.Per(g->nVertici)) intervalloProva = kProva;
  }
  if (m.tabelle > 0) tabelleCon.Aggiungi(m.tabella, g->nVertici);
  if (m.arrivati > 0) {
    risvegli.Aggiungi(m.risveglio);
    passi.Aggiungi(m.passo);
    misurati.risveglio = risvegli.mediana;
    misurati.passo = passi.mediana;
  }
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

CostiFissi::CostiFissi(const Costi& costi) : costi_(costi), precedenti_(costiFissati) {
  costiFissati = &costi_;
}

CostiFissi::~CostiFissi() { costiFissati = precedenti_; }
