#include "grafo/grafo.h"

#include <gtest/gtest.h>

#include <string>

#include "comune/memoria.h"
#include "comune/terminale.h"
#include "grafo/invarianti.h"
#include "supporto/rete.h"

namespace {

const std::string kPausa = "Premere un tasto per continuare . . . \n";
const std::string kMemoria = "\nERRORE: impossibile allocare memoria\n";

// Every test leaves the allocation counters as it found them: nothing refused.
class GrafoTest : public ::testing::Test {
 protected:
  void SetUp() override { AzzeraAllocazioni(); }
  void TearDown() override { AzzeraAllocazioni(); }
};

// One node refused out of the two a link needs: the other node must not stay
// behind without its twin, whichever of the two was refused.
TEST_F(GrafoTest, LinkWithoutMemoryLeavesNoHalfLink) {
  for (long rifiutato : {1L, 2L}) {
    SCOPED_TRACE(rifiutato);
    auto g = GrafoDaTesto("H100 H101 L120");
    const std::string prima = TestoDaGrafo(g.get());
    TerminaleScritto terminale("");
    AzzeraAllocazioni();
    RifiutaAllocazione(rifiutato);
    InserisciArcoN_O(g.get(), 0, 2);
    EXPECT_EQ(terminale.Uscita(), kMemoria + kPausa);
    EXPECT_EQ(TestoDaGrafo(g.get()), prima);
    EXPECT_EQ(ControllaInvarianti(g.get()), "");
  }
}

}  // namespace
