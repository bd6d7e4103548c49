#include "comune/disciplina.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace {

bool Seguito(unsigned char c, const Disciplina& d) { return d.utf8 && (c & 0xC0) == 0x80; }

// A byte of a word, for the word erase: a letter, a digit or "_" of ASCII or
// of Latin-1, whose letters the lead bytes of UTF-8 letters fall among.
bool DiParola(unsigned char c) {
  if (c >= 0xC0) return c != 0xD7 && c != 0xF7;
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

// Erases back from the end of `riga`, never before `inizio`: one character,
// or with `parola` the blanks and signs before a word and then the word. A
// character is never erased in part: continuation bytes that no lead byte
// begins stay.
void Cancella(std::string& riga, std::size_t inizio, bool parola, const Disciplina& d) {
  bool vistaParola = false;
  while (riga.size() > inizio) {
    std::size_t testa = riga.size() - 1;
    while (testa > inizio && Seguito(static_cast<unsigned char>(riga[testa]), d)) --testa;
    const auto c = static_cast<unsigned char>(riga[testa]);
    if (Seguito(c, d)) return;
    if (parola) {
      if (DiParola(c)) {
        vistaParola = true;
      } else if (vistaParola) {
        return;
      }
    }
    riga.resize(testa);
    if (!parola) return;
  }
}

}  // namespace

RigaModificata ModificaRiga(std::string_view grezzi, const Disciplina& d, std::string& riga) {
  const std::size_t inizio = riga.size();
  for (std::size_t i = 0; i < grezzi.size(); ++i) {
    const int c = static_cast<unsigned char>(grezzi[i]);
    if (c == d.ristampa) continue;  // the line written again: nothing of it is kept
    if (c == d.letterale) {
      if (++i < grezzi.size()) riga.push_back(grezzi[i]);
    } else if (c == d.cancella) {
      Cancella(riga, inizio, false, d);
    } else if (c == d.cancellaParola) {
      Cancella(riga, inizio, true, d);
    } else if (c == d.cancellaRiga) {
      riga.resize(inizio);
    } else if (c == '\n') {
      riga.push_back('\n');
      return {i + 1, FineRiga::ACapo};
    } else if (c == d.fine) {
      return {i + 1, riga.size() == inizio ? FineRiga::FineInput : FineRiga::Consegnata};
    } else if (c == d.fineRiga || c == d.fineRiga2) {
      riga.push_back(grezzi[i]);
      return {i + 1, FineRiga::Consegnata};
    } else {
      riga.push_back(grezzi[i]);
    }
  }
  return {grezzi.size(), FineRiga::Aperta};
}

Disciplina DisciplinaLinux(bool utf8) {
  Disciplina d;
  d.cancella = 0x7F;
  d.cancellaParola = 0x17;
  d.cancellaRiga = 0x15;
  d.fine = 0x04;
  d.letterale = 0x16;
  d.ristampa = 0x12;
  d.utf8 = utf8;
  return d;
}
