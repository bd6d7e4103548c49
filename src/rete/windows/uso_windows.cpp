#include "rete/uso.h"

#include <windows.h>

// The example is for the Command Prompt, which has no printf: the answers
// are in a file.
const std::string_view kUsoPiattaforma =
    "  -h, --help, /?   mostra questo aiuto ed esce\n"
    "\n"
    "Esempio, con le risposte in risposte.txt (una per riga, per esempio s e q):\n"
    "  cielovia.exe < risposte.txt > sessione.txt\n"
    "  cielovia-rete.exe sessione.txt > rete.dot\n"
    "  dot -Tsvg rete.dot > rete.svg\n";

bool ChiedeAiuto(std::string_view argomento) {
  return argomento == "-h" || argomento == "--help" || argomento == "/?";
}

// A console answers GetConsoleMode; the NUL device does not.
bool IngressoDaTerminale() {
  DWORD modo = 0;
  return ::GetConsoleMode(::GetStdHandle(STD_INPUT_HANDLE), &modo) != 0;
}

// The console's only program is one that a double-click started: the
// window goes when it ends. From a Command Prompt, the prompt shares it.
void AttendiPrimaDiChiudere() {
  DWORD processi[2];
  if (::GetConsoleProcessList(processi, 2) != 1) return;
  HANDLE ingresso = ::GetStdHandle(STD_INPUT_HANDLE);
  HANDLE errore = ::GetStdHandle(STD_ERROR_HANDLE);
  constexpr char kInvito[] = "Premere un tasto per chiudere . . . ";
  DWORD scritti = 0;
  ::WriteFile(errore, kInvito, sizeof kInvito - 1, &scritti, nullptr);
  ::FlushConsoleInputBuffer(ingresso);
  for (;;) {
    INPUT_RECORD evento{};
    DWORD letti = 0;
    if (::ReadConsoleInputW(ingresso, &evento, 1, &letti) == 0) return;
    // The kind of the event says which member of the union it fills.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-union-access)
    if (letti == 1 && evento.EventType == KEY_EVENT && evento.Event.KeyEvent.bKeyDown != 0) break;
  }
  ::WriteFile(errore, "\r\n", 2, &scritti, nullptr);
}
