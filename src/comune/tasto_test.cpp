#include "comune/tasto.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>

namespace {

// Bytes already read, in which the key ends before they do: no wait for more.
struct Caso {
  const char* nome;
  std::string ingresso;
  std::size_t tasto;  // how many of its bytes are the key
};

void PrintTo(const Caso& caso, std::ostream* os) { *os << caso.nome; }

class PrendiTastoTest : public ::testing::TestWithParam<Caso> {};

TEST_P(PrendiTastoTest, TakesTheKeyAndLeavesTheRest) {
  std::string ingresso = "ab" + GetParam().ingresso;
  Lettura lettura{ingresso, 2};
  PrendiTasto(lettura);
  EXPECT_EQ(lettura.pos - 2, GetParam().tasto);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, PrendiTastoTest,
    ::testing::Values(
        Caso{"Letter", "xq", 1}, Caso{"Arrow", "\x1b[Aq", 3}, Caso{"F1", "\x1bOPq", 3},
        Caso{"CtrlRight", "\x1b[1;5Cq", 6}, Caso{"TwoBytes", "\xc3\xa8q", 2},
        Caso{"FourBytes", "\xf0\x9f\x98\x80q", 4}, Caso{"LargestLead", "\xf7\xbf\xbf\xbfq", 4},
        // A control byte that cuts a sequence short is a key of its own: the Enter stays.
        Caso{"EnterCutsASequence", "\x1b[\n", 2}, Caso{"CtrlDCutsASequence", "\x1b[1;\x04", 4},
        // Alt and an accented letter: the letter whole.
        Caso{"AltAndAnAccentedLetter", "\x1b\xc3\xa8q", 3},
        Caso{"AltAndAFourByteCharacter", "\x1b\xf0\x9f\x98\x80q", 5},
        // F8 to FF lead nothing: each alone; what follows is not theirs.
        Caso{"F8", "\xf8\x80\x80\x80q", 1}, Caso{"FB", "\xfb\xbfq", 1}, Caso{"FF", "\xff\x80q", 1},
        // An ASCII byte where a continuation byte should be starts the answer.
        Caso{"LeadThenAnswer", "\xe9q\n", 1}),
    [](const auto& caso) { return std::string(caso.param.nome); });

}  // namespace
