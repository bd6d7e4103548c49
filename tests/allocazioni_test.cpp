// Refuses every allocation of a scripted session in turn, one per run: each
// run must end normally, report the refusal and keep a sound network.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "comune/memoria.h"
#include "comune/terminale.h"
#include "grafo/invarianti.h"
#include "percorsi/controllo.h"
#include "supporto/grafo_da_testo.h"
#include "supporto/piattaforma.h"
#include "supporto/sessione.h"

namespace {

// Start-up, then every command with answers that are accepted.
constexpr const char* kSessione =
    "a\n200\n"       // a hub
    "b\n300\n200\n"  // a local airport on it
    "e\n200\n101\n"  // a hub link
    "f\n200\n101\n"  // and off again
    "s\n"
    "d\n300\n"
    "c\n105\n"  // a start-up hub and its two local airports
    "q\n";

constexpr std::string_view kSenzaMemoria = "\nERRORE: impossibile allocare memoria\n";
constexpr std::string_view kSenzaGrafo = "\nERRORE: impossibile allocare memoria per il grafo\n";

int Conta(const std::string& testo, std::string_view cosa) {
  int n = 0;
  for (auto i = testo.find(cosa); i != std::string::npos; i = testo.find(cosa, i + 1)) ++n;
  return n;
}

// Allocations are numbered in the order they are asked for, which only the
// calling thread alone keeps fixed: the route check runs without workers.
class Allocazioni : public ::testing::Test {
 protected:
  LavoratoriFissi soli_{0};
};

// Once, refusing the first node of a link left its twin standing alone.
TEST_F(Allocazioni, UnArcoRifiutatoNonLasciaIlGemello) {
  struct Caso {
    int i, j;   // the link asked for; 2-2 is a self-link, a single node
    long nodo;  // which of its two nodes is refused
  };
  for (const Caso& caso : {Caso{0, 1, 1}, Caso{0, 1, 2}, Caso{2, 2, 1}, Caso{2, 2, 2}}) {
    auto g = GrafoDaTesto("H100 H101 L120 ; 120-100");
    const std::string prima = TestoDaGrafo(g.get());
    TerminaleScritto terminale("");
    const AllocazioniContate rifiuto(caso.nodo);
    InserisciArcoN_O(g.get(), caso.i, caso.j);
    SCOPED_TRACE(testing::Message() << caso.i << "-" << caso.j << " node " << caso.nodo);
    EXPECT_EQ(TestoDaGrafo(g.get()), prima);
    EXPECT_EQ(ControllaInvarianti(g.get()), "");
    EXPECT_EQ(Conta(terminale.Uscita(), kSenzaMemoria), 1);
  }
}

TEST_F(Allocazioni, OgniRifiutoFinisceBene) {
  if (kSottoThreadSanitizer) GTEST_SKIP() << "a session per allocation: too slow for the sanitizer";
  const AllocazioniContate contate;
  const EsitoSessione normale = EseguiSessione(kSessione, 1);
  ASSERT_EQ(normale.stato, 0);
  ASSERT_EQ(normale.guasto, "");
  ASSERT_EQ(Conta(normale.uscita, "impossibile allocare"), 0);
  const long totale = AllocazioniFatte();
  long perTipo[kTipiRecord];
  for (int t = 0; t < kTipiRecord; ++t) {
    perTipo[t] = AllocazioniDi(static_cast<TipoRecord>(t));
    EXPECT_GT(perTipo[t], 0) << "the session never allocates record kind " << t;
  }
  ASSERT_EQ(perTipo[static_cast<int>(TipoRecord::Grafo)], 1);

  long silenziosi = 0;
  for (long n = 1; n <= totale; ++n) {
    const AllocazioniContate rifiuto(n);
    const EsitoSessione esito = EseguiSessione(kSessione, 1);
    ASSERT_EQ(esito.guasto, "") << "refusing allocation " << n;
    if (n == 1) {
      // The graph record comes first; without it the program cannot start.
      EXPECT_EQ(esito.stato, 1);
      EXPECT_NE(esito.uscita.find(kSenzaGrafo), std::string::npos);
      continue;
    }
    ASSERT_EQ(esito.stato, 0) << "refusing allocation " << n;
    EXPECT_EQ(Conta(esito.uscita, kSenzaGrafo), 0) << "refusing allocation " << n;
    const int messaggi = Conta(esito.uscita, kSenzaMemoria);
    ASSERT_LE(messaggi, 1) << "refusing allocation " << n;
    silenziosi += messaggi == 0 ? 1 : 0;
  }
  // Only an airport record is refused in silence; a link node, a slot and the
  // three records of a distance computation each say so once.
  EXPECT_EQ(silenziosi, perTipo[static_cast<int>(TipoRecord::Vertice)]);
  RecordProperty("allocazioni", std::to_string(totale));
}

}  // namespace
