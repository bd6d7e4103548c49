#include "console/menu.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "comune/console.h"
#include "comune/memoria.h"
#include "comune/terminale.h"
#include "console/listati.h"
#include "grafo/iniziale.h"
#include "grafo/rimozione.h"
#include "supporto/grafo_da_testo.h"
#include "supporto/schermate.h"
#include "supporto/schermate_attese.h"
#include "supporto/sessione.h"
#include "supporto/testi.h"

namespace {

constexpr unsigned kSeme = 11;
const std::string& kIntestazione = kIntestazioneListato;

std::string Banner() {
  std::string banner =
      "************************************************\n"
      "* CIELOVIA                                     *\n"
      "*         con Algoritmo di  Dijkstra           *\n"
      "* REALIZZATO DA:                               *\n";
  for (const char* autore : kRigheAutori) {
    char riga[128];
    std::snprintf(riga, sizeof riga, "* %-44s *\n", autore);
    banner += riga;
  }
  return banner + "************************************************\n\n";
}

std::string Menu() {
  const std::string tratto = "------------------------------\n";
  return Banner() + tratto + "a: Inserisci Aereoporto HUB\nb: Inserisci Aereoporto Locale\n" +
         tratto + "c: Elimina Aereoporto HUB\nd: Elimina Aereoporto Locale\n" + tratto +
         "e: Inserisci Arco LDA\nf: Elimina Arco LDA\n" + tratto +
         "s: Stampa Situazione\nq: Quit\n" + tratto + "Scegli: ";
}

// The start-up listing for seed 11, after the start-up route check: every
// hub linked to hub 100, each with its two local airports.
const std::string kElencoIniziale =
    SchermataListato(60, {
                             "  100 ->   119-[1]   108-[1]   105-[1]   117-[1]   113-[1]"
                             "   104-[1]   118-[1]   116-[1]   115-[1]   114-[1]   112-[1]"
                             "   111-[1]   110-[1]   109-[1]   106-[1]   103-[1]   140-[2]"
                             "   120-[2]   102-[1]   101-[1]   107-[1]",
                             "  101 ->   141-[2]   121-[2]   108-[1]   100-[1]   119-[1]",
                             "  102 ->   142-[2]   122-[2]   100-[1]",
                             "  103 ->   100-[1]   143-[2]   123-[2]",
                             "  104 ->   100-[1]   144-[2]   124-[2]   105-[1]",
                             "  105 ->   100-[1]   145-[2]   125-[2]   108-[1]   104-[1]",
                             "  106 ->   100-[1]   146-[2]   126-[2]",
                             "  107 ->   147-[2]   127-[2]   117-[1]   113-[1]   100-[1]",
                             "  108 ->   100-[1]   148-[2]   128-[2]   101-[1]   105-[1]",
                             "  109 ->   100-[1]   149-[2]   129-[2]",
                             "  110 ->   100-[1]   150-[2]   130-[2]",
                             "  111 ->   100-[1]   151-[2]   131-[2]",
                             "  112 ->   100-[1]   152-[2]   132-[2]",
                             "  113 ->   100-[1]   153-[2]   133-[2]   107-[1]",
                             "  114 ->   100-[1]   154-[2]   134-[2]",
                             "  115 ->   100-[1]   155-[2]   135-[2]",
                             "  116 ->   100-[1]   156-[2]   136-[2]",
                             "  117 ->   100-[1]   157-[2]   137-[2]   107-[1]",
                             "  118 ->   100-[1]   158-[2]   138-[2]",
                             "  119 ->   100-[1]   159-[2]   139-[2]   101-[1]",
                         });

// The screens of a transcript: what follows each form feed, which must
// open it.
std::vector<std::string> Schermi(const std::string& uscita) {
  std::vector<std::string> schermate = Schermate(uscita);
  EXPECT_EQ(uscita.substr(0, 1), "\f");
  schermate.erase(schermate.begin());
  return schermate;
}

TEST(Menu, BannerAndMenuByteForByte) {
  auto esito = EseguiSessione("q\n", kSeme);
  EXPECT_EQ(esito.stato, 0);
  EXPECT_EQ(esito.guasto, "");
  EXPECT_EQ(esito.uscita, "\f" + Menu());
  // Every banner line is 48 characters before its line break.
  std::istringstream righe(Banner());
  std::string riga;
  int contate = 0;
  while (std::getline(righe, riga) && !riga.empty()) {
    EXPECT_EQ(riga.size(), 48u) << riga;
    ++contate;
  }
  EXPECT_EQ(contate, 8);
}

TEST(Menu, StartUpListing) {
  auto esito = EseguiSessione("s\nq\n", kSeme);
  EXPECT_EQ(esito.stato, 0);
  EXPECT_EQ(esito.guasto, "");
  auto schermate = Schermi(esito.uscita);
  ASSERT_EQ(schermate.size(), 3u);
  const std::string& elenco = schermate[1];
  EXPECT_EQ(elenco, kElencoIniziale);

  // 60 airports, then one row per hub, each showing its two local airports
  // next to each other with kind 2, the newer (slot h + 40) first.
  ASSERT_EQ(elenco.find(kIntestazione + "\nCi sono 60 Aereoporti ( HUB e Locali )\n\n"), 0u);
  std::istringstream righe(elenco.substr(elenco.find("\n\n", kIntestazione.size() + 1) + 2));
  std::string riga;
  for (int h = 0; h < 20; ++h) {
    ASSERT_TRUE(std::getline(righe, riga));
    char atteso[64];
    std::snprintf(atteso, sizeof atteso, "%5d ->", 100 + h);
    EXPECT_EQ(riga.rfind(atteso, 0), 0u) << riga;
    std::snprintf(atteso, sizeof atteso, " %5d-[2] %5d-[2]", 140 + h, 120 + h);
    EXPECT_NE(riga.find(atteso), std::string::npos) << riga;
    int locali = 0;
    for (auto k = riga.find("-[2]"); k != std::string::npos; k = riga.find("-[2]", k + 1)) ++locali;
    EXPECT_EQ(locali, 2) << riga;
  }
  ASSERT_TRUE(std::getline(righe, riga));
  EXPECT_EQ(riga, "");
}

// What each session draws, screen by screen: M for the menu, S for the
// start-up listing. Every session here ends with status 0.
struct Sessione {
  const char* nome;
  const char* ingresso;
  const char* schermate;
};

void PrintTo(const Sessione& sessione, std::ostream* os) { *os << sessione.nome; }

class MenuTest : public ::testing::TestWithParam<Sessione> {};

TEST_P(MenuTest, DrawsTheseScreens) {
  auto esito = EseguiSessione(GetParam().ingresso, kSeme);
  EXPECT_EQ(esito.stato, 0);
  EXPECT_EQ(esito.guasto, "");
  const std::string menu = Menu();
  std::string viste;
  for (const auto& schermata : Schermi(esito.uscita)) {
    viste += schermata == menu ? 'M' : schermata == kElencoIniziale ? 'S' : '?';
  }
  EXPECT_EQ(viste, GetParam().schermate);
}

INSTANTIATE_TEST_SUITE_P(
    Ingressi, MenuTest,
    ::testing::Values(
        // Quitting, in either case, with or without a line break.
        Sessione{"LowerQ", "q\n", "M"}, Sessione{"UpperQ", "Q\n", "M"},
        Sessione{"QWithoutLineBreak", "q", "M"}, Sessione{"NothingAfterQ", "q\ns\n", "M"},
        // End of input at the menu ends the run like q.
        Sessione{"EmptyInput", "", "M"}, Sessione{"EndAfterTheListing", "s\n", "MSM"},
        Sessione{"EndInTheListingLine", "s", "MSM"}, Sessione{"EndAfterUpperS", "s\nS", "MSMSM"},
        // The listing in either case; the rest of its line is discarded.
        Sessione{"ListingThenQuit", "s\nq\n", "MSM"},
        Sessione{"UpperListingThenQuit", "S\nQ\n", "MSM"},
        Sessione{"RestOfTheLineDiscarded", "s, a\nq\n", "MSM"},
        Sessione{"OnlyTheFirstLetterCounts", "xs\nq\n", "MM"},
        // Unknown letters, a digit, a blank, an empty line, signs below 'A'
        // and past 's' redraw the menu.
        Sessione{"UnknownLetter", "x\nq\n", "MM"},
        Sessione{"DigitBlankEmptyLine", "7\n \n\nq\n", "MMMM"},
        Sessione{"SignsOutsideTheTable", "[\n~\n!\nt\nq\n", "MMMMM"},
        Sessione{"HighByte", "\xe9\nq\n", "MM"}),
    [](const auto& esempio) { return std::string(esempio.param.nome); });

TEST(Menu, GraphThatCannotBeCreatedEndsWithStatus1) {
  const AllocazioniContate rifiuto(1);
  auto esito = EseguiSessione("s\nq\n", kSeme);
  EXPECT_EQ(esito.stato, 1);
  EXPECT_EQ(esito.uscita, kErroreMemoriaGrafo + kPausa);
}

TEST(Listati, ListingOfASmallNetwork) {
  // Slot 2 is free; 121 hangs from no hub and 122 from a local airport:
  // both are counted and shown in no row. Labels wider than five columns
  // push the row along.
  auto g = GrafoDaTesto("H7 L120 _ H123456 L121 L122 ; 120-7 7-123456 122-120");
  TerminaleScritto terminale("");
  StampaGrafo(g.get());
  EXPECT_EQ(terminale.Uscita(),
            ListatoScritto(5, {"    7 -> 123456-[1]   120-[2]", "123456 ->     7-[1]"}));
}

TEST(Listati, GraphWithAllAirportsRemovedListsNone) {
  auto g = GrafoDaTesto("H100 L120 L140 H101 ; 120-100 140-100 101-100");
  EliminaVertice(g.get(), 0);
  EliminaVertice(g.get(), 3);
  ASSERT_EQ(g->nVertici, 0);
  TerminaleScritto terminale("");
  StampaGrafo(g.get());
  EXPECT_EQ(terminale.Uscita(), ListatoScritto(0, {}));
}

TEST(Listati, MissingGraph) {
  TerminaleScritto terminale("");
  StampaGrafo(nullptr);
  EXPECT_EQ(terminale.Uscita(), "\fGrafo Vuoto\n" + kPausa);
  TerminaleScritto brevi("");
  StampaHUB(nullptr);
  StampaLocali(nullptr);
  StampaHUBAdiacenti(nullptr, 0);
  EXPECT_EQ(brevi.Uscita(), "Grafo Vuoto\nGrafo Vuoto\nGrafo Vuoto\n");
}

TEST(Listati, ShortLists) {
  // Slot 0's list, newest first: 102, 101 (LDA), 120 (LNA).
  auto g = GrafoDaTesto("H100 L120 _ H101 L121 H102 ; 120-100 100-101 102-100 121-101");
  const struct {
    void (*stampa)(const Grafo*, int);
    int indice;
    const char* atteso;
  } casi[] = {
      {[](const Grafo* r, int) { StampaHUB(r); }, 0, "  100\t  101\t  102\t\n"},
      {[](const Grafo* r, int) { StampaLocali(r); }, 0, "  120\t  121\t\n"},
      {StampaHUBAdiacenti, 0, "    102    101\n"},
      {StampaHUBAdiacenti, 5, "    100\n"},
      {StampaHUBAdiacenti, 1, "\n"},              // LNA links are skipped
      {StampaHUBAdiacenti, -1, "Grafo Vuoto\n"},  // a label that was not found
      {StampaHUBAdiacenti, 2, "Grafo Vuoto\n"},   // a free slot
      {StampaHUBAdiacenti, 6, "Grafo Vuoto\n"},   // past the table
  };
  for (const auto& caso : casi) {
    SCOPED_TRACE(caso.atteso);
    TerminaleScritto terminale("");
    caso.stampa(g.get(), caso.indice);
    EXPECT_EQ(terminale.Uscita(), caso.atteso);
  }
}

TEST(Listati, NoHubsGiveOnlyTheLineBreak) {
  auto g = GrafoDaTesto("L120 _ L121 ; 120-121");
  TerminaleScritto terminale("");
  StampaHUB(g.get());
  EXPECT_EQ(terminale.Uscita(), "\n");
  StampaHUBAdiacenti(g.get(), TrovaLabel(g.get(), 999));
  EXPECT_EQ(terminale.Uscita(), "\nGrafo Vuoto\n");
}

// A user at a terminal in line mode whose every write comes once the program
// waits for it: at an answer ('r'), a line as the terminal hands it over,
// already edited; at a pause ('t'), raw bytes, of which the first is the key
// and the rest was typed on before the program read it; while a line begun
// with a pause's key is not ended ('g'), raw bytes too. A key typed ahead
// is taken where the program has it. Linux's settings edit the lines.
class Utente : public ConsoleSimulata {
 public:
  explicit Utente(std::vector<std::pair<char, std::string>> scritture)
      : scritture_(std::move(scritture)) {}
  ~Utente() override { EXPECT_EQ(prossima_, scritture_.size()) << "writes never read"; }
  Utente(const Utente&) = delete;
  Utente& operator=(const Utente&) = delete;

  std::size_t Risposta(char* dati, std::size_t n) override { return Copia('r', dati, n); }

  TastoPreso Tasto(std::string& ingresso, std::size_t daTasto) override {
    TastoPreso preso{1, ImpostazioniLinux()};
    if (daTasto == ingresso.size()) {
      const std::string* scrittura = Prossima('t');
      if (scrittura == nullptr) return {};
      ingresso += *scrittura;
    }
    ingresso.erase(daTasto, 1);
    return preso;
  }

  std::size_t Grezzi(char* dati, std::size_t n) override { return Copia('g', dati, n); }

 private:
  // The next write, of kind `tipo`, into `dati`; 0 once none is left.
  std::size_t Copia(char tipo, char* dati, std::size_t n) {
    const std::string* scrittura = Prossima(tipo);
    if (scrittura == nullptr) return 0;
    EXPECT_LE(scrittura->size(), n);
    scrittura->copy(dati, n);
    return scrittura->size();
  }

  // The next write, which must be of the kind the program waits for; null
  // once none is left (the terminal hung up).
  const std::string* Prossima(char tipo) {
    if (prossima_ == scritture_.size()) return nullptr;
    const auto& [atteso, scrittura] = scritture_[prossima_];
    EXPECT_EQ(atteso, tipo) << "write " << prossima_ << " came at the wrong wait";
    ++prossima_;
    return &scrittura;
  }

  std::vector<std::pair<char, std::string>> scritture_;
  std::size_t prossima_ = 0;
};

// What a session on the terminal draws, screen by screen, as MenuTest's
// sessions do, with F for the menu after which the input ended. Every one
// ends with status 0.
struct Battitura {
  const char* nome;
  std::vector<std::pair<char, std::string>> scritture;
  const char* schermate;
};

void PrintTo(const Battitura& battitura, std::ostream* os) { *os << battitura.nome; }

class SulTerminale : public ::testing::TestWithParam<Battitura> {};

TEST_P(SulTerminale, TypedAheadGoesAsTypedOneKeyAtATime) {
  const SemeFisso fisso(kSeme);
  std::string uscita;
  int stato = -1;
  {
    Utente utente(GetParam().scritture);
    TerminaleScritto terminale(utente);
    stato = AvviaCielovia();
    uscita = terminale.Uscita();
  }
  EXPECT_EQ(stato, 0);
  const std::string menu = Menu();
  const std::string& listato = kElencoIniziale;
  std::string viste;
  for (const auto& schermata : Schermi(uscita)) {
    viste += schermata == menu          ? 'M'
             : schermata == menu + "\n" ? 'F'
             : schermata == listato     ? 'S'
                                        : '?';
  }
  EXPECT_EQ(viste, GetParam().schermate) << uscita;
}

INSTANTIATE_TEST_SUITE_P(
    Ingressi, SulTerminale,
    ::testing::Values(
        // Typed one key at a time.
        Battitura{"OneAtATime", {{'r', "s\n"}, {'t', "x"}, {'r', "q\n"}}, "MSM"},
        // After the key: a character erased, the line killed, two words erased, as the
        // terminal would have before handing the line over; the listing, not a quit.
        Battitura{"Erase", {{'r', "s\n"}, {'t', "kq\x7fs\n"}, {'t', "x"}, {'r', "q\n"}}, "MSMSM"},
        Battitura{"Kill", {{'r', "s\n"}, {'t', "kqq\x15s\n"}, {'t', "x"}, {'r', "q\n"}}, "MSMSM"},
        Battitura{"WordErase",
                  {{'r', "s\n"}, {'t', "kq q\x17\x17s\n"}, {'t', "x"}, {'r', "q\n"}},
                  "MSMSM"},
        // A character erased whole, all its bytes; an erase on an empty line erases nothing.
        Battitura{"ErasesACharacterWhole",
                  {{'r', "s\n"}, {'t', "k\x7f\xc3\xa8\x7fs\n"}, {'t', "x"}, {'r', "q\n"}},
                  "MSMSM"},
        // Ctrl-D on an empty line ends the input; what came after it is never read.
        Battitura{"EndOfInput", {{'r', "s\n"}, {'t', "k\x04q\n"}}, "MSF"},
        // Ctrl-D on a started line hands it over without its Enter, which it waits for.
        Battitura{
            "EndCharacterOnAStartedLine", {{'r', "s\n"}, {'t', "kq\x04"}, {'r', "\n"}}, "MSM"},
        // A Backspace after the key's line is the next pause's key, not an erase of it.
        Battitura{"NextPausesKeyIsNoEdit", {{'r', "s\n"}, {'t', "xs\n\x7fq\n"}}, "MSMSM"},
        // Whole lines and a letter with a key: the letter waits for its Enter.
        Battitura{
            "ALetterWaitsForItsEnter", {{'r', "s\n"}, {'t', "xs\ny\nq"}, {'g', "\n"}}, "MSMSMM"},
        // A line begun with the key is ended raw: the erase typed next takes back its "s",
        // and the "q" quits; a literal next at its end takes the Ctrl-D after it as a byte.
        Battitura{
            "ALineBegunWithTheKeyEndsRaw", {{'r', "s\n"}, {'t', "ks"}, {'g', "\x7fq\n"}}, "MSM"},
        // A long line begun with the key and erased down to a Ctrl-U kept by a literal next:
        // the menu gets that byte once the line ends, and draws itself again.
        Battitura{"ALongLineBegunWithTheKeyKeepsWhatItHolds",
                  {{'r', "s\n"},
                   {'t', "k" + std::string(50, 'x') + "\x15\x16\x15"},
                   {'g', std::string(50, 'y') + "\x7f\x7f"},
                   {'g', std::string(20, 'y') + "\x17s\n"},
                   {'r', "q\n"}},
                  "MSMM"},
        Battitura{"ALiteralNextAtTheEndOfTheKeysBytes",
                  {{'r', "s\n"}, {'t', "k\x16"}, {'g', "\x04\n"}, {'r', "q\n"}},
                  "MSMM"}),
    [](const auto& esempio) { return std::string(esempio.param.nome); });

}  // namespace
