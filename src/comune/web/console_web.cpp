#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <string_view>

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

// The characters of the bridge's line discipline (kCaratteri in
// web/disciplina.js): Backspace (DEL), Ctrl-W, Ctrl-U, Ctrl-D, Ctrl-V and
// Ctrl-R, as a Linux terminal's defaults; a character is erased whole.
Disciplina DisciplinaDelPonte() {
  Disciplina d;
  d.cancella = 0x7F;
  d.cancellaParola = 0x17;
  d.cancellaRiga = 0x15;
  d.fine = 0x04;
  d.letterale = 0x16;
  d.ristampa = 0x12;
  d.utf8 = true;
  return d;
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

// What is typed after the key comes raw too: it is all taken before the
// bridge goes back to line mode, which would hand it over unedited, and the
// session edits it as the bridge would have.
TastoPreso AttendiTasto(std::string& ingresso, std::size_t daTasto) {
  tasto = true;
  ModoTasto(1);
  // The prompt shows only once the bridge is in key mode, so no early key is echoed.
  SvuotaUscita();
  TurnoDellaPagina();
  Lettura lettura{ingresso, daTasto};
  PrendiTasto(lettura);
  TastoPreso preso{lettura.pos - daTasto, DisciplinaDelPonte()};
  ingresso.erase(daTasto, preso.lunghezza);
  constexpr int kBlocco = 4096;
  for (int letti = kBlocco; letti == kBlocco;) {
    const std::size_t prima = ingresso.size();
    ingresso.resize(prima + kBlocco);
    letti = RestoDallaPagina(ingresso.data() + prima, kBlocco);
    ingresso.resize(prima + static_cast<std::size_t>(letti));
  }
  RipristinaConsole();
  return preso;
}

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
