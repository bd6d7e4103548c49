#include "comune/console.h"

#include <io.h>
#include <windows.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "comune/abbandono.h"
#include "comune/descrittori.h"
#include "comune/terminale.h"

namespace {

HANDLE ingresso = INVALID_HANDLE_VALUE;
HANDLE uscita = INVALID_HANDLE_VALUE;

// The console modes that a pause (input) and a clear (output) change for a
// while, as they found them. A flag is true while its mode is changed; the
// control handler reads it from a thread of its own.
DWORD modoIngresso = 0;
DWORD modoUscita = 0;
std::atomic<bool> ingressoCambiato{false};
std::atomic<bool> uscitaCambiata{false};

HANDLE Maniglia(int fd) {
  // The runtime keeps handles as integers.
  // NOLINTNEXTLINE(performance-no-int-to-ptr,cppcoreguidelines-pro-type-reinterpret-cast)
  return reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
}

}  // namespace

// Puts back each console mode that is changed.
void RipristinaConsole() {
  if (ingressoCambiato.exchange(false)) ::SetConsoleMode(ingresso, modoIngresso);
  if (uscitaCambiata.exchange(false)) ::SetConsoleMode(uscita, modoUscita);
}

namespace {

// Ctrl-C, Ctrl-Break, the window closed: the console gets its modes back,
// and the process ends with Windows' own status for an interrupt (the
// system's handler would do the same on Windows; under Wine it answers 0).
// This runs on a thread of its own while the program waits in a read: the
// process ends at once, with no library's clean-up to wait on a lock that
// thread may hold.
BOOL WINAPI AllaInterruzione(DWORD /*evento*/) {
  RipristinaConsole();
  ::TerminateProcess(::GetCurrentProcess(), STATUS_CONTROL_C_EXIT);
  return TRUE;
}

// A key alone that changes what other keys mean: no key of its own.
bool SoloModificatore(WORD tasto) {
  switch (tasto) {
    case VK_SHIFT:
    case VK_LSHIFT:
    case VK_RSHIFT:
    case VK_CONTROL:
    case VK_LCONTROL:
    case VK_RCONTROL:
    case VK_MENU:
    case VK_LMENU:
    case VK_RMENU:
    case VK_CAPITAL:
    case VK_NUMLOCK:
      return true;
    default:
      return false;
  }
}

// Takes events until the first key goes down: an arrow or a function key, an
// accented letter, each is one event. Key-ups, modifiers alone, and mouse,
// focus, menu and size events are skipped.
void PrendiTasto() {
  for (;;) {
    INPUT_RECORD evento{};
    DWORD letti = 0;
    if (::ReadConsoleInputW(ingresso, &evento, 1, &letti) == 0) Abbandona(kErroreLettura, EIO);
    if (letti != 1 || evento.EventType != KEY_EVENT) continue;
    // The kind of the event says which member of the union it fills.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-union-access)
    const KEY_EVENT_RECORD& tasto = evento.Event.KeyEvent;
    if (tasto.bKeyDown != 0 && !SoloModificatore(tasto.wVirtualKeyCode)) return;
  }
}

// Clears through the console's own calls, where it takes no escape sequences:
// every cell of the buffer blank, the cursor home. The scrollback goes too.
void PulisciConLaConsole() {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (::GetConsoleScreenBufferInfo(uscita, &info) == 0) return;
  const DWORD celle = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
  const COORD origine = {0, 0};
  DWORD fatte = 0;
  ::FillConsoleOutputCharacterW(uscita, L' ', celle, origine, &fatte);
  ::FillConsoleOutputAttribute(uscita, info.wAttributes, celle, origine, &fatte);
  ::SetConsoleCursorPosition(uscita, origine);
}

}  // namespace

// A console answers GetConsoleMode; the NUL device, which the runtime's
// _isatty also takes for a terminal, does not.
bool ApriConsole() {
  FlussiStandardBinari();
  ingresso = Maniglia(kIngressoStandard);
  uscita = Maniglia(kUscitaStandard);
  DWORD modo = 0;
  const bool interattivo =
      ::GetConsoleMode(ingresso, &modo) != 0 && ::GetConsoleMode(uscita, &modo) != 0;
  if (interattivo) ::SetConsoleCtrlHandler(AllaInterruzione, TRUE);
  return interattivo;
}

void PulisciConsole() {
  SvuotaUscita();  // what the old screen still had to show goes first
  DWORD modo = 0;
  if (::GetConsoleMode(uscita, &modo) != 0) {
    modoUscita = modo;
    uscitaCambiata.store(true);
    if (::SetConsoleMode(uscita, modo | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0) {
      ScriviOAbbandona(kUscitaStandard, kPulisciTerminale.data(), kPulisciTerminale.size());
      RipristinaConsole();
      return;
    }
    uscitaCambiata.store(false);
  }
  PulisciConLaConsole();
}

// Line input and echo off while it waits; processed input stays on, so that
// Ctrl-C still reaches the handler. Nothing read here is a byte of the input:
// what is typed after the key stays in the console's own buffer, which edits
// it as it hands it over once line input is back.
TastoPreso AttendiTasto(std::string& /*ingresso*/, std::size_t /*daTasto*/) {
  DWORD modo = 0;
  if (::GetConsoleMode(ingresso, &modo) == 0) {
    SvuotaUscita();
    return {};
  }
  modoIngresso = modo;
  ingressoCambiato.store(true);
  const DWORD pausa = (modo & ~static_cast<DWORD>(ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT)) |
                      static_cast<DWORD>(ENABLE_PROCESSED_INPUT);
  if (::SetConsoleMode(ingresso, pausa) != 0) {
    // The prompt shows only once echo is off, so no early key is echoed.
    SvuotaUscita();
    PrendiTasto();
  } else {
    ingressoCambiato.store(false);
    SvuotaUscita();
  }
  RipristinaConsole();
  return {};
}

std::size_t LeggiRisposta(std::string_view /*uscita*/, int fd, char* dati, std::size_t n) {
  SvuotaUscita();
  return LeggiOAbbandona(fd, dati, n);
}

// The pause puts the console back itself and reads nothing raw: no line is
// ever begun with its key, and these are never needed.
std::size_t LeggiGrezzi(std::string_view uscita, char* dati, std::size_t n) {
  return LeggiRisposta(uscita, kIngressoStandard, dati, n);
}

void RitornaInLinea() {}

void ScartaInAttesa() { ::FlushConsoleInputBuffer(ingresso); }
