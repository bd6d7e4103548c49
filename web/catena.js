// The places each entry of the steps is drawn on: the places after an
// entry's check, worked out from those of the entry before it.
import { Posizioni } from "./letturasvg.js";
import { PostiDelDot, TestoPosti } from "./posti.js";

// Of the places after each entry's check, those of every this many entries
// are kept, so that a step chosen far back is placed again in a few calls.
const kOgniQuanti = 16;

export class Catena {
  // `disegnatore` (web/graphviz.js) lays out what has no places to pin.
  constructor(disegnatore) {
    this.disegnatore = disegnatore;
    /** @type {import("./programma.js").Programma} */
    this.accesso = null; // the program's calls (web/programma.js)
    // Node name -> {x, y}, points: the places after the check of entry j,
    // for some j. Entry j is drawn on those of entry j - 1, whichever
    // drawings were made before (a session typed fast draws few of its
    // steps; one reopened from its link, fewer still): so a step's picture
    // is the same in every session that made it.
    this.posti = new Map();
  }

  // A new session: nothing of the last one's places is kept.
  Azzera(accesso) {
    this.accesso = accesso;
    this.posti = new Map();
  }

  // The places after the check of entry j (none before the first entry):
  // read from the DOT drawn on those of the entry before it, in which the
  // program pins every node, or, where there were none to pin, laid out by
  // Graphviz.
  async Dopo(j, prima) {
    const dot = this.accesso.dot(j, false, TestoPosti(prima));
    if (prima.size > 0) return PostiDelDot(dot);
    const testo = await this.disegnatore.Svg(dot);
    return Posizioni(new DOMParser().parseFromString(testo, "image/svg+xml").documentElement);
  }

  // The places entry j is drawn on. The start-up's two entries come
  // together: the network after its first check (entry 1) is laid out
  // afresh, and the random network before it (entry 0) drawn on its places;
  // every later entry is drawn on the places after the entry before it.
  async Base(j) {
    if (j === 1) return new Map();
    return this.Posti(Math.max(1, j - 1));
  }

  // The places after the check of entry i (1 or more), worked out from the
  // nearest entry before it whose places are kept.
  async Posti(i) {
    const accesso = this.accesso;
    let k = i;
    while (k > 1 && !this.posti.has(k)) --k;
    if (!this.posti.has(k)) {
      const posizioni = await this.Dopo(1, new Map());
      if (this.accesso !== accesso) return posizioni;
      this.posti.set(1, posizioni);
    }
    let posizioni = this.posti.get(k);
    for (let m = k + 1; m <= i; ++m) {
      // A long paste's steps are many: the page has its turns meanwhile.
      if ((m - k) % 32 === 0) await new Promise((risolvi) => setTimeout(risolvi, 0));
      posizioni = await this.Dopo(m, posizioni);
      if (this.accesso !== accesso) return posizioni;
      if (m % kOgniQuanti === 0 || m === i) this.posti.set(m, posizioni);
    }
    // Only a few of those of the newest entries stay.
    for (const c of this.posti.keys()) {
      if (c !== 1 && c % kOgniQuanti !== 0 && c < i - 1) this.posti.delete(c);
    }
    return posizioni;
  }
}
