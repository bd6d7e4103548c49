#pragma once

// Runs the built program as its own process on a pipe, for whole-program
// tests. Header-only, so that every test file can use it as it is.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>

struct EsitoBinario {
  bool concluso = false;  // false: it was still running at the bound and was killed
  int stato = -1;         // exit status, when it exited
  int segnale = 0;        // the signal that ended it, when one did
  std::string uscita;     // every byte it wrote on standard output
};

// Bounds every wait on a child, so that no test can block for ever.
inline constexpr std::chrono::seconds kAttesaMassima{10};

// Records how a reaped child ended, from the status waitpid gave.
inline void RegistraFine(EsitoBinario& esito, int stato) {
  esito.concluso = true;
  if (WIFEXITED(stato)) esito.stato = WEXITSTATUS(stato);
  if (WIFSIGNALED(stato)) esito.segnale = WTERMSIG(stato);
}

// Starts `binario` with `ingresso` on its standard input (a pipe) and its
// standard output on another pipe; feeds the one and drains the other at
// once, so that neither side can stall on a full pipe.
inline EsitoBinario EseguiBinario(const char* binario, const std::string& ingresso) {
  EsitoBinario esito;
  int verso[2];
  int ritorno[2];
  if (::pipe(verso) != 0) return esito;
  if (::pipe(ritorno) != 0) {
    ::close(verso[0]);
    ::close(verso[1]);
    return esito;
  }
  // The child may quit before it has read everything: a write must then fail
  // here rather than end the test program.
  ::signal(SIGPIPE, SIG_IGN);
  pid_t figlio = ::fork();
  if (figlio == 0) {
    ::signal(SIGPIPE, SIG_DFL);
    ::dup2(verso[0], STDIN_FILENO);
    ::dup2(ritorno[1], STDOUT_FILENO);
    ::close(verso[0]);
    ::close(verso[1]);
    ::close(ritorno[0]);
    ::close(ritorno[1]);
    ::execl(binario, binario, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(verso[0]);
  ::close(ritorno[1]);
  if (figlio < 0) {
    ::close(verso[1]);
    ::close(ritorno[0]);
    return esito;
  }
  ::fcntl(verso[1], F_SETFL, O_NONBLOCK);

  int scrittura = verso[1];
  std::size_t inviati = 0;
  if (ingresso.empty()) {
    ::close(scrittura);
    scrittura = -1;
  }
  bool aperto = true;
  auto limite = std::chrono::steady_clock::now() + kAttesaMassima;
  while (aperto && std::chrono::steady_clock::now() < limite) {
    pollfd attese[2] = {{ritorno[0], POLLIN, 0}, {scrittura, POLLOUT, 0}};
    if (::poll(attese, scrittura >= 0 ? 2 : 1, 100) < 0 && errno != EINTR) break;
    if ((attese[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
      char blocco[1 << 16];
      ssize_t letti = ::read(ritorno[0], blocco, sizeof blocco);
      if (letti > 0) {
        esito.uscita.append(blocco, static_cast<std::size_t>(letti));
      } else if (letti == 0 || errno != EINTR) {
        aperto = false;
      }
    }
    if (scrittura >= 0 && (attese[1].revents & (POLLOUT | POLLERR | POLLHUP)) != 0) {
      ssize_t scritti = ::write(scrittura, ingresso.data() + inviati, ingresso.size() - inviati);
      if (scritti > 0) inviati += static_cast<std::size_t>(scritti);
      if ((scritti < 0 && errno != EAGAIN && errno != EINTR) || inviati == ingresso.size()) {
        ::close(scrittura);  // the end of input, as the program sees it
        scrittura = -1;
      }
    }
  }
  if (scrittura >= 0) ::close(scrittura);
  ::close(ritorno[0]);

  int stato = 0;
  while (std::chrono::steady_clock::now() < limite) {
    pid_t finito = ::waitpid(figlio, &stato, WNOHANG);
    if (finito == figlio) {
      RegistraFine(esito, stato);
      return esito;
    }
    ::poll(nullptr, 0, 20);
  }
  ::kill(figlio, SIGKILL);
  ::waitpid(figlio, &stato, 0);
  return esito;
}
