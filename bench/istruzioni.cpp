// cielovia_istruzioni: Dijkstra from every live airport of the benchmark's
// repaired network (start-up-shaped, seed 7, as cielovia_bench's), once each,
// with one form of the heap's scan: what bench/istruzioni counts under
// callgrind, a figure that the load of the machine does not move.
//
//   cielovia_istruzioni AIRPORTS [FORM [ROUNDS]]
//
// FORM is plain, SSE2, AVX2 or AVX-512 (default: the form in use). It prints
// the form, the sources' count and a checksum of their tables, so that two
// builds can be seen to compute the same distances; with ROUNDS, the sources
// are computed that many times more and it prints as well the best round's
// microseconds per Dijkstra (pin it with taskset).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "percorsi/controllo.h"
#include "percorsi/convenienza.h"
#include "percorsi/dijkstra.h"
#include "percorsi/scansione.h"
#include "supporto/grafo_da_testo.h"

namespace {

constexpr unsigned kSeme = 7;

// The sources' tables, one Dijkstra each; what callgrind counts.
__attribute__((noinline)) unsigned long long DijkstraDaOgni(const Grafo* g) {
  unsigned long long somma = 0;
  for (int s = 0; s < g->dimensione; ++s) {
    if (In(g, s) == nullptr) continue;
    const auto d = CalcolaDistanze(g, s);
    if (!d) std::abort();
    for (int j = 0; j < g->dimensione; ++j)
      somma = somma * 31 + static_cast<unsigned>(d[static_cast<std::size_t>(j)]);
  }
  return somma;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 4 || std::atoi(argv[1]) < 3 || (argc == 4 && std::atoi(argv[3]) < 1)) {
    std::fprintf(stderr,
                 "cielovia_istruzioni: usage: cielovia_istruzioni AIRPORTS [FORM [ROUNDS]]\n");
    return 2;
  }
  const int aeroporti = std::atoi(argv[1]);
  auto g = ReteIniziale(aeroporti / 3, kSeme);
  {
    const LavoratoriFissi soli(0);
    ControllaPercorsi(g.get());
  }
  FormaScansione forma = FormaInUso();
  if (argc >= 3) {
    bool trovata = false;
    for (const FormaScansione f : kFormeScansione) {
      if (std::strcmp(argv[2], NomeForma(f)) == 0) {
        forma = f;
        trovata = true;
      }
    }
    if (!trovata || !FormaEseguibile(forma)) {
      std::fprintf(stderr, "cielovia_istruzioni: no form %s on this processor\n", argv[2]);
      return 2;
    }
  }
  const ScansioneFissa fissa(forma);
  const unsigned long long somma = DijkstraDaOgni(g.get());
  std::printf("%s %d sources %016llx", NomeForma(forma), g->nVertici, somma);
  if (argc == 4) {
    double migliore = 1e300;
    for (int giro = 0; giro < std::atoi(argv[3]); ++giro) {
      const auto inizio = std::chrono::steady_clock::now();
      if (DijkstraDaOgni(g.get()) != somma) std::abort();
      const std::chrono::duration<double, std::micro> durata =
          std::chrono::steady_clock::now() - inizio;
      migliore = std::min(migliore, durata.count() / g->nVertici);
    }
    std::printf(" %.3f us", migliore);
  }
  std::printf("\n");
  return 0;
}
