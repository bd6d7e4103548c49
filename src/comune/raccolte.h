#pragma once

#include <string>

// Recorders of a session, for a view of it that shows each command's
// answers and what it ended with (the page's steps). One of each lives at a
// time.

// While it lives, the bytes that the reads of terminale.h take from the
// session's input are kept: a pause's key is not among them. Presi() hands
// over those kept since its last call.
class RisposteRaccolte {
 public:
  RisposteRaccolte();
  ~RisposteRaccolte();
  RisposteRaccolte(const RisposteRaccolte&) = delete;
  RisposteRaccolte& operator=(const RisposteRaccolte&) = delete;

  std::string Presi();

 private:
  std::string presi_;
};

// While it lives, the bytes written through Scrivi and ScriviNumero are kept
// too; Scritti() hands over those kept since its last call.
class UscitaRaccolta {
 public:
  UscitaRaccolta();
  ~UscitaRaccolta();
  UscitaRaccolta(const UscitaRaccolta&) = delete;
  UscitaRaccolta& operator=(const UscitaRaccolta&) = delete;

  std::string Scritti();

 private:
  std::string scritti_;
};
