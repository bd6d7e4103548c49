// Input no user should send: every case must end normally, with the usual
// refusals, and leave a sound network, both in-process and through the binary
// on a pipe.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "grafo/grafo.h"
#include "supporto/sessione.h"
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)  // the binary runs as a process of its own
// The Windows build runs the cases in-process only; its .exe goes through
// them on a pipe from the Linux test program.
#include "supporto/processo.h"
#endif

namespace {

using namespace std::string_literals;

constexpr std::string_view kNonNumero = "\nERRORE: la label deve essere un numero intero\n";

struct CasoOstile {
  const char* nome;
  std::string ingresso;
  int schermate;                   // screens drawn, menus included: one form feed each
  int rifiuti;                     // answers refused as not numbers
  int aeroporti;                   // airports in the network at the end
  std::vector<std::string> testi;  // texts that must appear
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const CasoOstile& caso, std::ostream* os) { *os << caso.nome; }

const std::string kUnMega(1 << 20, 'x');
const std::string kMegaCifre(1 << 20, '9');

const std::string kFineInserimento = "\nInserimento Terminato.\nUtilizzare la funzione di Stampa\n";
const std::string kFineEliminazione = "\nEliminazione Terminata.\n";
const std::string kFineCollegamento = "\nCollegamento Terminato.\n";
const std::string kFineScollegamento = "\nScollegamento Terminato.\n";

const CasoOstile kCasi[] = {
    // Lines of a megabyte: the menu takes one letter and drops the rest.
    {"MegabyteLineAtTheMenu", "s" + kUnMega + "\nq\n", 3, 0, 60, {"Ci sono 60 Aereoporti"}},
    {"MegabyteNumber", "a " + kMegaCifre + "\nq\n", 3, 1, 60, {kFineInserimento}},
    // NUL bytes are ordinary characters: no letter, no digit.
    {"NulAtTheMenu", "\0\nq\n"s, 2, 0, 60, {}},
    {"NulAsAnswer", "a\n\0 200\ns\nq\n"s, 5, 1, 60, {"Ci sono 60 Aereoporti"}},
    {"NulAfterTheDigits", "a 200\0\ns\nq\n"s, 5, 0, 61, {"Ci sono 61 Aereoporti", "  200 ->"}},
    // Bytes above 0x7F: 0xE1 and 0xC1 are 'a' and 'A' with the high bit set,
    // and 0xFF read as a signed char would look like the end of input.
    {"HighBytesAtTheMenu", "\xff\xe1\xc1\nq\n", 2, 0, 60, {}},
    {"HighBytesInADroppedLine", "s\xff\xe1\ns\nq\n", 5, 0, 60, {"Ci sono 60 Aereoporti"}},
    {"Utf8AsAnswer", "a \xc3\xa9\ns\nq\n", 5, 1, 60, {"Ci sono 60 Aereoporti"}},
    // Windows line endings: "\r" is white space before an answer, and a
    // letter of its own at the menu.
    {"CrLfLines", "a\r\n200\r\ns\r\nq\r\n", 5, 0, 61, {"Ci sono 61 Aereoporti"}},
    {"CrLfEmptyLine", "\r\nq\r\n", 2, 0, 60, {}},
    // Numbers no int can hold, and the two ends of its range.
    {"ThirtyDigits",
     "a 123456789012345678901234567890\ns\nq\n",
     5,
     1,
     60,
     {"Ci sono 60 Aereoporti"}},
    {"ThirtyDigitsNegative",
     "e -123456789012345678901234567890\ns\nq\n",
     5,
     1,
     60,
     {kFineCollegamento, "Ci sono 60 Aereoporti"}},
    {"JustAboveIntMax", "a 2147483648\ns\nq\n", 5, 1, 60, {"Ci sono 60 Aereoporti"}},
    {"JustBelowIntMin", "a -2147483649\ns\nq\n", 5, 1, 60, {"Ci sono 60 Aereoporti"}},
    {"IntMax", "a 2147483647\ns\nq\n", 5, 0, 61, {"Ci sono 61 Aereoporti", "2147483647 ->"}},
    {"IntMin", "b -2147483648 100\ns\nq\n", 5, 0, 61, {"Ci sono 61 Aereoporti", "-2147483648-[2]"}},
    // A sign and no digits.
    {"LonePlus", "a +\ns\nq\n", 5, 1, 60, {kFineInserimento, "Ci sono 60 Aereoporti"}},
    {"LoneMinus", "c -\ns\nq\n", 5, 1, 60, {kFineEliminazione, "Ci sono 60 Aereoporti"}},
    // Input that ends before the program has had everything it asks for.
    {"EmptyInput", "", 1, 0, 60, {}},
    {"EndAfterA", "a", 3, 1, 60, {kFineInserimento}},
    {"EndAfterB", "b", 3, 1, 60, {kFineInserimento}},
    {"EndAfterTheLabelOfB",
     "b 300\n",
     3,
     1,
     60,
     {"a quale collegare il Locale appena creato:\n", kFineInserimento}},
    {"EndAfterC", "c", 3, 1, 60, {kFineEliminazione}},
    {"EndAfterD", "d", 3, 1, 60, {kFineEliminazione}},
    {"EndAfterE", "e", 3, 1, 60, {kFineCollegamento}},
    {"EndAfterTheFirstHubOfE", "e 100", 3, 1, 60, {"Scegli il secondo: ", kFineCollegamento}},
    {"EndAfterF", "f", 3, 1, 60, {kFineScollegamento}},
    {"EndAfterTheFirstHubOfF", "f 100\n", 3, 1, 60, {"Scegli il secondo: ", kFineScollegamento}},
    {"EndAfterTheListing", "s", 3, 0, 60, {"Ci sono 60 Aereoporti"}},
};

int Conta(const std::string& testo, std::string_view cosa) {
  int n = 0;
  for (auto dove = testo.find(cosa); dove != std::string::npos;
       dove = testo.find(cosa, dove + cosa.size())) {
    ++n;
  }
  return n;
}

// What every run must show, in-process or through the binary.
void ControllaUscita(const CasoOstile& caso, const std::string& uscita) {
  EXPECT_EQ(Conta(uscita, "\f"), caso.schermate);
  EXPECT_EQ(Conta(uscita, kNonNumero), caso.rifiuti);
  EXPECT_EQ(Conta(uscita, "ERRORE"), caso.rifiuti) << "a refusal other than a non-number";
  for (const auto& testo : caso.testi) {
    EXPECT_NE(uscita.find(testo), std::string::npos) << "missing: " << testo;
  }
}

class Ostile : public testing::TestWithParam<CasoOstile> {};

TEST_P(Ostile, InProcess) {
  const auto& caso = GetParam();
  // How many airports were left after the last menu letter: the start-up
  // network, when no letter is read at all.
  int aeroportiVisti = 60;
  auto esito =
      EseguiSessione(caso.ingresso, 1, [&](const Grafo* g) { aeroportiVisti = g->nVertici; });
  EXPECT_EQ(esito.stato, 0);
  ControllaUscita(caso, esito.uscita);
  EXPECT_EQ(esito.guasto, "");
  EXPECT_EQ(aeroportiVisti, caso.aeroporti);
}

#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)  // the binary runs as a process of its own
TEST_P(Ostile, ThroughTheBinaryOnAPipe) {
  const auto& caso = GetParam();
  auto esito = EseguiBinario(CIELOVIA_BINARIO, caso.ingresso);
  ASSERT_TRUE(esito.concluso) << "still running at the bound";
  EXPECT_EQ(esito.segnale, 0);
  EXPECT_EQ(esito.stato, 0);
  ControllaUscita(caso, esito.uscita);
}
#endif

INSTANTIATE_TEST_SUITE_P(Ingressi, Ostile, testing::ValuesIn(kCasi),
                         [](const auto& caso) { return std::string(caso.param.nome); });

}  // namespace
