#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <string_view>

#include "comune/abbandono.h"
#include "comune/console.h"
#include "comune/descrittori.h"
#include "comune/tasto.h"
#include "comune/terminale.h"

// The console of the page: the terminal in the page, through the page's
// bridge (web/ponte.js). The bridge keeps what is typed as a terminal's
// line discipline does: in line mode it echoes, erases with Backspace and
// hands a line over at Enter; in key mode (a pause) it hands over bytes as
// they come, unechoed. The program waits on it without blocking the page:
// the runtime sets the program aside at each wait (ASYNCIFY) and takes it up
// again when the bridge answers. Without a page (a test program under Node)
// the session is scripted, on the runtime's standard input.

// What the page's bridge does for the console (console_web.js, linked with
// the program): each answers as its comment there says.
extern "C" {
int PaginaPresente();
void ModoTasto(int acceso);
int ByteDallaPagina(int attesaMs);
int RigaDallaPagina(char* dati, int n);
int TurnoDovuto();
int DaiTurno();
int RestoDallaPagina(char* dati, int n);
}

namespace {

// While the program works through input typed ahead it never waits for the
// page; here, at each new screen and each pause, it lets the page have its
// turn when one is owed, with what the program wrote so far shown.
void TurnoDellaPagina() {
  if (TurnoDovuto() == 0) return;
  SvuotaUscita();
  if (DaiTurno() < 0) Abbandona(kErroreLettura, EIO);
}

bool tasto = false;  // the bridge is in key mode

}  // namespace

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

void RipristinaConsole() {
  if (tasto) {
    tasto = false;
    ModoTasto(0);
  }
}

namespace {

// Takes all the bytes typed in key mode and not yet taken, to the end of
// `ingresso`.
void PrendiResto(std::string& ingresso) {
  constexpr int kPezzo = 4096;
  for (int letti = kPezzo; letti == kPezzo;) {
    const std::size_t prima = ingresso.size();
    ingresso.resize(prima + kPezzo);
    letti = RestoDallaPagina(ingresso.data() + prima, kPezzo);
    ingresso.resize(prima + static_cast<std::size_t>(letti));
  }
}

}  // namespace

// What is typed after the key comes raw too: it is all taken before the
// bridge goes back to line mode, which would hand it over unedited, and the
// session edits it as the bridge would have. The bridge stays in key mode
// until RitornaInLinea.
TastoPreso AttendiTasto(std::string& ingresso, std::size_t daTasto) {
  tasto = true;
  ModoTasto(1);
  // The prompt shows only once the bridge is in key mode, so no early key is echoed.
  SvuotaUscita();
  TurnoDellaPagina();
  Lettura lettura{ingresso, daTasto};
  PrendiTasto(lettura);
  // The bridge edits with a Linux terminal's settings (web/disciplina.js), in UTF-8.
  TastoPreso preso{lettura.pos - daTasto, ImpostazioniLinux()};
  ingresso.erase(daTasto, preso.lunghezza);
  PrendiResto(ingresso);
  return preso;
}

// The first byte waited for, then what came with it, at most `n` bytes in
// all: the rest waits in the bridge for the next read.
std::size_t LeggiGrezzi(std::string_view /*uscita*/, char* dati, std::size_t n) {
  SvuotaUscita();
  if (n == 0) return 0;
  const int primo = ByteDallaPagina(-1);
  if (primo < -1) Abbandona(kErroreLettura, EIO);
  if (primo < 0) return 0;
  dati[0] = static_cast<char>(primo);
  const std::size_t resto = n - 1 < INT_MAX ? n - 1 : INT_MAX;
  return 1 + static_cast<std::size_t>(RestoDallaPagina(dati + 1, static_cast<int>(resto)));
}

void RitornaInLinea() { RipristinaConsole(); }

std::size_t LeggiRisposta(std::string_view /*uscita*/, int /*fd*/, char* dati, std::size_t n) {
  SvuotaUscita();
  const int letti = RigaDallaPagina(dati, static_cast<int>(n < INT_MAX ? n : INT_MAX));
  if (letti < 0) Abbandona(kErroreLettura, EIO);
  return static_cast<std::size_t>(letti);
}

bool ApriConsole() { return PaginaPresente() != 0; }

void PulisciConsole() {
  TurnoDellaPagina();
  Scrivi(kPulisciTerminale);
}

// A Linux terminal keeps what was typed ahead, and so does the page.
void ScartaInAttesa() {}
