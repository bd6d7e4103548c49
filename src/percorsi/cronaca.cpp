/*
 * Records one hop-distance computation by setting a thread-local recorder that CalcolaDistanze
 * reports to, and copying each report into a Corsa.
 */
#include "percorsi/cronaca.h"

#include <utility>

#include "percorsi/dijkstra.h"

namespace {

constinit thread_local CronacaDistanze* cronaca = nullptr;

// Keeps what it is told in a Corsa.
class Raccoglitore final : public CronacaDistanze {
 public:
  explicit Raccoglitore(Corsa* corsa) : corsa_(corsa) {}
  // Copied, because the heap goes on to reorder the entries.
  void Riempite(const HeapItem* items, int n) override {
    corsa_->iniziale.assign(items, items + n);
  }
  void Scambio(int i, int j) override { Aggiungi(EventoCorsa::Tipo::Scambio, i, j); }
  void Estratto(int vertex) override { Aggiungi(EventoCorsa::Tipo::Estratto, vertex); }
  void Cercato(int v, int posizione) override {
    Aggiungi(EventoCorsa::Tipo::Cercato, v, posizione);
  }
  void Abbassato(int v, int da, int a) override {
    Aggiungi(EventoCorsa::Tipo::Abbassato, v, da, a);
  }
  void Distanze(const int* d, int dimensione) override {
    corsa_->distanze.assign(d, d + dimensione);
  }

 private:
  // Fields an event doesn't use stay 0, so the defaulted == can compare whole events: slot 1
  // extracted is {Estratto, 1, 0, 0}.
  void Aggiungi(EventoCorsa::Tipo tipo, int a, int b = 0, int c = 0) {
    corsa_->eventi.push_back(EventoCorsa{tipo, a, b, c});
  }
  Corsa* corsa_;
};

}  // namespace

DistanzeInCronaca::DistanzeInCronaca(CronacaDistanze* nuova)
    : precedente_(std::exchange(cronaca, nuova)) {}

// Nested guards must end in reverse order, on the thread that made them.
DistanzeInCronaca::~DistanzeInCronaca() { cronaca = precedente_; }

CronacaDistanze* CronacaAttiva() { return cronaca; }

Corsa RaccogliCorsa(const Grafo* g, int src) {
  Corsa corsa;
  corsa.sorgente = src;
  Raccoglitore raccoglitore(&corsa);
  // Declared after raccoglitore, so it's destroyed first and the thread's pointer never outlives
  // the recorder.
  const DistanzeInCronaca in_cronaca(&raccoglitore);
  // On failure only the table is emptied; entries and events already recorded stay.
  if (!CalcolaDistanze(g, src)) corsa.distanze.clear();
  return corsa;
}
