#pragma once

#include <cstddef>

// The descriptors of standard input, output and error, on every platform.
inline constexpr int kIngressoStandard = 0;
inline constexpr int kUscitaStandard = 1;
inline constexpr int kErroreStandard = 2;

// Reads and writes on a file descriptor that wait out a signal (EINTR) and a
// descriptor left non-blocking by whoever shares it (EAGAIN), so that no byte
// is lost to either. A failure they answer is one that waiting cannot mend;
// errno then says why.

// POSIX only (a Windows read or write waits by itself): waits until `fd` is
// ready for `evento` (POLLIN or POLLOUT), at most `attesaMs` milliseconds
// (-1: for ever): 1 when ready, 0 when the time ran out, -1 on failure.
int AttendiDescrittore(int fd, short evento, int attesaMs);
// Writes all `n` bytes of `dati`; false on failure.
bool ScriviDescrittore(int fd, const char* dati, std::size_t n);
// Reads at most `n` bytes, waiting until there is one: how many were read,
// 0 at end of input, -1 on failure.
long LeggiDescrittore(int fd, char* dati, std::size_t n);

// Standard input, output and error pass their bytes as they are: no line
// break is added or taken away (nothing to do on POSIX).
void FlussiStandardBinari();
// Opens the file `nome` for reading, in binary, kept from child processes:
// the descriptor, or -1 with errno saying why.
int ApriInLettura(const char* nome);
void ChiudiDescrittore(int fd);
