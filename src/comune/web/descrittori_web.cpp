#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>

#include "comune/descrittori.h"

// In the page, standard output and error are its terminal: the page's bridge
// (web/ponte.js) takes their bytes as they are. Without a page (a test
// program under Node) every descriptor is the runtime's file system's.

// Hands bytes to the page (descrittori_web.js, linked with the program).
extern "C" int ScriviNellaPagina(int fd, const char* dati, int n);

namespace {

bool NonPronto() { return errno == EAGAIN || errno == EWOULDBLOCK; }

}  // namespace

bool ScriviDescrittore(int fd, const char* dati, std::size_t n) {
  if (fd == kUscitaStandard || fd == kErroreStandard) {
    while (n > 0) {
      const auto parte = static_cast<int>(std::min<std::size_t>(n, INT_MAX));
      const int esito = ScriviNellaPagina(fd, dati, parte);
      if (esito < 0) break;  // no page: the file system's descriptor
      if (esito == 0) {
        errno = EIO;
        return false;
      }
      dati += parte;
      n -= static_cast<std::size_t>(parte);
    }
  }
  while (n > 0) {
    const ssize_t scritti = ::write(fd, dati, n);
    if (scritti < 0) {
      if (errno != EINTR && !NonPronto()) return false;
      continue;
    }
    dati += scritti;
    n -= static_cast<std::size_t>(scritti);
  }
  return true;
}

long LeggiDescrittore(int fd, char* dati, std::size_t n) {
  for (;;) {
    const ssize_t letti = ::read(fd, dati, n);
    if (letti >= 0) return static_cast<long>(letti);
    if (errno != EINTR && !NonPronto()) return -1;
  }
}

void FlussiStandardBinari() {}

int ApriInLettura(const char* nome) {
  // open(2) is declared with a variable argument list; none is passed.
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg)
  return ::open(nome, O_RDONLY | O_CLOEXEC);
}

void ChiudiDescrittore(int fd) { ::close(fd); }
