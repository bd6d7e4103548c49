#include "comune/console.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

#include "comune/abbandono.h"
#include "comune/descrittori.h"
#include "comune/tasto.h"
#include "comune/terminale.h"

namespace {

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

}  // namespace

// Puts the terminal back as the pause found it, if the pause had changed it.
void RipristinaConsole() {
  if (grezzo.exchange(false)) ::tcsetattr(STDIN_FILENO, TCSANOW, &impostazioniSalvate);
}

namespace {

// Waits until `fd` is ready for `evento`, or at most `attesaMs` (-1: for ever);
// false when the time ran out.
bool AttendiPronto(int fd, short evento, int attesaMs, const char* cosa) {
  const int esito = AttendiDescrittore(fd, evento, attesaMs);
  if (esito < 0) Abbandona(cosa, errno);
  return esito > 0;
}

// An interactive terminal that understands escape sequences (not "dumb").
bool sequenze = false;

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

// The terminal's own input buffer holds no more than this.
constexpr std::size_t kBloccoTasti = 4096;

}  // namespace

// The next byte of a key; when none is left of those read, waits at most
// `attesaMs` for the terminal to send some (-1: for ever), and takes all it
// sent. -1 when none came in time or the terminal has gone.
namespace {

// Reads what the terminal has sent, at most a block, to the end of
// `ingresso`: how many bytes, 0 once the terminal has gone.
std::size_t LeggiTasti(std::string& ingresso) {
  const std::size_t prima = ingresso.size();
  ingresso.resize(prima + kBloccoTasti);
  const std::size_t letti = LeggiOAbbandona(STDIN_FILENO, ingresso.data() + prima, kBloccoTasti);
  ingresso.resize(prima + letti);
  return letti;
}

}  // namespace

int ByteDelTasto(Lettura& l, int attesaMs) {
  if (l.pos == l.ingresso.size()) {
    if (!AttendiPronto(STDIN_FILENO, POLLIN, attesaMs, kErroreLettura)) return -1;
    if (LeggiTasti(l.ingresso) == 0) return -1;
  }
  return static_cast<unsigned char>(l.ingresso[l.pos++]);
}

namespace {

// A character the settings name, or -1 where they disable it.
int Carattere(const struct termios& t, int quale) {
  const cc_t c = t.c_cc[quale];
  return c == _POSIX_VDISABLE ? -1 : c;
}

// How the terminal edits a line under `t`, as Linux does: not at all out of
// line mode; the word erase, the literal next and the second end of line
// only with its extensions on, the reprint only with echo too; the line
// erase a character at a time with every echo of erasing on.
ImpostazioniRiga ImpostazioniDi(const struct termios& t) {
  ImpostazioniRiga d;
  // Out of line mode too, as the pause reads them untranslated.
  d.crComeACapo = (t.c_iflag & ICRNL) != 0;
  d.ignoraCr = (t.c_iflag & IGNCR) != 0;
  d.aCapoComeCr = (t.c_iflag & INLCR) != 0;
  if ((t.c_lflag & ICANON) == 0) return d;
  d.cancella = Carattere(t, VERASE);
  d.cancellaRiga = Carattere(t, VKILL);
  d.fine = Carattere(t, VEOF);
  d.fineRiga = Carattere(t, VEOL);
  const bool eco = (t.c_lflag & ECHO) != 0;
  if ((t.c_lflag & IEXTEN) != 0) {
    d.cancellaParola = Carattere(t, VWERASE);
    d.letterale = Carattere(t, VLNEXT);
    d.fineRiga2 = Carattere(t, VEOL2);
    if (eco) d.ristampa = Carattere(t, VREPRINT);
  }
  d.utf8 = (t.c_iflag & IUTF8) != 0;
  const auto echiCancella = static_cast<tcflag_t>(ECHO | ECHOK | ECHOKE | ECHOE);
  d.rigaACaratteri = (t.c_lflag & echiCancella) == echiCancella;
  d.massimo = kRigaMassimaLinux;
  return d;
}

// The handlers of the signals as the pause found them, while it has its own;
// their flag, like `grezzo`, is read by no handler.
struct sigaction precedenti[kNumeroGestioni];
bool gestori = false;

// What the terminal has sent, all of it, read to the end of `ingresso`.
void LeggiInAttesa(std::string& ingresso) {
  while (AttendiPronto(STDIN_FILENO, POLLIN, 0, kErroreLettura) && LeggiTasti(ingresso) > 0) {
  }
}

// With the terminal out of line mode: shows the pause's prompt, takes one key
// from `ingresso` at `daTasto` (reading the terminal if it is not there yet)
// and drops it. What came with the key and is still pending is read as well:
// back in line mode, the terminal would hand it over as it is, unedited.
// Returns how many bytes the key took.
std::size_t PrendiInPausa(std::string& ingresso, std::size_t daTasto) {
  SvuotaUscita();
  Lettura lettura{ingresso, daTasto};
  PrendiTasto(lettura);
  const std::size_t lunghezza = lettura.pos - daTasto;
  ingresso.erase(daTasto, lunghezza);
  LeggiInAttesa(ingresso);
  lunghezzaInvito.store(0);
  return lunghezza;
}

}  // namespace

// Waits for one key without echo and without Enter. All the terminal sends
// meanwhile is read, so that none of it is left to the line mode, which
// would hand it over as a line of its own without an Enter; those bytes are
// edited later, under the settings the pause found. The terminal stays out of
// line mode, and the pause's handlers in place, until RitornaInLinea; a pause
// that finds it so already goes on with the settings it saved.
TastoPreso AttendiTasto(std::string& ingresso, std::size_t daTasto) {
  TastoPreso preso;
  if (grezzo.load()) {
    preso.impostazioni = ImpostazioniDi(impostazioniSalvate);
    PreparaInvito(kInvitoPausa);
    preso.lunghezza = PrendiInPausa(ingresso, daTasto);
    return preso;
  }
  if (::tcgetattr(STDIN_FILENO, &impostazioniSalvate) != 0) {
    SvuotaUscita();
    return preso;
  }
  preso.impostazioni = ImpostazioniDi(impostazioniSalvate);
  impostazioniPausa = impostazioniSalvate;
  impostazioniPausa.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  // Carriage returns and line feeds come as typed, for the editing to turn
  // into what the terminal would have: not where a literal next keeps them.
  impostazioniPausa.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR);
  impostazioniPausa.c_cc[VMIN] = 1;
  impostazioniPausa.c_cc[VTIME] = 0;

  PreparaInvito(kInvitoPausa);
  for (std::size_t i = 0; i < kNumeroGestioni; ++i) {
    struct sigaction azione {};
    azione.sa_handler = kGestioni[i].gestore;
    sigemptyset(&azione.sa_mask);
    ::sigaction(kGestioni[i].segnale, nullptr, &precedenti[i]);
    // A signal the process was told to ignore (nohup) stays ignored.
    if (precedenti[i].sa_handler != SIG_IGN) ::sigaction(kGestioni[i].segnale, &azione, nullptr);
  }
  gestori = true;

  grezzo.store(true);
  if (::tcsetattr(STDIN_FILENO, TCSANOW, &impostazioniPausa) == 0) {
    // The prompt shows only once echo is off, so no early key is echoed.
    preso.lunghezza = PrendiInPausa(ingresso, daTasto);
  } else {
    grezzo.store(false);
    SvuotaUscita();
  }
  return preso;
}

void RitornaInLinea() {
  RipristinaConsole();
  if (!gestori) return;
  gestori = false;
  for (std::size_t i = 0; i < kNumeroGestioni; ++i) {
    ::sigaction(kGestioni[i].segnale, &precedenti[i], nullptr);
  }
}

namespace {

// The line the output leaves open once `uscita` is written after a line that
// read `aperta`: the prompt an answer is awaited for.
std::string_view RigaAperta(std::string_view aperta, std::string_view uscita, std::string& spazio) {
  const auto a_capo = uscita.rfind('\n');
  if (a_capo != std::string_view::npos) return uscita.substr(a_capo + 1);
  spazio.assign(aperta);
  spazio.append(uscita);
  return spazio;
}

}  // namespace

// Reads an answer typed at the terminal into the input buffer, which has room
// for a block. Should the program be stopped meanwhile (Ctrl-Z), the line the
// prompt left open is written again once it goes on.
std::size_t LeggiRisposta(std::string_view uscita, int fd, char* dati, std::size_t n) {
  std::string spazio;
  PreparaInvito(RigaAperta(std::string_view(invito, lunghezzaInvito.load()), uscita, spazio));
  struct sigaction azione {};
  azione.sa_handler = Riprendi;
  sigemptyset(&azione.sa_mask);
  struct sigaction precedente {};
  ::sigaction(SIGCONT, nullptr, &precedente);
  const bool nostro = precedente.sa_handler != SIG_IGN;
  if (nostro) ::sigaction(SIGCONT, &azione, nullptr);
  SvuotaUscita();
  const std::size_t letti = LeggiOAbbandona(fd, dati, n);
  if (nostro) ::sigaction(SIGCONT, &precedente, nullptr);
  // The terminal echoed the answer's line break: the next prompt starts a line.
  if (letti > 0 && dati[letti - 1] == '\n') lunghezzaInvito.store(0);
  return letti;
}

// Out of line mode, after a pause: the pause's handlers write the open line
// again after a stop, as LeggiRisposta's does.
std::size_t LeggiGrezzi(std::string_view uscita, char* dati, std::size_t n) {
  std::string spazio;
  PreparaInvito(RigaAperta(std::string_view(invito, lunghezzaInvito.load()), uscita, spazio));
  SvuotaUscita();
  const std::size_t letti = LeggiOAbbandona(STDIN_FILENO, dati, n);
  lunghezzaInvito.store(0);
  return letti;
}

bool ApriConsole() {
  const bool interattivo = ::isatty(STDIN_FILENO) == 1 && ::isatty(STDOUT_FILENO) == 1;
  const char* tipo = std::getenv("TERM");
  sequenze = interattivo && tipo != nullptr && *tipo != '\0' && std::strcmp(tipo, "dumb") != 0;
  return interattivo;
}

void PulisciConsole() { Scrivi(sequenze ? kPulisciTerminale : "\n"); }

void ScartaInAttesa() {}
