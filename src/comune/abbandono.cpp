/*
 * Turns a descriptor's lasting failure into the end of the process, so callers need check no
 * error.
 */
#include "comune/abbandono.h"

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>

#include "comune/console.h"
#include "comune/descrittori.h"

[[noreturn]] void Abbandona(const char* cosa, int errore) {
  RipristinaConsole();
  std::string riga = "cielovia: ";
  riga += cosa;
  riga += ": ";
  riga += std::strerror(errore);
  riga += '\n';
  // Nothing better can be done should standard error fail as well.
  static_cast<void>(ScriviDescrittore(kErroreStandard, riga.data(), riga.size()));
  // Runs no destructors or atexit handlers, so the console must already be back by here.
  std::_Exit(1);
}

void ScriviOAbbandona(int fd, const char* dati, std::size_t n) {
  if (!ScriviDescrittore(fd, dati, n)) Abbandona(kErroreScrittura, errno);
}

std::size_t LeggiOAbbandona(int fd, char* dati, std::size_t n) {
  const long letti = LeggiDescrittore(fd, dati, n);
  if (letti < 0) Abbandona(kErroreLettura, errno);
  // Never negative here: -1 has ended the process above, and 0 passes through.
  return static_cast<std::size_t>(letti);
}
