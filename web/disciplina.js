// What is typed, as a Linux terminal's line discipline takes it: the bytes
// of the keys in, what to echo and what the program may read out. No page,
// no timers: the bridge (web/ponte.js) waits and shows.
//
// Line mode (an answer awaited): a byte typed is echoed and added to the line
// being edited; Backspace takes back its last character, Ctrl-U the whole
// line; Enter (CR, taken as LF) hands the line over with its line break;
// Ctrl-D hands over the line as it is, and on an empty line is the end of
// input. Other control bytes are echoed as ^X and kept in the line; Ctrl-C
// and Ctrl-Z are bytes like those (a page has no signals).
// Key mode (a pause): bytes are handed over one by one as they come, with no
// echo. Switching to key mode makes everything pending readable byte by byte,
// the line being edited too; switching back makes what is still pending one
// answer, as Linux does.

export const CR = 0x0d;
export const LF = 0x0a;
const kTab = 0x09;
const kBackspace = 0x08;
const kCanc = 0x7f;
const kCtrlD = 0x04;
const kCtrlU = 0x15;
const kCirconflesso = 0x5e; // ^

// A control byte, echoed as ^X and two columns wide.
const Controllo = (b) => b < 0x20 && b !== kTab;

export class Disciplina {
  constructor() {
    this.tasto = false; // key mode
    this.pronte = []; // line mode: answers ready, each a Uint8Array (empty: end of input)
    this.inCorso = []; // line mode: the line being edited, its bytes
    this.grezzi = []; // key mode: the bytes not yet taken
  }

  // The bytes of the keys typed: answers the bytes to echo.
  digita(byte) {
    const eco = [];
    for (const b of byte) {
      if (this.tasto) {
        this.grezzi.push(b === CR ? LF : b);
      } else {
        this.Riga(b === CR ? LF : b, eco);
      }
    }
    return eco;
  }

  modoTasto(acceso) {
    if (acceso === this.tasto) return;
    this.tasto = acceso;
    if (acceso) {
      const tutto = [];
      for (const pronta of this.pronte) tutto.push(...pronta);
      tutto.push(...this.inCorso);
      this.grezzi = tutto;
      this.pronte = [];
      this.inCorso = [];
    } else if (this.grezzi.length > 0) {
      this.pronte = [Uint8Array.from(this.grezzi)];
      this.grezzi = [];
    }
  }

  // Whether a byte of key mode is there to take, and the next one.
  haByte() {
    return this.grezzi.length > 0;
  }

  prendiByte() {
    return this.grezzi.shift();
  }

  // At most `n` of the bytes of key mode not yet taken, all at once: the
  // rest of what came with a pause's key, which the program edits itself.
  prendiResto(n) {
    return Uint8Array.from(this.grezzi.splice(0, n));
  }

  // Whether an answer is ready, and the next one, at most `n` bytes of it
  // (the rest is the next answer).
  haRiga() {
    return this.pronte.length > 0;
  }

  prendiRiga(n) {
    const pronta = this.pronte[0];
    if (pronta.length <= n) {
      this.pronte.shift();
      return pronta;
    }
    this.pronte[0] = pronta.subarray(n);
    return pronta.subarray(0, n);
  }

  // One byte typed in line mode, its echo added to `eco`.
  Riga(b, eco) {
    if (b === LF) {
      this.inCorso.push(LF);
      this.Consegna();
      eco.push(CR, LF);
    } else if (b === kCanc || b === kBackspace) {
      this.Cancella(eco);
    } else if (b === kCtrlU) {
      while (this.inCorso.length > 0) this.Cancella(eco);
    } else if (b === kCtrlD) {
      this.Consegna();
    } else if (Controllo(b)) {
      this.inCorso.push(b);
      eco.push(kCirconflesso, b + 0x40);
    } else {
      this.inCorso.push(b);
      eco.push(b);
    }
  }

  Consegna() {
    this.pronte.push(Uint8Array.from(this.inCorso));
    this.inCorso = [];
  }

  // Takes back the last character of the line being edited (all the bytes
  // of a UTF-8 character), and its columns on the terminal.
  Cancella(eco) {
    if (this.inCorso.length === 0) return;
    let b = this.inCorso.pop();
    while ((b & 0xc0) === 0x80 && this.inCorso.length > 0) b = this.inCorso.pop();
    const colonne = Controllo(b) ? 2 : 1;
    for (let i = 0; i < colonne; ++i) eco.push(kBackspace, 0x20, kBackspace);
  }
}
