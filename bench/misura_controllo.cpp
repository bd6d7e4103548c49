// cielovia_misura: the steady route check on the start-up network of 60 and
// of 240 airports (a repaired network, checked again with nothing to add),
// its best time over a few rounds, one line each: airports and microseconds.
// Built for this machine (the bench preset: run it under `taskset -c 0`) and
// for the page (the web preset, with the page's flags: run it under Node);
// web/misura sets the two side by side.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

#include "comune/terminale.h"
#include "grafo/iniziale.h"
#include "percorsi/controllo.h"

namespace {

double MicrosecondiPerControllo(int hub) {
  const SemeFisso seme(1);
  const TerminaleScritto muto("", /*raccogli=*/false);
  std::unique_ptr<Grafo> g = CreaGrafo();
  if (!g) return -1;
  SituazioneIniziale(g.get(), hub, 2);
  ControllaPercorsi(g.get());
  const int volte = hub <= 20 ? 400 : 20;
  double migliore = 1e300;
  for (int giro = 0; giro < 15; ++giro) {
    const auto inizio = std::chrono::steady_clock::now();
    for (int i = 0; i < volte; ++i) ControllaPercorsi(g.get());
    const std::chrono::duration<double, std::micro> durata =
        std::chrono::steady_clock::now() - inizio;
    migliore = std::min(migliore, durata.count() / volte);
  }
  return migliore;
}

}  // namespace

int main() {
  for (const int hub : {20, 80}) std::printf("%d %.2f\n", hub * 3, MicrosecondiPerControllo(hub));
  return 0;
}
