// The program on a real terminal: a pseudo-terminal whose far side the test
// drives as a user would, key by key.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <string_view>

#include "supporto/processo.h"

namespace {

constexpr std::string_view kPausa = "Premere un tasto per continuare . . . ";
constexpr std::string_view kMenu = "Scegli: ";
constexpr std::string_view kPulisci = "\x1b[H\x1b[2J";

// The program started on a pseudo-terminal. The test keeps its own descriptor
// on the terminal's far side, so that the terminal and its settings outlive
// the program and can be read afterwards.
class PseudoTerminale {
 public:
  // `ignorato`: a signal the program inherits as ignored, as under nohup.
  explicit PseudoTerminale(int ignorato = 0) {
    figlio_ = ::forkpty(&padrone_, nullptr, nullptr, nullptr);
    if (figlio_ == 0) {
      for (int segnale : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) ::signal(segnale, SIG_DFL);
      if (ignorato != 0) ::signal(ignorato, SIG_IGN);
      ::execl(CIELOVIA_BINARIO, CIELOVIA_BINARIO, static_cast<char*>(nullptr));
      ::_exit(127);
    }
    if (figlio_ > 0) lato_ = ::open(::ptsname(padrone_), O_RDWR | O_NOCTTY);
  }
  ~PseudoTerminale() {
    if (figlio_ > 0) {
      ::kill(figlio_, SIGKILL);
      ::waitpid(figlio_, nullptr, 0);
    }
    if (lato_ >= 0) ::close(lato_);
    if (padrone_ >= 0) ::close(padrone_);
  }
  PseudoTerminale(const PseudoTerminale&) = delete;
  PseudoTerminale& operator=(const PseudoTerminale&) = delete;

  bool Avviato() const { return figlio_ > 0 && lato_ >= 0; }
  pid_t Figlio() const { return figlio_; }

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
    auto limite = std::chrono::steady_clock::now() + kAttesaMassima;
    while (figlio_ > 0 && std::chrono::steady_clock::now() < limite) {
      int stato = 0;
      if (::waitpid(figlio_, &stato, WNOHANG) == figlio_) {
        figlio_ = -1;
        RegistraFine(esito, stato);
      } else {
        Leggi(20);
      }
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

  pid_t figlio_ = -1;
  int padrone_ = -1;
  int lato_ = -1;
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
  ASSERT_TRUE(t.Attendi(kMenu));
  t.Invia("s\r");
  ASSERT_TRUE(t.Attendi(kPausa));
  ASSERT_TRUE(t.AttendiTastoSingolo());
}

TEST(TerminaleReale, ClearsTheScreenWithEscapeSequences) {
  PseudoTerminale t;
  ASSERT_TRUE(t.Avviato());
  ASSERT_TRUE(t.Attendi(kMenu));
  t.Invia("q\r");
  auto esito = t.Fine();
  ASSERT_TRUE(esito.concluso);
  EXPECT_EQ(esito.stato, 0);
  EXPECT_EQ(esito.uscita.rfind(kPulisci, 0), 0u) << esito.uscita;
  EXPECT_EQ(esito.uscita.find('\f'), std::string::npos);
}

TEST(TerminaleReale, OnAPipeWritesFormFeedsAndNoEscapes) {
  auto esito = EseguiBinario(CIELOVIA_BINARIO, "s\nq\n");
  ASSERT_TRUE(esito.concluso);
  EXPECT_EQ(esito.stato, 0);
  EXPECT_EQ(Conta(esito.uscita, "\f"), 3u);  // menu, listing, menu
  EXPECT_EQ(esito.uscita.find('\x1b'), std::string::npos);
  // The pause reads nothing from a pipe: "q" still reaches the menu.
  EXPECT_NE(esito.uscita.find(std::string(kPausa) + "\n\f"), std::string::npos);
}

// One key, no Enter, no echo; the key is not passed on to the menu.
TEST(TerminaleReale, PauseTakesOneKeyWithoutEcho) {
  PseudoTerminale t;
  ASSERT_NO_FATAL_FAILURE(PortaAllaPausa(t));
  t.Invia("x");
  ASSERT_TRUE(t.Attendi(kMenu)) << t.Resto();
  std::string dopoLaPausa = t.Uscita().substr(t.Uscita().rfind(kPausa) + kPausa.size());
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
  ASSERT_TRUE(t.Attendi(kMenu)) << t.Resto();
  t.Invia("q\r");
  auto esito = t.Fine();
  ASSERT_TRUE(esito.concluso) << esito.uscita;
  EXPECT_EQ(esito.stato, 0);
  std::string dopoLaPausa = esito.uscita.substr(esito.uscita.rfind(kPausa));
  EXPECT_EQ(Conta(dopoLaPausa, kMenu), 1u) << dopoLaPausa;
  EXPECT_EQ(dopoLaPausa.find("[A"), std::string::npos);
}

TEST(TerminaleReale, SettingsAreTheSameAfterTheProgram) {
  PseudoTerminale t;
  ASSERT_TRUE(t.Avviato());
  termios prima = t.Impostazioni();
  ASSERT_TRUE(t.Attendi(kMenu));
  // Two pauses, one ended by a plain key and one by an arrow.
  t.Invia("a\r");
  ASSERT_TRUE(t.Attendi("da inserire: "));
  t.Invia("200\r");
  ASSERT_TRUE(t.Attendi(kPausa));
  ASSERT_TRUE(t.AttendiTastoSingolo());
  t.Invia("y");
  ASSERT_TRUE(t.Attendi(kMenu));
  t.Invia("s\r");
  ASSERT_TRUE(t.Attendi(kPausa));
  ASSERT_TRUE(t.AttendiTastoSingolo());
  t.Invia("\x1b[B");
  ASSERT_TRUE(t.Attendi(kMenu));
  t.Invia("q\r");
  auto esito = t.Fine();
  ASSERT_TRUE(esito.concluso);
  EXPECT_EQ(esito.stato, 0);
  EXPECT_NE(esito.uscita.find("Ci sono 61 Aereoporti"), std::string::npos);
  AttendiUguali(prima, t.Impostazioni());
}

TEST(TerminaleReale, CtrlDAtTheMenuEndsWithStatusZero) {
  PseudoTerminale t;
  ASSERT_TRUE(t.Avviato());
  ASSERT_TRUE(t.Attendi(kMenu));
  t.Invia("\x04");
  auto esito = t.Fine();
  ASSERT_TRUE(esito.concluso);
  EXPECT_EQ(esito.segnale, 0);
  EXPECT_EQ(esito.stato, 0);
}

// A signal during a pause ends the program by that same signal, with the
// terminal back in line mode with echo.
struct SegnaleAllaPausa {
  const char* nome;
  int segnale;
  bool daTastiera;  // Ctrl-C typed on the terminal, else sent by kill()
};

class InterruzioneAllaPausa : public testing::TestWithParam<SegnaleAllaPausa> {};

TEST_P(InterruzioneAllaPausa, EndsBySignalAndRestoresTheTerminal) {
  const auto& caso = GetParam();
  PseudoTerminale t;
  ASSERT_TRUE(t.Avviato());
  termios prima = t.Impostazioni();
  ASSERT_NO_FATAL_FAILURE(PortaAllaPausa(t));
  if (caso.daTastiera) {
    t.Invia("\x03");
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
  PseudoTerminale t(SIGHUP);
  ASSERT_NO_FATAL_FAILURE(PortaAllaPausa(t));
  ::kill(t.Figlio(), SIGHUP);
  t.Invia("x");
  ASSERT_TRUE(t.Attendi(kMenu));
  t.Invia("q\r");
  auto esito = t.Fine();
  ASSERT_TRUE(esito.concluso);
  EXPECT_EQ(esito.segnale, 0);
  EXPECT_EQ(esito.stato, 0);
}

INSTANTIATE_TEST_SUITE_P(TerminaleReale, InterruzioneAllaPausa,
                         testing::Values(SegnaleAllaPausa{"CtrlC", SIGINT, true},
                                         SegnaleAllaPausa{"Sigterm", SIGTERM, false},
                                         SegnaleAllaPausa{"Sighup", SIGHUP, false}),
                         [](const auto& caso) { return std::string(caso.param.nome); });

}  // namespace
