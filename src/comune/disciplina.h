#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A terminal's line discipline, as far as it edits the line being typed: the
// bytes a pause reads beyond its key came raw, and are edited here as the
// terminal would have edited them had they come after the pause, one line at
// a time, each once the session reads it as an answer.

// How a terminal's settings edit a line: the characters that edit it, -1
// where the terminal has none (a console that edits no line has none at
// all), and the rules the settings add.
struct ImpostazioniRiga {
  int cancella = -1;        // erases the last character
  int cancellaParola = -1;  // erases the last word and the blanks after it
  int cancellaRiga = -1;    // erases the whole line
  int fine = -1;            // hands the line over as it is; on an empty line, ends the input
  int letterale = -1;       // the next byte is kept whatever it is
  int ristampa = -1;        // writes the line again: nothing is kept of it
  int fineRiga = -1;        // hands the line over with it, as a line break would
  int fineRiga2 = -1;
  bool utf8 = false;  // a character is erased whole, continuation bytes and all
  // What the terminal makes of a carriage return and a line feed that no
  // literal next keeps: a line feed, nothing, a carriage return.
  bool crComeACapo = false;
  bool ignoraCr = false;
  bool aCapoComeCr = false;
  // The line erase goes back a character at a time, as the erase does, and
  // so stops where the erase would (Linux's, with every echo of erasing on);
  // else it empties the line.
  bool rigaACaratteri = false;
  // The bytes a line holds before what ends it; what comes beyond is
  // dropped. 0: no bound.
  std::size_t massimo = 0;
};

// The bytes a Linux terminal's line holds, whatever its settings, before
// the byte that ends it: its input buffer, less that byte.
inline constexpr std::size_t kRigaMassimaLinux = 4095;

// The settings a Linux terminal starts with (DEL, Ctrl-W, Ctrl-U, Ctrl-D,
// Ctrl-V, Ctrl-R, with its extensions and every echo on, a carriage return
// taken for a line feed), `utf8` as its setting says: the page's bridge
// edits with these too.
ImpostazioniRiga ImpostazioniLinux(bool utf8 = true);

// How the first line of some raw bytes ended.
enum class FineRiga {
  Aperta,      // the bytes ran out first: the line is still being typed
  ACapo,       // a line break ended it, and is its last byte
  Consegnata,  // handed over without a line break (the end character, or an end of line)
  FineInput,   // the end character on an empty line: the input ends there
};

struct RigaModificata {
  std::size_t presi = 0;  // how many raw bytes the line took
  FineRiga fine = FineRiga::Aperta;
  // Aperta only: the line holds something, or a literal next waits for its
  // byte, so what is typed next goes on with it (an empty line is the same
  // as a new one).
  bool iniziata = false;
  bool letterale = false;  // Aperta only: a literal next waits for its byte
};

// Edits the first line of `grezzi`, begun empty, and appends what it holds
// once edited to `riga`.
RigaModificata ModificaRiga(std::string_view grezzi, const ImpostazioniRiga& d, std::string& riga);

// Raw bytes that `d` edits into the line `riga` as it is, then a literal
// next waiting when `letterale`: each byte that would edit is kept by a
// literal next of its own. What is typed after them is edited as it would
// have been after the raw bytes that made `riga`, however many those were.
std::string GrezziDellaRiga(std::string_view riga, bool letterale, const ImpostazioniRiga& d);

// Whether the last line of `grezzi` is begun and not ended (as
// RigaModificata::iniziata says): false when the bytes end a line, or end
// the input before their end.
bool UltimaRigaIniziata(std::string_view grezzi, const ImpostazioniRiga& d);
