// The route check's pool against what the README says of it, under a CPU
// affinity the test fixes with Linux's own calls (the Windows build checks
// its count of cores against the affinity in windows/processori_windows_test.cpp).

#include <gtest/gtest.h>
#include <sched.h>

#include <string>

#include "comune/terminale.h"
#include "percorsi/controllo.h"
#include "supporto/rete.h"

namespace {

// The thread's affinity fixed to the first `nCore` cores it may use, and put
// back when the guard ends.
class AffinitaFissata {
 public:
  explicit AffinitaFissata(int nCore) {
    if (::sched_getaffinity(0, sizeof prima_, &prima_) != 0) return;
    cpu_set_t scelti;
    CPU_ZERO(&scelti);
    int presi = 0;
    for (std::size_t c = 0; c < CPU_SETSIZE && presi < nCore; ++c) {
      if (CPU_ISSET(c, &prima_)) {
        CPU_SET(c, &scelti);
        ++presi;
      }
    }
    fissata_ = CPU_COUNT(&scelti) == nCore && ::sched_setaffinity(0, sizeof scelti, &scelti) == 0;
  }
  ~AffinitaFissata() {
    if (fissata_) ::sched_setaffinity(0, sizeof prima_, &prima_);
  }
  AffinitaFissata(const AffinitaFissata&) = delete;
  AffinitaFissata& operator=(const AffinitaFissata&) = delete;
  [[nodiscard]] bool Fissata() const { return fissata_; }

 private:
  cpu_set_t prima_{};
  bool fissata_ = false;
};

// n hubs in a line.
std::string Catena(int n) {
  std::string testo;
  for (int i = 1; i <= n; ++i) testo += "H" + std::to_string(i) + " ";
  testo += ";";
  for (int i = 1; i < n; ++i) testo += " " + std::to_string(i) + "-" + std::to_string(i + 1);
  return testo;
}

// As the README has it: from 48 airports on, one worker for each core the
// process may use; below, or on one core, none.
TEST(Parallelo, OneWorkerPerUsableCoreFrom48Airports) {
  const struct {
    int core;
    int aeroporti;
    int lavoratori;
  } casi[] = {{3, 47, 0}, {3, 48, 3}, {2, 48, 2}, {1, 48, 0}, {2, 60, 2}, {3, 47, 0}};
  for (const auto& caso : casi) {
    SCOPED_TRACE(std::to_string(caso.aeroporti) + " airports on " + std::to_string(caso.core) +
                 " cores");
    AffinitaFissata affinita(caso.core);
    if (!affinita.Fissata()) GTEST_SKIP() << "fewer than " << caso.core << " cores to use";
    auto g = GrafoDaTesto(Catena(caso.aeroporti));
    TerminaleScritto t("");
    ControllaPercorsi(g.get());
    EXPECT_EQ(LavoratoriUsati(), caso.lavoratori);
  }
}

}  // namespace
