#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "comune/disciplina.h"
#include "comune/terminale.h"

// What the files of the session (terminale.h) share: the state of a
// session's terminal, the one in use, and the hooks of the recorders
// (raccolte.h). Nothing here is for the rest of the program.

// A session's terminal: the real one, or a scripted one.
struct Terminale {
  bool interattivo = false;

  // Input: bytes already read and not yet taken, from `fdIngresso` when it is
  // not -1, else from the scripted text alone.
  int fdIngresso = -1;
  std::string ingresso;
  std::size_t pos = 0;
  // True while a line has been started and not finished: the last byte taken
  // was not a line break, or a read looked at a byte and left it pending.
  bool aMetaRiga = false;
  // On a terminal, how many bytes of `ingresso` make whole lines, up to its
  // last line break: an answer counts once Enter ends its line, so the reads
  // take only these, and all that is left once the input has ended. Bytes
  // after them are typed ahead (a pause's key read with more behind it).
  std::size_t righeIntere = 0;
  // How many bytes at the end of `ingresso` came raw, read with a pause's
  // key, and are not yet edited as `impostazioni` say: each line of them is
  // edited once the reads come to it, as the terminal would have edited it
  // had it come after the pause (a byte that turns out to be the key of a
  // later pause is that key, whatever it is).
  std::size_t grezzi = 0;
  ImpostazioniRiga impostazioni;
  // The console is still out of line mode after a pause: the last line of
  // the raw bytes is begun, and what is typed to end it comes raw as well,
  // so that it is edited together with its start.
  bool tasti = false;
  ConsoleSimulata* simulata = nullptr;  // answers in place of the console when given

  // Output: bytes not yet handed over; they go to `fdUscita` when it is not
  // -1, else to `raccolta` when collecting, else nowhere.
  std::string uscita;
  int fdUscita = -1;
  bool raccogli = false;
  std::string raccolta;
};

// The session reads and writes go to: the real one, or a scripted one while
// a TerminaleScritto lives.
Terminale& TerminaleAttuale();

// Bytes taken by the reads, and bytes written, for the recorders that live
// (raccolte.cpp): nothing when none does.
void TieniPreso(int c);
void TieniScritti(std::string_view testo);

// The size of the blocks the input is read in, and past which output is
// handed over.
inline constexpr std::size_t kBlocco = 1 << 16;

// The input's next byte without taking it, and taking it (ingresso.cpp):
// kFineInput at end of input.
int Guarda(Terminale& s);
int Prendi(Terminale& s);
