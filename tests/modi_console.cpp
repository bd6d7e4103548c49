// cielovia_modi, for the Windows tests alone: runs a program in its own
// console and writes to a file what that console's modes are before it,
// while it waits at a pause, and after it has ended, so that a test outside
// the console can see what the program leaves behind.
//
//   cielovia_modi REPORT PROGRAM [maiuscole]
//
// Lines of the report, the modes in hexadecimal:
//   prima INPUT OUTPUT         before the program
//   pausa INPUT                each time the input leaves line mode (a pause)
//   maiuscole INPUT            with "maiuscole": at the first pause, Shift and
//                              then a letter are put into the console, one
//                              press and release each; once the program has
//                              read them all, the input mode it is in
//   dopo INPUT OUTPUT STATUS   after the program, with its exit status
// Ctrl-C in the console ends the program, not this one.

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

BOOL WINAPI Ignora(DWORD /*evento*/) { return TRUE; }

HANDLE Apri(const char* nome) {
  return ::CreateFileA(nome, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                       nullptr, OPEN_EXISTING, 0, nullptr);
}

DWORD Modo(HANDLE console) {
  DWORD modo = 0;
  ::GetConsoleMode(console, &modo);
  return modo;
}

INPUT_RECORD Tasto(WORD virtuale, WORD scansione, wchar_t carattere, bool giu, DWORD stato) {
  INPUT_RECORD evento{};
  evento.EventType = KEY_EVENT;
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-union-access)
  KEY_EVENT_RECORD& tasto = evento.Event.KeyEvent;
  tasto.bKeyDown = giu ? TRUE : FALSE;
  tasto.wRepeatCount = 1;
  tasto.wVirtualKeyCode = virtuale;
  tasto.wVirtualScanCode = scansione;
  tasto.uChar.UnicodeChar = carattere;
  tasto.dwControlKeyState = stato;
  return evento;
}

// Shift pressed and released alone, then "x"; answers once the console has
// handed every event over, or the program has ended.
void MaiuscoleELettera(HANDLE ingresso, HANDLE programma) {
  const INPUT_RECORD eventi[] = {Tasto(VK_SHIFT, 0x2A, 0, true, SHIFT_PRESSED),
                                 Tasto(VK_SHIFT, 0x2A, 0, false, 0),
                                 Tasto('X', 0x2D, L'x', true, 0), Tasto('X', 0x2D, L'x', false, 0)};
  DWORD scritti = 0;
  ::WriteConsoleInputW(ingresso, eventi, 4, &scritti);
  DWORD restano = 1;
  while (::GetNumberOfConsoleInputEvents(ingresso, &restano) != 0 && restano > 0 &&
         ::WaitForSingleObject(programma, 10) == WAIT_TIMEOUT) {
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  std::FILE* rapporto = std::fopen(argv[1], "w");
  if (rapporto == nullptr) return 2;
  const bool maiuscole = argc > 3 && std::strcmp(argv[3], "maiuscole") == 0;
  HANDLE ingresso = Apri("CONIN$");
  HANDLE uscita = Apri("CONOUT$");
  std::fprintf(rapporto, "prima %lx %lx\n", Modo(ingresso), Modo(uscita));
  std::fflush(rapporto);
  ::SetConsoleCtrlHandler(Ignora, TRUE);

  STARTUPINFOA avvio{};
  avvio.cb = sizeof avvio;
  PROCESS_INFORMATION processo{};
  std::string riga = std::string("\"") + argv[2] + "\"";
  if (::CreateProcessA(nullptr, riga.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &avvio,
                       &processo) == 0) {
    return 3;
  }
  bool inPausa = false;
  bool fatto = false;
  while (::WaitForSingleObject(processo.hProcess, 10) == WAIT_TIMEOUT) {
    const bool pausa = (Modo(ingresso) & ENABLE_LINE_INPUT) == 0;
    if (pausa && !inPausa) {
      std::fprintf(rapporto, "pausa %lx\n", Modo(ingresso));
      if (maiuscole && !fatto) {
        fatto = true;
        MaiuscoleELettera(ingresso, processo.hProcess);
        std::fprintf(rapporto, "maiuscole %lx\n", Modo(ingresso));
      }
      std::fflush(rapporto);
    }
    inPausa = pausa;
  }
  DWORD stato = 0;
  ::GetExitCodeProcess(processo.hProcess, &stato);
  std::fprintf(rapporto, "dopo %lx %lx %lx\n", Modo(ingresso), Modo(uscita), stato);
  std::fclose(rapporto);
  return 0;
}
