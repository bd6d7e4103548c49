#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "comune/disciplina.h"

// The console under the real session, one file per platform, chosen by the
// build: the session (terminale.h) reaches the platform only through here.

// The descriptors of standard input and output, on every platform.
inline constexpr int kIngressoStandard = 0;
inline constexpr int kUscitaStandard = 1;
inline constexpr int kErroreStandard = 2;

// Prepares the process's standard streams; true when standard input and
// output are both the user's console, which makes the session interactive.
bool ApriConsole();
// Starts a new screen on the console, keeping its scrollback.
void PulisciConsole();
// Waits for one key without echo and without Enter, and leaves the console
// as it found it. The key is the first in `ingresso` from `daTasto` on (typed
// ahead, already read), else the first one typed; its bytes leave `ingresso`,
// and whatever else is read meanwhile goes to its end, for the input reader:
// those bytes came raw, and the console's line discipline says how they are
// to be edited as answers.
struct TastoPreso {
  std::size_t lunghezza = 0;  // how many bytes of `ingresso` the key had
  Disciplina disciplina;      // none where nothing is read but the key
};
TastoPreso AttendiTasto(std::string& ingresso, std::size_t daTasto);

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

// A read or write that failed for good: the session cannot go on, and saying
// nothing would pass the failure off as success. Puts the console back, writes
// one line "cielovia: <cosa>: <reason>" on standard error and ends the process
// with status 1. (Windows has no SIGPIPE: a closed pipe ends the program this
// way too.)
[[noreturn]] void Abbandona(const char* cosa, int errore);
inline constexpr const char* kErroreScrittura = "errore di scrittura";
inline constexpr const char* kErroreLettura = "errore di lettura";

// The session's reads and writes on its descriptors. One that fails for good
// ends the process through Abbandona.
void ScriviTutto(int fd, const char* dati, std::size_t n);
// Reads what `fd` has, at most `n` bytes, waiting for it if need be: answers
// how many, 0 at end of input.
std::size_t LeggiQualcosa(int fd, char* dati, std::size_t n);
