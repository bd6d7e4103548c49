// The Windows programs under Wine, from the Linux test program that the
// Windows build makes for itself: what the tests beside this one cannot show
// by running the .exe files in place of the Linux ones.

#include <gtest/gtest.h>
#include <poll.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "supporto/copioni.h"
#include "supporto/processo.h"
#include "supporto/schermate_attese.h"
#include "supporto/testi.h"

namespace {

EsitoBinario Esegui(const char* programma, std::vector<std::string> argomenti,
                    const std::string& ingresso = "") {
  AvvioBinario avvio;
  avvio.ingresso = ingresso;
  avvio.argomenti = std::move(argomenti);
  return EseguiBinario(programma, avvio);
}

// Waits, within a generous bound, until `pronto` answers true.
template <class Condizione>
bool Finche(Condizione pronto) {
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!pronto()) {
    if (std::chrono::steady_clock::now() > limite) return false;
    ::poll(nullptr, 0, 50);
  }
  return true;
}

// The build folder, where the launcher is: the tests' own files go there.
std::string Cartella() {
  const std::string lanciatore(kLanciatore);
  return lanciatore.substr(0, lanciatore.rfind('/') + 1);
}

// A Linux path as a Windows program under Wine names it.
std::string PercorsoWindows(std::string percorso) {
  for (char& c : percorso) {
    if (c == '/') c = '\\';
  }
  return "Z:" + percorso;
}

// The same scripted session, in-process, in the Linux build and in the
// Windows build under Wine: the same bytes, from the first clear to the last
// prompt.
TEST(SottoWine, ScriptedTranscriptsAreTheSameBytes) {
  const struct {
    const char* nome;
    unsigned seme;
    std::string ingresso;
  } sessioni[] = {{"start-up listing", 1, "s\nq\n"},
                  {"long random session", 7, "s\n" + SessioneCasuale(7, 400, /*ritorni=*/true)}};
  for (const auto& sessione : sessioni) {
    SCOPED_TRACE(sessione.nome);
    const std::vector<std::string> seme = {std::to_string(sessione.seme)};
    EsitoBinario linux = Esegui(CIELOVIA_TRASCRIZIONE, seme, sessione.ingresso);
    EsitoBinario windows = Esegui(CIELOVIA_TRASCRIZIONE_WINDOWS, seme, sessione.ingresso);
    ASSERT_TRUE(linux.concluso);
    ASSERT_TRUE(windows.concluso);
    EXPECT_EQ(linux.stato, 0);
    EXPECT_EQ(windows.stato, 0);
    EXPECT_EQ(windows.errore, "");
    ASSERT_NE(linux.uscita.find("Ci sono 60 Aereoporti"), std::string::npos);
    EXPECT_EQ(windows.uscita.size(), linux.uscita.size());
    EXPECT_TRUE(windows.uscita == linux.uscita) << "the transcripts differ";
  }
}

// The NUL device, which the C runtime's _isatty takes for a terminal, is no
// console: the session is scripted and ends at once at its end of input.
TEST(SottoWine, InputFromTheNulDeviceEndsAtOnce) {
  EsitoBinario esito = Esegui("cmd.exe", {"/c", PercorsoWindows(CIELOVIA_BINARIO) + " < NUL"});
  ASSERT_TRUE(esito.concluso) << "still running at the bound";
  EXPECT_EQ(esito.stato, 0);
  EXPECT_EQ(esito.errore, "");
  EXPECT_EQ(esito.uscita.substr(0, 1), "\f");
  EXPECT_EQ(esito.uscita.substr(esito.uscita.size() - 8), "Scegli: ");
}

std::string LeggiFile(const std::string& percorso) {
  std::ifstream file(percorso, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

int Conta(const std::string& testo, std::string_view cosa) {
  int n = 0;
  for (auto k = testo.find(cosa); k != std::string::npos; k = testo.find(cosa, k + 1)) ++n;
  return n;
}

// As the README draws it: cielovia | cielovia-rete | dot -Tsvg.
TEST(SottoWine, ThePictureOfAStartUpNetworkHasItsSixtyAirports) {
  EsitoBinario sessione = Esegui(CIELOVIA_BINARIO, {}, "s\nq\n");
  ASSERT_EQ(sessione.stato, 0);
  EsitoBinario rete = Esegui(CIELOVIA_RETE, {}, sessione.uscita);
  ASSERT_EQ(rete.stato, 0) << rete.errore;
  EXPECT_EQ(rete.errore.rfind("cielovia-rete: 60 aeroporti, 20 HUB, 40 locali, ", 0), 0U);
  EsitoBinario svg = Esegui("dot", {"-Tsvg"}, rete.uscita);
  ASSERT_EQ(svg.stato, 0) << svg.errore;
  // The airports' nodes, H or L and a label; the ring beside an airport
  // linked to itself is a node of its own, and not one of them.
  const std::regex aeroporto("<title>[HL][0-9]+</title>");
  EXPECT_EQ(std::distance(std::sregex_iterator(svg.uscita.begin(), svg.uscita.end(), aeroporto),
                          std::sregex_iterator()),
            60);
}

// A Wine console in a pane of a tmux server of the test's own, its socket in
// the build folder: keys go in as a user types them, the screen is read back.
// The pane runs the program, or the shell command `comando` under Wine.
class Pannello {
 public:
  explicit Pannello(const std::string& nome, const std::string& comando = CIELOVIA_BINARIO)
      : socket_(Cartella() + nome + ".tmux") {
    // The pane stays once the program ends, to be asked how it ended.
    Tmux({"-f", "/dev/null", "start-server", ";", "set-option", "-g", "remain-on-exit", "on", ";",
          "new-session", "-d", "-x", "100", "-y", "60", "-s", "c",
          std::string(kLanciatore) + " " + comando});
  }
  ~Pannello() { Tmux({"kill-server"}); }
  Pannello(const Pannello&) = delete;
  Pannello& operator=(const Pannello&) = delete;

  void Tasti(std::vector<std::string> tasti) {
    tasti.insert(tasti.begin(), {"send-keys", "-t", "c"});
    Tmux(std::move(tasti));
  }
  std::string Schermo() { return Tmux({"capture-pane", "-p", "-t", "c"}); }
  // Everything the pane showed, the lines scrolled off the top too, each
  // line that the console wrapped at the pane's width of 100 joined again:
  // Wine draws the console itself, so the pane cannot tell a wrap, and its
  // blanks at the end of a line are kept so that a full line has 100.
  std::string Tutto() {
    std::istringstream righe(Tmux({"capture-pane", "-p", "-N", "-S", "-", "-t", "c"}));
    std::string testo;
    for (std::string riga; std::getline(righe, riga);) {
      testo += riga;
      if (riga.size() != 100) testo += '\n';
    }
    return testo;
  }
  // Waits, within a generous bound, until the last line written is `riga`
  // (the pane keeps no blanks at the end of a line).
  bool Attendi(std::string_view riga) {
    riga = riga.substr(0, riga.find_last_not_of(' ') + 1);
    return Finche([&] { return UltimaRiga(Schermo()) == riga; });
  }
  // Waits for the program to end: its exit status, or -1 if it did not.
  int Stato() {
    std::string fine;
    if (!Finche([&] {
          fine = Tmux({"display-message", "-p", "-t", "c", "#{pane_dead} #{pane_dead_status}"});
          // Dead, and its status known: tmux may mark it dead first.
          return fine.rfind("1 ", 0) == 0 && fine.size() > 2 && std::isdigit(fine[2]) != 0;
        })) {
      return -1;
    }
    return std::stoi(fine.substr(2));
  }

 private:
  std::string Tmux(std::vector<std::string> argomenti) {
    argomenti.insert(argomenti.begin(), {"-S", socket_});
    return Esegui("tmux", std::move(argomenti)).uscita;
  }
  static std::string UltimaRiga(const std::string& schermo) {
    auto fine = schermo.find_last_not_of(" \n");
    if (fine == std::string::npos) return "";
    auto inizio = schermo.rfind('\n', fine);
    inizio = inizio == std::string::npos ? 0 : inizio + 1;
    return schermo.substr(inizio, fine + 1 - inizio);
  }

  std::string socket_;
};

// The pause at the listing of `s`; the Enter that asked for it comes up only
// after the pause began, and is no key of its own.
void FinoAllaPausa(Pannello& p) {
  p.Tasti({"s", "Enter"});
  ASSERT_TRUE(p.Attendi(kInvito)) << p.Schermo();
  EXPECT_NE(p.Schermo().find("Ci sono 60 Aereoporti ( HUB e Locali )"), std::string::npos);
  ::poll(nullptr, 0, 300);
  ASSERT_TRUE(p.Attendi(kInvito)) << "the pause ended by itself:\n" << p.Schermo();
}

TEST(SottoWine, OnAConsoleOneKeyEndsThePause) {
  Pannello p("tasti");
  ASSERT_TRUE(p.Attendi(kInvitoMenu)) << p.Schermo();
  EXPECT_NE(p.Schermo().find("a: Inserisci Aereoporto HUB\n"), std::string::npos);
  EXPECT_NE(p.Schermo().find("q: Quit\n"), std::string::npos);
  // An arrow key, and an accented letter: each is one key, and then the
  // menu waits for its letter.
  for (const char* tasto : {"Up", "\xc3\xa9"}) {
    SCOPED_TRACE(tasto);
    FinoAllaPausa(p);
    p.Tasti({tasto});
    ASSERT_TRUE(p.Attendi(kInvitoMenu)) << p.Schermo();
  }
  p.Tasti({"q", "Enter"});
  EXPECT_EQ(p.Stato(), 0);
}

// The picture tool alone on its console, as a double-click starts it: it
// says how to use it, and its window waits for a key before it closes.
TEST(SottoWine, ThePictureToolAloneOnAConsoleSaysHowAndWaitsForAKey) {
  Pannello p("rete", CIELOVIA_RETE);
  ASSERT_TRUE(p.Attendi("Premere un tasto per chiudere . . . ")) << p.Schermo();
  EXPECT_NE(p.Schermo().find("cielovia-rete: manca la trascrizione: lo standard input e' un "
                             "terminale\nUso: cielovia-rete [FILE]\n"),
            std::string::npos)
      << p.Schermo();
  ::poll(nullptr, 0, 300);
  ASSERT_TRUE(p.Attendi("Premere un tasto per chiudere . . . ")) << "it did not wait";
  p.Tasti({"x"});
  EXPECT_EQ(p.Stato(), 2);
}

// The picture tool reading a transcript from a file, as its usage shows it,
// with its output on its console: the picture and the summary line there,
// and the tool ends at once, waiting for no key.
TEST(SottoWine, ThePictureToolReadsAFileAndWritesOnItsConsole) {
  const std::string file = Cartella() + "trascrizione-piccola.txt";
  {
    std::ofstream scritto(file, std::ios::binary);
    scritto << ListatoScritto(3, {"  100 ->   101-[1]   120-[2]", "  101 ->   100-[1]"});
  }
  Pannello p("rete-da-file", std::string(CIELOVIA_RETE) + " '" + PercorsoWindows(file) + "'");
  EXPECT_EQ(p.Stato(), 0) << p.Schermo();
  const std::string schermo = p.Tutto();
  EXPECT_EQ(schermo.rfind("graph cielovia {\n", 0), 0U) << schermo;
  EXPECT_NE(schermo.find("\n  \"H100\" -- \"H101\";\n"
                         "  \"H100\" -- \"L120\" [style=dashed, len=0.8, penwidth=0.8];\n"
                         "}\n"
                         "cielovia-rete: 3 aeroporti, 2 HUB, 1 locale, 2 collegamenti, distanza "
                         "massima 2 tratte, ogni coppia entro 4 tratte\n"),
            std::string::npos)
      << schermo;
  EXPECT_EQ(schermo.find("Premere un tasto"), std::string::npos) << schermo;
}

TEST(SottoWine, OnAConsoleCtrlCAtThePauseEndsWithAFailure) {
  Pannello p("interruzione");
  ASSERT_TRUE(p.Attendi(kInvitoMenu)) << p.Schermo();
  FinoAllaPausa(p);
  p.Tasti({"C-c"});
  const int stato = p.Stato();
  EXPECT_NE(stato, -1) << "still running";
  EXPECT_NE(stato, 0);
}

// Standard input a console, standard output a file: the session is a
// scripted one, which reads its answers as lines and never waits at a pause.
TEST(SottoWine, OutputToAFileMakesTheSessionScriptedThoughInputIsAConsole) {
  const std::string file = Cartella() + "uscita-su-file.txt";
  std::remove(file.c_str());
  Pannello p("su-file", "cmd.exe /c '" + PercorsoWindows(CIELOVIA_BINARIO) + " > " +
                            PercorsoWindows(file) + "'");
  // The menu's prompt, the n-th time: what a scripted session writes before it reads.
  const auto aMenu = [&](std::size_t n) {
    return Finche([&] {
      const std::string testo = LeggiFile(file);
      return Conta(testo, kInvitoMenu) == static_cast<int>(n) &&
             testo.size() >= kInvitoMenu.size() &&
             testo.compare(testo.size() - kInvitoMenu.size(), kInvitoMenu.size(), kInvitoMenu) == 0;
    });
  };
  ASSERT_TRUE(aMenu(1)) << LeggiFile(file);
  p.Tasti({"s", "Enter"});
  ASSERT_TRUE(aMenu(2)) << "the pause waits for a key:\n" << LeggiFile(file);
  p.Tasti({"q", "Enter"});
  EXPECT_EQ(p.Stato(), 0);
  const std::string uscita = LeggiFile(file);
  EXPECT_EQ(uscita.substr(0, 1), "\f");
  EXPECT_EQ(uscita.find('\x1b'), std::string::npos);
  EXPECT_NE(uscita.find(kPausa + "\f"), std::string::npos);
}

// The console's modes as a second program in the same console reads them
// (cielovia_modi, which runs the program under test): before it, while it
// waits at a pause, and after it.
constexpr unsigned long kIngressoElaborato = 0x1;    // ENABLE_PROCESSED_INPUT: Ctrl-C is a signal
constexpr unsigned long kIngressoARighe = 0x2;       // ENABLE_LINE_INPUT
constexpr unsigned long kIngressoConEco = 0x4;       // ENABLE_ECHO_INPUT
constexpr unsigned long kInterruzione = 0xC000013A;  // STATUS_CONTROL_C_EXIT

struct Modi {
  std::string rapporto;  // the file cielovia_modi writes
  std::string comando;   // the pane's command

  explicit Modi(const std::string& nome, const char* opzione = "")
      : rapporto(Cartella() + nome + ".modi") {
    std::remove(rapporto.c_str());
    comando = std::string(CIELOVIA_MODI) + " '" + PercorsoWindows(rapporto) + "' '" +
              PercorsoWindows(CIELOVIA_BINARIO) + "' " + opzione;
  }

  // The numbers of the report's line that begins with `voce`, once it is there.
  std::vector<unsigned long> Attendi(const std::string& voce) const {
    std::vector<unsigned long> numeri;
    Finche([&] {
      const std::string testo = LeggiFile(rapporto);
      const auto dove = testo.find(voce + " ");
      const auto fine = testo.find('\n', dove);
      if (dove == std::string::npos || fine == std::string::npos) return false;
      std::istringstream riga(testo.substr(dove + voce.size(), fine - dove - voce.size()));
      for (unsigned long n = 0; riga >> std::hex >> n;) numeri.push_back(n);
      return true;
    });
    return numeri;
  }
};

// At a pause the console takes single keys without echo, and Ctrl-C is still
// a signal; once the program ends, by quitting or by Ctrl-C at the pause, the
// console's modes are the ones it had before the program.
TEST(SottoWine, TheConsoleModesAreBackAfterAPauseAndAfterCtrlC) {
  for (const bool interrotto : {false, true}) {
    SCOPED_TRACE(interrotto ? "Ctrl-C at the pause" : "q after the pause");
    Modi modi(interrotto ? "interrotto" : "uscito");
    Pannello p(interrotto ? "modi-interrotto" : "modi-uscito", modi.comando);
    const auto prima = modi.Attendi("prima");
    ASSERT_EQ(prima.size(), 2U);
    EXPECT_NE(prima[0] & kIngressoARighe, 0U);
    ASSERT_TRUE(p.Attendi(kInvitoMenu)) << p.Schermo();
    p.Tasti({"s", "Enter"});
    const auto pausa = modi.Attendi("pausa");
    ASSERT_EQ(pausa.size(), 1U);
    EXPECT_NE(pausa[0] & kIngressoElaborato, 0U) << "Ctrl-C would be read as a key";
    EXPECT_EQ(pausa[0] & (kIngressoARighe | kIngressoConEco), 0U);
    if (interrotto) {
      p.Tasti({"C-c"});
    } else {
      p.Tasti({"x"});
      ASSERT_TRUE(p.Attendi(kInvitoMenu)) << p.Schermo();
      p.Tasti({"q", "Enter"});
    }
    const auto dopo = modi.Attendi("dopo");
    ASSERT_EQ(dopo.size(), 3U) << LeggiFile(modi.rapporto);
    EXPECT_EQ(dopo[0], prima[0]);
    EXPECT_EQ(dopo[1], prima[1]);
    EXPECT_EQ(dopo[2], interrotto ? kInterruzione : 0UL);
  }
}

// Shift pressed alone is no key: of Shift and then a letter, put into the
// console at the first of two pauses in a row (a refused label, then the end
// of the command), the letter ends the first, and the second still waits.
TEST(SottoWine, ShiftAloneDoesNotEndThePause) {
  Modi modi("maiuscole", "maiuscole");
  Pannello p("maiuscole", modi.comando);
  ASSERT_TRUE(p.Attendi(kInvitoMenu)) << p.Schermo();
  p.Tasti({"c", "Enter"});
  ASSERT_TRUE(Finche([&] { return p.Schermo().find("quale eliminare:") != std::string::npos; }));
  ASSERT_TRUE(p.Attendi(kInvitoMenu)) << p.Schermo();
  p.Tasti({"zz", "Enter"});
  const auto maiuscole = modi.Attendi("maiuscole");
  ASSERT_EQ(maiuscole.size(), 1U) << LeggiFile(modi.rapporto);
  EXPECT_EQ(maiuscole[0] & kIngressoARighe, 0U) << "no pause waits any more";
  p.Tasti({"y"});
  ASSERT_TRUE(p.Attendi(kInvitoMenu)) << p.Schermo();
  p.Tasti({"q", "Enter"});
  const auto dopo = modi.Attendi("dopo");
  ASSERT_EQ(dopo.size(), 3U);
  EXPECT_EQ(dopo[2], 0UL);
}

}  // namespace
