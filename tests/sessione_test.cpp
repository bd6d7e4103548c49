/*
 * Feeds a session a lone q, expecting status 0 and the menu prompt.
 */
#include "supporto/sessione.h"

#include <gtest/gtest.h>

TEST(Sessione, QuitAtOnce) {
  auto esito = EseguiSessione("q\n");
  EXPECT_EQ(esito.stato, 0);
  EXPECT_EQ(esito.guasto, "");
  EXPECT_NE(esito.uscita.find("Scegli: "), std::string::npos);
}
