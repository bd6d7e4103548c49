#include "comune/raccolte.h"

#include <new>
#include <string>
#include <string_view>

#include "comune/terminale_interno.h"

namespace {

// Where the bytes taken, and those written, are kept while a recorder lives.
std::string* risposte = nullptr;
std::string* scritti = nullptr;

}  // namespace

// The bytes are only shown: should there be no memory for them, the session
// goes on without.
void TieniPreso(int c) {
  if (risposte == nullptr) return;
  try {
    risposte->push_back(static_cast<char>(c));
  } catch (const std::bad_alloc&) {
  }
}

void TieniScritti(std::string_view testo) {
  if (scritti == nullptr) return;
  try {
    scritti->append(testo);
  } catch (const std::bad_alloc&) {
  }
}

RisposteRaccolte::RisposteRaccolte() { risposte = &presi_; }

RisposteRaccolte::~RisposteRaccolte() { risposte = nullptr; }

std::string RisposteRaccolte::Presi() {
  std::string presi;
  presi.swap(presi_);
  return presi;
}

UscitaRaccolta::UscitaRaccolta() { scritti = &scritti_; }

UscitaRaccolta::~UscitaRaccolta() { scritti = nullptr; }

std::string UscitaRaccolta::Scritti() {
  std::string testo;
  testo.swap(scritti_);
  return testo;
}
