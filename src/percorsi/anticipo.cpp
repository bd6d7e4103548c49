#include "percorsi/anticipo.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "percorsi/dijkstra.h"

namespace {

// The refusal armed, if any; only the calling thread makes workers.
FiliRifiutati* rifiuto = nullptr;

// How long a worker with nothing to take keeps looking before it sleeps:
// longer than the calling thread takes over a repair between two sources,
// or between two checks of one command; far shorter than a person's
// keystroke.
constexpr std::int64_t kAttesaAttiva = 100'000;
// How long the calling thread waits for a table a worker has taken, beyond
// twice what a table costs, before it computes the table itself: the worker
// has then most likely lost its core to another process.
constexpr std::int64_t kMargineRitardo = 10'000;
// The same wait while no table has been timed yet.
constexpr std::int64_t kRitardoIgnoto = 1'000'000;

}  // namespace

Anticipo::Anticipo(int lavoratori)
    : posti_(std::make_unique<Posto[]>(static_cast<std::size_t>(lavoratori))) {
  try {
    fili_.reserve(static_cast<std::size_t>(lavoratori));
    for (int w = 0; w < lavoratori; ++w) {
      if (!FiliRifiutati::Concedi()) {
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
      }
      fili_.emplace_back([this, w] { Lavora(w); });
    }
  } catch (...) {
    // The threads already started must not outlive the object.
    Chiudi();
    throw;
  }
}

Anticipo::~Anticipo() { Chiudi(); }

void Anticipo::Chiudi() {
  aperto_.store(false, std::memory_order_seq_cst);
  smetti_.store(true, std::memory_order_relaxed);
  chiudi_.store(true, std::memory_order_seq_cst);
  for (int w = 0; w < Lavoratori(); ++w) {
    Posto& p = PostoDi(w);
    {
      const std::lock_guard<std::mutex> chiave(p.mutex);
      p.svegliato = true;
    }
    p.sveglia.notify_one();
  }
  for (auto& f : fili_) f.join();
  fili_.clear();
}

void Anticipo::Lavora(int w) {
  Posto& p = PostoDi(w);
  unsigned visto = 0;
  for (;;) {
    visto = AttendiTurno(w, visto);
    if (visto == 0) return;
    // The workers wake each other in a binary tree: the calling thread
    // wakes one and goes on computing, each woken one wakes two more.
    for (int figlio : {2 * w + 1, 2 * w + 2}) Desta(figlio, w);
    Prendine(p);
  }
}

unsigned Anticipo::AttendiTurno(int w, unsigned visto) {
  Posto& p = PostoDi(w);
  // Looking, for a bounded time: a new turn is seen within a cache miss.
  const std::int64_t fine = Adesso() + kAttesaAttiva;
  for (unsigned giri = 1;; ++giri) {
    if (chiudi_.load(std::memory_order_acquire)) return 0;
    const unsigned turno = turno_.load(std::memory_order_acquire);
    if (turno != visto) {
      if (w < attivi_.load(std::memory_order_relaxed)) return turno;
      visto = turno;  // a turn without this worker
    }
    if (giri % 64 == 0 && Adesso() > fine) break;
  }
  // Sleeping. `dorme` is set before the turn is read again, and the calling
  // thread bumps the turn before it reads `dorme`: one of them sees the other.
  std::unique_lock<std::mutex> chiave(p.mutex);
  p.svegliato = false;
  p.dorme.store(true, std::memory_order_seq_cst);
  for (;;) {
    if (chiudi_.load(std::memory_order_seq_cst)) break;
    const unsigned turno = turno_.load(std::memory_order_seq_cst);
    if (turno != visto) {
      if (w < attivi_.load(std::memory_order_relaxed)) {
        p.dorme.store(false, std::memory_order_relaxed);
        return turno;
      }
      visto = turno;
    }
    p.sveglia.wait(chiave, [&] { return p.svegliato; });
    p.svegliato = false;
  }
  p.dorme.store(false, std::memory_order_relaxed);
  return 0;
}

void Anticipo::Prendine(Posto& p) {
  for (;;) {
    // Marked busy before hand-out is looked at, and Svuota closes hand-out
    // before it looks at the marks: either it waits for this worker, or the
    // worker sees hand-out closed and reads nothing.
    p.occupato.store(true, std::memory_order_seq_cst);
    if (!aperto_.load(std::memory_order_seq_cst)) break;
    if (p.arrivo < 0) p.arrivo = Adesso() - inizio_.load(std::memory_order_relaxed);
    const int k = prossimo_.fetch_add(1, std::memory_order_relaxed);
    if (k >= nSorgenti_) break;
    const std::int64_t t0 = Adesso();
    auto d = CalcolaDistanze(rete_, sorgenti_[static_cast<std::size_t>(k)], &smetti_);
    if (d) {
      p.lavoro += Adesso() - t0;
      ++p.tabelle;
    }
    Casella& c = CasellaDi(k);
    c.tabella = std::move(d);
    c.fatta.store(true, std::memory_order_release);
    p.occupato.store(false, std::memory_order_release);
  }
  p.occupato.store(false, std::memory_order_release);
}

void Anticipo::Sveglia() {
  unsigned turno = turno_.load(std::memory_order_relaxed) + 1;
  if (turno == 0) turno = 1;  // 0 answers that the threads end
  turno_.store(turno, std::memory_order_seq_cst);
  Desta(0, kChiamante);
}

void Anticipo::Desta(int w, int da) {
  if (w >= attivi_.load(std::memory_order_relaxed)) return;
  Posto& p = PostoDi(w);
  p.destatoDa.store(da, std::memory_order_relaxed);
  if (!p.dorme.load(std::memory_order_seq_cst)) return;  // it sees the turn by itself
  {
    const std::lock_guard<std::mutex> chiave(p.mutex);
    p.svegliato = true;
  }
  p.sveglia.notify_one();
}

void Anticipo::Avvia(const Grafo* g, const std::vector<int>& sorgenti, int attivi) {
  const int n = static_cast<int>(sorgenti.size());
  if (n > capacita_) {
    caselle_ = std::make_unique<Casella[]>(static_cast<std::size_t>(n));
    capacita_ = n;
  }
  sorgenti_.assign(sorgenti.begin(), sorgenti.end());
  rete_ = g;
  nSorgenti_ = n;
  for (int w = 0; w < Lavoratori(); ++w) {
    PostoDi(w).arrivo = -1;
    PostoDi(w).lavoro = 0;
    PostoDi(w).tabelle = 0;
    PostoDi(w).destatoDa.store(kNessuno, std::memory_order_relaxed);
  }
  lavoroQui_ = 0;
  tabelleQui_ = 0;
  attese_ = 0;
  attivi_.store(attivi < 0 ? Lavoratori() : std::min(attivi, Lavoratori()),
                std::memory_order_relaxed);
  // The first source is the calling thread's own: it computes it at once,
  // the workers start from the next.
  riservata_ = n > 0 ? 0 : -1;
  prossimo_.store(n > 0 ? 1 : 0, std::memory_order_relaxed);
  smetti_.store(false, std::memory_order_relaxed);
  inizio_.store(Adesso(), std::memory_order_relaxed);
  aperto_.store(true, std::memory_order_seq_cst);
  Sveglia();
}

std::unique_ptr<int[]> Anticipo::CalcolaQui(int k) {
  const std::int64_t t0 = Adesso();
  auto d = CalcolaDistanze(rete_, sorgenti_[static_cast<std::size_t>(k)]);
  if (d) {
    lavoroQui_ += Adesso() - t0;
    ++tabelleQui_;
  }
  return d;
}

std::unique_ptr<int[]> Anticipo::Prendi(int k) {
  if (k == riservata_) {
    riservata_ = -1;
    return CalcolaQui(k);
  }
  Casella& c = CasellaDi(k);
  if (c.fatta.load(std::memory_order_acquire)) return std::move(c.tabella);
  // Nobody has it yet: rather than wait for a worker, the calling thread
  // computes it.
  int libero = k;
  if (prossimo_.compare_exchange_strong(libero, k + 1, std::memory_order_relaxed)) {
    return CalcolaQui(k);
  }
  std::int64_t inizioAttesa = -1;
  for (unsigned giri = 1;; ++giri) {
    if (c.fatta.load(std::memory_order_acquire)) return std::move(c.tabella);
    // While a worker computes it, the calling thread takes a later source.
    if (prossimo_.load(std::memory_order_relaxed) < nSorgenti_) {
      const int m = prossimo_.fetch_add(1, std::memory_order_relaxed);
      if (m < nSorgenti_) {
        Casella& dopo = CasellaDi(m);
        dopo.tabella = CalcolaQui(m);
        dopo.fatta.store(true, std::memory_order_relaxed);
      }
      continue;
    }
    if (giri % 64 != 0) continue;
    const std::int64_t ora = Adesso();
    if (inizioAttesa < 0) {
      inizioAttesa = ora;
      continue;
    }
    const double stima = tabelleQui_ > 0
                             ? static_cast<double>(lavoroQui_) / static_cast<double>(tabelleQui_)
                             : stimaTabella_;
    const std::int64_t ritardo =
        stima > 0 ? static_cast<std::int64_t>(2 * stima) + kMargineRitardo : kRitardoIgnoto;
    // The worker lags: its table, when it comes, is dropped with the rest.
    if (ora - inizioAttesa > ritardo) {
      ++attese_;
      return CalcolaQui(k);
    }
  }
}

void Anticipo::Svuota() {
  aperto_.store(false, std::memory_order_seq_cst);
  smetti_.store(true, std::memory_order_relaxed);
  for (int w = 0; w < Lavoratori(); ++w) {
    for (unsigned giri = 1; PostoDi(w).occupato.load(std::memory_order_acquire); ++giri) {
      // A worker gives up within one step of its heap, unless it has lost its core.
      if (giri % 1024 == 0) std::this_thread::yield();
    }
  }
  for (int k = 0; k < nSorgenti_; ++k) {
    Casella& c = CasellaDi(k);
    c.tabella.reset();
    c.fatta.store(false, std::memory_order_relaxed);
  }
}

void Anticipo::Ferma() { Svuota(); }

void Anticipo::Riprendi(int k) {
  // Source k is the calling thread's, as at the start: should its scan
  // repair too, the workers' tables are thrown away again, and so would be
  // one the calling thread took while it waited.
  riservata_ = k < nSorgenti_ ? k : -1;
  prossimo_.store(k < nSorgenti_ ? k + 1 : k, std::memory_order_relaxed);
  smetti_.store(false, std::memory_order_relaxed);
  aperto_.store(true, std::memory_order_seq_cst);
  Sveglia();
}

MisureAnticipo Anticipo::Concludi() {
  Svuota();
  const std::int64_t fine = Adesso() - inizio_.load(std::memory_order_relaxed);
  MisureAnticipo m;
  std::int64_t lavoro = lavoroQui_;
  m.tabelle = tabelleQui_;
  m.attese = attese_;
  std::vector<std::int64_t> arrivi;
  const int attivi = attivi_.load(std::memory_order_relaxed);
  for (int w = 0; w < Lavoratori(); ++w) {
    const Posto& p = PostoDi(w);
    lavoro += p.lavoro;
    m.tabelle += p.tabelle;
    // A worker that never came came after the end, at the least.
    if (w < attivi) arrivi.push_back(p.arrivo >= 0 ? p.arrivo : fine);
  }
  if (m.tabelle > 0) {
    m.tabella = static_cast<double>(lavoro) / static_cast<double>(m.tabelle);
    stimaTabella_ = m.tabella;
  }
  if (!arrivi.empty()) {
    std::sort(arrivi.begin(), arrivi.end());
    m.arrivati = static_cast<int>(arrivi.size());
    m.risveglio = static_cast<double>(arrivi.front());
    // How much later each further worker came: the median of the i-th's
    // delay over i, which one worker that lost its core does not move.
    std::vector<double> incrementi;
    for (std::size_t i = 1; i < arrivi.size(); ++i) {
      incrementi.push_back(static_cast<double>(arrivi[i] - arrivi.front()) /
                           static_cast<double>(i));
    }
    if (!incrementi.empty()) {
      const auto mezzo = incrementi.begin() + static_cast<std::ptrdiff_t>(incrementi.size() / 2);
      std::nth_element(incrementi.begin(), mezzo, incrementi.end());
      m.incremento = *mezzo;
    }
  }
  rete_ = nullptr;
  nSorgenti_ = 0;
  return m;
}

int Anticipo::Pronte() {
  for (unsigned giri = 1;; ++giri) {
    bool quieti = prossimo_.load(std::memory_order_acquire) >= nSorgenti_ ||
                  !aperto_.load(std::memory_order_relaxed);
    for (int w = 0; quieti && w < Lavoratori(); ++w) {
      quieti = !PostoDi(w).occupato.load(std::memory_order_acquire);
    }
    if (quieti) break;
    if (giri % 64 == 0) std::this_thread::yield();
  }
  int n = 0;
  for (int k = 0; k < nSorgenti_; ++k) n += CasellaDi(k).tabella ? 1 : 0;
  return n;
}

std::vector<int> Anticipo::Risvegli() {
  for (unsigned giri = 1;; ++giri) {
    bool quieti = true;
    for (int w = 0; quieti && w < Lavoratori(); ++w) {
      Posto& p = PostoDi(w);
      // Under its lock a worker marked asleep waits on its condition.
      const std::lock_guard<std::mutex> chiave(p.mutex);
      quieti = p.dorme.load(std::memory_order_relaxed) && !p.svegliato;
    }
    if (quieti) break;
    if (giri % 64 == 0) std::this_thread::yield();
  }
  std::vector<int> da;
  da.reserve(static_cast<std::size_t>(Lavoratori()));
  for (int w = 0; w < Lavoratori(); ++w) {
    da.push_back(PostoDi(w).destatoDa.load(std::memory_order_relaxed));
  }
  return da;
}

FiliRifiutati::FiliRifiutati(int concessi) : concessi_(concessi), precedente_(rifiuto) {
  rifiuto = this;
}

FiliRifiutati::~FiliRifiutati() { rifiuto = precedente_; }

bool FiliRifiutati::Concedi() {
  if (rifiuto == nullptr) return true;
  return ++rifiuto->chiesti_ <= rifiuto->concessi_;
}
