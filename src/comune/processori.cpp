/*
 * Counts the cores the process may use: the machine's, capped by its affinity mask.
 */
#include "comune/processori.h"

#include <sched.h>

#include <algorithm>
#include <thread>

int ProcessoriDisponibili() {
  int n = static_cast<int>(std::thread::hardware_concurrency());
  cpu_set_t permessi;
  CPU_ZERO(&permessi);
  if (::sched_getaffinity(0, sizeof permessi, &permessi) == 0) {
    const int consentiti = CPU_COUNT(&permessi);
    // hardware_concurrency gives 0 when it cannot tell; the mask then decides alone.
    n = n > 0 ? std::min(n, consentiti) : consentiti;
  }
  return std::max(n, 1);
}
