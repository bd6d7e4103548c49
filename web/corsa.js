// One run of the hop-distance computation from one source, as the program
// recorded it (window.cielovia.dijkstra), replayed event by event: the heap's
// entry array, its size, the airports settled, the costs so far. No page:
// the player (web/segui.js) asks for the state after any number of events.
//
// The events only move what the program moved: a swap exchanges two entries
// whole, an extraction marks the root done and shrinks the heap, a lowering
// sets the dist of the entry the lookup before it found. Nothing is decided
// here that the program did not decide.
import { t } from "./parole.js";

// The computation as numbered lines, as the panel writes them out beside
// the operation, in the page's words; each event belongs to one of them.
export const IstruzioniAlgoritmo = () => [0, 1, 2, 3, 4, 5, 6].map((i) => t("algoritmo." + i));

// Why the distances are counts of links.
export const PercheTratte = () => t("algoritmo.perche");

export const ISTRUZIONE_RIEMPI = 0;
export const ISTRUZIONE_COSTRUISCI = 1;
export const ISTRUZIONE_ESTRAI = 2;
export const ISTRUZIONE_CERCA_ESTRATTO = 3;
export const ISTRUZIONE_INFINITO = 4;
export const ISTRUZIONE_RILASSA = 5;
export const ISTRUZIONE_FINE = 6;

// Every this many events the replay keeps a copy of the state, so that a
// state anywhere is a copy and at most this many events away.
const kOgni = 64;

// The key of an airport: its identity when the program gave one (two
// airports may carry one label), else its label.
export const Chiave = (voce) => (voce.id !== undefined && voce.id !== null ? voce.id : voce.label);

// dist as written in a cell: ∞ for none.
export const Dist = (d) => (d === null || d === undefined ? "∞" : String(d));

class Stato {
  constructor(n) {
    this.ordine = new Int32Array(n); // per position: the index of its entry in `iniziale`
    this.dist = new Float64Array(n); // per entry: its dist (Infinity for none)
    this.done = new Uint8Array(n); // per entry: 1 once settled
    this.size = n;
    this.scansionate = 0; // positions visited by the lookups so far
    this.scambi = 0; // swaps so far
    this.estratti = 0; // extractions so far
    this.corrente = -1; // entry extracted last, -1 before the first
    this.cercata = -1; // position of the last lookup, -1 for none
    this.vicino = -1; // entry whose link from `corrente` is being relaxed, or -1
    this.istruzione = ISTRUZIONE_RIEMPI; // the line of the algorithm the run is at
    this.sospeso = false; // the root is extracted and not yet swapped to the heap's end
    this.fase = ""; // what the last swap was: "costruisci", "parcheggio", "scendi", "sali"
    this.ultimo = ""; // the kind of the last event that was not a swap
  }

  copia() {
    const c = new Stato(0);
    c.ordine = this.ordine.slice();
    c.dist = this.dist.slice();
    c.done = this.done.slice();
    for (const k of [
      "size",
      "scansionate",
      "scambi",
      "estratti",
      "corrente",
      "cercata",
      "vicino",
      "passo",
      "sospeso",
      "fase",
      "ultimo",
    ]) {
      c[k] = this[k];
    }
    return c;
  }
}

export class Corsa {
  // `dati`: { sorgente, iniziale: [{label, dist, done, id?}], eventi, distanze }.
  constructor(dati) {
    this.dati = dati;
    this.voci = dati.iniziale;
    this.eventi = dati.eventi;
    const n = this.voci.length;
    this.indice = new Map(); // key of an airport -> index of its entry
    this.voci.forEach((v, k) => this.indice.set(Chiave(v), k));
    const s = new Stato(n);
    this.voci.forEach((v, k) => {
      s.ordine[k] = k;
      s.dist[k] = v.dist === null ? Infinity : v.dist;
      s.done[k] = v.done;
    });
    this.copie = [s.copia()];
    for (let k = 0; k < this.eventi.length; ++k) {
      this.#applica(s, this.eventi[k]);
      if ((k + 1) % kOgni === 0) this.copie.push(s.copia());
    }
  }

  get n() {
    return this.voci.length;
  }

  // How many events the run has.
  get lunghezza() {
    return this.eventi.length;
  }

  // The index of the entry of the airport an event names.
  entrata(voce) {
    const k = this.indice.get(Chiave(voce));
    return k === undefined ? -1 : k;
  }

  // The state once the first `k` events are made (0 <= k <= lunghezza).
  stato(k) {
    const s = this.copie[Math.floor(k / kOgni)].copia();
    for (let e = Math.floor(k / kOgni) * kOgni; e < k; ++e) this.#applica(s, this.eventi[e]);
    if (k === this.eventi.length && k > 0) s.istruzione = ISTRUZIONE_FINE;
    return s;
  }

  // The state after `k` events as plain data for drawing: the cells in
  // position order, the heap's size, what is being done.
  vista(k) {
    const s = this.stato(k);
    const celle = [];
    for (let pos = 0; pos < this.n; ++pos) {
      const e = s.ordine[pos];
      const v = this.voci[e];
      celle.push({
        posizione: pos,
        label: v.label,
        chiave: Chiave(v),
        dist: s.dist[e] === Infinity ? null : s.dist[e],
        done: s.done[e],
        nelloHeap: NelloHeap(s, pos),
      });
    }
    const voce = (e) => (e < 0 ? null : this.voci[e]);
    const dist = (e) => (e < 0 || s.dist[e] === Infinity ? null : s.dist[e]);
    return {
      celle,
      size: s.size,
      // Where the bar at the heap's end goes: past the root's swap, `size`.
      confine: s.sospeso ? s.size + 1 : s.size,
      fase: s.fase,
      du: dist(s.corrente), // the dist of the entry extracted last
      distVicino: dist(s.vicino),
      doneVicino: s.vicino < 0 ? 0 : s.done[s.vicino],
      scansionate: s.scansionate,
      scambi: s.scambi,
      estratti: s.estratti,
      istruzione: s.istruzione,
      corrente: voce(s.corrente),
      vicino: voce(s.vicino),
      evento: k > 0 ? this.eventi[k - 1] : null,
      prossimo: k < this.eventi.length ? this.eventi[k] : null,
      // The distance table as it fills: an airport's distance is known once
      // its entry is settled.
      tabella: this.voci.map((v, e) => ({
        label: v.label,
        chiave: Chiave(v),
        tratte: s.done[e] && s.dist[e] !== Infinity ? s.dist[e] : null,
        fissata: s.done[e] === 1,
      })),
    };
  }

  // Calls `visita(k, s)` with the state after each number of events k, from
  // 0 to lunghezza, in order: one replay for whoever reads the whole run.
  // The state is the replay's own, changed after each call.
  scorri(visita) {
    const s = this.copie[0].copia();
    for (let k = 0; k <= this.eventi.length; ++k) {
      visita(k, s);
      if (k < this.eventi.length) this.#applica(s, this.eventi[k]);
    }
  }

  // Indices of the extraction events, in order.
  estrazioni() {
    const k = [];
    this.eventi.forEach((e, i) => {
      if (e.tipo === "estratto") k.push(i);
    });
    return k;
  }

  #applica(s, ev) {
    switch (ev.tipo) {
      case "scambio": {
        if (s.sospeso) s.fase = "parcheggio";
        else if (s.istruzione === ISTRUZIONE_RIEMPI || s.istruzione === ISTRUZIONE_COSTRUISCI)
          s.fase = "costruisci";
        else s.fase = s.ultimo === "abbassa" ? "sali" : "scendi";
        s.sospeso = false;
        const t = s.ordine[ev.i];
        s.ordine[ev.i] = s.ordine[ev.j];
        s.ordine[ev.j] = t;
        s.scambi += 1;
        if (s.istruzione === ISTRUZIONE_CERCA_ESTRATTO) s.istruzione = ISTRUZIONE_RILASSA;
        break;
      }
      case "estratto":
        s.done[s.ordine[0]] = 1;
        s.size -= 1;
        s.estratti += 1;
        s.corrente = s.ordine[0];
        s.vicino = -1;
        s.istruzione = ISTRUZIONE_ESTRAI;
        s.sospeso = true;
        break;
      case "cerca": {
        const e = this.entrata(ev);
        s.cercata = ev.posizione === null ? -1 : ev.posizione;
        s.scansionate += ev.posizione === null ? this.n : ev.posizione + 1;
        if (s.istruzione === ISTRUZIONE_ESTRAI && e === s.corrente) {
          s.istruzione = s.dist[e] === Infinity ? ISTRUZIONE_INFINITO : ISTRUZIONE_CERCA_ESTRATTO;
        } else {
          s.istruzione = ISTRUZIONE_RILASSA;
          s.vicino = e;
        }
        break;
      }
      case "abbassa": {
        const e = this.entrata(ev);
        if (e >= 0) s.dist[e] = ev.a;
        s.istruzione = ISTRUZIONE_RILASSA;
        break;
      }
      default:
        break;
    }
    if (s.istruzione === ISTRUZIONE_RIEMPI && ev.tipo === "scambio")
      s.istruzione = ISTRUZIONE_COSTRUISCI;
    if (ev.tipo !== "scambio") s.ultimo = ev.tipo;
  }
}

// Whether position `pos` holds an entry of the heap in state `s`: between
// GetMin's mark and its swap, the root is the extracted entry and the last
// position of the heap still the heap's.
export function NelloHeap(s, pos) {
  return s.sospeso ? pos > 0 && pos <= s.size : pos < s.size;
}
