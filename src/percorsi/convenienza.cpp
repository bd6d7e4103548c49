#include "percorsi/convenienza.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <system_error>

#include "comune/memoria.h"
#include "comune/processori.h"
#include "percorsi/anticipo.h"
#include "percorsi/dijkstra.h"

namespace {

// Workers are woken only where they are expected to leave at most this share
// of the check's time on the calling thread alone: the model leaves out the
// hand-over of each table and the restarts after a repair.
constexpr double kQuotaMassima = 5.0 / 6.0;

double Lavoro(const Costi& c, int sorgenti) {
  const double scala = static_cast<double>(sorgenti) / c.aeroporti;
  return sorgenti * c.tabella * scala * scala;
}

}  // namespace

double DurataStimata(const Costi& costi, int sorgenti, int lavoratori) {
  if (costi.aeroporti <= 0 || sorgenti <= 0) return 0;
  const double lavoro = Lavoro(costi, sorgenti);
  // With the first j workers at work, the tables done by time T add up to
  // T + sum over i < j of (T - arrivo_i); the workers come in order, so the
  // right j is the largest whose last worker comes before that T.
  double durata = lavoro;
  double arrivi = 0;
  for (int j = 1; j <= lavoratori; ++j) {
    const double arrivo = costi.risveglio + (j - 1) * costi.incremento;
    if (arrivo >= durata) break;
    arrivi += arrivo;
    durata = (lavoro + arrivi) / (j + 1);
  }
  return durata;
}

int LavoratoriConvenienti(const Costi& costi, int sorgenti, int processori) {
  if (costi.aeroporti <= 0 || sorgenti <= 1) return 0;
  if (costi.soli > 0 && costi.con >= costi.soli) return 0;
  const int massimo = std::min(processori - 1, sorgenti - 1);
  const double soli = DurataStimata(costi, sorgenti, 0);
  int migliore = 0;
  double durataMigliore = soli;
  for (int w = 1; w <= massimo; ++w) {
    const double d = DurataStimata(costi, sorgenti, w);
    if (d < durataMigliore) {
      migliore = w;
      durataMigliore = d;
    }
  }
  return durataMigliore <= soli * kQuotaMassima ? migliore : 0;
}

void Convenienza::Ultime::Aggiungi(double v, int nAeroporti) {
  if (4 * std::abs(nAeroporti - aeroporti) > aeroporti) {
    n = 0;
    prossima = 0;
  }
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

double Convenienza::Ultime::Per(int nAeroporti) const {
  return n > 0 && 4 * std::abs(nAeroporti - aeroporti) <= aeroporti ? mediana : 0;
}

Scelta Convenienza::Scegli(int aeroporti, int (*processori)()) {
  if (provaCon_ > 0) {
    const int attivi = provaCon_;
    provaCon_ = 0;
    const int core = processori();
    if (core > 1) return {core - 1, std::min(attivi, core - 1), true};
  }
  Scelta s = Decidi(aeroporti, processori);
  if (s.attivi > 0 && !svegli_) {
    s.misura = false;
    s.sveglia = true;
    provaCon_ = s.attivi;
  }
  svegli_ = s.attivi > 0;
  return s;
}

Scelta Convenienza::Decidi(int aeroporti, int (*processori)()) {
  const int n = aeroporti;
  const double cubo = static_cast<double>(n) * n * n;
  const bool prova = ++daProva_ >= intervalloProva_;
  if (prova) daProva_ = 0;
  misurati_.soli = soli_.Per(n);
  misurati_.con = con_.Per(n);
  if (!prova && misurati_.soli > 0 && misurati_.con >= misurati_.soli) return {0, 0, true};
  const int core = processori();
  if (core == 1) return {0, 0, false};
  // A table as the calling thread alone computes it, or else beside workers.
  const Ultime& tabella = tabelle_.Per(n) > 0 ? tabelle_ : tabelleCon_;
  misurati_.tabella = tabella.Per(n);
  misurati_.aeroporti = misurati_.tabella > 0 ? tabella.aeroporti : 0;
  int attivi = LavoratoriConvenienti(misurati_, n, core);
  if (prova) {
    if (attivi == 0 && risvegli_.n > 0) {
      Costi migliori = misurati_;
      migliori.risveglio = risvegli_.minimo;
      migliori.incremento = incrementi_.minimo;
      migliori.con = 0;
      attivi = LavoratoriConvenienti(migliori, n, core);
      if (attivi > 0) intervalloProva_ = std::min(2 * intervalloProva_, kProvaMassima);
    } else if (attivi > 0) {
      const double soloQui =
          misurati_.soli > 0 ? misurati_.soli * cubo : DurataStimata(misurati_, n, 0);
      if (2 * misurati_.con * cubo > soloQui) attivi = 0;
    }
  }
  return {core - 1, attivi, true};
}

void Convenienza::ControlloSoli(int aeroporti, double perCubo) {
  soli_.Aggiungi(perCubo, aeroporti);
}

void Convenienza::TabellaSola(int aeroporti, double ns) { tabelle_.Aggiungi(ns, aeroporti); }

void Convenienza::ControlloCon(int aeroporti, double perCubo, const MisureAnticipo& m) {
  if (perCubo >= 0) {
    con_.Aggiungi(perCubo, aeroporti);
    if (con_.Per(aeroporti) < soli_.Per(aeroporti)) intervalloProva_ = kProva;
  }
  if (m.tabelle > 0) tabelleCon_.Aggiungi(m.tabella, aeroporti);
  // How late the workers come does not grow with the network.
  if (m.arrivati > 0) {
    risvegli_.Aggiungi(m.risveglio, 0);
    incrementi_.Aggiungi(m.incremento, 0);
    misurati_.risveglio = risvegli_.mediana;
    misurati_.incremento = incrementi_.mediana;
  }
}

namespace {

constexpr int kDallaMacchina = -1;
int lavoratoriFissati = kDallaMacchina;
const Costi* costiFissati = nullptr;
// The run's figures.
Convenienza convenienza;

// Made at the first check that wants workers, kept for the rest of the run.
std::unique_ptr<Anticipo> anticipo;
// Set once the workers could not be made: the rest of the run does without
// them, rather than ask the system for threads again at every check.
bool senzaLavoratori = false;
// How many workers were woken for the last check.
int lavoratoriUsati = 0;
// The live slots handed to the workers, kept from check to check.
std::vector<int> sorgenti;

// On the calling thread alone one table in kCampione is timed.
constexpr int kCampione = 8;

// The workers this check gets.
Scelta SceltaPer(const Grafo* g) {
  if (lavoratoriFissati != kDallaMacchina) {
    return {lavoratoriFissati, lavoratoriFissati, false};
  }
  // A test counting allocations numbers them in the order of the calling
  // thread alone, whatever the costs.
  if (AllocazioniContate::Attive()) return {0, 0, false};
  if (costiFissati != nullptr) {
    const int core = ProcessoriDisponibili();
    if (core == 1) return {0, 0, false};
    return {core - 1, LavoratoriConvenienti(*costiFissati, g->nVertici, core), false};
  }
  return convenienza.Scegli(g->nVertici, ProcessoriDisponibili);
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

// A check's time over the cube of its sources.
double PerCubo(std::int64_t ns, const Grafo* g) {
  const double n = g->nVertici;
  return static_cast<double>(ns) / (n * n * n);
}

}  // namespace

TabelleDelControllo::TabelleDelControllo(const Grafo* g)
    : g_(g), scelta_(SceltaPer(g)), avanti_(AnticipoPer(scelta_)), inizio_(Adesso()) {
  lavoratoriUsati = 0;
  if (avanti_ == nullptr) return;
  try {
    sorgenti.clear();
    for (int i = 0; i < g->dimensione; ++i) {
      if (VerticeValido(g, i)) sorgenti.push_back(i);
    }
    avanti_->Avvia(g, sorgenti, scelta_.attivi);
  } catch (const std::bad_alloc&) {
    avanti_ = nullptr;  // no room to keep tables ahead: none are computed
    return;
  }
  lavoratoriUsati = scelta_.attivi;
}

void TabelleDelControllo::Concludi() {
  const int n = g_->nVertici;
  if (avanti_ == nullptr) {
    if (scelta_.misura) convenienza.ControlloSoli(n, PerCubo(Adesso() - inizio_, g_));
    if (campioneTabelle_ > 0) {
      convenienza.TabellaSola(
          n, static_cast<double>(campioneLavoro_) / static_cast<double>(campioneTabelle_));
    }
    return;
  }
  const MisureAnticipo m = avanti_->Concludi();
  if (scelta_.sveglia) return;  // what it measured is the workers' sleep
  convenienza.ControlloCon(n, scelta_.misura ? PerCubo(Adesso() - inizio_, g_) : -1, m);
}

std::unique_ptr<int[]> TabelleDelControllo::Prendi(int i, int k) {
  if (avanti_ != nullptr) return avanti_->Prendi(k);
  if (k % kCampione != 0) return Dijkstra(g_, i);
  const std::int64_t t0 = Adesso();
  auto d = Dijkstra(g_, i);
  if (d) {
    campioneLavoro_ += Adesso() - t0;
    ++campioneTabelle_;
  }
  return d;
}

void TabelleDelControllo::Ferma() { avanti_->Ferma(); }

void TabelleDelControllo::Riprendi(int k) { avanti_->Riprendi(k); }

int LavoratoriUsati() { return lavoratoriUsati; }

Anticipo* LavoratoriDellaCorsa() { return anticipo.get(); }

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
