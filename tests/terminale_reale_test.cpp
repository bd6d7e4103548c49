// The program on a real terminal: a pseudo-terminal whose far side the test
// drives as a user would, key by key.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "supporto/casi_riga.h"
#include "supporto/processo.h"
#include "supporto/testi.h"

namespace {

constexpr std::string_view kPulisci = "\x1b[H\x1b[2J";

// How the program is started on the terminal.
struct AvvioTerminale {
  const char* term = "xterm";    // its TERM; null: unset
  int ignorato = 0;              // a signal it inherits as ignored, as under nohup
  const char* uscita = nullptr;  // its standard output on this other terminal (null: the same)
  int padroneUscita = -1;        // that terminal's near side, which only the test may hold
};

// What the leader reports about the program: its pid ('P'), a stop ('T'),
// going on ('C'), its end ('F', with the status waitpid gave).
struct Avviso {
  char tipo;
  int valore;
};

// The session leader on the terminal's near side, as a shell would be: it
// runs the program as a job in a process group of its own, in the
// foreground, so that Ctrl-Z stops it as it would under a shell (job control
// does nothing to a group with no parent in its session), and reports on
// `avvisi` what becomes of it.
[[noreturn]] void Guida(int avvisi, const AvvioTerminale& avvio) {
  if (avvio.padroneUscita >= 0) ::close(avvio.padroneUscita);
  ::signal(SIGTTOU, SIG_IGN);
  const rlimit nessuno = {0, 0};
  ::setrlimit(RLIMIT_CORE, &nessuno);  // SIGQUIT leaves no core file behind
  pid_t programma = ::fork();
  if (programma == 0) {
    ::setpgid(0, 0);
    ::tcsetpgrp(STDIN_FILENO, ::getpid());
    for (int segnale : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGTSTP, SIGTTOU}) {
      ::signal(segnale, SIG_DFL);
    }
    if (avvio.ignorato != 0) ::signal(avvio.ignorato, SIG_IGN);
    if (avvio.term != nullptr) {
      ::setenv("TERM", avvio.term, 1);
    } else {
      ::unsetenv("TERM");
    }
    ::close(avvisi);
    if (avvio.uscita != nullptr) {
      const int uscita = ::open(avvio.uscita, O_WRONLY | O_NOCTTY);
      if (uscita < 0 || ::dup2(uscita, STDOUT_FILENO) < 0) ::_exit(126);
      ::close(uscita);
    }
    ::execl(CIELOVIA_BINARIO, CIELOVIA_BINARIO, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  if (programma < 0) ::_exit(1);
  ::setpgid(programma, programma);
  ::tcsetpgrp(STDIN_FILENO, programma);
  Avviso avviso = {'P', programma};
  for (;;) {
    if (::write(avvisi, &avviso, sizeof avviso) != sizeof avviso || avviso.tipo == 'F') ::_exit(0);
    int stato = 0;
    while (::waitpid(programma, &stato, WUNTRACED | WCONTINUED) < 0) {
      if (errno != EINTR) ::_exit(1);
    }
    avviso.tipo = WIFSTOPPED(stato) ? 'T' : WIFCONTINUED(stato) ? 'C' : 'F';
    avviso.valore = stato;
  }
}

// The program started on a pseudo-terminal. The test keeps its own descriptor
// on the terminal's far side, so that the terminal and its settings outlive
// the program and can be read afterwards.
class PseudoTerminale {
 public:
  explicit PseudoTerminale(const AvvioTerminale& avvio = {}) {
    int avvisi[2];
    if (::pipe(avvisi) != 0) return;
    guida_ = ::forkpty(&padrone_, nullptr, nullptr, nullptr);
    if (guida_ == 0) {
      ::close(avvisi[0]);
      Guida(avvisi[1], avvio);
    }
    ::close(avvisi[1]);
    avvisi_ = avvisi[0];
    if (guida_ < 0) return;
    lato_ = ::open(::ptsname(padrone_), O_RDWR | O_NOCTTY);
    int pid = 0;
    if (AttendiAvviso('P', pid)) figlio_ = pid;
  }
  ~PseudoTerminale() {
    if (figlio_ > 0) ::kill(figlio_, SIGKILL);
    if (guida_ > 0) {
      ::kill(guida_, SIGKILL);
      ::waitpid(guida_, nullptr, 0);
    }
    for (int fd : {lato_, padrone_, avvisi_}) {
      if (fd >= 0) ::close(fd);
    }
  }
  PseudoTerminale(const PseudoTerminale&) = delete;
  PseudoTerminale& operator=(const PseudoTerminale&) = delete;

  bool Avviato() const { return figlio_ > 0 && lato_ >= 0; }
  pid_t Figlio() const { return figlio_; }

  // Sends the bytes one at a time, `intervalloMs` apart, as a slow link would.
  void InviaAPezzi(std::string_view tasti, int intervalloMs) {
    for (std::size_t i = 0; i < tasti.size(); ++i) {
      if (i > 0) Leggi(intervalloMs);
      Invia(tasti.substr(i, 1));
    }
  }

  void Invia(std::string_view tasti) {
    while (!tasti.empty()) {
      ssize_t scritti = ::write(padrone_, tasti.data(), tasti.size());
      if (scritti < 0) {
        if (errno == EINTR) continue;
        return;
      }
      tasti.remove_prefix(static_cast<std::size_t>(scritti));
    }
  }

  // Reads until `testo` appears after what earlier waits matched; the next
  // wait starts after it. False when it did not appear within the bound.
  bool Attendi(std::string_view testo) {
    auto limite = std::chrono::steady_clock::now() + kAttesaMassima;
    for (;;) {
      auto dove = uscita_.find(testo, cursore_);
      if (dove != std::string::npos) {
        cursore_ = dove + testo.size();
        return true;
      }
      if (std::chrono::steady_clock::now() >= limite) return false;
      Leggi(100);
    }
  }

  // Waits until the program has taken the terminal out of line mode, as it
  // does while it waits for a key at a pause.
  bool AttendiTastoSingolo() {
    auto limite = std::chrono::steady_clock::now() + kAttesaMassima;
    while (std::chrono::steady_clock::now() < limite) {
      if ((Impostazioni().c_lflag & ICANON) == 0) return true;
      Leggi(10);
    }
    return false;
  }

  // Waits until the program has read all that was sent to it and waits in a
  // read of its standard input for more.
  bool AttendiInLettura() {
    const std::string chiamata = "/proc/" + std::to_string(figlio_) + "/syscall";
    auto limite = std::chrono::steady_clock::now() + kAttesaMassima;
    while (std::chrono::steady_clock::now() < limite) {
      int pendenti = -1;
      if (::ioctl(lato_, FIONREAD, &pendenti) == 0 && pendenti == 0 && LeggeLIngresso(chiamata)) {
        return true;
      }
      Leggi(10);
    }
    return false;
  }

  // Waits for the leader's next report, which must be of kind `tipo`, reading
  // what the program writes meanwhile.
  bool AttendiAvviso(char tipo, int& valore) {
    auto limite = std::chrono::steady_clock::now() + kAttesaMassima;
    while (avvisi_ >= 0 && std::chrono::steady_clock::now() < limite) {
      pollfd pronto = {avvisi_, POLLIN, 0};
      if (::poll(&pronto, 1, 0) > 0) {
        Avviso avviso{};
        if (::read(avvisi_, &avviso, sizeof avviso) != sizeof avviso) return false;
        valore = avviso.valore;
        return avviso.tipo == tipo;
      }
      Leggi(10);
    }
    return false;
  }

  bool Imposta(const termios& t) { return ::tcsetattr(lato_, TCSANOW, &t) == 0; }

  termios Impostazioni() const {
    termios t;
    std::memset(&t, 0, sizeof t);
    ::tcgetattr(lato_, &t);
    return t;
  }

  // Waits for the program to end, reading what it still writes; kills it at
  // the bound.
  EsitoBinario Fine() {
    EsitoBinario esito;
    int stato = 0;
    if (figlio_ > 0 && AttendiAvviso('F', stato)) {
      figlio_ = -1;
      RegistraFine(esito, stato);
      EsitoBinario guida;
      AttendiFine(guida_, std::chrono::steady_clock::now() + kAttesaMassima, guida);
      guida_ = -1;
    }
    Leggi(0);
    esito.uscita = uscita_;
    return esito;
  }

  // Everything written after the last matched wait.
  std::string Resto() const { return uscita_.substr(cursore_); }
  const std::string& Uscita() const { return uscita_; }

 private:
  void Leggi(int attesaMs) {
    pollfd pronto = {padrone_, POLLIN, 0};
    while (::poll(&pronto, 1, attesaMs) > 0 && (pronto.revents & POLLIN) != 0) {
      char blocco[4096];
      ssize_t letti = ::read(padrone_, blocco, sizeof blocco);
      if (letti <= 0) return;
      uscita_.append(blocco, static_cast<std::size_t>(letti));
      attesaMs = 0;
    }
  }

  // The system call a process waits in, from /proc/PID/syscall: its number
  // and arguments, the first the descriptor of a read ("running" when it
  // waits in none).
  static bool LeggeLIngresso(const std::string& chiamata) {
    std::ifstream file(chiamata);
    std::string riga;
    std::getline(file, riga);
    return riga.rfind(std::to_string(SYS_read) + " 0x0 ", 0) == 0;
  }

  pid_t guida_ = -1;
  pid_t figlio_ = -1;
  int padrone_ = -1;
  int lato_ = -1;
  int avvisi_ = -1;
  std::string uscita_;
  std::size_t cursore_ = 0;
};

// The settings a program could leave changed behind it.
void AttendiUguali(const termios& prima, const termios& dopo) {
  EXPECT_EQ(prima.c_lflag, dopo.c_lflag);
  EXPECT_EQ(prima.c_iflag, dopo.c_iflag);
  EXPECT_EQ(prima.c_oflag, dopo.c_oflag);
  EXPECT_EQ(prima.c_cflag, dopo.c_cflag);
  EXPECT_EQ(0, std::memcmp(prima.c_cc, dopo.c_cc, sizeof prima.c_cc));
}

std::size_t Conta(const std::string& testo, std::string_view cosa) {
  std::size_t n = 0;
  for (auto dove = testo.find(cosa); dove != std::string::npos;
       dove = testo.find(cosa, dove + cosa.size())) {
    ++n;
  }
  return n;
}

// Starts the program, lists the network and waits until the pause after the
// listing is waiting for its key.
void PortaAllaPausa(PseudoTerminale& t) {
  ASSERT_TRUE(t.Avviato());
  ASSERT_TRUE(t.Attendi(kInvitoMenu));
  t.Invia("s\r");
  ASSERT_TRUE(t.Attendi(kInvito));
  ASSERT_TRUE(t.AttendiTastoSingolo());
}

// Ends the pause with one key, quits at the menu it goes back to, and expects
// the program to end with status 0; answers how it ended.
EsitoBinario TastoPoiEsci(PseudoTerminale& t) {
  t.Invia("x");
  EXPECT_TRUE(t.Attendi(kInvitoMenu)) << t.Resto();
  t.Invia("q\r");
  auto esito = t.Fine();
  EXPECT_TRUE(esito.concluso);
  EXPECT_EQ(esito.stato, 0);
  return esito;
}

// Home and erase, three times (menu, listing, menu); nothing that would wipe
// the scrollback, and what the user had on screen before.
TEST(TerminaleReale, ClearsTheScreenWithEscapeSequences) {
  PseudoTerminale t;
  ASSERT_NO_FATAL_FAILURE(PortaAllaPausa(t));
  auto esito = TastoPoiEsci(t);
  EXPECT_EQ(esito.uscita.rfind(kPulisci, 0), 0u) << esito.uscita;
  EXPECT_EQ(Conta(esito.uscita, kPulisci), 3u);
  EXPECT_EQ(esito.uscita.find("\x1b[3J"), std::string::npos);
  EXPECT_EQ(esito.uscita.find('\f'), std::string::npos);
}

// A terminal that takes no escape sequences still pauses for one key; each
// clear is a line break.
struct CasoTerm {
  const char* nome;
  const char* term;  // null: unset
};

void PrintTo(const CasoTerm& caso, std::ostream* os) { *os << caso.nome; }

class SenzaSequenze : public testing::TestWithParam<CasoTerm> {};

TEST_P(SenzaSequenze, NoEscapeByteAndStillOneKey) {
  PseudoTerminale t({.term = GetParam().term});
  ASSERT_NO_FATAL_FAILURE(PortaAllaPausa(t));
  auto esito = TastoPoiEsci(t);
  EXPECT_EQ(esito.uscita.find('\x1b'), std::string::npos) << esito.uscita;
  EXPECT_EQ(esito.uscita.rfind("\r\n*****", 0), 0u) << esito.uscita;
}

INSTANTIATE_TEST_SUITE_P(TerminaleReale, SenzaSequenze,
                         testing::Values(CasoTerm{"Dumb", "dumb"}, CasoTerm{"Empty", ""},
                                         CasoTerm{"Unset", nullptr}),
                         [](const auto& caso) { return std::string(caso.param.nome); });

TEST(TerminaleReale, OnAPipeWritesFormFeedsAndNoEscapes) {
  auto esito = EseguiBinario(CIELOVIA_BINARIO, "s\nq\n");
  ASSERT_TRUE(esito.concluso);
  EXPECT_EQ(esito.stato, 0);
  EXPECT_EQ(Conta(esito.uscita, "\f"), 3u);  // menu, listing, menu
  EXPECT_EQ(esito.uscita.find('\x1b'), std::string::npos);
  // The pause reads nothing from a pipe: "q" still reaches the menu.
  EXPECT_NE(esito.uscita.find(std::string(kInvito) + "\n\f"), std::string::npos);
}

// One key, no Enter, no echo; the key is not passed on to the menu.
TEST(TerminaleReale, PauseTakesOneKeyWithoutEcho) {
  PseudoTerminale t;
  ASSERT_NO_FATAL_FAILURE(PortaAllaPausa(t));
  t.Invia("x");
  ASSERT_TRUE(t.Attendi(kInvitoMenu)) << t.Resto();
  std::string dopoLaPausa = t.Uscita().substr(t.Uscita().rfind(kInvito) + kInvito.size());
  EXPECT_EQ(dopoLaPausa.rfind(std::string("\r\n") + std::string(kPulisci), 0), 0u) << dopoLaPausa;
  t.Invia("q\r");
  auto esito = t.Fine();
  ASSERT_TRUE(esito.concluso);
  EXPECT_EQ(esito.stato, 0);
}

// An arrow sends ESC [ A at once: the pause takes all three bytes, and "[A"
// never reaches the menu, which would redraw itself and ignore the "q".
TEST(TerminaleReale, ArrowKeyAtPauseIsOneKey) {
  PseudoTerminale t;
  ASSERT_NO_FATAL_FAILURE(PortaAllaPausa(t));
  t.Invia("\x1b[A");
  ASSERT_TRUE(t.Attendi(kInvitoMenu)) << t.Resto();
  t.Invia("q\r");
  auto esito = t.Fine();
  ASSERT_TRUE(esito.concluso) << esito.uscita;
  EXPECT_EQ(esito.stato, 0);
  std::string dopoLaPausa = esito.uscita.substr(esito.uscita.rfind(kInvito));
  EXPECT_EQ(Conta(dopoLaPausa, kInvitoMenu), 1u) << dopoLaPausa;
  EXPECT_EQ(dopoLaPausa.find("[A"), std::string::npos);
}

// A key that sends a UTF-8 character is one key, whatever its length; the
// user's next answer reaches the menu whole.
struct CasoTasto {
  const char* nome;
  const char* tasto;     // what the key sends at the pause
  const char* poi;       // what the user types once the menu is back
  int intervalloMs = 0;  // the key's bytes this far apart (0: all in one write)
};

void PrintTo(const CasoTasto& caso, std::ostream* os) { *os << caso.nome; }

class TastoAllaPausa : public testing::TestWithParam<CasoTasto> {};

// Well within the wait for the rest of a key, and longer than the wait of
// old, after which the tail of an arrow reached the menu.
constexpr int kSpezzato = 40;

TEST_P(TastoAllaPausa, IsOneKeyAndTheNextAnswerQuits) {
  PseudoTerminale t;
  ASSERT_NO_FATAL_FAILURE(PortaAllaPausa(t));
  t.InviaAPezzi(GetParam().tasto, GetParam().intervalloMs);
  ASSERT_TRUE(t.Attendi(kInvitoMenu)) << t.Resto();
  t.Invia(GetParam().poi);
  auto esito = t.Fine();
  ASSERT_TRUE(esito.concluso) << esito.uscita;
  EXPECT_EQ(esito.stato, 0);
  std::string dopoLaPausa = esito.uscita.substr(esito.uscita.rfind(kInvito));
  EXPECT_EQ(Conta(dopoLaPausa, kInvitoMenu), 1u) << dopoLaPausa;
}

INSTANTIATE_TEST_SUITE_P(
    TerminaleReale, TastoAllaPausa,
    testing::Values(
        CasoTasto{"TwoBytes", "\xc3\xa8", "q\r"},        // è
        CasoTasto{"ThreeBytes", "\xe2\x82\xac", "q\r"},  // €
        CasoTasto{"FourBytes", "\xf0\x9f\x98\x80", "q\r"},
        CasoTasto{"LoneContinuationByte", "\x80", "q\r"}, CasoTasto{"ByteNotUtf8", "\xff", "q\r"},
        // A Latin-1 "é" and the answer typed at once: the "q" that follows the lone lead byte
        // is the menu's.
        CasoTasto{"LeadByteAloneThenTheAnswer", "\xe9q\r", ""},
        // Overlong leads, and a lead byte cut short by another: still one key, however broken.
        CasoTasto{"OverlongC0", "\xc0\x80", "q\r"}, CasoTasto{"OverlongC1", "\xc1\xbf", "q\r"},
        CasoTasto{"LeadThenLead", "\xe2\xc3\xa8", "q\r"},
        CasoTasto{"TwoByteLeadThenLead", "\xc3\xe2\x82\xac", "q\r"},
        // Escape sequences, at once and split at each byte by a slow link; ESC alone, and Alt
        // and a key.
        CasoTasto{"CtrlRight", "\x1b[1;5C", "q\r"},
        CasoTasto{"ArrowSplit", "\x1b[A", "q\r", kSpezzato},
        CasoTasto{"CtrlRightSplit", "\x1b[1;5C", "q\r", kSpezzato},
        CasoTasto{"F1Split", "\x1bOP", "q\r", kSpezzato},
        CasoTasto{"ThreeBytesSplit", "\xe2\x82\xac", "q\r", kSpezzato},
        CasoTasto{"EscapeAlone", "\x1b", "q\r"}, CasoTasto{"AltAndAKey", "\x1bx", "q\r"},
        // Sequences whose final byte is "~": Delete, Page Up, F5, Shift and F5; at once, split,
        // and with the answer typed ahead in the same write.
        CasoTasto{"Delete", "\x1b[3~", "q\r"},
        CasoTasto{"PageUpSplit", "\x1b[5~", "q\r", kSpezzato}, CasoTasto{"F5", "\x1b[15~", "q\r"},
        CasoTasto{"ShiftF5Split", "\x1b[15;2~", "q\r", kSpezzato},
        CasoTasto{"DeleteThenTheAnswer", "\x1b[3~q\r", ""},
        CasoTasto{"ArrowThenTheAnswer", "\x1b[Aq\r", ""}),
    [](const auto& caso) { return std::string(caso.param.nome); });

// Ctrl-Z at a pause: while the program is stopped the shell has the terminal
// as it was; once it goes on, the pause waits for its one key again.
TEST(TerminaleReale, CtrlZAtThePauseGivesTheTerminalBack) {
  PseudoTerminale t;
  ASSERT_TRUE(t.Avviato());
  const termios prima = t.Impostazioni();
  ASSERT_NO_FATAL_FAILURE(PortaAllaPausa(t));
  const termios inPausa = t.Impostazioni();
  t.Invia("\x1a");
  int stato = 0;
  ASSERT_TRUE(t.AttendiAvviso('T', stato));
  EXPECT_EQ(WSTOPSIG(stato), SIGTSTP);
  {
    SCOPED_TRACE("stopped");
    AttendiUguali(prima, t.Impostazioni());
  }
  ::kill(t.Figlio(), SIGCONT);
  ASSERT_TRUE(t.AttendiAvviso('C', stato));
  ASSERT_TRUE(t.AttendiTastoSingolo());
  {
    SCOPED_TRACE("going on");
    AttendiUguali(inPausa, t.Impostazioni());
  }
  TastoPoiEsci(t);
  SCOPED_TRACE("after the program");
  AttendiUguali(prima, t.Impostazioni());
}

// Back from a stop, where the shell's job lines now stand, the prompt the
// program waits at is written again on a line of its own, once.
using Turni = std::vector<std::pair<std::string, std::string>>;

// Types each answer and waits for the prompt it brings (none when empty); a
// pause's prompt, also until the pause waits for its key.
void Rispondi(PseudoTerminale& t, const Turni& turni) {
  for (const auto& [tasti, invito] : turni) {
    t.Invia(tasti);
    if (invito.empty()) continue;
    ASSERT_TRUE(t.Attendi(invito)) << t.Resto();
    if (invito == kInvito) {
      ASSERT_TRUE(t.AttendiTastoSingolo());
    }
  }
}

struct CasoStop {
  const char* nome;
  Turni prima;  // after the first menu, up to the prompt it is stopped at
  Turni poi;    // after the redraw, up to the end
};

void PrintTo(const CasoStop& caso, std::ostream* os) { *os << caso.nome; }

class RitornoDaUnoStop : public testing::TestWithParam<CasoStop> {};

TEST_P(RitornoDaUnoStop, WritesThePromptAgain) {
  const auto& caso = GetParam();
  const std::string invito =
      caso.prima.empty() ? std::string(kInvitoMenu) : caso.prima.back().second;
  PseudoTerminale t;
  ASSERT_TRUE(t.Avviato());
  ASSERT_TRUE(t.Attendi(kInvitoMenu));
  ASSERT_NO_FATAL_FAILURE(Rispondi(t, caso.prima));
  // The terminal echoes Ctrl-Z where it echoes keys; then the program
  // writes exactly a line break and the prompt, nothing else.
  const tcflag_t modo = t.Impostazioni().c_lflag;
  const std::string eco = (modo & ECHO) == 0 ? "" : (modo & ECHOCTL) != 0 ? "^Z" : "\x1a";
  const std::size_t primaDelloStop = t.Uscita().size();
  t.Invia("\x1a");
  int stato = 0;
  ASSERT_TRUE(t.AttendiAvviso('T', stato));
  const std::size_t alloStop = t.Uscita().size();
  ::kill(t.Figlio(), SIGCONT);
  ASSERT_TRUE(t.AttendiAvviso('C', stato));
  ASSERT_TRUE(t.Attendi("\r\n" + invito)) << t.Resto();
  EXPECT_EQ(t.Uscita().substr(primaDelloStop), eco + "\r\n" + invito);
  ASSERT_NO_FATAL_FAILURE(Rispondi(t, caso.poi));
  auto esito = t.Fine();
  ASSERT_TRUE(esito.concluso);
  EXPECT_EQ(esito.stato, 0);
  EXPECT_EQ(Conta(t.Uscita().substr(alloStop), invito), 1u) << t.Uscita().substr(alloStop);
}

// A second label's prompt follows the first answer's echoed line break: it
// is written again alone.
INSTANTIATE_TEST_SUITE_P(
    TerminaleReale, RitornoDaUnoStop,
    testing::Values(CasoStop{"AtThePause", {{"s\r", kInvito}}, {{"x", kInvitoMenu}, {"q\r", ""}}},
                    CasoStop{"AtTheMenu", {}, {{"q\r", ""}}},
                    CasoStop{"AtASecondLabel",
                             {{"e\r", "Scegli il primo: "}, {"100\r", "Scegli il secondo: "}},
                             {{"101\r", kInvito}, {"x", kInvitoMenu}, {"q\r", ""}}}),
    [](const auto& caso) { return std::string(caso.param.nome); });

TEST(TerminaleReale, SettingsAreTheSameAfterTheProgram) {
  PseudoTerminale t;
  ASSERT_TRUE(t.Avviato());
  termios prima = t.Impostazioni();
  ASSERT_TRUE(t.Attendi(kInvitoMenu));
  // Two pauses, one ended by a plain key and one by an arrow.
  t.Invia("a\r");
  ASSERT_TRUE(t.Attendi("da inserire: "));
  t.Invia("200\r");
  ASSERT_TRUE(t.Attendi(kInvito));
  ASSERT_TRUE(t.AttendiTastoSingolo());
  t.Invia("y");
  ASSERT_TRUE(t.Attendi(kInvitoMenu));
  t.Invia("s\r");
  ASSERT_TRUE(t.Attendi(kInvito));
  ASSERT_TRUE(t.AttendiTastoSingolo());
  t.Invia("\x1b[B");
  ASSERT_TRUE(t.Attendi(kInvitoMenu));
  t.Invia("q\r");
  auto esito = t.Fine();
  ASSERT_TRUE(esito.concluso);
  EXPECT_EQ(esito.stato, 0);
  EXPECT_NE(esito.uscita.find("Ci sono 61 Aereoporti"), std::string::npos);
  AttendiUguali(prima, t.Impostazioni());
}

// The shell's prompt then starts on a line of its own.
TEST(TerminaleReale, CtrlDAtTheMenuEndsTheLineAndStatusZero) {
  PseudoTerminale t;
  ASSERT_TRUE(t.Avviato());
  ASSERT_TRUE(t.Attendi(kInvitoMenu));
  t.Invia("\x04");
  auto esito = t.Fine();
  ASSERT_TRUE(esito.concluso);
  EXPECT_EQ(esito.segnale, 0);
  EXPECT_EQ(esito.stato, 0);
  EXPECT_EQ(t.Resto(), "\r\n");
}

// A signal during a pause ends the program by that same signal, with the
// terminal back in line mode with echo.
struct SegnaleAllaPausa {
  const char* nome;
  int segnale;
  const char* tasto;  // the key typed on the terminal; null: sent by kill()
};

void PrintTo(const SegnaleAllaPausa& caso, std::ostream* os) { *os << caso.nome; }

class InterruzioneAllaPausa : public testing::TestWithParam<SegnaleAllaPausa> {};

TEST_P(InterruzioneAllaPausa, EndsBySignalAndRestoresTheTerminal) {
  const auto& caso = GetParam();
  PseudoTerminale t;
  ASSERT_TRUE(t.Avviato());
  termios prima = t.Impostazioni();
  ASSERT_NO_FATAL_FAILURE(PortaAllaPausa(t));
  if (caso.tasto != nullptr) {
    t.Invia(caso.tasto);
  } else {
    ::kill(t.Figlio(), caso.segnale);
  }
  auto esito = t.Fine();
  ASSERT_TRUE(esito.concluso);
  EXPECT_EQ(esito.segnale, caso.segnale);
  AttendiUguali(prima, t.Impostazioni());
}

// Regression: the pause used to take over a hangup the process had been told
// to ignore, so a program started under nohup ended at a pause.
TEST(TerminaleReale, IgnoredHangupStaysIgnoredAtThePause) {
  PseudoTerminale t({.ignorato = SIGHUP});
  ASSERT_NO_FATAL_FAILURE(PortaAllaPausa(t));
  ::kill(t.Figlio(), SIGHUP);
  t.Invia("x");
  ASSERT_TRUE(t.Attendi(kInvitoMenu));
  t.Invia("q\r");
  auto esito = t.Fine();
  ASSERT_TRUE(esito.concluso);
  EXPECT_EQ(esito.segnale, 0);
  EXPECT_EQ(esito.stato, 0);
}

INSTANTIATE_TEST_SUITE_P(TerminaleReale, InterruzioneAllaPausa,
                         testing::Values(SegnaleAllaPausa{"CtrlC", SIGINT, "\x03"},
                                         SegnaleAllaPausa{"CtrlBackslash", SIGQUIT, "\x1c"},
                                         SegnaleAllaPausa{"Sigterm", SIGTERM, nullptr},
                                         SegnaleAllaPausa{"Sighup", SIGHUP, nullptr}),
                         [](const auto& caso) { return std::string(caso.param.nome); });

// A block pasted at the menu, one write of many answers and keys, goes as
// the same keys typed one at a time, each once the program waits for it:
// every pause takes its own key from the block, and the session writes the
// same bytes. Echo is off on both terminals, since a terminal echoes keys
// when they come, not when they are read; and each run draws its own
// network, so its listings are set aside.
struct CasoIncollato {
  const char* nome;
  Turni turni;  // the keys as typed one at a time, each with the prompt it brings
};

void PrintTo(const CasoIncollato& caso, std::ostream* os) { *os << caso.nome; }

class Incollato : public testing::TestWithParam<CasoIncollato> {};

void SenzaEco(PseudoTerminale& t) {
  termios modo = t.Impostazioni();
  modo.c_lflag &= ~static_cast<tcflag_t>(ECHO);
  ASSERT_TRUE(t.Imposta(modo));
}

// The output with each listing of the network in it set to one placeholder.
std::string SenzaListati(std::string uscita) {
  const std::string inizio = "Ci sono ";
  const std::string segno = "<listato>";
  for (auto da = uscita.find(inizio); da != std::string::npos;
       da = uscita.find(inizio, da + segno.size())) {
    const auto fine = uscita.find(kInvito, da);
    if (fine == std::string::npos) break;
    uscita.replace(da, fine - da, segno);
  }
  return uscita;
}

TEST_P(Incollato, GoesAsTheSameKeysTypedOneAtATime) {
  const Turni& turni = GetParam().turni;
  std::string blocco;
  for (const auto& turno : turni) blocco += turno.first;

  PseudoTerminale battuto;
  ASSERT_TRUE(battuto.Avviato());
  ASSERT_NO_FATAL_FAILURE(SenzaEco(battuto));
  ASSERT_TRUE(battuto.Attendi(kInvitoMenu));
  ASSERT_NO_FATAL_FAILURE(Rispondi(battuto, turni));
  auto unoAllaVolta = battuto.Fine();
  ASSERT_TRUE(unoAllaVolta.concluso);
  ASSERT_EQ(unoAllaVolta.stato, 0);

  PseudoTerminale incollato;
  ASSERT_TRUE(incollato.Avviato());
  ASSERT_NO_FATAL_FAILURE(SenzaEco(incollato));
  ASSERT_TRUE(incollato.Attendi(kInvitoMenu));
  incollato.Invia(blocco);
  auto tuttoInsieme = incollato.Fine();
  ASSERT_TRUE(tuttoInsieme.concluso) << "stalled:\n" << tuttoInsieme.uscita;
  EXPECT_EQ(tuttoInsieme.stato, 0);
  ASSERT_NE(unoAllaVolta.uscita.find("Ci sono "), std::string::npos);
  EXPECT_EQ(SenzaListati(tuttoInsieme.uscita), SenzaListati(unoAllaVolta.uscita));
}

// Each Enter after a pause's key comes back to the menu as an empty line,
// which draws it again.
INSTANTIATE_TEST_SUITE_P(TerminaleReale, Incollato,
                         testing::Values(CasoIncollato{"TwoListings",
                                                       {{"s\n", kInvito},
                                                        {"x", kInvitoMenu},
                                                        {"\n", kInvitoMenu},
                                                        {"s\n", kInvito},
                                                        {"x", kInvitoMenu},
                                                        {"\n", kInvitoMenu},
                                                        {"q\n", ""}}},
                                         CasoIncollato{"LabelsAndEscapeSequences",
                                                       {{"a\n", "da inserire: "},
                                                        {"300\n", kInvito},
                                                        {"\x1b[5~", kInvitoMenu},
                                                        {"b 301 100 junk\n", kInvito},
                                                        {"\x1b[A", kInvitoMenu},
                                                        {"\n", kInvitoMenu},
                                                        {"s\n", kInvito},
                                                        {"\xc3\xa8", kInvitoMenu},
                                                        {"q\n", ""}}}),
                         [](const auto& caso) { return std::string(caso.param.nome); });

// A pause's key and a letter in one read (a fast typist): the letter is
// typed ahead, and counts only with its Enter.
TEST(TerminaleReale, ALetterAfterThePauseKeyWaitsForItsEnter) {
  PseudoTerminale t;
  ASSERT_NO_FATAL_FAILURE(PortaAllaPausa(t));
  t.Invia("xq");
  ASSERT_TRUE(t.Attendi(kInvitoMenu)) << t.Resto();
  ASSERT_TRUE(t.AttendiInLettura()) << "the q was taken without its Enter";
  t.Invia("\r");
  auto esito = t.Fine();
  ASSERT_TRUE(esito.concluso);
  EXPECT_EQ(esito.stato, 0);
}

// Edits typed with a pause's key, in the same write: the program reads them
// raw, and takes them as the terminal would have edited them had they come
// after the pause, with the characters its settings name. "k" ends the
// pause, and the line left lists the network again instead of quitting.
struct CasoModifica {
  const char* nome;
  const char* scritto;  // what the user types at the pause, all at once
  int cancella = 0;     // the terminal's erase and kill characters (0: as they are)
  int cancellaRiga = 0;
};

void PrintTo(const CasoModifica& caso, std::ostream* os) { *os << caso.nome; }

class ModificheConIlTasto : public testing::TestWithParam<CasoModifica> {};

TEST_P(ModificheConIlTasto, AreEditedAsAfterThePause) {
  PseudoTerminale t;
  ASSERT_TRUE(t.Avviato());
  if (GetParam().cancella != 0) {
    termios modo = t.Impostazioni();
    modo.c_cc[VERASE] = static_cast<cc_t>(GetParam().cancella);
    modo.c_cc[VKILL] = static_cast<cc_t>(GetParam().cancellaRiga);
    ASSERT_TRUE(t.Imposta(modo));
  }
  ASSERT_NO_FATAL_FAILURE(PortaAllaPausa(t));
  t.Invia(GetParam().scritto);
  ASSERT_TRUE(t.Attendi("Ci sono ")) << t.Resto();
  ASSERT_TRUE(t.Attendi(kInvito)) << t.Resto();
  ASSERT_NO_FATAL_FAILURE(TastoPoiEsci(t));
}

INSTANTIATE_TEST_SUITE_P(
    TerminaleReale, ModificheConIlTasto,
    testing::Values(CasoModifica{"Erase", "kq\x7fs\r"}, CasoModifica{"Kill", "kqq\x15s\r"},
                    CasoModifica{"WordErase", "kq q\x17\x17s\r"},
                    // Erase and kill characters of the user's own: # and @.
                    CasoModifica{"ErasesWithItsOwnCharacter", "kq#s\r", '#', '@'},
                    CasoModifica{"KillsWithItsOwnCharacter", "kqq@s\r", '#', '@'}),
    [](const auto& caso) { return std::string(caso.param.nome); });

// What is typed with a pause's key, as the kernel would have edited it had
// it been typed after the pause: the same keys, once typed with the key and
// once after it, bring the same screens. Each case changes the terminal's
// settings as it says, echo off on both; its first write comes with the
// key, then each write once the prompt it waits for is there.
struct CasoConIlTasto {
  const char* nome;
  Turni turni;
  tcflag_t inIngresso = 0;  // input flags set (IUTF8)
  tcflag_t locali = 0;      // local flags cleared (ICANON)
};

void PrintTo(const CasoConIlTasto& caso, std::ostream* os) { *os << caso.nome; }

class ComeDopoLaPausa : public testing::TestWithParam<CasoConIlTasto> {};

// The session's screens, the key "k" of its first pause and the first write
// sent together or the write once the menu is back.
std::string ConIlTasto(const CasoConIlTasto& caso, bool insieme) {
  PseudoTerminale t;
  EXPECT_TRUE(t.Avviato());
  termios modo = t.Impostazioni();
  modo.c_lflag &= ~static_cast<tcflag_t>(ECHO | caso.locali);
  modo.c_iflag |= caso.inIngresso;
  EXPECT_TRUE(t.Imposta(modo));
  EXPECT_TRUE(t.Attendi(kInvitoMenu));
  t.Invia("s\r");
  EXPECT_TRUE(t.Attendi(kInvito));
  if ((caso.locali & ICANON) == 0) {
    EXPECT_TRUE(t.AttendiTastoSingolo());
  }
  const auto& [primo, invito] = caso.turni.front();
  if (insieme) {
    t.Invia("k" + primo);
    EXPECT_TRUE(t.Attendi(kInvitoMenu)) << t.Resto();
  } else {
    t.Invia("k");
    EXPECT_TRUE(t.Attendi(kInvitoMenu)) << t.Resto();
    EXPECT_TRUE(t.AttendiInLettura());
    t.Invia(primo);
  }
  if (!invito.empty()) {
    EXPECT_TRUE(t.Attendi(invito)) << t.Resto();
  }
  Rispondi(t, Turni(caso.turni.begin() + 1, caso.turni.end()));
  auto esito = t.Fine();
  EXPECT_TRUE(esito.concluso) << esito.uscita;
  EXPECT_EQ(esito.stato, 0);
  return SenzaListati(esito.uscita);
}

TEST_P(ComeDopoLaPausa, GivesTheSameScreens) {
  const std::string dopo = ConIlTasto(GetParam(), false);
  const std::string insieme = ConIlTasto(GetParam(), true);
  EXPECT_EQ(insieme, dopo);
}

INSTANTIATE_TEST_SUITE_P(
    TerminaleReale, ComeDopoLaPausa,
    testing::Values(
        // A line of 4,095 bytes and more: the 7 beyond is dropped, and the label waits for
        // another line.
        CasoConIlTasto{"ALineOfMoreThan4095Bytes",
                       {{"a\n" + std::string(4095, ' ') + "7\n", "da inserire: "},
                        {"300\n", kInvito},
                        {"x", kInvitoMenu},
                        {"q\n", ""}}},
        // A multibyte letter erased whole: "s" is left, not "qs".
        CasoConIlTasto{"ErasesALetterOfTwoBytes",
                       {{"q\xc3\xa8\x7f\x7fs\n", kInvito}, {"x", kInvitoMenu}, {"q\n", ""}},
                       IUTF8},
        // The word erase after a letter led by 0xC3, which Linux takes for a letter like the
        // multiplication sign it also leads: "s " is left.
        CasoConIlTasto{"WordEraseAfterALetterLedBy0xC3",
                       {{"s \xc3\x97\x17\n", kInvito}, {"x", kInvitoMenu}, {"q\n", ""}},
                       IUTF8},
        // Two lines where an erase shortens the first, both read by one command.
        CasoConIlTasto{"TwoLinesOfOneCommand",
                       {{"b\n3011\x7f\n1000\x7f\n", kInvito}, {"x", kInvitoMenu}, {"q\n", ""}}},
        // Without echo the reprint is a byte of the line: the menu gets it, not "s".
        CasoConIlTasto{"ReprintWithoutEcho", {{"\x12s\n", kInvitoMenu}, {"q\n", ""}}},
        // Keys split over two writes are edited together: the erase takes back the "s".
        CasoConIlTasto{"KeysSplitOverTwoWrites", {{"s", ""}, {"\x7fq\n", ""}}},
        // A literal next as the last byte with the key: the Ctrl-D typed next is a byte.
        CasoConIlTasto{"ALiteralNextAtTheEnd",
                       {{"\x16", ""}, {"\x04\n", kInvitoMenu}, {"q\n", ""}}},
        // A carriage return kept by a literal next is no line break: the rest of the line
        // after "x" is dropped, "s" with it.
        CasoConIlTasto{"ALiteralCarriageReturn", {{"x\x16\rs\n", kInvitoMenu}, {"q\n", ""}}},
        // A terminal out of line mode edits nothing: "q" quits.
        CasoConIlTasto{"OutOfLineMode", {{"q\x7fs\n", ""}}, 0, ICANON}),
    [](const auto& caso) { return std::string(caso.param.nome); });

// A line begun with a pause's key keeps the terminal out of line mode; the
// program that quits meanwhile, on the line before it, puts it back.
TEST(TerminaleReale, QuittingWithALineBegunPutsTheTerminalBack) {
  PseudoTerminale t;
  ASSERT_TRUE(t.Avviato());
  const termios prima = t.Impostazioni();
  ASSERT_NO_FATAL_FAILURE(PortaAllaPausa(t));
  t.Invia("kq\rab");
  auto esito = t.Fine();
  ASSERT_TRUE(esito.concluso) << esito.uscita;
  EXPECT_EQ(esito.stato, 0);
  AttendiUguali(prima, t.Impostazioni());
}

// With echo on and every echo of erasing, in UTF-8, Linux's line erase goes
// back a character at a time and stops at a continuation byte that no lead
// byte begins (the case of the same name in tests/dati/modifiche_riga.txt):
// the menu gets that byte and draws itself again, where "s" would list.
TEST(TerminaleReale, KillWithTheKeyStopsAtAContinuationByte) {
  PseudoTerminale t;
  ASSERT_TRUE(t.Avviato());
  termios modo = t.Impostazioni();
  modo.c_iflag |= IUTF8;
  modo.c_lflag |= ECHO | ECHOE | ECHOK | ECHOKE;
  ASSERT_TRUE(t.Imposta(modo));
  ASSERT_NO_FATAL_FAILURE(PortaAllaPausa(t));
  t.Invia("k\x80s\x15s\r");
  ASSERT_TRUE(t.Attendi(kInvitoMenu)) << t.Resto();
  ASSERT_TRUE(t.Attendi(kInvitoMenu)) << t.Resto();
  t.Invia("q\r");
  auto esito = t.Fine();
  ASSERT_TRUE(esito.concluso) << esito.uscita;
  EXPECT_EQ(esito.stato, 0);
  EXPECT_EQ(Conta(esito.uscita, "Ci sono "), 1u) << esito.uscita;
}

// Without the terminal's extensions there is no word erase: Ctrl-W typed
// with the key is a byte of the line, whose "q" then quits.
TEST(TerminaleReale, NoWordEraseWithoutTheTerminalsExtensions) {
  PseudoTerminale t;
  ASSERT_TRUE(t.Avviato());
  termios modo = t.Impostazioni();
  modo.c_lflag &= ~static_cast<tcflag_t>(IEXTEN);
  ASSERT_TRUE(t.Imposta(modo));
  ASSERT_NO_FATAL_FAILURE(PortaAllaPausa(t));
  t.Invia("kq\x17s\r");
  auto esito = t.Fine();
  ASSERT_TRUE(esito.concluso) << esito.uscita;
  EXPECT_EQ(esito.stato, 0);
  EXPECT_EQ(Conta(esito.uscita, "Ci sono "), 1u) << esito.uscita;
}

// Ctrl-D with a pause's key, on the empty line after it, is the end of the
// input: the program ends at the menu, as when it is typed there, and the
// bytes after it are not read as answers.
TEST(TerminaleReale, CtrlDWithThePauseKeyEndsTheInput) {
  PseudoTerminale t;
  ASSERT_NO_FATAL_FAILURE(PortaAllaPausa(t));
  t.Invia("k\x04s\r");
  auto esito = t.Fine();
  ASSERT_TRUE(esito.concluso) << esito.uscita;
  EXPECT_EQ(esito.stato, 0);
  std::string dopoLaPausa = esito.uscita.substr(esito.uscita.rfind(kInvito));
  EXPECT_EQ(Conta(dopoLaPausa, kInvitoMenu), 1u) << dopoLaPausa;
  EXPECT_TRUE(dopoLaPausa.ends_with(std::string(kInvitoMenu) + "\r\n")) << dopoLaPausa;
}

// Ctrl-D on a started line hands the letter over without an Enter: it waits
// for one; a second Ctrl-D ends the input, and the letter is the last answer.
TEST(TerminaleReale, CtrlDOnAStartedLineGivesNoAnswerUntilTheInputEnds) {
  PseudoTerminale t;
  ASSERT_TRUE(t.Avviato());
  ASSERT_TRUE(t.Attendi(kInvitoMenu));
  t.Invia("q\x04");
  ASSERT_TRUE(t.AttendiInLettura()) << "the q was taken without its Enter";
  t.Invia("\x04");
  auto esito = t.Fine();
  ASSERT_TRUE(esito.concluso);
  EXPECT_EQ(esito.stato, 0);
  // The terminal's echo of the q, and no line break of an end of input at the menu.
  EXPECT_EQ(t.Resto(), "q") << "the q was not taken as the letter";
}

// Another pseudo-terminal, for the program's output alone. The test holds
// its near side only: closing it hangs the far side up, and every write
// there fails from then on.
class TerminaleDiUscita {
 public:
  TerminaleDiUscita() : padrone_(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC)) {
    if (padrone_ >= 0 && ::grantpt(padrone_) == 0 && ::unlockpt(padrone_) == 0) {
      nome_ = ::ptsname(padrone_);
    }
  }
  ~TerminaleDiUscita() { Chiudi(); }
  TerminaleDiUscita(const TerminaleDiUscita&) = delete;
  TerminaleDiUscita& operator=(const TerminaleDiUscita&) = delete;

  const char* Nome() const { return nome_.empty() ? nullptr : nome_.c_str(); }
  int Padrone() const { return padrone_; }
  void Chiudi() {
    if (padrone_ >= 0) ::close(padrone_);
    padrone_ = -1;
  }

  // Reads until `testo` has been written; false when it was not within the bound.
  bool Attendi(std::string_view testo) {
    const auto limite = std::chrono::steady_clock::now() + kAttesaMassima;
    while (uscita_.find(testo) == std::string::npos) {
      if (std::chrono::steady_clock::now() >= limite) return false;
      pollfd pronto = {padrone_, POLLIN, 0};
      if (::poll(&pronto, 1, 100) <= 0) continue;
      char blocco[4096];
      const ssize_t letti = ::read(padrone_, blocco, sizeof blocco);
      if (letti <= 0) return false;
      uscita_.append(blocco, static_cast<std::size_t>(letti));
    }
    return true;
  }

 private:
  int padrone_;
  std::string nome_;
  std::string uscita_;
};

// The pause's prompt cannot be written: the program ends with status 1, and
// the terminal it read from has its settings back, though its output was
// elsewhere.
TEST(TerminaleReale, AWriteThatFailsAtThePauseRestoresTheTerminal) {
  TerminaleDiUscita altro;
  ASSERT_NE(altro.Nome(), nullptr);
  PseudoTerminale t({.uscita = altro.Nome(), .padroneUscita = altro.Padrone()});
  ASSERT_TRUE(t.Avviato());
  const termios prima = t.Impostazioni();
  ASSERT_TRUE(altro.Attendi(kInvitoMenu));
  altro.Chiudi();
  // The listing and the pause's prompt go out together, once the pause has
  // taken the terminal out of line mode.
  t.Invia("s\r");
  auto esito = t.Fine();
  ASSERT_TRUE(esito.concluso);
  EXPECT_EQ(esito.segnale, 0);
  EXPECT_EQ(esito.stato, 1);
  EXPECT_NE(esito.uscita.find("cielovia: errore di scrittura: "), std::string::npos)
      << esito.uscita;
  AttendiUguali(prima, t.Impostazioni());
}

// The cases of line editing that the session and the page follow, against
// Linux's own line discipline: a reader in line mode on a pseudo-terminal,
// with the settings each case names, gets the case's answers. The keys are
// followed by a line break, so that the line still open is read too.
class LineaDiLinux : public testing::TestWithParam<CasoRiga> {};

// Line mode with Linux's characters, as a new terminal has it, in UTF-8;
// then as the case's settings change it.
termios ImpostazioniDelCaso(termios t, const std::string& nome) {
  t.c_lflag |= ICANON | ECHO | ECHOE | ECHOK | ECHOKE | ECHOCTL | IEXTEN | ISIG;
  t.c_iflag |= ICRNL | IUTF8;
  t.c_cc[VERASE] = 0x7F;
  t.c_cc[VWERASE] = 0x17;
  t.c_cc[VKILL] = 0x15;
  t.c_cc[VEOF] = 0x04;
  t.c_cc[VLNEXT] = 0x16;
  t.c_cc[VREPRINT] = 0x12;
  t.c_cc[VEOL] = _POSIX_VDISABLE;
  t.c_cc[VEOL2] = _POSIX_VDISABLE;
  if (nome == "byte") t.c_iflag &= ~static_cast<tcflag_t>(IUTF8);
  if (nome == "intera") t.c_lflag &= ~static_cast<tcflag_t>(ECHOKE);
  if (nome == "muto") t.c_lflag &= ~static_cast<tcflag_t>(ECHO);
  if (nome == "vecchia") {
    for (int quale : {VWERASE, VEOF, VLNEXT, VREPRINT}) t.c_cc[quale] = _POSIX_VDISABLE;
    t.c_cc[VERASE] = '#';
    t.c_cc[VKILL] = '@';
    t.c_cc[VEOL] = ';';
  }
  return t;
}

TEST_P(LineaDiLinux, GivesTheCasesAnswers) {
  const CasoRiga& caso = GetParam();
  int padrone = -1;
  int lato = -1;
  ASSERT_EQ(::openpty(&padrone, &lato, nullptr, nullptr, nullptr), 0);
  termios t{};
  ASSERT_EQ(::tcgetattr(lato, &t), 0);
  t = ImpostazioniDelCaso(t, caso.impostazioni);
  ASSERT_EQ(::tcsetattr(lato, TCSANOW, &t), 0);
  const std::string tasti = caso.tasti + "\n";
  ASSERT_EQ(::write(padrone, tasti.data(), tasti.size()), static_cast<ssize_t>(tasti.size()));
  std::vector<std::string> attese = caso.risposte;
  if (!caso.fineInput) attese.push_back(caso.aperta + "\n");
  std::vector<std::string> risposte;
  bool fineInput = false;
  while (!fineInput && (risposte.size() < attese.size() || caso.fineInput)) {
    pollfd pronto = {lato, POLLIN, 0};
    if (::poll(&pronto, 1, static_cast<int>(kAttesaMassima.count() * 1000)) <= 0) break;
    char blocco[8192];
    const ssize_t letti = ::read(lato, blocco, sizeof blocco);
    if (letti <= 0) {
      fineInput = letti == 0;
      break;
    }
    risposte.emplace_back(blocco, static_cast<std::size_t>(letti));
  }
  ::close(lato);
  ::close(padrone);
  EXPECT_EQ(risposte, attese);
  EXPECT_EQ(fineInput, caso.fineInput);
}

// Those of line mode: out of it there are no lines to read.
std::vector<CasoRiga> CasiInLinea() {
  std::vector<CasoRiga> casi = CasiRiga();
  std::erase_if(casi, [](const CasoRiga& caso) { return caso.impostazioni == "nessuna"; });
  return casi;
}

INSTANTIATE_TEST_SUITE_P(TerminaleReale, LineaDiLinux, testing::ValuesIn(CasiInLinea()),
                         [](const auto& caso) { return caso.param.nome; });

}  // namespace
