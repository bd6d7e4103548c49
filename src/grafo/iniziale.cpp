#include "grafo/iniziale.h"

#include <ctime>
#include <optional>
#include <random>

#include "grafo/rimozione.h"

namespace {
std::optional<unsigned> semeFisso;
}  // namespace

void FissaSeme(unsigned seme) { semeFisso = seme; }

SemeFisso::SemeFisso(unsigned seme) : precedente_(semeFisso) { FissaSeme(seme); }

SemeFisso::~SemeFisso() { semeFisso = precedente_; }

Grafo* SituazioneIniziale(Grafo* g, int nHub, int fattore) {
  if (GrafoVuoto(g)) return g;
  std::mt19937 generatore(semeFisso ? *semeFisso : static_cast<unsigned>(std::time(nullptr)));
  auto estrai = [&] { return static_cast<int>(generatore() % static_cast<unsigned>(nHub)); };

  for (int i = 0; i < nHub; ++i) {
    if (CollocaVertice(g, CreaVertice(BASE_LABEL + i, HUB)) != i) return g;
  }
  for (int k = 0; k < nHub / fattore; ++k) {
    int a = estrai();
    int b = estrai();
    InserisciArcoN_O(g, b, a);
  }
  // Slot i is the airport just stored only while every insertion succeeds;
  // generation stops at the first that does not, so no link names a slot
  // that does not exist. A local airport whose link could not be made is
  // taken out again: without its hub nothing could ever reach it.
  for (int i = nHub; i < nHub + nHub * fattore; ++i) {
    if (CollocaVertice(g, CreaVertice(BASE_LABEL + i, LOCALE)) != i) return g;
    const EsitoN_O e = AggiungiArcoN_O(g, i, i % nHub);
    Riferisci(Richiesta::NuovoArco, e);
    if (!Collegati(e)) {
      RimuoviVertice(g, i);
      return g;
    }
  }
  return g;
}
