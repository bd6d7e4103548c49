/*
 * Reads and writes that block even on a non-blocking descriptor: one that is not ready is waited
 * for with poll, and a call interrupted by a signal is repeated.
 */
#include "comune/descrittori.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace {

bool NonPronto() { return errno == EAGAIN || errno == EWOULDBLOCK; }

}  // namespace

int AttendiDescrittore(int fd, short evento, int attesaMs) {
  for (;;) {
    struct pollfd pronto = {fd, evento, 0};
    int esito = ::poll(&pronto, 1, attesaMs);
    // Hang-up and error count as ready too: the retried read or write meets them.
    if (esito > 0) return 1;
    if (esito == 0) return 0;
    // After a signal the wait restarts with the whole attesaMs.
    if (errno != EINTR) return -1;
  }
}

bool ScriviDescrittore(int fd, const char* dati, std::size_t n) {
  while (n > 0) {
    ssize_t scritti = ::write(fd, dati, n);
    if (scritti < 0) {
      if (NonPronto()) {
        if (AttendiDescrittore(fd, POLLOUT, -1) < 0) return false;
      } else if (errno != EINTR) {
        return false;
      }
      continue;
    }
    // A write may be partial: 4 bytes taken of 10 leave 6 to go.
    dati += scritti;
    n -= static_cast<std::size_t>(scritti);
  }
  return true;
}

long LeggiDescrittore(int fd, char* dati, std::size_t n) {
  for (;;) {
    ssize_t letti = ::read(fd, dati, n);
    // Zero, the end of input, is returned as a success.
    if (letti >= 0) return static_cast<long>(letti);
    if (NonPronto()) {
      if (AttendiDescrittore(fd, POLLIN, -1) < 0) return -1;
    } else if (errno != EINTR) {
      return -1;
    }
  }
}

void FlussiStandardBinari() {}

int ApriInLettura(const char* nome) {
  // open(2) is declared with a variable argument list; none is passed.
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg)
  return ::open(nome, O_RDONLY | O_CLOEXEC);
}

void ChiudiDescrittore(int fd) { ::close(fd); }
