#include "comune/processori.h"

#include <sched.h>

#include <algorithm>
#include <thread>

int ProcessoriDisponibili() {
  // The machine's count is read from the system on every call, at a few
  // microseconds a time; it never changes while the process runs.
  static const int macchina = static_cast<int>(std::thread::hardware_concurrency());
  int n = macchina;
  cpu_set_t permessi;
  CPU_ZERO(&permessi);
  if (::sched_getaffinity(0, sizeof permessi, &permessi) == 0) {
    const int consentiti = CPU_COUNT(&permessi);
    n = n > 0 ? std::min(n, consentiti) : consentiti;
  }
  return std::max(n, 1);
}
