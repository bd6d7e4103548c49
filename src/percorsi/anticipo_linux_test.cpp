// The route check's choice of workers on the cores the process may use,
// under a CPU affinity the test fixes with Linux's own calls (the Windows
// build checks its count of cores against the affinity in
// windows/processori_windows_test.cpp), at costs the test fixes in place of
// those measured.

#include <gtest/gtest.h>
#include <sched.h>

#include <string>

#include "comune/terminale.h"
#include "percorsi/controllo.h"
#include "supporto/grafo_da_testo.h"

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

// Tables of 10 us at 60 airports; workers that come within a microsecond,
// or after 10 ms, far later than the whole check.
constexpr Costi kSvegli{10'000, 60, 1'000, 100};
constexpr Costi kAssonnati{10'000, 60, 10'000'000, 100};

// As the README has it: a worker for each core the process may use beside
// the calling thread's where they pay, none where they come too late, and
// none on one core whatever the costs.
TEST(Parallelo, WorkersFromTheUsableCoresAndTheCosts) {
  const struct {
    int core;
    const Costi* costi;
    int lavoratori;
  } casi[] = {{3, &kSvegli, 2},    {2, &kSvegli, 1}, {1, &kSvegli, 0},
              {3, &kAssonnati, 0}, {3, &kSvegli, 2}, {2, &kAssonnati, 0}};
  for (const auto& caso : casi) {
    SCOPED_TRACE(std::to_string(caso.core) + " cores, workers coming after " +
                 std::to_string(caso.costi->risveglio) + " ns");
    AffinitaFissata affinita(caso.core);
    if (!affinita.Fissata()) GTEST_SKIP() << "fewer than " << caso.core << " cores to use";
    const CostiFissi costi(*caso.costi);
    auto g = GrafoDaTesto(Catena(60));
    TerminaleScritto t("");
    ControllaPercorsi(g.get());
    EXPECT_EQ(LavoratoriUsati(), caso.lavoratori);
  }
}

}  // namespace
