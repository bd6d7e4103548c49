#pragma once

#include <cstddef>
#include <string>

// One key out of the bytes a terminal sends, as a pause takes it: the Linux
// terminal's console and the page's read keys alike, each with its own way
// of waiting for a byte.

// The input as a pause takes its key from it: the bytes the session has
// already read, from `pos` on, then those the terminal sends, which go to the
// end of `ingresso`.
struct Lettura {
  std::string& ingresso;
  std::size_t pos;  // the next byte to look at
};

// The next byte of a key; when none is left of those read, waits at most
// `attesaMs` for the terminal to send some (-1: for ever) and adds what came
// to `ingresso`. -1 when none came in time or the terminal has gone. Each
// console that reads keys this way defines it.
int ByteDelTasto(Lettura& l, int attesaMs);

// Takes one key from `l`: an escape sequence, a UTF-8 character with all of
// its continuation bytes, or a single other byte. A byte that belongs to no
// key of its own is left at `l.pos`, the start of an answer.
void PrendiTasto(Lettura& l);
