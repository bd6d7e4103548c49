// The session's input (terminale.h): what the reads may take of it, the
// raw bytes of a pause edited as the terminal would have, and the pause.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "comune/abbandono.h"
#include "comune/console.h"
#include "comune/disciplina.h"
#include "comune/terminale.h"
#include "comune/terminale_interno.h"

namespace {

// How many bytes of `ingresso` the reads may take.
std::size_t Disponibili(const Terminale& s) {
  return s.interattivo ? s.righeIntere : s.ingresso.size();
}

// Back to line mode once the raw bytes leave no line begun: what is typed
// from then on, the terminal edits itself.
void LineaSeFinita(Terminale& s) {
  if (!s.tasti) return;
  const std::string_view grezzi = std::string_view(s.ingresso).substr(s.ingresso.size() - s.grezzi);
  if (s.fdIngresso >= 0 && UltimaRigaIniziata(grezzi, s.impostazioni)) return;
  s.tasti = false;
  if (s.simulata == nullptr) RitornaInLinea();
}

// Edits the first line of the raw bytes: once it has ended, it counts as a
// whole line; the end character on an empty line ends the input there, and
// what came after it is never read, as on the terminal. A line the raw bytes
// leave begun waits for the rest of it while that comes raw too: false then,
// with nothing done.
bool ModificaGrezzi(Terminale& s) {
  const std::size_t da = s.ingresso.size() - s.grezzi;
  std::string riga;
  const RigaModificata modificata =
      ModificaRiga(std::string_view(s.ingresso).substr(da), s.impostazioni, riga);
  if (modificata.fine == FineRiga::Aperta && s.tasti && s.fdIngresso >= 0) {
    // The line waits, its raw bytes kept no longer than what it holds needs,
    // so that each piece of a long paste is not edited again from its start.
    if (modificata.presi > 2 * riga.size() + 2) {
      s.ingresso.replace(da, modificata.presi,
                         GrezziDellaRiga(riga, modificata.letterale, s.impostazioni));
      s.grezzi = s.ingresso.size() - da;
    }
    return false;
  }
  s.ingresso.replace(da, modificata.presi, riga);
  s.grezzi -= modificata.presi;
  if (modificata.fine == FineRiga::ACapo) s.righeIntere = da + riga.size();
  // Once the input has ended, what is left counts as it is.
  if (s.fdIngresso < 0) s.righeIntere = s.ingresso.size() - s.grezzi;
  if (modificata.fine == FineRiga::FineInput) {
    s.ingresso.resize(da);
    s.grezzi = 0;
    s.fdIngresso = -1;
    s.righeIntere = da;
    LineaSeFinita(s);
  }
  return true;
}

// Makes at least one more byte available; false at end of input.
bool Riempi(Terminale& s) {
  while (s.pos >= Disponibili(s)) {
    if (s.grezzi > 0 && ModificaGrezzi(s)) continue;
    if (s.fdIngresso < 0) return false;
    // What is left (a line not yet ended) stays, and the read goes after it,
    // straight into the buffer: a block this size has no place on the stack,
    // which may be as small as 64 KiB (ulimit -s).
    s.ingresso.erase(0, s.pos);
    s.righeIntere -= std::min(s.righeIntere, s.pos);
    s.pos = 0;
    const std::size_t resto = s.ingresso.size();
    s.ingresso.resize(resto + kBlocco);
    char* dove = s.ingresso.data() + resto;
    std::size_t letti = 0;
    if (s.simulata != nullptr) {
      SvuotaUscita();
      letti = s.tasti ? s.simulata->Grezzi(dove, kBlocco) : s.simulata->Risposta(dove, kBlocco);
    } else if (s.tasti) {
      letti = LeggiGrezzi(s.uscita, dove, kBlocco);
    } else if (s.interattivo) {
      letti = LeggiRisposta(s.uscita, s.fdIngresso, dove, kBlocco);
    } else {
      SvuotaUscita();
      letti = LeggiOAbbandona(s.fdIngresso, dove, kBlocco);
    }
    s.ingresso.resize(resto + letti);
    if (letti == 0) {
      s.fdIngresso = -1;  // ended: never ask again
      s.righeIntere = s.ingresso.size() - s.grezzi;
      LineaSeFinita(s);
    } else if (s.tasti) {
      s.grezzi += letti;
      LineaSeFinita(s);
    } else {
      const auto a_capo = std::string_view(s.ingresso).substr(resto).rfind('\n');
      if (a_capo != std::string_view::npos) s.righeIntere = resto + a_capo + 1;
    }
  }
  return true;
}

}  // namespace

int Guarda(Terminale& s) {
  if (!Riempi(s)) return kFineInput;
  return static_cast<unsigned char>(s.ingresso[s.pos]);
}

int Prendi(Terminale& s) {
  int c = Guarda(s);
  if (c == kFineInput) return c;
  ++s.pos;
  s.aMetaRiga = c != '\n';
  TieniPreso(c);
  return c;
}

void Pausa() {
  Scrivi(kInvitoPausa);
  Terminale& s = TerminaleAttuale();
  if (s.interattivo) {
    // What was typed ahead begins after the line of the answer before, whose
    // rest (its Enter at least) is that answer's own; the key is taken from
    // there before any is waited for.
    std::size_t daTasto = s.pos;
    if (s.aMetaRiga) {
      const auto a_capo = s.ingresso.find('\n', s.pos);
      daTasto = a_capo == std::string::npos ? s.ingresso.size() : a_capo + 1;
    }
    std::size_t grezziDa = s.ingresso.size() - s.grezzi;
    const TastoPreso preso = s.simulata != nullptr ? s.simulata->Tasto(s.ingresso, daTasto)
                                                   : AttendiTasto(s.ingresso, daTasto);
    // The raw bytes are those that were and those read meanwhile, less the
    // key's where it took some of theirs.
    if (grezziDa > daTasto) {
      grezziDa = std::max(daTasto, grezziDa - std::min(grezziDa, preso.lunghezza));
    }
    s.grezzi = s.ingresso.size() - grezziDa;
    s.impostazioni = preso.impostazioni;
    // A line begun with the key is ended raw as well, the console left out
    // of line mode until it is.
    s.tasti = true;
    LineaSeFinita(s);
    // The key's bytes have left: whole lines are counted again, from those
    // before the answer's end up to the raw bytes, which count once edited.
    s.righeIntere = std::min(s.righeIntere, daTasto);
    const auto a_capo = std::string_view(s.ingresso).substr(0, grezziDa).rfind('\n');
    if (a_capo != std::string_view::npos && a_capo >= daTasto) s.righeIntere = a_capo + 1;
    Scrivi("\n");
  } else {
    Scrivi("\n");
    SvuotaUscita();
  }
}

int LeggiCarattere() { return Prendi(TerminaleAttuale()); }

bool ScartaRiga() {
  Terminale& s = TerminaleAttuale();
  while (s.aMetaRiga) {
    if (Prendi(s) == kFineInput) return false;
  }
  if (s.interattivo) ScartaInAttesa();
  return true;
}
