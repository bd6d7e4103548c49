// Refused allocations: each is reported and leaves a sound network.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "comune/memoria.h"
#include "comune/terminale.h"
#include "grafo/invarianti.h"
#include "supporto/rete.h"

namespace {

constexpr std::string_view kSenzaMemoria = "\nERRORE: impossibile allocare memoria\n";

int Conta(const std::string& testo, std::string_view cosa) {
  int n = 0;
  for (auto i = testo.find(cosa); i != std::string::npos; i = testo.find(cosa, i + 1)) ++n;
  return n;
}

class Allocazioni : public ::testing::Test {
 protected:
  void TearDown() override { AzzeraAllocazioni(); }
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
    AzzeraAllocazioni();
    RifiutaAllocazione(caso.nodo);
    InserisciArcoN_O(g.get(), caso.i, caso.j);
    SCOPED_TRACE(testing::Message() << caso.i << "-" << caso.j << " node " << caso.nodo);
    EXPECT_EQ(TestoDaGrafo(g.get()), prima);
    EXPECT_EQ(ControllaInvarianti(g.get()), "");
    EXPECT_EQ(Conta(terminale.Uscita(), kSenzaMemoria), 1);
  }
}

}  // namespace
