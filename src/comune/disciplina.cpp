#include "comune/disciplina.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace {

bool Seguito(unsigned char c, const ImpostazioniRiga& d) { return d.utf8 && (c & 0xC0) == 0x80; }

// A byte of a word, for the word erase: a letter, a digit or "_" of ASCII or
// of Latin-1, whose letters the lead bytes of UTF-8 letters fall among.
bool DiParola(unsigned char c) {
  if (c >= 0xC0) return c != 0xD7 && c != 0xF7;
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

enum class Quanto { Carattere, Parola, Riga };

// Erases back from the end of `riga`, never before `inizio`: one character;
// the blanks and signs before a word and then the word; or every character.
// A character is never erased in part: continuation bytes that no lead byte
// begins stay, and stop the erase.
void Cancella(std::string& riga, std::size_t inizio, Quanto quanto, const ImpostazioniRiga& d) {
  bool vistaParola = false;
  while (riga.size() > inizio) {
    std::size_t testa = riga.size() - 1;
    while (testa > inizio && Seguito(static_cast<unsigned char>(riga[testa]), d)) --testa;
    const auto c = static_cast<unsigned char>(riga[testa]);
    if (Seguito(c, d)) return;
    if (quanto == Quanto::Parola) {
      if (DiParola(c)) {
        vistaParola = true;
      } else if (vistaParola) {
        return;
      }
    }
    riga.resize(testa);
    if (quanto == Quanto::Carattere) return;
  }
}

}  // namespace

// The characters are tried in the order Linux tries them, for settings that
// give one character two jobs.
RigaModificata ModificaRiga(std::string_view grezzi, const ImpostazioniRiga& d, std::string& riga) {
  const std::size_t inizio = riga.size();
  const auto Metti = [&](char b) {
    if (d.massimo == 0 || riga.size() - inizio < d.massimo) riga.push_back(b);
  };
  bool letterale = false;
  for (std::size_t i = 0; i < grezzi.size(); ++i) {
    char b = grezzi[i];
    if (letterale) {
      letterale = false;
      Metti(b);
      continue;
    }
    if (b == '\r') {
      if (d.ignoraCr) continue;
      if (d.crComeACapo) b = '\n';
    } else if (b == '\n' && d.aCapoComeCr) {
      b = '\r';
    }
    const int c = static_cast<unsigned char>(b);
    if (c == d.cancella) {
      Cancella(riga, inizio, Quanto::Carattere, d);
    } else if (c == d.cancellaParola) {
      Cancella(riga, inizio, Quanto::Parola, d);
    } else if (c == d.cancellaRiga) {
      if (d.rigaACaratteri) {
        Cancella(riga, inizio, Quanto::Riga, d);
      } else {
        riga.resize(inizio);
      }
    } else if (c == d.letterale) {
      letterale = true;
    } else if (c == d.ristampa) {
      // The line written again: nothing of it is kept.
    } else if (c == '\n') {
      riga.push_back('\n');
      return {i + 1, FineRiga::ACapo};
    } else if (c == d.fine) {
      return {i + 1, riga.size() == inizio ? FineRiga::FineInput : FineRiga::Consegnata};
    } else if (c == d.fineRiga || c == d.fineRiga2) {
      riga.push_back(b);
      return {i + 1, FineRiga::Consegnata};
    } else {
      Metti(b);
    }
  }
  return {grezzi.size(), FineRiga::Aperta, letterale || riga.size() > inizio, letterale};
}

std::string GrezziDellaRiga(std::string_view riga, bool letterale, const ImpostazioniRiga& d) {
  std::string grezzi;
  for (const char b : riga) {
    const int c = static_cast<unsigned char>(b);
    const bool modifica = c == d.cancella || c == d.cancellaParola || c == d.cancellaRiga ||
                          c == d.letterale || c == d.ristampa || c == '\n' || c == '\r' ||
                          c == d.fine || c == d.fineRiga || c == d.fineRiga2;
    // Without a literal next no such byte is ever in a line.
    if (modifica && d.letterale >= 0) grezzi.push_back(static_cast<char>(d.letterale));
    grezzi.push_back(b);
  }
  if (letterale) grezzi.push_back(static_cast<char>(d.letterale));
  return grezzi;
}

bool UltimaRigaIniziata(std::string_view grezzi, const ImpostazioniRiga& d) {
  std::string riga;
  while (!grezzi.empty()) {
    riga.clear();
    const RigaModificata modificata = ModificaRiga(grezzi, d, riga);
    if (modificata.fine == FineRiga::Aperta) return modificata.iniziata;
    if (modificata.fine == FineRiga::FineInput) return false;
    grezzi.remove_prefix(modificata.presi);
  }
  return false;
}

ImpostazioniRiga ImpostazioniLinux(bool utf8) {
  ImpostazioniRiga d;
  d.cancella = 0x7F;
  d.cancellaParola = 0x17;
  d.cancellaRiga = 0x15;
  d.fine = 0x04;
  d.letterale = 0x16;
  d.ristampa = 0x12;
  d.utf8 = utf8;
  d.crComeACapo = true;
  d.rigaACaratteri = true;
  d.massimo = kRigaMassimaLinux;
  return d;
}
