/*
 * Takes the smaller of the machine's core count, read once, and the cores in the process's
 * affinity mask, read at each call.
 */
#include "comune/processori.h"

#include <windows.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <thread>

int ProcessoriDisponibili() {
  static const int macchina = static_cast<int>(std::thread::hardware_concurrency());
  int n = macchina;
  DWORD_PTR processo = 0;
  DWORD_PTR sistema = 0;
  if (::GetProcessAffinityMask(::GetCurrentProcess(), &processo, &sistema) != 0) {
    // One bit per core: a mask of 0x5 gives 2.
    const int consentiti = std::popcount(static_cast<std::uint64_t>(processo));
    n = n > 0 ? std::min(n, consentiti) : consentiti;
  }
  return std::max(n, 1);
}
