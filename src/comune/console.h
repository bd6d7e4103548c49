#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "comune/disciplina.h"

// The console under the real session: what each platform's file defines
// (posix/console_posix.cpp, windows/console_windows.cpp, web/console_web.cpp),
// one of them chosen by the build.

// Prepares the process's standard streams; true when standard input and
// output are both the user's console, which makes the session interactive.
bool ApriConsole();
// Starts a new screen on the console, keeping its scrollback.
void PulisciConsole();

// Waits for one key without echo and without Enter. The key is the first in
// `ingresso` from `daTasto` on (typed ahead, already read), else the first
// one typed; its bytes leave `ingresso`, and whatever else is read meanwhile
// goes to its end, for the input reader: those bytes came raw, and the
// console's settings say how they are to be edited as answers. The console
// is left out of line mode, for LeggiGrezzi, until RitornaInLinea.
struct TastoPreso {
  std::size_t lunghezza = 0;      // how many bytes of `ingresso` the key had
  ImpostazioniRiga impostazioni;  // none where nothing is read but the key
};
TastoPreso AttendiTasto(std::string& ingresso, std::size_t daTasto);
// While a pause has left the console out of line mode: hands over `uscita`,
// the output not yet handed over, then reads what is typed, raw and unechoed,
// into `dati` (room for `n` bytes), waiting for it: how many bytes, 0 at end
// of input.
std::size_t LeggiGrezzi(std::string_view uscita, char* dati, std::size_t n);
// Puts the console back in line mode after a pause, as the pause found it.
void RitornaInLinea();

// Reads an answer typed at the console into `dati` (room for `n` bytes),
// `uscita` being the output not yet handed over, which it hands over first:
// how many bytes, 0 at end of input. A terminal that stops the program
// meanwhile (Ctrl-Z) gets the line the prompt left open again when it goes on.
std::size_t LeggiRisposta(std::string_view uscita, int fd, char* dati, std::size_t n);

// Before the menu letter: drops what was typed ahead on the console and not
// yet read (a terminal keeps it, as it always has, and so does the session
// what it has read ahead).
void ScartaInAttesa();

// Puts back what a pause or a clear has changed on the console, if anything;
// safe to call at any time, and from the platform's handlers.
void RipristinaConsole();
