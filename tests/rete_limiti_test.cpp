// cielovia-rete, the built program, at the edges of what the system grants
// it: memory refused at each allocation in turn, outputs that cannot be
// written, a small stack.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "supporto/processo.h"
#include "supporto/schermate_attese.h"
#include "supporto/sessione.h"

namespace {

// Two listings, the second with a link and a local airport more.
const std::string kDueListati =
    ListatoScritto(3, {"  100 ->   101-[1]   120-[2]", "  101 ->   100-[1]"}) + "\f...\n" +
    ListatoScritto(4, {"  100 ->   101-[1]   120-[2]", "  101 ->   100-[1]   121-[2]"});

bool StessoEsito(const EsitoBinario& a, const EsitoBinario& b) {
  return a.concluso == b.concluso && a.stato == b.stato && a.segnale == b.segnale &&
         a.uscita == b.uscita && a.errore == b.errore;
}

struct CasoMemoria {
  const char* nome;
  std::string ingresso;
  bool daFile;  // the input given as a file to open, not on standard input
};

void PrintTo(const CasoMemoria& caso, std::ostream* os) { *os << caso.nome; }

const CasoMemoria kCasiMemoria[] = {
    {"Picture", kDueListati, false},
    {"PictureFromAFile", kDueListati, true},
    {"BadInput", ListatoScritto(2, {"  100 ->   101-[1]", "  101 ->"}), false},
};

class CieloviaReteMemoria : public testing::TestWithParam<CasoMemoria> {
 protected:
  // Runs the tool with `variabile` set to each allocation in turn, from the
  // first, until the run is the ordinary one: each refusal must end it with
  // status 1 and one line that says so.
  void RifiutaOgni(const std::string& variabile) {
    AvvioBinario avvio;
    char nome[] = "/tmp/cielovia-rete-XXXXXX";
    if (GetParam().daFile) {
      int fd = ::mkstemp(nome);
      ASSERT_GE(fd, 0);
      const std::string& testo = GetParam().ingresso;
      ASSERT_EQ(::write(fd, testo.data(), testo.size()), static_cast<ssize_t>(testo.size()));
      ::close(fd);
      avvio.argomenti = {nome};
    } else {
      avvio.ingresso = GetParam().ingresso;
    }
    const EsitoBinario normale = EseguiBinario(CIELOVIA_RETE, avvio);
    ASSERT_TRUE(normale.concluso);
    avvio.ambiente = {variabile + "=0"};
    ASSERT_TRUE(StessoEsito(EseguiBinario(CIELOVIA_RETE_RIFIUTI, avvio), normale));

    constexpr long kLimite = 100000;
    long n = 1;
    for (; n < kLimite; ++n) {
      avvio.ambiente = {variabile + "=" + std::to_string(n)};
      const EsitoBinario esito = EseguiBinario(CIELOVIA_RETE_RIFIUTI, avvio);
      if (StessoEsito(esito, normale)) break;
      ASSERT_TRUE(esito.concluso) << "refusing allocation " << n;
      ASSERT_EQ(esito.segnale, 0) << "refusing allocation " << n;
      ASSERT_EQ(esito.stato, 1) << "refusing allocation " << n;
      ASSERT_EQ(esito.uscita, "") << "refusing allocation " << n;
      if (esito.errore != "cielovia-rete: memoria insufficiente per le distanze\n") {
        ASSERT_EQ(esito.errore, "cielovia-rete: memoria insufficiente\n")
            << "refusing allocation " << n;
      }
    }
    if (GetParam().daFile) ::unlink(nome);
    EXPECT_LT(n, kLimite);
    EXPECT_GT(n, 1);
    RecordProperty("allocazioni", std::to_string(n - 1));
  }
};

// The allocations of the whole process are numbered from the first; past the
// last one nothing is refused and the run is the ordinary one.
TEST_P(CieloviaReteMemoria, EveryRefusedAllocationEndsInOneLineAndStatus1) {
  RifiutaOgni("CIELOVIA_RIFIUTA");
}

// Memory really gone: every allocation refused from the n-th on, so that
// what says so must take none (a message that asked for memory would throw
// again from the handler, and end the tool through std::terminate).
TEST_P(CieloviaReteMemoria, MemoryGoneFromAnyAllocationOnEndsInOneLineAndStatus1) {
  RifiutaOgni("CIELOVIA_RIFIUTA_DA");
}

INSTANTIATE_TEST_SUITE_P(Casi, CieloviaReteMemoria, testing::ValuesIn(kCasiMemoria),
                         [](const auto& esempio) { return std::string(esempio.param.nome); });

// Status 0 says that the picture and the summary line were both written.
TEST(CieloviaRete, AnOutputThatCannotBeWrittenGivesStatus1) {
  AvvioBinario avvio;
  avvio.ingresso = kDueListati;
  const EsitoBinario normale = EseguiBinario(CIELOVIA_RETE, avvio);
  ASSERT_EQ(normale.stato, 0);
  ASSERT_NE(normale.uscita, "");

  avvio.erroreSu = "/dev/full";
  const EsitoBinario pieno = EseguiBinario(CIELOVIA_RETE, avvio);
  EXPECT_EQ(pieno.stato, 1);
  EXPECT_EQ(pieno.uscita, normale.uscita);

  avvio.erroreSu = nullptr;
  avvio.erroreChiuso = true;
  const EsitoBinario chiuso = EseguiBinario(CIELOVIA_RETE, avvio);
  EXPECT_EQ(chiuso.stato, 1);
  EXPECT_EQ(chiuso.uscita, normale.uscita);

  // The picture lost: its error, and no summary line after it.
  avvio.erroreChiuso = false;
  avvio.uscitaSu = "/dev/full";
  const EsitoBinario disco = EseguiBinario(CIELOVIA_RETE, avvio);
  EXPECT_EQ(disco.stato, 1);
  EXPECT_EQ(disco.errore, "cielovia-rete: errore di scrittura: No space left on device\n");
}

// An input without line breaks is read no further than the longest line.
TEST(CieloviaRete, StopsAtALineLongerThanAnyTheProgramWrites) {
  AvvioBinario avvio;
  avvio.argomenti = {"/dev/zero"};
  const EsitoBinario esito = EseguiBinario(CIELOVIA_RETE, avvio);
  ASSERT_TRUE(esito.concluso);
  EXPECT_EQ(esito.stato, 1);
  EXPECT_EQ(esito.uscita, "");
  EXPECT_EQ(esito.errore, "cielovia-rete: riga 1: riga troppo lunga: piu' di 16777216 caratteri\n");
}

struct CasoPila {
  const char* nome;
  const char* binario;
  std::string (*ingresso)();  // made when the test runs
};

void PrintTo(const CasoPila& caso, std::ostream* os) { *os << caso.nome; }

// A stack where `ls` still runs.
constexpr rlim_t kPilaPiccola = 64 * 1024;

class PilaPiccola : public testing::TestWithParam<CasoPila> {};

TEST_P(PilaPiccola, RunsAsOnAnOrdinaryStack) {
  AvvioBinario avvio;
  avvio.ingresso = GetParam().ingresso();
  const EsitoBinario normale = EseguiBinario(GetParam().binario, avvio);
  ASSERT_EQ(normale.stato, 0);
  avvio.pila = kPilaPiccola;
  const EsitoBinario piccola = EseguiBinario(GetParam().binario, avvio);
  EXPECT_EQ(piccola.segnale, 0);
  EXPECT_TRUE(StessoEsito(piccola, normale));
}

const CasoPila kCasiPila[] = {
    {"PictureOfTheStartUpNetwork", CIELOVIA_RETE, [] { return EseguiSessione("s\nq\n").uscita; }},
};

INSTANTIATE_TEST_SUITE_P(Casi, PilaPiccola, testing::ValuesIn(kCasiPila),
                         [](const auto& esempio) { return std::string(esempio.param.nome); });

}  // namespace
