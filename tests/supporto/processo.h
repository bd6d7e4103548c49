#pragma once

// Runs the built program as its own process, for whole-program tests: every
// test that starts the binary goes through here, and every wait is bounded.
// Header-only, so that every test file can use it as it is.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <vector>

struct EsitoBinario {
  bool concluso = false;  // false: it was still running at the bound and was killed
  int stato = -1;         // exit status, when it exited
  int segnale = 0;        // the signal that ended it, when one did
  std::string uscita;     // every byte it wrote on standard output (when a pipe)
  std::string errore;     // every byte it wrote on standard error
};

// What stands on the program's standard input and output. By default both are
// pipes: `ingresso` goes in, then the input ends; the output is read at once.
struct AvvioBinario {
  std::string ingresso;
  bool senzaFine = false;             // `ingresso` over and over, for as long as it reads
  bool ingressoChiuso = false;        // no standard input at all (<&-)
  bool ingressoNonBloccante = false;  // the input pipe O_NONBLOCK, fed only once output came
  const char* uscitaSu = nullptr;     // standard output opened on this file, not a pipe
  bool uscitaChiusa = false;          // no standard output at all (>&-)
  bool uscitaNonBloccante = false;    // the output pipe O_NONBLOCK, small, and read slowly
  const char* erroreSu = nullptr;     // standard error opened on this file, not a pipe
  bool erroreChiuso = false;          // no standard error at all (2>&-)
  std::size_t chiudiUscitaDopo = 0;   // close the output pipe after this many bytes (0: never)
  bool sigpipeIgnorato = false;       // the program inherits SIGPIPE ignored
  std::vector<std::string> argomenti = {};  // its arguments, after its name
  std::vector<std::string> ambiente = {};   // NAME=VALUE added to the environment it inherits
  rlim_t pila = 0;                          // its stack limited to this many bytes (0: as it is)
};

// The Linux test program that a Windows build makes for itself runs the .exe
// files under this launcher (Wine); a test whose expectation differs there
// asks kProgrammiWindows.
#ifdef CIELOVIA_LANCIATORE
inline constexpr const char* kLanciatore = CIELOVIA_LANCIATORE;
#else
inline constexpr const char* kLanciatore = nullptr;
#endif
inline constexpr bool kProgrammiWindows = kLanciatore != nullptr;

// Bounds every wait on a child, so that no test can block for ever.
inline constexpr std::chrono::seconds kAttesaMassima{10};

// Records how a reaped child ended, from the status waitpid gave.
inline void RegistraFine(EsitoBinario& esito, int stato) {
  esito.concluso = true;
  if (WIFEXITED(stato)) esito.stato = WEXITSTATUS(stato);
  if (WIFSIGNALED(stato)) esito.segnale = WTERMSIG(stato);
}

inline void ChiudiFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

// Waits for `figlio` until `limite`, then kills it.
inline void AttendiFine(pid_t figlio, std::chrono::steady_clock::time_point limite,
                        EsitoBinario& esito) {
  int stato = 0;
  while (std::chrono::steady_clock::now() < limite) {
    if (::waitpid(figlio, &stato, WNOHANG) == figlio) {
      RegistraFine(esito, stato);
      return;
    }
    ::poll(nullptr, 0, 20);
  }
  ::kill(figlio, SIGKILL);
  ::waitpid(figlio, &stato, 0);
}

// Reads what `fd` has into `dove`, at most `massimo` bytes; closes it at its end.
inline void LeggiDa(int& fd, std::string& dove, std::size_t massimo) {
  char blocco[1 << 16];
  ssize_t letti = ::read(fd, blocco, massimo < sizeof blocco ? massimo : sizeof blocco);
  if (letti > 0) {
    dove.append(blocco, static_cast<std::size_t>(letti));
  } else if (letti == 0 || (errno != EINTR && errno != EAGAIN)) {
    ChiudiFd(fd);
  }
}

// Starts `binario` (a path, or a name looked up on PATH) as `avvio` says; feeds its input and
// drains its output and standard error at once, so that neither side can stall on a full pipe.
inline EsitoBinario EseguiBinario(const char* binario, const AvvioBinario& avvio) {
  EsitoBinario esito;
  int verso[2] = {-1, -1};
  int ritorno[2] = {-1, -1};
  int errori[2] = {-1, -1};
  int file = avvio.uscitaSu != nullptr ? ::open(avvio.uscitaSu, O_WRONLY | O_CLOEXEC) : -1;
  int fileErrore = avvio.erroreSu != nullptr ? ::open(avvio.erroreSu, O_WRONLY | O_CLOEXEC) : -1;
  const bool tubiUscita = avvio.uscitaSu == nullptr && !avvio.uscitaChiusa;
  const bool tubiErrore = avvio.erroreSu == nullptr && !avvio.erroreChiuso;
  const bool pronti =
      (avvio.ingressoChiuso || ::pipe(verso) == 0) && (!tubiUscita || ::pipe(ritorno) == 0) &&
      (!tubiErrore || ::pipe(errori) == 0) && (avvio.uscitaSu == nullptr || file >= 0) &&
      (avvio.erroreSu == nullptr || fileErrore >= 0);
  auto chiudiTutto = [&] {
    for (int* fd : {&verso[0], &verso[1], &ritorno[0], &ritorno[1], &errori[0], &errori[1], &file,
                    &fileErrore})
      ChiudiFd(*fd);
  };
  if (!pronti) {
    chiudiTutto();
    return esito;
  }
  if (avvio.uscitaNonBloccante) {
    // A small pipe fills at once, so the program meets a full one many times.
    ::fcntl(ritorno[1], F_SETPIPE_SZ, 4096);
    ::fcntl(ritorno[1], F_SETFL, O_NONBLOCK);
  }
  if (avvio.ingressoNonBloccante) ::fcntl(verso[0], F_SETFL, O_NONBLOCK);
  // The child may quit before it has read everything: a write must then fail
  // here rather than end the test program.
  ::signal(SIGPIPE, SIG_IGN);
  // Made before the fork: the child only calls what is safe between fork and exec.
  std::vector<char*> argv;
  const std::string nome(binario);
  if (kLanciatore != nullptr && nome.size() > 4 && nome.compare(nome.size() - 4, 4, ".exe") == 0) {
    argv.push_back(const_cast<char*>(kLanciatore));
  }
  argv.push_back(const_cast<char*>(binario));
  for (const std::string& a : avvio.argomenti) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (char** e = environ; *e != nullptr; ++e) envp.push_back(*e);
  for (const std::string& e : avvio.ambiente) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  pid_t figlio = ::fork();
  if (figlio == 0) {
    ::signal(SIGPIPE, avvio.sigpipeIgnorato ? SIG_IGN : SIG_DFL);
    if (avvio.ingressoChiuso) {
      ::close(STDIN_FILENO);
    } else {
      ::dup2(verso[0], STDIN_FILENO);
    }
    if (avvio.uscitaChiusa) {
      ::close(STDOUT_FILENO);
    } else {
      ::dup2(file >= 0 ? file : ritorno[1], STDOUT_FILENO);
    }
    if (avvio.erroreChiuso) {
      ::close(STDERR_FILENO);
    } else {
      ::dup2(fileErrore >= 0 ? fileErrore : errori[1], STDERR_FILENO);
    }
    for (int fd : {verso[0], verso[1], ritorno[0], ritorno[1], errori[0], errori[1]}) {
      if (fd > STDERR_FILENO) ::close(fd);
    }
    if (avvio.pila != 0) {
      const rlimit pila = {avvio.pila, avvio.pila};
      if (::setrlimit(RLIMIT_STACK, &pila) != 0) ::_exit(126);
    }
    ::execvpe(argv[0], argv.data(), envp.data());  // a name without a slash is looked up on PATH
    ::_exit(127);
  }
  for (int* fd : {&verso[0], &ritorno[1], &errori[1], &file, &fileErrore}) ChiudiFd(*fd);
  if (figlio < 0) {
    chiudiTutto();
    return esito;
  }

  int& scrittura = verso[1];
  if (scrittura >= 0) ::fcntl(scrittura, F_SETFL, O_NONBLOCK);
  const std::string& dati = avvio.ingresso;
  if (dati.empty()) ChiudiFd(scrittura);
  std::size_t inviati = 0;
  bool attendiUscita = avvio.ingressoNonBloccante;
  const std::size_t quanto = avvio.uscitaNonBloccante ? 2048 : std::size_t{1} << 16;
  auto limite = std::chrono::steady_clock::now() + kAttesaMassima;
  while ((ritorno[0] >= 0 || errori[0] >= 0) && std::chrono::steady_clock::now() < limite) {
    // poll skips the negative descriptors of the ends already closed.
    pollfd attese[3] = {{ritorno[0], POLLIN, 0},
                        {errori[0], POLLIN, 0},
                        {attendiUscita ? -1 : scrittura, POLLOUT, 0}};
    if (::poll(attese, 3, 100) < 0 && errno != EINTR) break;
    if ((attese[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
      const std::size_t prima = esito.uscita.size();
      LeggiDa(ritorno[0], esito.uscita, quanto);
      if (esito.uscita.size() > prima) attendiUscita = false;
      if (avvio.chiudiUscitaDopo != 0 && esito.uscita.size() >= avvio.chiudiUscitaDopo) {
        ChiudiFd(ritorno[0]);
      }
      if (avvio.uscitaNonBloccante) ::poll(nullptr, 0, 1);  // a slow reader
    }
    if ((attese[1].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
      LeggiDa(errori[0], esito.errore, std::size_t{1} << 16);
    }
    if (attese[2].fd >= 0 && (attese[2].revents & (POLLOUT | POLLERR | POLLHUP)) != 0) {
      const std::size_t da = inviati % dati.size();
      ssize_t scritti = ::write(scrittura, dati.data() + da, dati.size() - da);
      if (scritti > 0) inviati += static_cast<std::size_t>(scritti);
      if ((scritti < 0 && errno != EAGAIN && errno != EINTR) ||
          (!avvio.senzaFine && inviati == dati.size())) {
        ChiudiFd(scrittura);  // the end of input, as the program sees it
      }
    }
  }
  chiudiTutto();
  AttendiFine(figlio, limite, esito);
  return esito;
}

// The usual case: `ingresso` on a pipe, the output on another.
inline EsitoBinario EseguiBinario(const char* binario, const std::string& ingresso) {
  AvvioBinario avvio;
  avvio.ingresso = ingresso;
  return EseguiBinario(binario, avvio);
}
