// What the page's terminal received of a session, kept once: every byte it
// was given to show, in the order it was given them (the program's output on
// both of its streams, and the echo of what was typed), as text of one
// character a byte, and which of them the program wrote on its standard
// output. The bridge (web/ponte.js) adds to it; the page's interface reads
// the program's output from it, and the story the screen at each step.

// The terminal's clearing of its screen, which the program writes before
// every menu and listing.
const kPulisci = "\x1b[2J";

/**
 * Bytes as a string of one character each (0 to 255).
 * @param {Uint8Array} byte
 */
export function TestoDeiByte(byte) {
  let testo = "";
  for (let i = 0; i < byte.length; i += 8192) {
    testo += String.fromCharCode(...byte.subarray(i, i + 8192));
  }
  return testo;
}

export class Ricevuto {
  constructor() {
    this.pezzi = []; // the text received, joined when read
    this.totale = 0; // bytes received so far
    this.pulito = 0; // where the last clearing of the screen began
    this.altri = []; // where bytes not of the program's standard output begin and end, in turn
    this.codifica = new TextEncoder();
  }

  /**
   * Bytes given to the terminal (text is taken as its UTF-8); `uscita`:
   * written by the program on its standard output.
   * @param {Uint8Array|string} byte
   * @param {boolean} uscita
   */
  Aggiungi(byte, uscita) {
    if (byte.length === 0) return;
    const testo = TestoDeiByte(typeof byte === "string" ? this.codifica.encode(byte) : byte);
    const dove = testo.lastIndexOf(kPulisci);
    if (dove >= 0) this.pulito = this.totale + dove;
    if (!uscita) {
      // Joined to the last such run when they touch.
      if (this.altri.length > 0 && this.altri[this.altri.length - 1] === this.totale) {
        this.altri[this.altri.length - 1] += testo.length;
      } else {
        this.altri.push(this.totale, this.totale + testo.length);
      }
    }
    this.pezzi.push(testo);
    this.totale += testo.length;
  }

  // Everything received, as text.
  Tutto() {
    if (this.pezzi.length > 1) this.pezzi = [this.pezzi.join("")];
    return this.pezzi[0] ?? "";
  }

  // The bytes received from `da` to `a`, one character each.
  Testo(da, a) {
    return this.Tutto().slice(da, a);
  }

  // What the program wrote on its standard output, one character a byte.
  Uscita() {
    const tutto = this.Tutto();
    const altri = this.altri;
    if (altri.length === 0) return tutto;
    const parti = [];
    let da = 0;
    for (let i = 0; i < altri.length; i += 2) {
      parti.push(tutto.slice(da, altri[i]));
      da = altri[i + 1];
    }
    parti.push(tutto.slice(da));
    return parti.join("");
  }
}
