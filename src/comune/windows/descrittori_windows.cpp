#include "comune/descrittori.h"

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cerrno>
#include <climits>

namespace {

// The C runtime counts bytes in an unsigned int, and answers them in an int.
constexpr std::size_t kMassimo = INT_MAX;

unsigned Quanti(std::size_t n) { return static_cast<unsigned>(std::min(n, kMassimo)); }

}  // namespace

bool ScriviDescrittore(int fd, const char* dati, std::size_t n) {
  while (n > 0) {
    const int scritti = ::_write(fd, dati, Quanti(n));
    if (scritti < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    dati += scritti;
    n -= static_cast<std::size_t>(scritti);
  }
  return true;
}

long LeggiDescrittore(int fd, char* dati, std::size_t n) {
  for (;;) {
    const int letti = ::_read(fd, dati, Quanti(n));
    if (letti >= 0 || errno != EINTR) return letti;
  }
}

// Text mode would write every "\n" as "\r\n" and read "\r\n" as "\n".
void FlussiStandardBinari() {
  for (int fd : {0, 1, 2}) static_cast<void>(::_setmode(fd, _O_BINARY));
}

int ApriInLettura(const char* nome) {
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg)
  return ::_open(nome, _O_RDONLY | _O_BINARY | _O_NOINHERIT);
}

void ChiudiDescrittore(int fd) { ::_close(fd); }
