#include "comune/tasto.h"

namespace {

// The rest of a key comes in the same write as its first byte, unless the
// terminal or a slow link splits it: each further byte is waited for this
// long (the page's terminal sends a key's bytes together, and is waited for
// all the same, as a terminal is).
constexpr int kSeguitoMs = 100;

// The byte just looked at belongs to no key of its own: it stays, the start
// of an answer.
void Lascia(Lettura& l) { --l.pos; }

// How many bytes the UTF-8 character that begins with `byte` has, by the form
// of the byte alone: an overlong lead (0xC0, 0xC1) or one past U+10FFFF still
// announces its continuation bytes. 1 for a byte that leads none.
int LunghezzaUtf8(int byte) {
  if ((byte & 0xE0) == 0xC0) return 2;
  if ((byte & 0xF0) == 0xE0) return 3;
  if ((byte & 0xF8) == 0xF0) return 4;
  return 1;
}

// The rest of the UTF-8 character that began with `primo`. A lead byte where
// a continuation byte should be begins another character of the same broken
// key; an ASCII byte there is an answer of its own.
void PrendiCarattere(Lettura& l, int primo) {
  for (int resto = LunghezzaUtf8(primo) - 1; resto > 0; --resto) {
    const int seguito = ByteDelTasto(l, kSeguitoMs);
    if (seguito < 0) return;
    if (seguito < 0x80) {
      Lascia(l);
      return;
    }
    if ((seguito & 0xC0) != 0x80) resto = LunghezzaUtf8(seguito);
  }
}

// The rest of an escape sequence, after its ESC: "[", parameter and
// intermediate bytes and a final byte (arrows, function keys with modifiers);
// "O" and one byte; or one byte alone, as Alt and a key send. Nothing within
// the wait: the ESC key alone.
void PrendiSequenza(Lettura& l) {
  int c = ByteDelTasto(l, kSeguitoMs);
  if (c == 'O') {
    static_cast<void>(ByteDelTasto(l, kSeguitoMs));
    return;
  }
  if (c != '[') {
    if (c >= 0x80) PrendiCarattere(l, c);
    return;
  }
  for (;;) {
    c = ByteDelTasto(l, kSeguitoMs);
    if (c < 0 || (c >= 0x40 && c <= 0x7E)) return;  // the final byte
    if (c < 0x20 || c > 0x3F) {
      if (c < 0x80) Lascia(l);
      return;
    }
  }
}

}  // namespace

void PrendiTasto(Lettura& l) {
  const int primo = ByteDelTasto(l, -1);
  if (primo == '\x1b') {
    PrendiSequenza(l);
  } else if (primo >= 0) {
    PrendiCarattere(l, primo);
  }
}
