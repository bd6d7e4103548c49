/*
 * Runs a session for each of five seeds and parses the printed listing to check that hub 100 shows
 * a kind 1 link to hubs 101 to 119, and every other row one back to 100.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "supporto/sessione.h"

namespace {

// The listing as printed by `s`: one line per hub, "  101 ->  141-[2]  100-[1] ...".
TEST(PercorsiSessione, StartUpListingShowsEveryHubLinkedTo100) {
  for (unsigned seme : {1u, 7u, 42u, 314u, 9001u}) {
    SCOPED_TRACE("seed " + std::to_string(seme));
    const auto esito = EseguiSessione("s\nq\n", seme);
    ASSERT_EQ(esito.stato, 0);
    EXPECT_EQ(esito.guasto, "");
    const auto inizio = esito.uscita.find("Ci sono 60 Aereoporti");
    ASSERT_NE(inizio, std::string::npos);
    std::istringstream righe(esito.uscita.substr(inizio));
    std::string riga;
    int hub = 0;
    while (std::getline(righe, riga)) {
      // The length test must come first: compare throws when position 5 is past the end, as on an
      // empty line.
      if (riga.size() < 8 || riga.compare(5, 3, " ->") != 0) continue;
      const int label = std::stoi(riga.substr(0, 5));
      ++hub;
      if (label == 100) {
        for (int altro = 101; altro < 120; ++altro) {
          EXPECT_NE(riga.find("  " + std::to_string(altro) + "-[1]"), std::string::npos)
              << "100 misses " << altro << ": " << riga;
        }
      } else {
        EXPECT_NE(riga.find("  100-[1]"), std::string::npos) << riga;
      }
    }
    // Without this count, a listing with no recognised rows would pass unchecked.
    EXPECT_EQ(hub, 20);
  }
}

}  // namespace
