#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A terminal's line discipline, as far as it edits the line being typed: the
// bytes a pause reads beyond its key came raw, and are edited here as the
// terminal would have edited them had they come after the pause, one line at
// a time, each once the session reads it as an answer.

// The characters that edit a line, as the terminal's settings name them; -1
// where the terminal has none (a console that edits no line has none at all).
struct Disciplina {
  int cancella = -1;        // erases the last character
  int cancellaParola = -1;  // erases the last word and the blanks after it
  int cancellaRiga = -1;    // erases the whole line
  int fine = -1;            // hands the line over as it is; on an empty line, ends the input
  int letterale = -1;       // the next byte is kept whatever it is
  int ristampa = -1;        // writes the line again: nothing is kept of it
  int fineRiga = -1;        // hands the line over with it, as a line break would
  int fineRiga2 = -1;
  bool utf8 = false;  // a character is erased whole, continuation bytes and all
};

// The characters a Linux terminal starts with (DEL, Ctrl-W, Ctrl-U, Ctrl-D,
// Ctrl-V, Ctrl-R, with its extensions on), `utf8` as its setting says: the
// page's bridge edits with these too.
Disciplina DisciplinaLinux(bool utf8 = true);

// How the first line of some raw bytes ended.
enum class FineRiga {
  Aperta,      // the bytes ran out first: the line is still being typed
  ACapo,       // a line break ended it, and is its last byte
  Consegnata,  // handed over without a line break (the end character, or an end of line)
  FineInput,   // the end character on an empty line: the input ends there
};

struct RigaModificata {
  std::size_t presi;  // how many raw bytes the line took
  FineRiga fine;
};

// Edits the first line of `grezzi`, begun empty, and appends what it holds
// once edited to `riga`.
RigaModificata ModificaRiga(std::string_view grezzi, const Disciplina& d, std::string& riga);
