// Runs one whole scripted session per input, with the start-up draws fixed,
// and aborts as soon as the network breaks one of its rules.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "comune/memoria.h"
#include "comune/terminale.h"
#include "console/menu.h"
#include "grafo/iniziale.h"
#include "grafo/invarianti.h"

namespace {

// Each menu choice after the first needs a line break and adds at most one
// airport, and a route check costs about the cube of the airports: bounding
// the line breaks bounds the network, and keeps the slowest input to seconds.
constexpr std::size_t kIngressoMassimo = 4096;
constexpr std::size_t kRigheMassime = 64;

bool Accettabile(const std::uint8_t* dati, std::size_t n) {
  if (n > kIngressoMassimo) return false;
  std::size_t righe = 0;
  for (std::size_t i = 0; i < n; ++i) righe += dati[i] == '\n' ? 1 : 0;
  return righe <= kRigheMassime;
}

void Controlla(const Grafo* g) {
  std::string guasto = ControllaInvarianti(g);
  if (guasto.empty()) return;
  std::fprintf(stderr, "broken network: %s\n", guasto.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
  if (!Accettabile(dati, n)) return -1;  // not worth keeping in the corpus
  const AllocazioniContate contate;
  const SemeFisso seme(1);
  int stato = 0;
  {
    TerminaleScritto terminale(std::string(reinterpret_cast<const char*>(dati), n), false);
    stato = AvviaCieloviaCon(Controlla);
  }
  if (stato != 0) {
    std::fprintf(stderr, "exit status %d without a refused allocation\n", stato);
    std::abort();
  }
  return 0;
}
