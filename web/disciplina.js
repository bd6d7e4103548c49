// What is typed, as a Linux terminal's line discipline takes it (its default
// settings, in UTF-8): the bytes of the keys in, what to echo and what the
// program may read out. No page, no timers: the bridge (web/ponte.js) waits
// and shows.
//
// Line mode (an answer awaited): a byte typed is echoed and added to the line
// being edited. Backspace (DEL) takes back its last character, Ctrl-W the
// word before the cursor, Ctrl-U the whole line; Ctrl-V takes the next byte
// as it is, whatever it would do; Ctrl-R shows the line again on a line of
// its own; Enter (CR, taken as LF) hands the line over with its line break;
// Ctrl-D hands over the line as it is, and on an empty line is the end of
// input. A line holds at most 4,095 bytes before its line break, as on
// Linux: what is typed beyond is dropped. Other control bytes (Ctrl-H among
// them) are echoed as ^X and kept in the line, and so are the C1 control
// characters (U+0080 to U+009F, echoed as ^ and the character 64 places on,
// where a terminal would act on them); Ctrl-C and Ctrl-Z are bytes like
// those (a page has no signals).
// Key mode (a pause): bytes are handed over as they come, with no echo.
// Switching to key mode makes everything pending readable byte by byte, the
// line being edited too; switching back makes what is still pending one
// answer, as Linux does.
// In both, Ctrl-S stops the output and Ctrl-Q starts it again (flow
// control); neither is input.

export const CR = 0x0d;
export const LF = 0x0a;
const kTab = 0x09;
const kCanc = 0x7f; // the erase character
export const kCaratteri = Object.freeze({
  cancella: kCanc,
  cancellaParola: 0x17, // Ctrl-W
  cancellaRiga: 0x15, // Ctrl-U
  fine: 0x04, // Ctrl-D
  letterale: 0x16, // Ctrl-V
  ristampa: 0x12, // Ctrl-R
  ferma: 0x13, // Ctrl-S
  riprendi: 0x11, // Ctrl-Q
});
const kCirconflesso = 0x5e; // ^
const kBackspace = 0x08;
// The bytes a line may hold before its line break.
export const kRigaMassima = 4095;

// A control byte, echoed as ^X and two columns wide.
const Controllo = (b) => (b < 0x20 && b !== kTab) || b === kCanc;
const Seguito = (b) => (b & 0xc0) === 0x80;
// The lead byte of U+0080 to U+00BF; the C1 controls are those up to U+009F.
const kGuidaC1 = 0xc2;
const C1 = (b) => b >= 0x80 && b < 0xa0;
// What Ctrl-W takes as part of a word, as Linux does, byte by byte (a UTF-8
// character by its first byte: the kernel's table calls most of 0xC0-0xFF
// letters).
const DiParola = (b) =>
  (b >= 0x30 && b <= 0x39) ||
  (b >= 0x41 && b <= 0x5a) ||
  (b >= 0x61 && b <= 0x7a) ||
  b === 0x5f ||
  (b >= 0xc0 && b !== 0xd7 && b !== 0xf7);

// What was typed and not yet taken, in one queue of bytes: the answers ready
// (each ends where an entry of `limiti` says), then the line being edited,
// from `inizioRiga` on. Positions count every byte ever added, so that taking
// from the front, ending a line or switching modes moves nothing: each byte
// is copied once in and once out, however much is typed ahead.
export class Ingresso {
  constructor() {
    this.byte = new Uint8Array(1024);
    this.base = 0; // the position of byte[0]
    this.testa = 0; // the next byte to take
    this.fine = 0; // past the last byte added
    this.limiti = []; // where each answer ready ends, from limiti[primo] on
    this.primo = 0;
    this.inizioRiga = 0; // where the line being edited begins
  }

  get lunghezza() {
    return this.fine - this.testa;
  }

  // The bytes of the line being edited.
  get riga() {
    return this.byte.subarray(this.inizioRiga - this.base, this.fine - this.base);
  }

  Aggiungi(b) {
    if (this.fine - this.base === this.byte.length) this.FaiPosto();
    this.byte[this.fine - this.base] = b;
    ++this.fine;
  }

  // Room for one more byte: what was taken goes, and the array doubles when
  // what is left fills more than half of it.
  FaiPosto() {
    const da = this.testa - this.base;
    const a = this.fine - this.base;
    if ((a - da) * 2 > this.byte.length) {
      const nuovo = new Uint8Array(this.byte.length * 2);
      nuovo.set(this.byte.subarray(da, a));
      this.byte = nuovo;
    } else {
      this.byte.copyWithin(0, da, a);
    }
    this.base = this.testa;
  }

  // The line being edited becomes an answer ready (empty: end of input).
  Consegna() {
    this.limiti.push(this.fine);
    this.inizioRiga = this.fine;
  }

  haRiga() {
    return this.primo < this.limiti.length;
  }

  // Every byte pending as one run, neither answers nor a line: what was
  // typed becomes bytes as they are.
  Sciogli() {
    this.limiti = [];
    this.primo = 0;
    this.inizioRiga = this.fine;
  }

  // The next answer ready, at most `n` bytes of it (the rest stays the next
  // answer).
  PrendiRiga(n) {
    const limite = this.limiti[this.primo];
    const riga = this.Prendi(Math.min(n, limite - this.testa));
    if (this.testa === limite) this.TogliLimite();
    return riga;
  }

  // At most `n` bytes from the front, whatever answers they belong to.
  PrendiTutti(n) {
    const presi = this.Prendi(Math.min(n, this.lunghezza));
    while (this.haRiga() && this.limiti[this.primo] <= this.testa) this.TogliLimite();
    if (this.inizioRiga < this.testa) this.inizioRiga = this.testa;
    return presi;
  }

  Prendi(quanti) {
    const da = this.testa - this.base;
    const presi = this.byte.slice(da, da + quanti);
    this.testa += quanti;
    return presi;
  }

  TogliLimite() {
    ++this.primo;
    if (this.primo > 64 && this.primo * 2 > this.limiti.length) {
      this.limiti = this.limiti.slice(this.primo);
      this.primo = 0;
    }
  }
}

export class Disciplina {
  constructor() {
    this.tasto = false; // key mode
    this.ingresso = new Ingresso();
    this.fermo = false; // the output stopped by Ctrl-S
    this.letterale = false; // line mode: Ctrl-V came, the next byte is taken as it is
    this.c1 = false; // line mode: a 0xC2 lead added, its echo held until its next byte
  }

  // The bytes of the keys typed: answers the bytes to echo.
  digita(byte) {
    const eco = [];
    for (const b of byte) {
      if (this.letterale && !this.tasto) {
        this.letterale = false;
        this.Metti(b, eco);
      } else if (b === kCaratteri.ferma) {
        this.fermo = true;
      } else if (b === kCaratteri.riprendi) {
        this.fermo = false;
      } else if (this.tasto) {
        this.ingresso.Aggiungi(b === CR ? LF : b);
      } else {
        this.Riga(b === CR ? LF : b, eco);
      }
    }
    return eco;
  }

  modoTasto(acceso) {
    if (acceso === this.tasto) return;
    this.tasto = acceso;
    this.letterale = false;
    this.FineC1(-1, []);
    // Key mode reads everything pending as it is, the answers' ends
    // forgotten; back in line mode, all that is still pending is one answer.
    this.ingresso.Sciogli();
    if (!acceso && this.ingresso.lunghezza > 0) this.ingresso.Consegna();
  }

  // Whether a byte of key mode is there to take, and the next one.
  haByte() {
    return this.ingresso.lunghezza > 0;
  }

  prendiByte() {
    return this.ingresso.PrendiTutti(1)[0];
  }

  // At most `n` of the bytes of key mode not yet taken, all at once: the
  // rest of what came with a pause's key, which the program edits itself.
  prendiResto(n) {
    return this.ingresso.PrendiTutti(n);
  }

  // Whether an answer is ready, and the next one, at most `n` bytes of it
  // (the rest is the next answer).
  haRiga() {
    return !this.tasto && this.ingresso.haRiga();
  }

  prendiRiga(n) {
    return this.ingresso.PrendiRiga(n);
  }

  // One byte typed in line mode, its echo added to `eco`.
  Riga(b, eco) {
    const ingresso = this.ingresso;
    if (b === LF) {
      this.FineC1(b, eco);
      ingresso.Aggiungi(LF);
      ingresso.Consegna();
      eco.push(CR, LF);
    } else if (b === kCaratteri.cancella) {
      this.FineC1(b, eco);
      this.Cancella(eco);
    } else if (b === kCaratteri.cancellaRiga) {
      this.FineC1(b, eco);
      while (this.Cancella(eco));
    } else if (b === kCaratteri.cancellaParola) {
      this.FineC1(b, eco);
      this.CancellaParola(eco);
    } else if (b === kCaratteri.fine) {
      this.FineC1(b, eco);
      ingresso.Consegna();
    } else if (b === kCaratteri.letterale) {
      this.FineC1(b, eco);
      this.letterale = true;
      eco.push(kCirconflesso, kBackspace); // a ^ shown under the cursor, as Linux does
    } else if (b === kCaratteri.ristampa) {
      this.FineC1(b, eco);
      eco.push(kCirconflesso, b + 0x40, CR, LF);
      this.Eco(ingresso.riga, eco);
    } else {
      this.Metti(b, eco);
    }
  }

  // A byte that goes into the line as it is, and its echo; beyond the
  // longest line, nothing.
  Metti(b, eco) {
    if (this.ingresso.fine - this.ingresso.inizioRiga >= kRigaMassima) return;
    this.ingresso.Aggiungi(b);
    if (this.c1) {
      this.FineC1(b, eco);
    } else if (b === kGuidaC1) {
      this.c1 = true; // shown with the byte after it
    } else {
      this.Eco([b], eco);
    }
  }

  // The held lead byte 0xC2 shown, now that `seguito` (-1: none) follows it:
  // with a C1 control as ^ and the character 64 places on, else as it is.
  FineC1(seguito, eco) {
    if (!this.c1) return;
    this.c1 = false;
    if (C1(seguito)) {
      eco.push(kCirconflesso, 0xc3, seguito); // U+0080 + x shown as ^ and U+00C0 + x
    } else {
      eco.push(kGuidaC1);
      if (seguito >= 0) this.Eco([seguito], eco);
    }
  }

  // The echo of bytes of the line: control bytes as ^X, C1 controls as ^
  // and the character 64 places on, the rest as they are.
  Eco(byte, eco) {
    for (let i = 0; i < byte.length; ++i) {
      const b = byte[i];
      if (Controllo(b)) {
        eco.push(kCirconflesso, b ^ 0x40);
      } else if (b === kGuidaC1 && i + 1 < byte.length && C1(byte[i + 1])) {
        eco.push(kCirconflesso, 0xc3, byte[i + 1]);
        ++i;
      } else {
        eco.push(b);
      }
    }
  }

  // Takes back the last character of the line being edited (all the bytes
  // of a UTF-8 character), and its columns on the terminal: its first byte
  // when it has one, else -1. As Linux, never a character in part:
  // continuation bytes that no lead byte begins stay.
  TogliCarattere(eco) {
    const ingresso = this.ingresso;
    if (ingresso.fine === ingresso.inizioRiga) return -1;
    const Byte = (posizione) => ingresso.byte[posizione - ingresso.base];
    let inizio = ingresso.fine - 1;
    while (inizio > ingresso.inizioRiga && Seguito(Byte(inizio))) --inizio;
    const b = Byte(inizio);
    if (Seguito(b)) return -1;
    const secondo = inizio + 1 < ingresso.fine ? Byte(inizio + 1) : -1;
    ingresso.fine = inizio;
    const colonne = Controllo(b) || (b === kGuidaC1 && C1(secondo)) ? 2 : 1;
    for (let i = 0; i < colonne; ++i) eco.push(kBackspace, 0x20, kBackspace);
    return b;
  }

  Cancella(eco) {
    return this.TogliCarattere(eco) >= 0;
  }

  // Ctrl-W as Linux has it: back over what is not of a word, then over the
  // word, to the first byte before it that is not of a word.
  CancellaParola(eco) {
    const ingresso = this.ingresso;
    let visteParola = false;
    while (ingresso.fine > ingresso.inizioRiga) {
      let inizio = ingresso.fine - 1;
      while (inizio > ingresso.inizioRiga && Seguito(ingresso.byte[inizio - ingresso.base]))
        --inizio;
      const primo = ingresso.byte[inizio - ingresso.base];
      if (DiParola(primo)) {
        visteParola = true;
      } else if (visteParola) {
        return;
      }
      if (this.TogliCarattere(eco) < 0) return;
    }
  }
}
