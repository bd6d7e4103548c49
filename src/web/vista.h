#pragma once

#include <memory>

#include "comune/terminale.h"
#include "grafo/grafo.h"
#include "percorsi/osservazione.h"

// What the page shows of the session beside the terminal (web/passi.js,
// web/immagine.js, web/ragioni.js): a step at the end of every route check
// and of every command that ran none, each holding the network as it was
// then, the links its check added and why, and how every link came to be
// (the start-up's draws, a command, a check). The page is told of each step
// as it comes and reads it, its picture in DOT and the hop distances from an
// airport through the functions this file exports (cielovia_*); every rule
// of the system stays here, the page only draws.

// While it lives, every route check of the session is observed for the page,
// and the answers that each command takes are kept for its step.
class VistaDellaSessione {
 public:
  VistaDellaSessione();
  ~VistaDellaSessione();
  VistaDellaSessione(const VistaDellaSessione&) = delete;
  VistaDellaSessione& operator=(const VistaDellaSessione&) = delete;

 private:
  ControlloOsservato osservato_;
  std::unique_ptr<RisposteRaccolte> risposte_;
};

// A command has ended, its pause included (the session's observer; also
// right after start-up).
void ComandoConcluso(const Grafo* g);
