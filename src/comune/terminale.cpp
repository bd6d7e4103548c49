#include "comune/terminale.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "comune/descrittori.h"

struct Stato {
  bool interattivo = false;
  // An interactive terminal that understands escape sequences (not "dumb").
  bool sequenze = false;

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

// --- The real terminal during a pause -------------------------------------

// The settings the pause found, and the ones it waits under. `grezzo` is true
// while the terminal should be under the pause's settings; the handlers read
// it, so it must be safe to read from any thread in a handler.
struct termios impostazioniSalvate;
struct termios impostazioniPausa;
std::atomic<bool> grezzo{false};
static_assert(std::atomic<bool>::is_always_lock_free);

// The prompt to write again, on a line of its own, when the program goes on
// after a stop while it waits at the terminal: its bytes and how many (0:
// nothing waits). The handler of SIGCONT reads it, so it lives in a fixed
// buffer that changes only while the length reads 0.
constexpr std::size_t kInvitoMassimo = 256;
char invito[kInvitoMassimo];
std::atomic<std::size_t> lunghezzaInvito{0};
static_assert(std::atomic<std::size_t>::is_always_lock_free);

void PreparaInvito(std::string_view testo) {
  lunghezzaInvito.store(0);
  // A line too long for the buffer is not written again.
  if (testo.size() > kInvitoMassimo) return;
  std::memcpy(invito, testo.data(), testo.size());
  lunghezzaInvito.store(testo.size());
}

// Puts the terminal back as the pause found it, if the pause had changed it.
void RipristinaTerminale() {
  if (grezzo.exchange(false)) ::tcsetattr(STDIN_FILENO, TCSANOW, &impostazioniSalvate);
}

// A read or write that failed for good: the session cannot go on, and saying
// nothing would pass the failure off as success.
[[noreturn]] void Abbandona(const char* cosa, int errore) {
  RipristinaTerminale();
  std::string riga = "cielovia: ";
  riga += cosa;
  riga += ": ";
  riga += std::strerror(errore);
  riga += '\n';
  // Nothing better can be done should standard error fail as well (a cast
  // to void does not quiet the checked build's warning; a variable does).
  [[maybe_unused]] const ssize_t scritti = ::write(STDERR_FILENO, riga.data(), riga.size());
  ::_exit(1);
}

constexpr const char* kScrittura = "errore di scrittura";
constexpr const char* kLettura = "errore di lettura";

// Waits until `fd` is ready for `evento`, or at most `attesaMs` (-1: for ever);
// false when the time ran out.
bool AttendiPronto(int fd, short evento, int attesaMs, const char* cosa) {
  const int esito = AttendiDescrittore(fd, evento, attesaMs);
  if (esito < 0) Abbandona(cosa, errno);
  return esito > 0;
}

void ScriviTutto(int fd, const char* dati, std::size_t n) {
  if (!ScriviDescrittore(fd, dati, n)) Abbandona(kScrittura, errno);
}

// Reads what `fd` has, at most `n` bytes, waiting for it if need be: answers
// how many, 0 at end of input.
std::size_t LeggiQualcosa(int fd, char* dati, std::size_t n) {
  const long letti = LeggiDescrittore(fd, dati, n);
  if (letti < 0) Abbandona(kLettura, errno);
  return static_cast<std::size_t>(letti);
}

std::size_t LeggiRisposta(Stato& s);

// Makes at least one more byte available; false at end of input.
bool Riempi(Stato& s) {
  if (s.pos < s.ingresso.size()) return true;
  if (s.fdIngresso < 0) return false;
  s.pos = 0;
  // Read straight into the buffer: a block this size has no place on the
  // stack, which may be as small as 64 KiB (ulimit -s).
  s.ingresso.resize(kBlocco);
  std::size_t letti = 0;
  if (s.interattivo) {
    letti = LeggiRisposta(s);
  } else {
    SvuotaUscita();
    letti = LeggiQualcosa(s.fdIngresso, s.ingresso.data(), kBlocco);
  }
  s.ingresso.resize(letti);
  if (letti == 0) {
    s.fdIngresso = -1;  // ended: never ask again
    return false;
  }
  return true;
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

extern "C" void RipristinaEFinisci(int segnale) {
  // Nothing more can be done from a handler should either fail.
  ::tcsetattr(STDIN_FILENO, TCSANOW, &impostazioniSalvate);
  static_cast<void>(::signal(segnale, SIG_DFL));
  static_cast<void>(::raise(segnale));
}

// Ctrl-Z: the shell gets the terminal back as it was while the program is
// stopped; when the program goes on, so does the pause. Handlers that return
// keep errno as they found it, for the code they interrupted.
extern "C" void Sospendi(int /*segnale*/) {
  const int errore = errno;
  ::tcsetattr(STDIN_FILENO, TCSANOW, &impostazioniSalvate);
  struct sigaction predefinita {};
  predefinita.sa_handler = SIG_DFL;
  sigemptyset(&predefinita.sa_mask);
  struct sigaction questa {};
  ::sigaction(SIGTSTP, &predefinita, &questa);
  sigset_t sospensione;
  sigemptyset(&sospensione);
  sigaddset(&sospensione, SIGTSTP);
  // Blocked while this handler runs: it stops the process once unblocked, and
  // only then (the kernel drops it where no shell could ever resume us).
  static_cast<void>(::raise(SIGTSTP));
  ::sigprocmask(SIG_UNBLOCK, &sospensione, nullptr);
  ::sigprocmask(SIG_BLOCK, &sospensione, nullptr);  // here after SIGCONT
  ::sigaction(SIGTSTP, &questa, nullptr);
  if (grezzo.load()) ::tcsetattr(STDIN_FILENO, TCSANOW, &impostazioniPausa);
  errno = errore;
}

// Going on after any stop (the shell may have changed the settings meanwhile,
// and written its job line over the prompt).
extern "C" void Riprendi(int /*segnale*/) {
  const int errore = errno;
  if (grezzo.load()) ::tcsetattr(STDIN_FILENO, TCSANOW, &impostazioniPausa);
  const std::size_t n = lunghezzaInvito.load();
  if (n > 0) {
    // Nothing better can be done from a handler should the terminal refuse it.
    [[maybe_unused]] const ssize_t riga = ::write(STDOUT_FILENO, "\n", 1);
    [[maybe_unused]] const ssize_t scritti = ::write(STDOUT_FILENO, invito, n);
  }
  errno = errore;
}

struct Gestione {
  int segnale;
  void (*gestore)(int);
};
constexpr Gestione kGestioni[] = {{SIGINT, RipristinaEFinisci}, {SIGTERM, RipristinaEFinisci},
                                  {SIGHUP, RipristinaEFinisci}, {SIGQUIT, RipristinaEFinisci},
                                  {SIGTSTP, Sospendi},          {SIGCONT, Riprendi}};
constexpr std::size_t kNumeroGestioni = std::size(kGestioni);

// The next byte of a key, waiting at most `attesaMs` for it (-1: for ever);
// -1 when none came in time or the terminal has gone.
int ByteDelTasto(int attesaMs) {
  if (!AttendiPronto(STDIN_FILENO, POLLIN, attesaMs, kLettura)) return -1;
  char byte = 0;
  if (LeggiQualcosa(STDIN_FILENO, &byte, 1) == 0) return -1;
  return static_cast<unsigned char>(byte);
}

// How many bytes the UTF-8 character that begins with `byte` has, by the form
// of the byte alone: an overlong lead (0xC0, 0xC1) or one past U+10FFFF still
// announces its continuation bytes. 1 for a byte that leads none.
int LunghezzaUtf8(int byte) {
  if ((byte & 0xE0) == 0xC0) return 2;
  if ((byte & 0xF0) == 0xE0) return 3;
  if ((byte & 0xF8) == 0xF0) return 4;
  return 1;
}

// The rest of a key comes in the same write as its first byte, unless the
// terminal or a slow link splits it: each further byte is waited for this long.
constexpr int kSeguitoMs = 100;

// A byte read that belongs to no key of its own is the start of an answer:
// it goes to the input reader.
void Restituisci(Stato& s, int byte) { s.ingresso.push_back(static_cast<char>(byte)); }

// The rest of the UTF-8 character that began with `primo`. A lead byte where
// a continuation byte should be begins another character of the same broken
// key; an ASCII byte there is an answer of its own.
void PrendiCarattere(Stato& s, int primo) {
  for (int resto = LunghezzaUtf8(primo) - 1; resto > 0; --resto) {
    const int seguito = ByteDelTasto(kSeguitoMs);
    if (seguito < 0) return;
    if (seguito < 0x80) {
      Restituisci(s, seguito);
      return;
    }
    if ((seguito & 0xC0) != 0x80) resto = LunghezzaUtf8(seguito);
  }
}

// The rest of an escape sequence, after its ESC: "[", parameter and
// intermediate bytes and a final byte (arrows, function keys with modifiers);
// "O" and one byte; or one byte alone, as Alt and a key send. Nothing within
// the wait: the ESC key alone.
void PrendiSequenza(Stato& s) {
  int c = ByteDelTasto(kSeguitoMs);
  if (c == 'O') {
    static_cast<void>(ByteDelTasto(kSeguitoMs));
    return;
  }
  if (c != '[') {
    if (c >= 0x80) PrendiCarattere(s, c);
    return;
  }
  for (;;) {
    c = ByteDelTasto(kSeguitoMs);
    if (c < 0 || (c >= 0x40 && c <= 0x7E)) return;  // the final byte
    if (c < 0x20 || c > 0x3F) {
      if (c < 0x80) Restituisci(s, c);
      return;
    }
  }
}

// Takes one key: an escape sequence, a UTF-8 character with all of its
// continuation bytes, or a single other byte.
void PrendiTasto(Stato& s) {
  const int primo = ByteDelTasto(-1);
  if (primo == '\x1b') {
    PrendiSequenza(s);
  } else if (primo >= 0) {
    PrendiCarattere(s, primo);
  }
}

// Waits for one key without echo and without Enter, and leaves the terminal
// as it found it.
void AttendiTasto(Stato& s) {
  if (::tcgetattr(STDIN_FILENO, &impostazioniSalvate) != 0) {
    SvuotaUscita();
    return;
  }
  impostazioniPausa = impostazioniSalvate;
  impostazioniPausa.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  impostazioniPausa.c_cc[VMIN] = 1;
  impostazioniPausa.c_cc[VTIME] = 0;

  PreparaInvito(kInvitoPausa);
  struct sigaction precedenti[kNumeroGestioni];
  for (std::size_t i = 0; i < kNumeroGestioni; ++i) {
    struct sigaction azione {};
    azione.sa_handler = kGestioni[i].gestore;
    sigemptyset(&azione.sa_mask);
    ::sigaction(kGestioni[i].segnale, nullptr, &precedenti[i]);
    // A signal the process was told to ignore (nohup) stays ignored.
    if (precedenti[i].sa_handler != SIG_IGN) ::sigaction(kGestioni[i].segnale, &azione, nullptr);
  }

  grezzo.store(true);
  if (::tcsetattr(STDIN_FILENO, TCSANOW, &impostazioniPausa) == 0) {
    // The prompt shows only once echo is off, so no early key is echoed.
    SvuotaUscita();
    PrendiTasto(s);
    lunghezzaInvito.store(0);
  } else {
    grezzo.store(false);
    SvuotaUscita();
  }
  RipristinaTerminale();
  for (std::size_t i = 0; i < kNumeroGestioni; ++i) {
    ::sigaction(kGestioni[i].segnale, &precedenti[i], nullptr);
  }
}

// The line the output leaves open once `uscita` is written after a line that
// read `aperta`: the prompt an answer is awaited for.
std::string_view RigaAperta(std::string_view aperta, std::string_view uscita, std::string& spazio) {
  const auto a_capo = uscita.rfind('\n');
  if (a_capo != std::string_view::npos) return uscita.substr(a_capo + 1);
  spazio.assign(aperta);
  spazio.append(uscita);
  return spazio;
}

// Reads an answer typed at the terminal into the input buffer, which has room
// for a block. Should the program be stopped meanwhile (Ctrl-Z), the line the
// prompt left open is written again once it goes on.
std::size_t LeggiRisposta(Stato& s) {
  std::string spazio;
  PreparaInvito(RigaAperta(std::string_view(invito, lunghezzaInvito.load()), s.uscita, spazio));
  struct sigaction azione {};
  azione.sa_handler = Riprendi;
  sigemptyset(&azione.sa_mask);
  struct sigaction precedente {};
  ::sigaction(SIGCONT, nullptr, &precedente);
  const bool nostro = precedente.sa_handler != SIG_IGN;
  if (nostro) ::sigaction(SIGCONT, &azione, nullptr);
  SvuotaUscita();
  const std::size_t letti = LeggiQualcosa(s.fdIngresso, s.ingresso.data(), s.ingresso.size());
  if (nostro) ::sigaction(SIGCONT, &precedente, nullptr);
  // The terminal echoed the answer's line break: the next prompt starts a line.
  if (letti > 0 && s.ingresso[letti - 1] == '\n') lunghezzaInvito.store(0);
  return letti;
}

}  // namespace

void ApriTerminale() {
  reale = Stato{};
  reale.fdIngresso = STDIN_FILENO;
  reale.fdUscita = STDOUT_FILENO;
  reale.interattivo = ::isatty(STDIN_FILENO) == 1 && ::isatty(STDOUT_FILENO) == 1;
  const char* tipo = std::getenv("TERM");
  reale.sequenze =
      reale.interattivo && tipo != nullptr && *tipo != '\0' && std::strcmp(tipo, "dumb") != 0;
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

// Home and erase the screen; the scrollback keeps what was there before.
void PulisciSchermo() {
  const Stato& s = *attuale;
  Scrivi(!s.interattivo ? kPulisciScritto : s.sequenze ? kPulisciTerminale : "\n");
}

void ChiudiRiga() {
  if (attuale->interattivo) Scrivi("\n");
}

void Pausa() {
  Scrivi(kInvitoPausa);
  if (attuale->interattivo) {
    AttendiTasto(*attuale);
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
