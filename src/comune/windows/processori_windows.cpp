#include "comune/processori.h"

#include <windows.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <thread>

// The cores of the process's affinity mask, which lists those of its own
// processor group (a machine of more than 64 has several).
int ProcessoriDisponibili() {
  DWORD_PTR processo = 0;
  DWORD_PTR sistema = 0;
  if (::GetProcessAffinityMask(::GetCurrentProcess(), &processo, &sistema) != 0) {
    return std::max(std::popcount(static_cast<std::uint64_t>(processo)), 1);
  }
  return std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);
}
