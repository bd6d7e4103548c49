#include "comune/memoria.h"

#include <gtest/gtest.h>

namespace {

bool Concessa() { return ConcediRecord(TipoRecord::Arco); }

// A guard counts from its making and refuses the n-th; its end puts back the
// refusal that was armed before it, so that a guard inside another cannot
// disarm the outer one, nor leave its own armed.
TEST(AllocazioniContate, RefusesTheNthAndPutsBackWhatItFound) {
  {
    const AllocazioniContate fuori(3);
    EXPECT_TRUE(Concessa());
    {
      const AllocazioniContate dentro(1);
      EXPECT_FALSE(Concessa());
      EXPECT_TRUE(Concessa());
      EXPECT_EQ(AllocazioniFatte(), 2);
      EXPECT_EQ(AllocazioniDi(TipoRecord::Arco), 2);
    }
    // Numbered from the inner guard's making: this is the third.
    EXPECT_FALSE(Concessa());
    EXPECT_TRUE(Concessa());
  }
  const AllocazioniContate dopo;
  for (int k = 0; k < 5; ++k) EXPECT_TRUE(Concessa()) << k;
}

}  // namespace
