// The page's console, reads and writes (comune/web/) under Node, over a
// bridge the test plays (tests/supporto/ponte_finto.js): what a page alone
// would show otherwise.

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "comune/descrittori.h"
#include "comune/terminale.h"
#include "console/menu.h"
#include "grafo/iniziale.h"

extern "C" {
void PonteFintoApri();
void PonteFintoChiudi();
void PonteFintoScrittura(int tipo, const char* dati, int n);
void PonteFintoRifiuta(int si);
int PonteFintoScritto(char* dati, int n);
int PonteFintoErrori(char* dati, int n);
}

namespace {

std::string Scritto() {
  std::string testo(static_cast<std::size_t>(PonteFintoScritto(nullptr, 0)), '\0');
  PonteFintoScritto(testo.data(), static_cast<int>(testo.size()));
  return testo;
}

std::string Errori() {
  std::string testo(static_cast<std::size_t>(PonteFintoErrori(nullptr, 0)), '\0');
  PonteFintoErrori(testo.data(), static_cast<int>(testo.size()));
  return testo;
}

// The bridge, for as long as a test lives.
class PaginaWeb : public ::testing::Test {
 protected:
  void SetUp() override { PonteFintoApri(); }
  void TearDown() override { PonteFintoChiudi(); }
};

unsigned Conta(std::string_view testo, std::string_view cosa) {
  unsigned n = 0;
  for (auto dove = testo.find(cosa); dove != std::string_view::npos;
       dove = testo.find(cosa, dove + cosa.size())) {
    ++n;
  }
  return n;
}

// Standard output and error go to the page's terminal; a write the bridge
// refuses is a failure, never one taken for done.
TEST_F(PaginaWeb, AWriteTheBridgeRefusesFails) {
  EXPECT_TRUE(ScriviDescrittore(1, "ab", 2));
  EXPECT_TRUE(ScriviDescrittore(2, "c", 1));
  EXPECT_EQ(Scritto(), "abc");
  PonteFintoRifiuta(1);
  errno = 0;
  EXPECT_FALSE(ScriviDescrittore(1, "d", 1));
  EXPECT_EQ(errno, EIO);
  EXPECT_EQ(Scritto(), "abc");
}

// A session in the page: each write of the user's once the program waits
// for it. A pause takes its key and no more; what came with it is edited as
// the bridge's line discipline edits (Backspace, Ctrl-U, Ctrl-W), taken
// before the bridge goes back to line mode, and the key never reaches the
// menu. Each session ends at the menu, with "q".
struct Sessione {
  const char* nome;
  std::vector<std::pair<char, std::string>> scritture;
  unsigned listati;
  unsigned menu;
};

void PrintTo(const Sessione& sessione, std::ostream* os) { *os << sessione.nome; }

class SessioneWeb : public PaginaWeb, public ::testing::WithParamInterface<Sessione> {};

TEST_P(SessioneWeb, GoesAsTypedOneKeyAtATime) {
  for (const auto& [tipo, byte] : GetParam().scritture) {
    PonteFintoScrittura(tipo, byte.data(), static_cast<int>(byte.size()));
  }
  const SemeFisso seme(11);
  ApriTerminale();
  EXPECT_EQ(AvviaCielovia(), 0);
  const std::string scritto = Scritto();
  EXPECT_EQ(Errori(), "");
  EXPECT_EQ(Conta(scritto, "Ci sono 60 Aereoporti"), GetParam().listati) << scritto;
  EXPECT_EQ(Conta(scritto, "Scegli: "), GetParam().menu) << scritto;
  // The page's clears, and the start-up network of the seed.
  EXPECT_EQ(scritto.rfind("\x1b[H\x1b[2J****", 0), 0U);
  EXPECT_NE(scritto.find("  102 ->   142-[2]   122-[2]   100-[1]\n"), std::string::npos);
  EXPECT_TRUE(scritto.ends_with("Scegli: ")) << scritto;
}

INSTANTIATE_TEST_SUITE_P(
    Casi, SessioneWeb,
    ::testing::Values(
        Sessione{
            "OneAtATime", {{'r', "s\n"}, {'t', "x"}, {'r', "s\n"}, {'t', "x"}, {'r', "q\n"}}, 2, 3},
        Sessione{"AnArrowIsOneKey",
                 {{'r', "s\n"}, {'t', "\x1b[A"}, {'r', "s\n"}, {'t', "\xc3\xa8"}, {'r', "q\n"}},
                 2,
                 3},
        Sessione{
            "EditsWithTheKey", {{'r', "s\n"}, {'t', "kq\x7fs\n"}, {'t', "x"}, {'r', "q\n"}}, 2, 3},
        Sessione{"KillAndWordErase",
                 {{'r', "s\n"}, {'t', "kqq\x15s\n"}, {'t', "xq q\x17\x17\n"}, {'r', "q\n"}},
                 2,
                 4},
        // A letter of two bytes erased whole: "s" is left, not "qs".
        Sessione{"ErasesALetterOfTwoBytes",
                 {{'r', "s\n"}, {'t', "kq\xc3\xa8\x7f\x7fs\n"}, {'t', "x"}, {'r', "q\n"}},
                 2,
                 3},
        // More than the bridge hands over at once, a line ending just where its first piece
        // does: the rest is taken and edited too, and "q" erased.
        Sessione{"MoreThanOnePieceWithTheKey",
                 {{'r', "s\n"},
                  {'t', "k" + std::string(4095, ' ') + "\nq\x7fs\n"},
                  {'t', "x"},
                  {'r', "q\n"}},
                 2,
                 4},
        // A line begun with the key is ended raw: the erase typed next takes back its "s",
        // and the "q" quits; a literal next at its end takes the Ctrl-D typed next as a byte.
        Sessione{
            "ALineBegunWithTheKeyEndsRaw", {{'r', "s\n"}, {'t', "ks"}, {'t', "\x7fq\n"}}, 1, 2},
        Sessione{"ALiteralNextAtTheEndOfTheKeysBytes",
                 {{'r', "s\n"}, {'t', "k\x16"}, {'t', "\x04\n"}, {'r', "q\n"}},
                 1,
                 3}),
    [](const auto& caso) { return std::string(caso.param.nome); });

}  // namespace
