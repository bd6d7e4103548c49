#include "comune/disciplina.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>

namespace {

// Linux's characters: DEL, Ctrl-W, Ctrl-U, Ctrl-D, Ctrl-V, Ctrl-R.
ImpostazioniRiga Linux(bool utf8 = true) { return ImpostazioniLinux(utf8); }

// The characters of an old terminal: # erases, @ kills, and an end of line.
ImpostazioniRiga Vecchia() {
  ImpostazioniRiga d;
  d.cancella = '#';
  d.cancellaRiga = '@';
  d.fineRiga = ';';
  return d;
}

struct Caso {
  const char* nome;
  ImpostazioniRiga disciplina;
  std::string grezzi;
  std::string riga;   // the first line once edited
  std::size_t presi;  // the raw bytes it took
  FineRiga fine;
};

void PrintTo(const Caso& caso, std::ostream* os) { *os << caso.nome; }

class ModificaRigaTest : public ::testing::TestWithParam<Caso> {};

TEST_P(ModificaRigaTest, EditsAsTheTerminalWould) {
  const Caso& caso = GetParam();
  std::string riga = "prima\n";  // what came before the line is never erased
  const RigaModificata esito = ModificaRiga(caso.grezzi, caso.disciplina, riga);
  EXPECT_EQ(riga, "prima\n" + caso.riga);
  EXPECT_EQ(esito.presi, caso.presi);
  EXPECT_EQ(esito.fine, caso.fine);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, ModificaRigaTest,
    ::testing::Values(
        Caso{"Erase", Linux(), "q\x7fs\n", "s\n", 4, FineRiga::ACapo},
        Caso{"OnlyTheFirstLine", Linux(), "a\nb\x7f", "a\n", 2, FineRiga::ACapo},
        Caso{"EraseOnAnEmptyLine", Linux(), "\x7f\x7fq\n", "q\n", 4, FineRiga::ACapo},
        Caso{"Kill", Linux(), "ab c\x15s\n", "s\n", 7, FineRiga::ACapo},
        // A word and the blanks and signs after it (Linux's word erase), once, then again.
        Caso{"WordErase", Linux(), "foo bar  \x17x\n", "foo x\n", 12, FineRiga::ACapo},
        Caso{"WordEraseOfSignsAndWord", Linux(), "ab, \x17\n", "\n", 6, FineRiga::ACapo},
        Caso{"WordEraseOfALatinWord", Linux(), "a \xc3\xa8x\x17\n", "a \n", 7, FineRiga::ACapo},
        // UTF-8: a character erased whole; a continuation byte with no lead stays.
        Caso{"ErasesACharacterWhole", Linux(), "a\xe2\x82\xac\x7f\n", "a\n", 6, FineRiga::ACapo},
        Caso{"NoCharacterErasedInPart", Linux(), "\xa8\x7f\n", "\xa8\n", 3, FineRiga::ACapo},
        Caso{"ByteByByteWithoutUtf8", Linux(false), "\xc3\xa8\x7f\n", "\xc3\n", 4, FineRiga::ACapo},
        // End of input on an empty line; a started line handed over as it is.
        Caso{"EndOfInput", Linux(), "\x04q\n", "", 1, FineRiga::FineInput},
        Caso{"EndOfInputOnceKilled", Linux(), "ab\x15\x04", "", 4, FineRiga::FineInput},
        Caso{"HandedOver", Linux(), "ab\x04q\n", "ab", 3, FineRiga::Consegnata},
        // The literal next keeps an erase and a line break; the reprint leaves nothing.
        Caso{"LiteralNext", Linux(), "\x16\x7f\x16\nx\n", "\x7f\nx\n", 6, FineRiga::ACapo},
        Caso{"Reprint", Linux(), "s\x12\n", "s\n", 3, FineRiga::ACapo},
        // Bytes run out before the line ends.
        Caso{"StillOpen", Linux(), "ab\x7f", "a", 3, FineRiga::Aperta},
        // Other characters where the settings name them; an end of line is kept.
        Caso{"OtherCharacters", Vecchia(), "ab#c@d\x7f;e", "d\x7f;", 8, FineRiga::Consegnata},
        // No line discipline: the bytes go as they are.
        Caso{"None", ImpostazioniRiga{}, "q\x7f\x15\x04s\n", "q\x7f\x15\x04s\n", 6,
             FineRiga::ACapo}),
    [](const auto& caso) { return std::string(caso.param.nome); });

}  // namespace
