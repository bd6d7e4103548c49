// The built program as its own process, on pipes and on files that fail.

#include <gtest/gtest.h>
#include <signal.h>

#include <cerrno>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "supporto/processo.h"
#include "supporto/schermate.h"

namespace {

TEST(Binario, ListsTheStartUpNetworkThroughAPipe) {
  auto esito = EseguiBinario(CIELOVIA_BINARIO, "s\nq\n");
  ASSERT_TRUE(esito.concluso);
  EXPECT_EQ(esito.stato, 0);
  EXPECT_EQ(esito.errore, "");
  ASSERT_NE(esito.uscita.find("\nCi sono 60 Aereoporti ( HUB e Locali )\n\n"), std::string::npos)
      << esito.uscita;
  // One row per hub, labels 100 to 119, in order.
  std::size_t dove = 0;
  for (int label = 100; label < 120; ++label) {
    dove = esito.uscita.find("\n  " + std::to_string(label) + " ->", dove);
    EXPECT_NE(dove, std::string::npos) << label;
  }
  int righe = 0;
  for (auto k = esito.uscita.find(" ->"); k != std::string::npos;
       k = esito.uscita.find(" ->", k + 1)) {
    ++righe;
  }
  EXPECT_EQ(righe, 20);
  // Scripted: screens begin with a form feed, and it ends at the menu prompt.
  EXPECT_EQ(esito.uscita.substr(0, 1), "\f");
  EXPECT_EQ(esito.uscita.substr(esito.uscita.size() - 8), "Scegli: ");
}

std::string Messaggio(const char* cosa, int errore) {
  return std::string("cielovia: ") + cosa + ": " + std::strerror(errore) + "\n";
}

// A read or write that cannot be done ends the program before the bound,
// with one line on standard error; a closed pipe with SIGPIPE at its default
// ends it as it ends any filter.
struct CasoFallimento {
  const char* nome;
  AvvioBinario avvio;
  int stato;           // the exit status, when it exits
  int segnale;         // the signal that ends it, when one does
  std::string errore;  // all it writes on standard error
};

void PrintTo(const CasoFallimento& caso, std::ostream* os) { *os << caso.nome; }

class Fallimento : public testing::TestWithParam<CasoFallimento> {};

TEST_P(Fallimento, EndsAtOnceAndSaysWhy) {
  const auto& caso = GetParam();
  auto esito = EseguiBinario(CIELOVIA_BINARIO, caso.avvio);
  ASSERT_TRUE(esito.concluso) << "still running at the bound";
  EXPECT_EQ(esito.segnale, caso.segnale);
  if (caso.segnale == 0) {
    EXPECT_EQ(esito.stato, caso.stato);
  }
  EXPECT_EQ(esito.errore, caso.errore);
}

const std::string kS = "s\n";

// Windows has no SIGPIPE: a closed pipe is a write that fails, and it says
// why. A missing standard input is an invalid handle there.
const int kStatoTuboChiuso = kProgrammiWindows ? 1 : -1;
const int kSegnaleTuboChiuso = kProgrammiWindows ? 0 : SIGPIPE;
const std::string kErroreTuboChiuso =
    kProgrammiWindows ? Messaggio("errore di scrittura", EINVAL) : "";
const int kErroreTuboChiusoIgnorato = kProgrammiWindows ? EINVAL : EPIPE;
const int kErroreIngressoChiuso = kProgrammiWindows ? EINVAL : EBADF;

INSTANTIATE_TEST_SUITE_P(
    Binario, Fallimento,
    testing::Values(CasoFallimento{"DiskFull",
                                   {.ingresso = "s\nq\n", .uscitaSu = "/dev/full"},
                                   1,
                                   0,
                                   Messaggio("errore di scrittura", ENOSPC)},
                    CasoFallimento{"OutputClosed",
                                   {.ingresso = "s\nq\n", .uscitaChiusa = true},
                                   1,
                                   0,
                                   Messaggio("errore di scrittura", EBADF)},
                    CasoFallimento{"InputClosed",
                                   {.ingresso = "", .ingressoChiuso = true},
                                   1,
                                   0,
                                   Messaggio("errore di lettura", kErroreIngressoChiuso)},
                    // Endless listings into a reader that stops after 64 KiB.
                    CasoFallimento{"PipeClosedEarly",
                                   {.ingresso = kS, .senzaFine = true, .chiudiUscitaDopo = 1 << 16},
                                   kStatoTuboChiuso,
                                   kSegnaleTuboChiuso,
                                   kErroreTuboChiuso},
                    CasoFallimento{"PipeClosedEarlyWithSigpipeIgnored",
                                   {.ingresso = kS,
                                    .senzaFine = true,
                                    .chiudiUscitaDopo = 1 << 16,
                                    .sigpipeIgnorato = true},
                                   1,
                                   0,
                                   Messaggio("errore di scrittura", kErroreTuboChiusoIgnorato)}),
    [](const auto& caso) { return std::string(caso.param.nome); });

// A session of every command, listings and route checks on workers (whose
// stacks take the same limit) included, where `ls` still runs.
TEST(Binario, RunsOnASixtyFourKibStack) {
  AvvioBinario avvio;
  avvio.ingresso = "s\na200\nb300 200\ne200\n101\ns\nf200\n101\nd300\nc200\ns\nq\n";
  avvio.pila = 64 * 1024;
  auto esito = EseguiBinario(CIELOVIA_BINARIO, avvio);
  ASSERT_TRUE(esito.concluso);
  EXPECT_EQ(esito.segnale, 0);
  EXPECT_EQ(esito.stato, 0);
  EXPECT_EQ(esito.errore, "");
  const std::vector<std::string> schermate = Schermate(esito.uscita);
  ASSERT_EQ(schermate.size(), 20u) << esito.uscita;
  EXPECT_NE(schermate[2].find("Ci sono 60 Aereoporti"), std::string::npos);
  EXPECT_NE(schermate[10].find("Ci sono 62 Aereoporti"), std::string::npos) << schermate[10];
  EXPECT_NE(schermate[18].find("Ci sono 60 Aereoporti"), std::string::npos) << schermate[18];
}

// A pipe set non-blocking by its other end answers "try again" whenever it is
// full (or, for input, empty): nothing may be lost, and nothing ends early.
TEST(Binario, NonBlockingPipesLoseNoByte) {
  constexpr int kElenchi = 100;
  std::string sessione;
  for (int i = 0; i < kElenchi; ++i) sessione += "s\n";
  sessione += "q\n";
  auto bloccante = EseguiBinario(CIELOVIA_BINARIO, sessione);
  ASSERT_TRUE(bloccante.concluso);
  ASSERT_EQ(bloccante.stato, 0);
  const std::vector<std::string> viste = Schermate(bloccante.uscita);
  ASSERT_EQ(viste.size(), 2u * kElenchi + 2u);
  const std::string& menu = viste[1];

  const AvvioBinario avvii[] = {
      {.ingresso = sessione, .uscitaNonBloccante = true},
      {.ingresso = sessione, .ingressoNonBloccante = true, .uscitaNonBloccante = true}};
  for (const auto& avvio : avvii) {
    SCOPED_TRACE(avvio.ingressoNonBloccante ? "input and output" : "output");
    auto esito = EseguiBinario(CIELOVIA_BINARIO, avvio);
    ASSERT_TRUE(esito.concluso);
    EXPECT_EQ(esito.stato, 0);
    EXPECT_EQ(esito.errore, "");
    // The same menu as on a blocking pipe, and one listing, over and over: the
    // network is drawn at random, but only `s` follows.
    const std::vector<std::string> schermate = Schermate(esito.uscita);
    ASSERT_GE(schermate.size(), 3u);
    const std::string& elenco = schermate[2];
    ASSERT_NE(elenco.find("Ci sono 60 Aereoporti"), std::string::npos);
    std::string atteso = "\f" + menu;
    for (int i = 0; i < kElenchi; ++i) atteso += "\f" + elenco + "\f" + menu;
    EXPECT_EQ(esito.uscita.size(), atteso.size());
    EXPECT_TRUE(esito.uscita == atteso) << "the transcripts differ";
  }
}

}  // namespace
