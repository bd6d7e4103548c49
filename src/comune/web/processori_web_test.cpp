#include <gtest/gtest.h>

#include <memory>

#include "comune/processori.h"
#include "grafo/iniziale.h"
#include "percorsi/anticipo.h"
#include "percorsi/controllo.h"

// A page has one thread: the route check runs on it and asks for no worker,
// even on a network large enough to want some on a machine of many cores.
TEST(ProcessoriWeb, OneCoreAndNoThreadAskedFor) {
  EXPECT_EQ(ProcessoriDisponibili(), 1);
  const SemeFisso seme(11);
  std::unique_ptr<Grafo> g = CreaGrafo();
  ASSERT_NE(g, nullptr);
  SituazioneIniziale(g.get(), 320, 2);
  const FiliRifiutati conta(100);
  ControllaPercorsi(g.get());
  EXPECT_EQ(conta.Chiesti(), 0);
  EXPECT_EQ(LavoratoriUsati(), 0);
}
