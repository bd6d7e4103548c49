// cielovia_su_terminale: a long random session typed, as a person types it,
// into the program on a pseudo-terminal, on the start-up network of a fixed
// seed; what the browser tests set the page's session beside.
//
//   cielovia_su_terminale SEED COMMANDS STEPS OUTPUT
//
// The session is SessioneCasuale(SEED, COMMANDS): each time the program waits
// for an answer it gets the next line of it, Enter as "\r"; each time it waits
// at a pause, the next of a round of keys (arrows, function keys, an accented
// letter, plain keys). STEPS gets one line for each: "riga" or "tasto", a
// space, the bytes typed in hex. OUTPUT gets every byte the program wrote.
// The terminal's echo is off and its output untranslated, so that OUTPUT is
// the program's bytes alone: what the page's window.cielovia.uscita() answers.
//
// The program waits when it is blocked reading or polling its terminal with
// every byte typed so far taken (/proc/PID/syscall, and a count of what it
// has read from the terminal: the reads of the program's own code are
// wrapped, as the build links this tool, and those of its standard input
// counted, so that no file it or the C library reads meanwhile counts).

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <new>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "comune/terminale.h"
#include "console/menu.h"
#include "grafo/iniziale.h"
#include "supporto/copioni.h"

namespace {

// The keys the pauses get, in turn: what the page's terminal sends for them.
const char* const kTasti[] = {" ",        "\x1b[A", "\xc3\xa8",  "\x1bOP", "x",
                              "\x1b[15~", "\r",     "\x1b[1;5D", "1"};

[[noreturn]] void Fallisci(const std::string& perche) {
  std::fprintf(stderr, "cielovia_su_terminale: %s\n", perche.c_str());
  std::exit(3);
}

std::string Leggi(const std::string& percorso) {
  std::ifstream file(percorso);
  std::stringstream testo;
  testo << file.rdbuf();
  return testo.str();
}

// How many bytes the child has read from its standard input, the terminal,
// in memory it shares with this process; null until it is made.
std::atomic<long long>* lettiDalTerminale = nullptr;

// Whether the child is blocked reading its terminal (read, 0), or polling it
// (poll, 7, or ppoll, 271: a pause polls nothing else).
bool BloccatoInIngresso(pid_t figlio) {
  std::istringstream chiamata(Leggi("/proc/" + std::to_string(figlio) + "/syscall"));
  std::string numero;
  std::string primo;
  chiamata >> numero >> primo;
  // A read of standard input; not one of the files it reads as it starts.
  if (numero == "0") return primo == "0x0";
  return numero == "7" || numero == "271";
}

std::string Esadecimale(std::string_view byte) {
  std::string testo;
  char cifre[4];
  for (const char b : byte) {
    std::snprintf(cifre, sizeof cifre, "%02x",
                  static_cast<unsigned>(static_cast<unsigned char>(b)));
    testo += cifre;
  }
  return testo;
}

}  // namespace

// Every read of the program's own code, and of this tool's, comes here
// (-Wl,--wrap=read): those of standard input are counted.
extern "C" ssize_t __real_read(int fd, void* dati,
                               std::size_t n);  // NOLINT(bugprone-reserved-identifier)
extern "C" ssize_t __wrap_read(int fd, void* dati,
                               std::size_t n) {  // NOLINT(bugprone-reserved-identifier)
  const ssize_t letti = __real_read(fd, dati, n);
  if (fd == STDIN_FILENO && letti > 0 && lettiDalTerminale != nullptr) {
    lettiDalTerminale->fetch_add(letti);
  }
  return letti;
}

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "uso: cielovia_su_terminale SEME COMANDI PASSI USCITA\n");
    return 2;
  }
  const auto seme = static_cast<unsigned>(std::strtoul(argv[1], nullptr, 10));
  const std::string copione = SessioneCasuale(seme, std::atoi(argv[2]));

  void* condivisa = ::mmap(nullptr, sizeof(std::atomic<long long>), PROT_READ | PROT_WRITE,
                           MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (condivisa == MAP_FAILED) Fallisci("mmap");
  lettiDalTerminale = new (condivisa) std::atomic<long long>(0);
  static_assert(std::atomic<long long>::is_always_lock_free);

  int terminale = -1;
  const pid_t figlio = ::forkpty(&terminale, nullptr, nullptr, nullptr);
  if (figlio < 0) Fallisci("forkpty");
  if (figlio == 0) {
    struct termios impostazioni {};
    ::tcgetattr(0, &impostazioni);
    impostazioni.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    impostazioni.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    ::tcsetattr(0, TCSANOW, &impostazioni);
    ::setenv("TERM", "xterm-256color", 1);
    FissaSeme(seme);
    ApriTerminale();
    std::_Exit(AvviaCielovia());
  }
  ::fcntl(terminale, F_SETFL, ::fcntl(terminale, F_GETFL) | O_NONBLOCK);

  std::string uscita;
  std::ofstream passi(argv[3], std::ios::binary);
  std::size_t riga = 0;  // where the next line of the script starts
  std::size_t tasto = 0;
  long long mandati = 0;
  auto ultimo = std::chrono::steady_clock::now();
  for (;;) {
    char blocco[1 << 14];
    const ssize_t letti = ::read(terminale, blocco, sizeof blocco);
    if (letti > 0) {
      uscita.append(blocco, static_cast<std::size_t>(letti));
      ultimo = std::chrono::steady_clock::now();
      continue;
    }
    int stato = 0;
    if (letti < 0 && errno != EAGAIN && ::waitpid(figlio, &stato, WNOHANG) == figlio) {
      if (!WIFEXITED(stato) || WEXITSTATUS(stato) != 0) Fallisci("the program failed");
      break;
    }
    if (std::chrono::steady_clock::now() - ultimo > std::chrono::seconds(20)) {
      const std::string chiamata = Leggi("/proc/" + std::to_string(figlio) + "/syscall");
      ::kill(figlio, SIGKILL);
      Fallisci("no progress in 20 s: " + std::to_string(mandati) + " bytes typed, " +
               std::to_string(lettiDalTerminale->load()) + " read; " + chiamata);
    }
    // Blocked, sampled after the count, with every byte typed taken: it waits.
    const long long presi = lettiDalTerminale->load();
    const bool bloccato = BloccatoInIngresso(figlio);
    if (presi != mandati || !bloccato) {
      std::this_thread::sleep_for(std::chrono::microseconds(200));
      continue;
    }
    // Waiting, with all its output written: drain it, then type.
    struct pollfd pronto = {terminale, POLLIN, 0};
    if (::poll(&pronto, 1, 5) > 0 && (pronto.revents & POLLIN) != 0) continue;
    struct termios impostazioni {};
    ::tcgetattr(terminale, &impostazioni);
    std::string testo;
    const bool linea = (impostazioni.c_lflag & ICANON) != 0;
    if (linea) {
      if (riga >= copione.size()) Fallisci("the program waits after the end of the script");
      const auto fine = copione.find('\n', riga);
      testo = copione.substr(riga, fine - riga) + "\r";
      riga = fine + 1;
    } else {
      testo = kTasti[tasto++ % std::size(kTasti)];
    }
    passi << (linea ? "riga " : "tasto ") << Esadecimale(testo) << '\n';
    if (::write(terminale, testo.data(), testo.size()) != static_cast<ssize_t>(testo.size())) {
      Fallisci("write");
    }
    mandati += static_cast<long long>(testo.size());
    ultimo = std::chrono::steady_clock::now();
  }
  std::ofstream(argv[4], std::ios::binary) << uscita;
  return 0;
}
