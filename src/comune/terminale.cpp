#include "comune/terminale.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <csignal>
#include <cstring>

struct Stato {
  bool interattivo = false;

  // Input: bytes already read and not yet taken, from `fdIngresso` when it is
  // not -1, else from the scripted text alone.
  int fdIngresso = -1;
  std::string ingresso;
  std::size_t pos = 0;
  // True while a line has been started and not finished: the last byte taken
  // was not a line break, or a read looked at a byte and left it pending.
  bool aMetaRiga = false;

  // Output: bytes not yet handed over; they go to `fdUscita` when it is not
  // -1, else to `raccolta` when collecting, else nowhere.
  std::string uscita;
  int fdUscita = -1;
  bool raccogli = false;
  std::string raccolta;
};

namespace {

Stato reale;
Stato* attuale = &reale;

constexpr std::size_t kBlocco = 1 << 16;

void ScriviTutto(int fd, const char* dati, std::size_t n) {
  while (n > 0) {
    ssize_t scritti = ::write(fd, dati, n);
    if (scritti < 0) {
      if (errno == EINTR) continue;
      return;  // nobody is reading any more; the session goes on regardless
    }
    dati += scritti;
    n -= static_cast<std::size_t>(scritti);
  }
}

// Makes at least one more byte available; false at end of input.
bool Riempi(Stato& s) {
  if (s.pos < s.ingresso.size()) return true;
  if (s.fdIngresso < 0) return false;
  SvuotaUscita();
  s.ingresso.clear();
  s.pos = 0;
  char blocco[kBlocco];
  for (;;) {
    ssize_t letti = ::read(s.fdIngresso, blocco, sizeof blocco);
    if (letti < 0 && errno == EINTR) continue;
    if (letti <= 0) {
      s.fdIngresso = -1;  // ended (or broken): never ask again
      return false;
    }
    s.ingresso.append(blocco, static_cast<std::size_t>(letti));
    return true;
  }
}

int Guarda(Stato& s) {
  if (!Riempi(s)) return kFineInput;
  return static_cast<unsigned char>(s.ingresso[s.pos]);
}

int Prendi(Stato& s) {
  int c = Guarda(s);
  if (c == kFineInput) return c;
  ++s.pos;
  s.aMetaRiga = c != '\n';
  return c;
}

bool Spazio(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// --- The real terminal during a pause -------------------------------------

struct termios impostazioniSalvate;

extern "C" void RipristinaEFinisci(int segnale) {
  // Nothing more can be done from a handler should either fail.
  ::tcsetattr(STDIN_FILENO, TCSANOW, &impostazioniSalvate);
  static_cast<void>(::signal(segnale, SIG_DFL));
  static_cast<void>(::raise(segnale));
}

constexpr int kSegnali[] = {SIGINT, SIGTERM, SIGHUP};

// Waits for one key without echo and without Enter, swallowing the rest of a
// key that sends several bytes, and leaves the terminal as it found it.
void AttendiTasto() {
  if (::tcgetattr(STDIN_FILENO, &impostazioniSalvate) != 0) {
    SvuotaUscita();
    return;
  }
  struct sigaction precedenti[3];
  struct sigaction azione {};
  azione.sa_handler = RipristinaEFinisci;
  sigemptyset(&azione.sa_mask);
  for (int i = 0; i < 3; ++i) {
    ::sigaction(kSegnali[i], nullptr, &precedenti[i]);
    // A signal the process was told to ignore (nohup) stays ignored.
    if (precedenti[i].sa_handler != SIG_IGN) ::sigaction(kSegnali[i], &azione, nullptr);
  }

  struct termios grezze = impostazioniSalvate;
  grezze.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  grezze.c_cc[VMIN] = 1;
  grezze.c_cc[VTIME] = 0;
  if (::tcsetattr(STDIN_FILENO, TCSANOW, &grezze) == 0) {
    // The prompt shows only once echo is off, so no early key is echoed.
    SvuotaUscita();
    char tasto = 0;
    ssize_t letti = 0;
    do {
      letti = ::read(STDIN_FILENO, &tasto, 1);
    } while (letti < 0 && errno == EINTR);
    // An arrow or function key arrives as ESC and a few more bytes at once.
    if (letti == 1 && tasto == '\x1b') {
      struct pollfd pronto = {STDIN_FILENO, POLLIN, 0};
      char resto[32];
      while (::poll(&pronto, 1, 30) > 0 && (pronto.revents & POLLIN) != 0) {
        if (::read(STDIN_FILENO, resto, sizeof resto) <= 0) break;
      }
    }
    ::tcsetattr(STDIN_FILENO, TCSANOW, &impostazioniSalvate);
  } else {
    SvuotaUscita();
  }
  for (int i = 0; i < 3; ++i) ::sigaction(kSegnali[i], &precedenti[i], nullptr);
}

}  // namespace

void ApriTerminale() {
  reale = Stato{};
  reale.fdIngresso = STDIN_FILENO;
  reale.fdUscita = STDOUT_FILENO;
  reale.interattivo = ::isatty(STDIN_FILENO) == 1 && ::isatty(STDOUT_FILENO) == 1;
  attuale = &reale;
}

TerminaleScritto::TerminaleScritto(std::string ingresso, bool raccogli)
    : precedente_(attuale), proprio_(new Stato) {
  proprio_->ingresso = std::move(ingresso);
  proprio_->raccogli = raccogli;
  attuale = proprio_;
}

TerminaleScritto::~TerminaleScritto() {
  attuale = precedente_;
  delete proprio_;
}

const std::string& TerminaleScritto::Uscita() {
  Stato& s = *proprio_;
  if (s.raccogli) s.raccolta += s.uscita;
  s.uscita.clear();
  return s.raccolta;
}

void Scrivi(std::string_view testo) {
  Stato& s = *attuale;
  s.uscita.append(testo);
  if (s.uscita.size() >= kBlocco) SvuotaUscita();
}

void ScriviNumero(int n, int larghezza) {
  char cifre[16];
  auto* fine = std::to_chars(cifre, cifre + sizeof cifre, n).ptr;
  auto lunghezza = static_cast<int>(fine - cifre);
  Stato& s = *attuale;
  if (lunghezza < larghezza) s.uscita.append(static_cast<std::size_t>(larghezza - lunghezza), ' ');
  Scrivi(std::string_view(cifre, static_cast<std::size_t>(lunghezza)));
}

void SvuotaUscita() {
  Stato& s = *attuale;
  if (s.uscita.empty()) return;
  if (s.fdUscita >= 0) {
    ScriviTutto(s.fdUscita, s.uscita.data(), s.uscita.size());
  } else if (s.raccogli) {
    s.raccolta += s.uscita;
  }
  s.uscita.clear();
}

void PulisciSchermo() { Scrivi(attuale->interattivo ? "\x1b[H\x1b[2J\x1b[3J" : "\f"); }

void Pausa() {
  Scrivi("Premere un tasto per continuare . . . ");
  if (attuale->interattivo) {
    AttendiTasto();
    Scrivi("\n");
  } else {
    Scrivi("\n");
    SvuotaUscita();
  }
}

void Rifiuta(std::string_view messaggio) {
  Scrivi(messaggio);
  Pausa();
}

int LeggiCarattere() { return Prendi(*attuale); }

bool LeggiNumero(int& n) {
  Stato& s = *attuale;
  int c = Guarda(s);
  while (c != kFineInput && Spazio(c)) {
    Prendi(s);
    c = Guarda(s);
  }
  bool negativo = false;
  if (c == '+' || c == '-') {
    negativo = c == '-';
    Prendi(s);
    c = Guarda(s);
  }
  bool cifre = false;
  bool fuoriScala = false;
  long long valore = 0;
  while (c >= '0' && c <= '9') {
    cifre = true;
    if (!fuoriScala) {
      valore = valore * 10 + (c - '0');
      if (valore > static_cast<long long>(INT_MAX) + 1) fuoriScala = true;
    }
    Prendi(s);
    c = Guarda(s);
  }
  if (c != kFineInput) s.aMetaRiga = true;  // the byte that stopped the read stays pending
  if (!cifre) return false;
  if (negativo) valore = -valore;
  if (fuoriScala || valore > INT_MAX || valore < INT_MIN) return false;
  n = static_cast<int>(valore);
  return true;
}

bool ScartaRiga() {
  Stato& s = *attuale;
  while (s.aMetaRiga) {
    if (Prendi(s) == kFineInput) return false;
  }
  return true;
}
