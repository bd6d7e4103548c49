#pragma once

#include <vector>

#include "percorsi/heap.h"

// Told of every event of a hop-distance computation, in the order it makes
// them, by positions of the heap's entry array and slot indices.
class CronacaDistanze {
 public:
  virtual ~CronacaDistanze() = default;
  // The entries as filled in slot order, before the heap is built: the source
  // with dist 0 and done 1, every other airport with INT_MAX and 0.
  virtual void Riempite(const HeapItem* items, int n) = 0;
  // The entries at positions i and j exchanged whole. Where the heap holds an
  // entry aside and moves it, these are the exchanges that leave the same
  // array, one by one.
  virtual void Scambio(int i, int j) = 0;
  // The root, carrying slot `vertex`, taken out (before the exchange that
  // parks it past the heap).
  virtual void Estratto(int vertex) = 0;
  // The lookup of slot v's entry, and the position it was found at (the scan
  // visited every position up to it); -1 when no entry carries v.
  virtual void Cercato(int v, int posizione) = 0;
  // The dist of slot v's entry lowered from `da` (INT_MAX for none) to `a`.
  virtual void Abbassato(int v, int da, int a) = 0;
  // The distance table at the end, `dimensione` entries indexed by slot.
  virtual void Distanze(const int* d, int dimensione) = 0;
};

// While it lives, every hop-distance computation made on this thread (and on
// no other: the route check's workers are not told) tells `nuova`; its end
// puts back the recorder that was there before. With none set the
// computation does no work for it.
class DistanzeInCronaca {
 public:
  explicit DistanzeInCronaca(CronacaDistanze* nuova);
  ~DistanzeInCronaca();
  DistanzeInCronaca(const DistanzeInCronaca&) = delete;
  DistanzeInCronaca& operator=(const DistanzeInCronaca&) = delete;

 private:
  CronacaDistanze* precedente_;
};

// The recorder set on this thread, or null when none is.
CronacaDistanze* CronacaAttiva();

// One event of a recorded computation.
struct EventoCorsa {
  enum class Tipo { Scambio, Estratto, Cercato, Abbassato };
  Tipo tipo;
  int a;  // Scambio: i; Estratto, Cercato, Abbassato: the slot
  int b;  // Scambio: j; Cercato: the position; Abbassato: the old dist
  int c;  // Abbassato: the new dist
  bool operator==(const EventoCorsa&) const = default;
};

// A whole computation from one source, as a recorder is told of it.
struct Corsa {
  int sorgente = -1;                // slot of the source
  std::vector<HeapItem> iniziale;   // the entries as filled
  std::vector<EventoCorsa> eventi;  // every event, in order
  std::vector<int> distanze;        // the table at the end, by slot
};

// The hop distances from slot `src` of `g` computed under a recorder that
// keeps every event; `distanze` is empty when memory cannot be had.
Corsa RaccogliCorsa(const Grafo* g, int src);
