/*
 * Builds the start-up network, has it checked, then loops: draw the menu, read one character, run
 * the command it selects. Characters reach their commands through a table of function pointers,
 * and each command works on the one graph that the run owns until it returns. Quitting and the end
 * of input both leave the loop and flush the output.
 */
#include "console/menu.h"

#include <string>
#include <string_view>

#include "comune/terminale.h"
#include "console/comandi.h"
#include "console/listati.h"
#include "grafo/iniziale.h"
#include "percorsi/controllo.h"

namespace {

constexpr int kHubIniziali = 20;
constexpr int kFattoreIniziale = 2;
constexpr std::size_t kLarghezzaAutore = 44;

void DisegnaMenu() {
  PulisciSchermo();
  Scrivi("************************************************\n");
  Scrivi("* CIELOVIA                                     *\n");
  Scrivi("*         con Algoritmo di  Dijkstra           *\n");
  Scrivi("* REALIZZATO DA:                               *\n");
  for (const char* riga : kRigheAutori) {
    std::string_view testo(riga);
    Scrivi("* ");
    Scrivi(testo);
    // The text may be at most 44 characters, since the unsigned subtraction would wrap below zero.
    // A text of 35 gets 9 spaces, and the frame brings the row to 48.
    Scrivi(std::string(kLarghezzaAutore - testo.size(), ' '));
    Scrivi(" *\n");
  }
  Scrivi("************************************************\n\n");
  const auto tratto = [] {
    Scrivi(kTrattoMenu);
    Scrivi("\n");
  };
  tratto();
  Scrivi("a: Inserisci Aereoporto HUB\nb: Inserisci Aereoporto Locale\n");
  tratto();
  Scrivi("c: Elimina Aereoporto HUB\nd: Elimina Aereoporto Locale\n");
  tratto();
  Scrivi("e: Inserisci Arco LDA\nf: Elimina Arco LDA\n");
  tratto();
  Scrivi("s: Stampa Situazione\nq: Quit\n");
  tratto();
  Scrivi(kInvitoScelta);
}

using Comando = void (*)(Grafo*);

// The table holds functions that take a plain Grafo*, and a pointer to one that takes a const
// Grafo* does not convert to that type.
void Stampa(Grafo* g) { StampaGrafo(g); }

// Indexed by the letter minus 'A', from 'A' to 's'.
constexpr int kVoci = 's' - 'A' + 1;

// Entries left null are characters without a command, such as those between 'Z' and 'a'.
struct Tabella {
  Comando voce[kVoci] = {};
  constexpr Tabella() {
    const Comando comandi[] = {InserisciHUB,  InserisciLocale, EliminaHUB,
                               EliminaLocale, CollegaHUB,      ScollegaHUB};
    // Both cases of a letter share a command: with k = 1, 'b' fills entry 33 and 'B' entry 1.
    for (int k = 0; k < 6; ++k) {
      voce['a' - 'A' + k] = comandi[k];
      voce['A' - 'A' + k] = comandi[k];
    }
    voce['s' - 'A'] = Stampa;
    voce['S' - 'A'] = Stampa;
  }
};

}  // namespace

int AvviaCielovia() { return AvviaCieloviaCon(nullptr); }

int AvviaCieloviaCon(const OsservaRete& osserva) {
  static const Tabella tabella;
  std::unique_ptr<Grafo> g = CreaGrafo();
  if (!g) {
    SvuotaUscita();
    return 1;
  }
  SituazioneIniziale(g.get(), kHubIniziali, kFattoreIniziale);
  ControllaPercorsi(g.get());
  if (osserva) osserva(g.get());
  for (;;) {
    DisegnaMenu();
    int c = ScartaRiga() ? LeggiCarattere() : kFineInput;
    if (c == kFineInput) {
      ChiudiRiga();
      break;
    }
    if (c == 'q' || c == 'Q') break;
    // Unsigned, so one comparison rejects both sides: '1' is below 'A' and wraps to a huge index,
    // 'z' gives 57, past the 51 entries. A rejected character just redraws the menu.
    auto indice = static_cast<unsigned>(c) - static_cast<unsigned>('A');
    if (indice < static_cast<unsigned>(kVoci) && tabella.voce[indice] != nullptr) {
      tabella.voce[indice](g.get());
    }
    if (osserva) osserva(g.get());
  }
  SvuotaUscita();
  return 0;
}
