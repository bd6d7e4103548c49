#include "comune/terminale.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>

#include "supporto/testi.h"

namespace {

// Runs a few reads over `ingresso` and describes what each answered, space
// separated: 'c' reads a character ("\n" for a line break, "_" for a blank,
// "EOF" at end of input), 'd' reads a number ("!" when none), 'r' discards
// the rest of the line ("r1", or "r0" at end of input).
std::string Leggi(const std::string& ingresso, const std::string& passi) {
  TerminaleScritto terminale(ingresso);
  std::string esito;
  for (char passo : passi) {
    if (!esito.empty()) esito += ' ';
    if (passo == 'c') {
      int c = LeggiCarattere();
      if (c == kFineInput) {
        esito += "EOF";
      } else if (c == '\n') {
        esito += "\\n";
      } else if (c == ' ') {
        esito += "_";
      } else if (c < 32 || c > 126) {
        esito += "#" + std::to_string(c);
      } else {
        esito += static_cast<char>(c);
      }
    } else if (passo == 'd') {
      int n = 12345;
      esito += LeggiNumero(n) ? std::to_string(n) : "!";
    } else {
      esito += ScartaRiga() ? "r1" : "r0";
    }
  }
  EXPECT_EQ(terminale.Uscita(), "");  // reading writes nothing
  return esito;
}

struct Caso {
  const char* nome;
  const char* ingresso;
  const char* passi;
  const char* atteso;
};

void PrintTo(const Caso& caso, std::ostream* os) { *os << caso.nome; }

class LetturaTest : public ::testing::TestWithParam<Caso> {};

TEST_P(LetturaTest, ReadsAsTheFormattedReadsDo) {
  const Caso& caso = GetParam();
  EXPECT_EQ(Leggi(caso.ingresso, caso.passi), caso.atteso);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, LetturaTest,
    ::testing::Values(
        // "%c": any byte, blanks and line breaks included, then end of input.
        Caso{"CharactersThenEnd", "a \n", "cccc", "a _ \\n EOF"},
        Caso{"HighByteAndTab", "\xe9\t", "cc", "#233 #9"},
        // "%d": white space skipped (line breaks too), optional sign, digits.
        Caso{"NumberAfterWhiteSpace", " \n\t\n 42\n", "dc", "42 \\n"},
        Caso{"Signs", "-7 +8 007", "ddd", "-7 8 7"},
        // The byte that stops the number stays pending.
        Caso{"StopByteStaysPending", "12ab", "dc", "12 a"},
        Caso{"SignStopsANumber", "3-4", "dd", "3 -4"},
        // No digits: not a number; the byte looked at stays pending.
        Caso{"NoDigits", "foo", "dc", "! f"}, Caso{"SignWithoutDigits", "-x", "dc", "! x"},
        Caso{"NumberAtEnd", "", "d", "!"}, Caso{"OnlyWhiteSpace", " \n ", "dc", "! EOF"},
        // Outside int: not a number, but its digits are consumed.
        Caso{"AboveIntMax", "2147483648 5", "dd", "! 5"},
        Caso{"BelowIntMin", "-2147483649x", "dc", "! x"},
        Caso{"TwentyThreeDigits", "99999999999999999999999x", "dc", "! x"},
        Caso{"IntLimits", "2147483647 -2147483648", "dd", "2147483647 -2147483648"},
        // Discarding: nothing before the first read, nothing after a line break.
        Caso{"DiscardBeforeAnyRead", "abc", "rc", "r1 a"},
        Caso{"DiscardAfterALineBreak", "\nq", "crc", "\\n r1 q"},
        // "s, a" then Enter: only the letter counts, the rest goes.
        Caso{"DiscardRestOfMenuLine", "s, a\nq\n", "crc", "s r1 q"},
        Caso{"DiscardOneLineOnly", "x yz\nw\nv", "crc", "x r1 w"},
        // A number's pending byte, even a line break, starts a line to discard.
        Caso{"LineBreakAfterANumber", "42\nq", "drc", "42 r1 q"},
        Caso{"DiscardAfterARefusal", "foo\nq", "drc", "! r1 q"},
        Caso{"LetterAndNumber", "a200\nq", "cdrc", "a 200 r1 q"},
        Caso{"LetterAndTwoNumbers", "b300 105\ns", "cddrc", "b 300 105 r1 s"},
        // An empty line is read as its line break.
        Caso{"EmptyLines", "\n\nq", "rcrcrc", "r1 \\n r1 \\n r1 q"},
        // End of input inside a started line.
        Caso{"EndInALine", "ab", "cr", "a r0"}, Caso{"EndAfterANumber", "12", "dr", "12 r0"}),
    [](const auto& caso) { return std::string(caso.param.nome); });

TEST(Terminale, ScriptedClearScreenIsAFormFeed) {
  TerminaleScritto terminale("");
  PulisciSchermo();
  EXPECT_EQ(terminale.Uscita(), "\f");
}

TEST(Terminale, ScriptedPausePromptsAndReadsNothing) {
  TerminaleScritto terminale("x\n");
  Pausa();
  EXPECT_EQ(terminale.Uscita(), kPausa);
  EXPECT_EQ(LeggiCarattere(), 'x');
}

TEST(Terminale, NumbersAreWrittenAsPrintfWould) {
  const struct {
    int n;
    int larghezza;
    const char* atteso;
  } casi[] = {
      {5, 5, "    5"}, {-5, 5, "   -5"}, {12345, 5, "12345"},         {123456, 5, "123456"},
      {0, 0, "0"},     {60, 0, "60"},    {INT_MIN, 5, "-2147483648"}, {INT_MAX, 0, "2147483647"}};
  for (const auto& caso : casi) {
    SCOPED_TRACE(testing::Message() << caso.n << " in " << caso.larghezza);
    TerminaleScritto terminale("");
    ScriviNumero(caso.n, caso.larghezza);
    EXPECT_EQ(terminale.Uscita(), caso.atteso);
  }
}

TEST(Terminale, ScriptedSessionCanDiscardItsOutput) {
  TerminaleScritto terminale("", false);
  Scrivi("niente");
  SvuotaUscita();
  EXPECT_EQ(terminale.Uscita(), "");
}

}  // namespace
