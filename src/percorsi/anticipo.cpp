#include "percorsi/anticipo.h"

#include <system_error>
#include <utility>

#include "percorsi/dijkstra.h"

namespace {

// The refusal armed, if any; only the calling thread makes workers.
FiliRifiutati* rifiuto = nullptr;

}  // namespace

Anticipo::Anticipo(int lavoratori) {
  try {
    for (int w = 0; w < lavoratori; ++w) {
      if (!FiliRifiutati::Concedi()) {
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
      }
      fili_.emplace_back([this] { Lavora(); });
    }
  } catch (...) {
    // The threads already started must not outlive the object.
    {
      std::lock_guard<std::mutex> chiave(mutex_);
      chiudi_ = true;
    }
    lavoro_.notify_all();
    for (auto& f : fili_) f.join();
    throw;
  }
}

Anticipo::~Anticipo() {
  {
    std::lock_guard<std::mutex> chiave(mutex_);
    chiudi_ = true;
    smetti_.store(true, std::memory_order_relaxed);
  }
  lavoro_.notify_all();
  for (auto& f : fili_) f.join();
}

void Anticipo::Lavora() {
  std::unique_lock<std::mutex> chiave(mutex_);
  for (;;) {
    lavoro_.wait(chiave, [this] {
      return chiudi_ || (aperto_ && prossimo_ < static_cast<int>(sorgenti_.size()));
    });
    if (chiudi_) return;
    const auto k = static_cast<std::size_t>(prossimo_++);
    ++inCorso_;
    const Grafo* g = rete_;
    const int src = sorgenti_[k];
    chiave.unlock();
    auto d = CalcolaDistanze(g, src, &smetti_);
    chiave.lock();
    --inCorso_;
    tabelle_[k] = std::move(d);
    fatta_[k] = true;
    pronto_.notify_one();
  }
}

void Anticipo::Avvia(const Grafo* g, std::vector<int> sorgenti) {
  {
    std::lock_guard<std::mutex> chiave(mutex_);
    rete_ = g;
    sorgenti_ = std::move(sorgenti);
    tabelle_.clear();
    tabelle_.resize(sorgenti_.size());
    fatta_.assign(sorgenti_.size(), false);
    prossimo_ = 0;
    aperto_ = true;
    smetti_.store(false, std::memory_order_relaxed);
  }
  lavoro_.notify_all();
}

std::unique_ptr<int[]> Anticipo::Prendi(int k) {
  std::unique_lock<std::mutex> chiave(mutex_);
  const auto q = static_cast<std::size_t>(k);
  if (prossimo_ <= k) {
    // Nobody has it yet: rather than wake a worker and wait for it, the
    // calling thread computes it.
    prossimo_ = k + 1;
    const Grafo* g = rete_;
    const int src = sorgenti_[q];
    chiave.unlock();
    return CalcolaDistanze(g, src);
  }
  pronto_.wait(chiave, [&] { return fatta_[q]; });
  return std::move(tabelle_[q]);
}

void Anticipo::Svuota(std::unique_lock<std::mutex>& chiave) {
  aperto_ = false;
  smetti_.store(true, std::memory_order_relaxed);
  pronto_.wait(chiave, [this] { return inCorso_ == 0; });
  for (auto& t : tabelle_) t.reset();
  fatta_.assign(fatta_.size(), false);
}

void Anticipo::Ferma() {
  std::unique_lock<std::mutex> chiave(mutex_);
  Svuota(chiave);
}

void Anticipo::Riprendi(int k) {
  {
    std::lock_guard<std::mutex> chiave(mutex_);
    prossimo_ = k;
    aperto_ = true;
    smetti_.store(false, std::memory_order_relaxed);
  }
  lavoro_.notify_all();
}

void Anticipo::Concludi() {
  std::unique_lock<std::mutex> chiave(mutex_);
  Svuota(chiave);
  rete_ = nullptr;
  sorgenti_.clear();
  tabelle_.clear();
  fatta_.clear();
}

int Anticipo::Pronte() {
  std::unique_lock<std::mutex> chiave(mutex_);
  // Every computation a worker ends is told on pronto_.
  pronto_.wait(chiave, [this] {
    return inCorso_ == 0 && (!aperto_ || prossimo_ >= static_cast<int>(sorgenti_.size()));
  });
  int n = 0;
  for (const auto& t : tabelle_) n += t ? 1 : 0;
  return n;
}

FiliRifiutati::FiliRifiutati(int concessi) : concessi_(concessi), precedente_(rifiuto) {
  rifiuto = this;
}

FiliRifiutati::~FiliRifiutati() { rifiuto = precedente_; }

bool FiliRifiutati::Concedi() {
  if (rifiuto == nullptr) return true;
  return ++rifiuto->chiesti_ <= rifiuto->concessi_;
}
