// The session of terminale.h: which one is in use (the real one, a scripted
// one, one over a simulated console) and the console operations; its input
// is ingresso.cpp, its output uscita.cpp, its "%d" reader numero.cpp. No
// platform code: the console under an interactive session is console.h.
#include "comune/terminale.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "comune/console.h"
#include "comune/descrittori.h"
#include "comune/terminale_interno.h"

namespace {

Terminale reale;
Terminale* attuale = &reale;

// A program that ends while a pause has left the console out of line mode
// (a line begun with its key, the program quit before it ended) puts the
// console back.
void AllaFine() {
  if (reale.tasti) {
    reale.tasti = false;
    RitornaInLinea();
  }
}

}  // namespace

Terminale& TerminaleAttuale() { return *attuale; }

void ApriTerminale() {
  static const bool registrato = std::atexit(AllaFine) == 0;
  static_cast<void>(registrato);
  reale = Terminale{};
  reale.fdIngresso = kIngressoStandard;
  reale.fdUscita = kUscitaStandard;
  reale.interattivo = ApriConsole();
  attuale = &reale;
}

TerminaleScritto::TerminaleScritto(std::string ingresso, bool raccogli)
    : precedente_(attuale), proprio_(std::make_unique<Terminale>()) {
  proprio_->ingresso = std::move(ingresso);
  proprio_->raccogli = raccogli;
  attuale = proprio_.get();
}

TerminaleScritto::TerminaleScritto(ConsoleSimulata& console) : TerminaleScritto("") {
  proprio_->interattivo = true;
  proprio_->simulata = &console;
  proprio_->fdIngresso = kIngressoStandard;  // never read: the console answers
}

TerminaleScritto::~TerminaleScritto() { attuale = precedente_; }

const std::string& TerminaleScritto::Uscita() {
  Terminale& s = *proprio_;
  if (s.raccogli) s.raccolta += s.uscita;
  s.uscita.clear();
  return s.raccolta;
}

// Home and erase the screen; the scrollback keeps what was there before.
void PulisciSchermo() {
  if (attuale->interattivo && attuale->simulata == nullptr) {
    PulisciConsole();
  } else {
    Scrivi(kPulisciScritto);
  }
}

void ChiudiRiga() {
  if (attuale->interattivo) Scrivi("\n");
}

void Rifiuta(std::string_view messaggio) {
  Scrivi(messaggio);
  Pausa();
}
