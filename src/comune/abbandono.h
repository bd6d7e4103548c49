#pragma once

#include <cstddef>

// The fatal path of the real session. A read or write that failed for good:
// the session cannot go on, and saying nothing would pass the failure off as
// success. Puts the console back, writes one line "cielovia: <cosa>:
// <reason>" on standard error and ends the process with status 1. (Windows
// has no SIGPIPE: a closed pipe ends the program this way too.)
[[noreturn]] void Abbandona(const char* cosa, int errore);
inline constexpr const char* kErroreScrittura = "errore di scrittura";
inline constexpr const char* kErroreLettura = "errore di lettura";

// The session's reads and writes on its descriptors, each of which ends the
// process through Abbandona when it fails for good.
// Writes all `n` bytes of `dati`.
void ScriviOAbbandona(int fd, const char* dati, std::size_t n);
// Reads what `fd` has, at most `n` bytes, waiting for it if need be: answers
// how many, 0 at end of input.
std::size_t LeggiOAbbandona(int fd, char* dati, std::size_t n);
