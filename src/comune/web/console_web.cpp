#include <emscripten.h>

#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <string_view>

#include "comune/console.h"
#include "comune/descrittori.h"
#include "comune/terminale.h"

// The console of the page: the terminal in the page, through the page's
// bridge (web/terminale.js). The bridge keeps what is typed as a terminal's
// line discipline does: in line mode it echoes, erases with Backspace and
// hands a line over at Enter; in key mode (a pause) it hands over bytes as
// they come, unechoed. The program waits on it without blocking the page:
// the runtime sets the program aside at each wait (ASYNCIFY) and takes it up
// again when the bridge answers. Without a page (a test program under Node)
// the session is scripted, on the runtime's standard input.

namespace {

EM_JS(int, PaginaPresente, (), { return Module["ponte"] ? 1 : 0; });

// Puts the bridge in key mode (true) or back in line mode (false).
EM_JS(void, ModoTasto, (int acceso), { Module["ponte"].modoTasto(acceso != 0); });

// The next byte typed in key mode, waiting at most `attesaMs` for it (-1: for
// ever): the byte, -1 when none came in time, -2 when the bridge failed.
EM_ASYNC_JS(int, ByteDallaPagina, (int attesaMs), {
  try {
    return await Module["ponte"].byte(attesaMs);
  } catch (errore) {
    console.error(errore);
    return -2;
  }
});

// The next line typed in line mode, at most `n` bytes of it, into `dati`:
// how many, 0 at end of input (Ctrl-D on an empty line), -1 when the bridge
// failed.
EM_ASYNC_JS(int, RigaDallaPagina, (char* dati, int n), {
  try {
    const riga = await Module["ponte"].riga(n);
    HEAPU8.set(riga, dati);
    return riga.length;
  } catch (errore) {
    console.error(errore);
    return -1;
  }
});

bool tasto = false;  // the bridge is in key mode

// The input as a pause takes its key from it: the bytes the session has
// already read, from `pos` on, then those typed in the page, which go to the
// end of `ingresso` (as on a Linux terminal: comune/posix/console_posix.cpp).
struct Lettura {
  std::string& ingresso;
  std::size_t pos;  // the next byte to look at
};

// The next byte of a key; when none is left of those read, waits at most
// `attesaMs` for one from the page (-1: for ever). -1 when none came in time.
int ByteDelTasto(Lettura& l, int attesaMs) {
  if (l.pos == l.ingresso.size()) {
    const int byte = ByteDallaPagina(attesaMs);
    if (byte < -1) Abbandona(kErroreLettura, EIO);
    if (byte < 0) return -1;
    l.ingresso.push_back(static_cast<char>(byte));
  }
  return static_cast<unsigned char>(l.ingresso[l.pos++]);
}

// The byte just looked at belongs to no key of its own: it stays, the start
// of an answer.
void Lascia(Lettura& l) { --l.pos; }

// A key is read as on a Linux terminal: an escape sequence, a UTF-8
// character with all of its continuation bytes, or a single other byte. The
// page's terminal sends each key's bytes together; what follows is waited
// for this long all the same, as a terminal waits.
constexpr int kSeguitoMs = 100;

int LunghezzaUtf8(int byte) {
  if ((byte & 0xE0) == 0xC0) return 2;
  if ((byte & 0xF0) == 0xE0) return 3;
  if ((byte & 0xF8) == 0xF0) return 4;
  return 1;
}

void PrendiCarattere(Lettura& l, int primo) {
  for (int resto = LunghezzaUtf8(primo) - 1; resto > 0; --resto) {
    const int seguito = ByteDelTasto(l, kSeguitoMs);
    if (seguito < 0) return;
    if (seguito < 0x80) {
      Lascia(l);
      return;
    }
    if ((seguito & 0xC0) != 0x80) resto = LunghezzaUtf8(seguito);
  }
}

void PrendiSequenza(Lettura& l) {
  int c = ByteDelTasto(l, kSeguitoMs);
  if (c == 'O') {
    static_cast<void>(ByteDelTasto(l, kSeguitoMs));
    return;
  }
  if (c != '[') {
    if (c >= 0x80) PrendiCarattere(l, c);
    return;
  }
  for (;;) {
    c = ByteDelTasto(l, kSeguitoMs);
    if (c < 0 || (c >= 0x40 && c <= 0x7E)) return;  // the final byte
    if (c < 0x20 || c > 0x3F) {
      if (c < 0x80) Lascia(l);
      return;
    }
  }
}

void PrendiTasto(Lettura& l) {
  const int primo = ByteDelTasto(l, -1);
  if (primo == '\x1b') {
    PrendiSequenza(l);
  } else if (primo >= 0) {
    PrendiCarattere(l, primo);
  }
}

}  // namespace

void RipristinaConsole() {
  if (tasto) {
    tasto = false;
    ModoTasto(0);
  }
}

void AttendiTasto(std::string& ingresso, std::size_t anticipo) {
  tasto = true;
  ModoTasto(1);
  // The prompt shows only once the bridge is in key mode, so no early key is echoed.
  SvuotaUscita();
  Lettura lettura{ingresso, anticipo};
  PrendiTasto(lettura);
  ingresso.erase(anticipo, lettura.pos - anticipo);
  RipristinaConsole();
}

std::size_t LeggiRisposta(std::string_view /*uscita*/, int /*fd*/, char* dati, std::size_t n) {
  SvuotaUscita();
  const int letti = RigaDallaPagina(dati, static_cast<int>(n < INT_MAX ? n : INT_MAX));
  if (letti < 0) Abbandona(kErroreLettura, EIO);
  return static_cast<std::size_t>(letti);
}

bool ApriConsole() { return PaginaPresente() != 0; }

void PulisciConsole() { Scrivi(kPulisciTerminale); }

// A Linux terminal keeps what was typed ahead, and so does the page.
void ScartaInAttesa() {}
