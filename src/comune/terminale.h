#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// The one seam between the system and the outside world. All output goes
// through Scrivi and all input through one reader, so a test or a fuzzer can
// run a whole session from a string and capture every byte without blocking.
// (Which session is in use and the console operations: terminale.cpp; the
// input: ingresso.cpp; the output: uscita.cpp; "%d": numero.cpp.)
//
// A session is interactive when standard input and standard output are both
// terminals, decided once when it is opened; otherwise it is scripted.
//
// A read or write of the real session that fails for good (not end of input)
// ends the process at once: the terminal is put back as a pause found it, one
// line "cielovia: errore di scrittura: <reason>" (or "errore di lettura") goes
// to standard error, and the exit status is 1. Scripted sessions never fail.

// Opens the session on the process's standard input and output.
void ApriTerminale();

// A console that a test plays in place of the user's (comune/console.h): it
// answers an interactive session's reads of answers and its pauses.
struct TastoPreso;
class ConsoleSimulata {
 public:
  virtual ~ConsoleSimulata() = default;
  // As LeggiRisposta: at most `n` bytes into `dati`, how many, 0 at end of input.
  virtual std::size_t Risposta(char* dati, std::size_t n) = 0;
  // As AttendiTasto.
  virtual TastoPreso Tasto(std::string& ingresso, std::size_t daTasto) = 0;
  // As LeggiGrezzi: what is typed while a pause has left the console out of
  // line mode.
  virtual std::size_t Grezzi(char* dati, std::size_t n) = 0;
};

// A scripted session over a string, for tests, fuzzing and benchmarks. While
// it lives it replaces the current session; it collects what is written
// unless told to discard it. Over a simulated console, the session is an
// interactive one instead, whose clears are written as a scripted one's.
class TerminaleScritto {
 public:
  explicit TerminaleScritto(std::string ingresso, bool raccogli = true);
  explicit TerminaleScritto(ConsoleSimulata& console);
  ~TerminaleScritto();
  TerminaleScritto(const TerminaleScritto&) = delete;
  TerminaleScritto& operator=(const TerminaleScritto&) = delete;

  // Everything written so far.
  const std::string& Uscita();

 private:
  struct Terminale* precedente_;        // the session it stands in for while it lives
  std::unique_ptr<Terminale> proprio_;  // its own
};

// Output.
void Scrivi(std::string_view testo);
void ScriviNumero(int n, int larghezza = 0);  // "%d", or "%5d" with 5
void SvuotaUscita();                          // hands pending output over now

// What the console operations write: the pause's prompt, and what starts a
// new screen on a terminal and in a scripted session.
inline constexpr std::string_view kInvitoPausa = "Premere un tasto per continuare . . . ";
inline constexpr std::string_view kPulisciTerminale = "\x1b[H\x1b[2J";
inline constexpr std::string_view kPulisciScritto = "\f";

// The two console operations.
// Clears a terminal, keeping its scrollback; writes "\n" on a terminal with no
// escape sequences (TERM unset, empty or "dumb"), and "\f" in a scripted session.
void PulisciSchermo();
// Prompts and waits for one key, whatever bytes it sends; never reads scripted input.
// A key already read, typed ahead after the line of the answer before, ends it at once.
void Pausa();
// At end of input on a terminal, ends the line the prompt left open; writes
// nothing in a scripted session.
void ChiudiRiga();
// Reports a refused request: its message ("\nERRORE: ...\n"), then a pause.
void Rifiuta(std::string_view messaggio);

// Input, as the standard formatted reads take it. On a terminal they take only
// lines that Enter has ended, and what is left once the input has ended: what
// is typed ahead after a pause's key waits for its Enter like any answer.
inline constexpr int kFineInput = -1;
int LeggiCarattere();      // "%c": the next byte (0 to 255), or kFineInput
bool LeggiNumero(int& n);  // "%d": false when no int could be read
bool ScartaRiga();         // drops the rest of a started line; false at end of input
