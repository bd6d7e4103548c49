#include <gtest/gtest.h>

#include "comune/memoria.h"
#include "percorsi/controllo.h"
#include "supporto/grafo_da_testo.h"

namespace {

// The counts below are those of the calling thread alone; workers computing
// ahead may compute a table twice.
class AllocazioniControllo : public ::testing::Test {
 protected:
  LavoratoriFissi soli_{0};
};

long NodiDi(const Grafo* g) {
  long nodi = 0;
  for (const auto& v : g->vertici) {
    if (!v) continue;
    for (const Arco* a = v->adiacenti.get(); a != nullptr; a = a->next.get()) ++nodi;
  }
  return nodi;
}

// Each source costs the heap, its entry array and its distance table; the
// repair adds link nodes, two for every pair it tries (a node for a pair
// already linked is made and dropped); nothing else is allocated.
TEST_F(AllocazioniControllo, StartUpRepairAllocatesThreeRecordsPerSourceAndItsLinks) {
  auto g = ReteIniziale(20, 3);
  long prima = NodiDi(g.get());
  const AllocazioniContate contate;
  ControllaPercorsi(g.get());
  long archi = AllocazioniDi(TipoRecord::Arco);
  EXPECT_EQ(AllocazioniDi(TipoRecord::Heap), 60);
  EXPECT_EQ(AllocazioniDi(TipoRecord::HeapItem), 60);
  EXPECT_EQ(AllocazioniDi(TipoRecord::Distanze), 60);
  EXPECT_GT(NodiDi(g.get()), prima);
  EXPECT_GE(archi, NodiDi(g.get()) - prima);
  EXPECT_EQ(archi % 2, 0);
  EXPECT_EQ(AllocazioniFatte(), 180 + archi);
}

TEST_F(AllocazioniControllo, RepairedNetworkAllocatesExactlyThreeRecordsPerSource) {
  auto g = ReteIniziale(20, 3);
  ControllaPercorsi(g.get());
  const AllocazioniContate contate;
  ControllaPercorsi(g.get());
  EXPECT_EQ(AllocazioniDi(TipoRecord::Heap), 60);
  EXPECT_EQ(AllocazioniDi(TipoRecord::HeapItem), 60);
  EXPECT_EQ(AllocazioniDi(TipoRecord::Distanze), 60);
  EXPECT_EQ(AllocazioniFatte(), 180);
}

}  // namespace
