// The session's output (terminale.h): kept until a block is full, a read
// waits, or the console needs it shown.
#include <charconv>
#include <cstddef>
#include <string_view>

#include "comune/abbandono.h"
#include "comune/terminale.h"
#include "comune/terminale_interno.h"

// Text gathers in the session's buffer until it reaches kBlocco, 65536 bytes, then is handed over;
// the recorders get it first, even when the session discards its output.
void Scrivi(std::string_view testo) {
  Terminale& s = TerminaleAttuale();
  TieniScritti(testo);
  s.uscita.append(testo);
  if (s.uscita.size() >= kBlocco) SvuotaUscita();
}

void ScriviNumero(int n, int larghezza) {
  char cifre[16];
  auto* fine = std::to_chars(cifre, cifre + sizeof cifre, n).ptr;
  auto lunghezza = static_cast<int>(fine - cifre);
  constexpr std::string_view kSpazi = "                ";
  // Blanks go out at most 16 at a time: 7 in width 40 needs 39, written as 16, 16 and 7. A number
  // wider than its field skips the loop and is written whole.
  for (int spazi = larghezza - lunghezza; spazi > 0;) {
    const auto quanti = static_cast<std::size_t>(spazi) < kSpazi.size()
                            ? static_cast<std::size_t>(spazi)
                            : kSpazi.size();
    Scrivi(kSpazi.substr(0, quanti));
    spazi -= static_cast<int>(quanti);
  }
  Scrivi(std::string_view(cifre, static_cast<std::size_t>(lunghezza)));
}

void SvuotaUscita() {
  Terminale& s = TerminaleAttuale();
  if (s.uscita.empty()) return;
  if (s.fdUscita >= 0) {
    ScriviOAbbandona(s.fdUscita, s.uscita.data(), s.uscita.size());
  } else if (s.raccogli) {
    s.raccolta += s.uscita;
  }
  // With neither a descriptor nor collecting, this alone drops the pending bytes.
  s.uscita.clear();
}
