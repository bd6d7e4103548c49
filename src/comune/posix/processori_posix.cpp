#include "comune/processori.h"

#include <algorithm>
#include <thread>

// Where the system offers no affinity to read, every core the machine has.
int ProcessoriDisponibili() {
  static const int macchina = static_cast<int>(std::thread::hardware_concurrency());
  return std::max(macchina, 1);
}
