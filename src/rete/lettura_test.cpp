#include "rete/lettura.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "grafo/grafo.h"
#include "supporto/schermate_attese.h"

namespace {

// One listing after the menu's prompt, as a pipe shows it.
std::string Listato(int n, const std::vector<std::string>& righe) {
  return "Scegli: " + ListatoScritto(n, righe);
}

// The same screens as a terminal shows them, captured from it.
std::string DaTerminale(std::string testo, const std::string& pulizia) {
  std::string uscita;
  for (char c : testo) {
    if (c == '\f') {
      uscita += pulizia;
    } else if (c == '\n') {
      uscita += "\r\n";
    } else {
      uscita += c;
    }
  }
  return uscita;
}

// The listing as "label/kind" airports and "from-to/kind" links, in order.
std::string Descrivi(const ::Listato& l) {
  std::string testo = std::to_string(l.nDichiarati) + " " + std::to_string(l.nHub) + ":";
  auto nome = [&l](int i) {
    const AeroportoListato& a = l.aeroporti[static_cast<std::size_t>(i)];
    return std::string(a.tipo == HUB ? "H" : "L") + std::to_string(a.label);
  };
  for (std::size_t i = 0; i < l.aeroporti.size(); ++i) testo += " " + nome(static_cast<int>(i));
  testo += ";";
  for (const TrattaListata& t : l.tratte) {
    testo += " " + nome(t.da) + "-" + nome(t.a) + "/" + std::to_string(t.tipo);
  }
  return testo;
}

const std::vector<std::string> kRighe = {
    "  100 ->   101-[1]   140-[2]   120-[2]",
    "  101 ->   121-[2]   100-[1]",
};
const char* kAtteso =
    "5 2: H100 H101 L140 L120 L121; H100-H101/1 H100-L140/2 H100-L120/2 H101-L121/2";

TEST(LeggiTrascrizione, ReadsAListingFromAPipeAndFromATerminal) {
  const std::string pipe = Listato(5, kRighe) + "\f...menu...\nScegli: ";
  // On a terminal whose TERM is dumb a clear is a line break.
  const std::pair<std::string, int> kForme[] = {{pipe, 1},
                                                {DaTerminale(pipe, "\x1b[H\x1b[2J"), 1},
                                                {DaTerminale(pipe, "\x1b[H\x1b[2J\x1b[3J"), 1},
                                                {DaTerminale(pipe, "\n"), 2}};
  for (const auto& [testo, riga] : kForme) {
    Trascrizione t = LeggiTrascrizione(testo);
    ASSERT_EQ(t.errore, "");
    EXPECT_EQ(Descrivi(t.ultimo), kAtteso);
    EXPECT_EQ(t.ultimo.riga, riga);
    EXPECT_FALSE(t.precedente.has_value());
  }
}

TEST(LeggiTrascrizione, APauseWithoutLineBreakClosesTheListing) {
  // A session ended at the pause on a terminal: the key never came.
  std::string testo = Listato(5, kRighe);
  testo.pop_back();
  Trascrizione t = LeggiTrascrizione(testo);
  ASSERT_EQ(t.errore, "");
  EXPECT_EQ(Descrivi(t.ultimo), kAtteso);
}

TEST(LeggiTrascrizione, TakesTheLastTwoListingsAndReadsNoEarlierOne) {
  const std::string guasto = "Scegli: \fSono stampati solo gli Aereoporti HUB.\nnon un listato\n";
  const std::string testo = guasto + Listato(2, {"  100 ->"}) + Listato(5, kRighe);
  Trascrizione t = LeggiTrascrizione(testo);
  ASSERT_EQ(t.errore, "");
  EXPECT_EQ(Descrivi(t.ultimo), kAtteso);
  EXPECT_EQ(t.ultimo.riga, 11);
  ASSERT_TRUE(t.precedente.has_value());
  EXPECT_EQ(Descrivi(*t.precedente), "2 1: H100;");
  EXPECT_EQ(t.precedente->riga, 3);
}

TEST(LeggiTrascrizione, SharedLabelsLoopsAndWideLabels) {
  // A local airport in two rows is one airport; a hub and a local airport
  // with one label are two; a loop is one link; a label wider than five
  // columns and a negative one are printed as "%5d" prints them.
  Trascrizione t = LeggiTrascrizione(Listato(6, {
                                                    "  100 ->   100-[1]   120-[2]   101-[2]",
                                                    "  101 ->   120-[2] 1234567-[1]",
                                                    "1234567 ->   101-[1]    -7-[2]",
                                                }));
  ASSERT_EQ(t.errore, "");
  EXPECT_EQ(Descrivi(t.ultimo),
            "6 3: H100 H101 H1234567 L120 L101 L-7; H100-H100/1 H100-L120/2 H100-L101/2 "
            "H101-L120/2 H101-H1234567/1 H1234567-L-7/2");
}

TEST(LeggiTrascrizione, ReadsTheZerosThatTheProgramWrites) {
  // The zeros that "%d" writes: the number 0, and zeros after other digits.
  Trascrizione t =
      LeggiTrascrizione(Listato(10, {"    0 ->    10-[1]     0-[2]", "   10 ->     0-[1]"}));
  ASSERT_EQ(t.errore, "");
  EXPECT_EQ(Descrivi(t.ultimo), "10 2: H0 H10 L0; H0-H10/1 H0-L0/2");
  EXPECT_EQ(LeggiTrascrizione(Listato(0, {})).errore, "");
}

// Read a piece at a time, the transcript gives the same answer wherever the
// pieces end: inside a line break "\r\n", a clear, a row, the pause.
TEST(LettoreTrascrizione, AnswersTheSameWhereverThePiecesEnd) {
  const std::string pipe = Listato(2, {"  100 ->"}) + Listato(5, kRighe) + "\f...menu...\n";
  const std::string kTesti[] = {
      pipe,
      DaTerminale(pipe, "\x1b[H\x1b[2J"),
      pipe.substr(0, pipe.size() - 20),                         // cut inside the last pause
      Listato(2, {"  100 ->   101-[1]"}) + Listato(5, kRighe),  // the one before broken
      "\n\n",
  };
  for (const std::string& testo : kTesti) {
    const Trascrizione intera = LeggiTrascrizione(testo);
    for (std::size_t pezzo : {1U, 2U, 3U, 5U, 64U}) {
      LettoreTrascrizione lettore;
      for (std::size_t i = 0; i < testo.size(); i += pezzo) {
        ASSERT_TRUE(lettore.Aggiungi(std::string_view(testo).substr(i, pezzo)));
      }
      const Trascrizione t = lettore.Concludi();
      SCOPED_TRACE(testing::Message() << "pieces of " << pezzo << ": " << testo);
      EXPECT_EQ(t.errore, intera.errore);
      EXPECT_EQ(Descrivi(t.ultimo), Descrivi(intera.ultimo));
      EXPECT_EQ(t.ultimo.riga, intera.ultimo.riga);
      ASSERT_EQ(t.precedente.has_value(), intera.precedente.has_value());
      if (t.precedente) {
        EXPECT_EQ(Descrivi(*t.precedente), Descrivi(*intera.precedente));
      }
    }
  }
}

// A line longer than any the program writes is refused as soon as it is, and
// nothing after it is needed: an input without line breaks costs no more.
TEST(LettoreTrascrizione, RefusesALineLongerThanTheLimit) {
  const std::string lunga(kRigaMassima, 'x');
  const std::string ok = Listato(5, kRighe) + lunga + "\n";
  EXPECT_EQ(LeggiTrascrizione(ok).errore, "");
  LettoreTrascrizione lettore;
  ASSERT_TRUE(lettore.Aggiungi(Listato(5, kRighe)));
  ASSERT_TRUE(lettore.Aggiungi(lunga));
  EXPECT_FALSE(lettore.Aggiungi("x"));
  EXPECT_FALSE(lettore.Aggiungi(Listato(5, kRighe)));
  EXPECT_EQ(lettore.Concludi().errore, "riga 10: riga troppo lunga: piu' di 16777216 caratteri");
}

// A session cut short inside the menu's prompt after its last listing: the
// listing is whole, and the prompt begins as a listing's first line does.
// Cut inside that first line instead, after a clear or with a dumb
// terminal's line break, the listing is refused as cut short.
TEST(LeggiTrascrizione, ACutInsideTheLastPromptKeepsTheListing) {
  const std::string menu = "\f...menu...\n------------------------------\nScegli: ";
  const std::string pipe = Listato(5, kRighe) + menu;
  for (const std::string& pulizia :
       {std::string("\f"), std::string("\x1b[H\x1b[2J"), std::string("\n")}) {
    const std::string testo = pulizia == "\f" ? pipe : DaTerminale(pipe, pulizia);
    for (std::size_t resto = 0; resto < 8; ++resto) {
      const std::string tagliato = testo.substr(0, testo.size() - 8 + resto);
      SCOPED_TRACE(testing::Message() << "cut: " << tagliato.substr(tagliato.size() - 12));
      const Trascrizione t = LeggiTrascrizione(tagliato);
      ASSERT_EQ(t.errore, "");
      EXPECT_EQ(Descrivi(t.ultimo), kAtteso);
    }
    const std::string listatoTagliato = (pulizia == "\f" ? pipe : DaTerminale(pipe, pulizia)) +
                                        (pulizia == "\f" ? std::string("\fS") : pulizia + "S");
    SCOPED_TRACE(listatoTagliato);
    EXPECT_NE(LeggiTrascrizione(listatoTagliato).errore.find("il listato si interrompe"),
              std::string::npos);
  }
}

// As many hubs as a label table has places, or half as many: an entry that
// names a hub with no row is told, whatever room the table has left.
TEST(LeggiTrascrizione, AHubWithNoRowInAFullTable) {
  for (int hub : {8, 16, 32}) {
    std::vector<std::string> righe = {"  100 ->   999-[1]"};
    for (int h = 1; h < hub; ++h) righe.push_back("  " + std::to_string(100 + h) + " ->");
    const Trascrizione t = LeggiTrascrizione(Listato(hub, righe));
    EXPECT_EQ(t.errore, "riga 6: 999-[1] e' un HUB che non ha una riga nel listato") << hub;
  }
}

}  // namespace
