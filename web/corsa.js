// One run of the hop-distance computation from one source, as the program
// recorded it (window.cielovia.dijkstra), replayed event by event: the heap's
// entry array, its size, the airports settled, the costs so far. No page:
// the player (web/segui.js) asks for the state after any number of events.
//
// The events only move what the program moved: a swap exchanges two entries
// whole, an extraction marks the root done and shrinks the heap, a lowering
// sets the dist of the entry the lookup before it found. Nothing is decided
// here that the program did not decide.

// The steps of the computation, as the panel writes them out beside the
// operation; each event belongs to one of them.
export const PASSI_ALGORITMO = [
  "Riempi le voci in ordine di slot: la sorgente con dist 0 e done 1, le altre con dist ∞ e done 0.",
  "Costruisci lo heap (BuildHeap): ogni voce scende finché un figlio ha dist minore.",
  "Estrai la radice (GetMin): done 1, la voce va subito dopo lo heap, l'ultima sale alla radice e scende.",
  "Cerca la voce estratta con TrovaCorr: l'array si scorre dalla posizione 0.",
  "Per ogni tratta: cerca il vicino con TrovaCorr; se non è fissato e dist + 1 è minore, abbassa la sua dist e fallo salire verso la radice.",
  "Heap vuoto: copia le dist nella tabella delle distanze.",
];

export const PASSO_RIEMPI = 0;
export const PASSO_COSTRUISCI = 1;
export const PASSO_ESTRAI = 2;
export const PASSO_CERCA_ESTRATTO = 3;
export const PASSO_RILASSA = 4;
export const PASSO_FINE = 5;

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
    this.passo = PASSO_RIEMPI; // step of the algorithm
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
    if (k === this.eventi.length && k > 0) s.passo = PASSO_FINE;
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
        nelloHeap: pos < s.size,
      });
    }
    const voce = (e) => (e < 0 ? null : this.voci[e]);
    return {
      celle,
      size: s.size,
      scansionate: s.scansionate,
      scambi: s.scambi,
      estratti: s.estratti,
      passo: s.passo,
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

  // The positions of the next extraction's question, before event k (an
  // extraction): whether the airport `chiave` is a right answer. The root is;
  // so is any entry in the heap at the root's distance, which the heap could
  // as well have put there (`pari`).
  risposta(k, chiave) {
    const s = this.stato(k);
    const radice = s.ordine[0];
    const e = this.indice.get(chiave);
    const pos = e === undefined ? -1 : s.ordine.indexOf(e);
    const esatta = e === radice;
    const pari = !esatta && pos >= 0 && pos < s.size && s.dist[e] === s.dist[radice];
    return { giusta: esatta || pari, esatta, pari, radice: this.voci[radice] };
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
        const t = s.ordine[ev.i];
        s.ordine[ev.i] = s.ordine[ev.j];
        s.ordine[ev.j] = t;
        s.scambi += 1;
        if (s.passo === PASSO_CERCA_ESTRATTO) s.passo = PASSO_RILASSA;
        break;
      }
      case "estratto":
        s.done[s.ordine[0]] = 1;
        s.size -= 1;
        s.estratti += 1;
        s.corrente = s.ordine[0];
        s.vicino = -1;
        s.passo = PASSO_ESTRAI;
        break;
      case "cerca": {
        const e = this.entrata(ev);
        s.cercata = ev.posizione === null ? -1 : ev.posizione;
        s.scansionate += ev.posizione === null ? this.n : ev.posizione + 1;
        if (s.passo === PASSO_ESTRAI && e === s.corrente) {
          s.passo = PASSO_CERCA_ESTRATTO;
        } else {
          s.passo = PASSO_RILASSA;
          s.vicino = e;
        }
        break;
      }
      case "abbassa": {
        const e = this.entrata(ev);
        if (e >= 0) s.dist[e] = ev.a;
        s.passo = PASSO_RILASSA;
        break;
      }
      default:
        break;
    }
    if (s.passo === PASSO_RIEMPI && ev.tipo === "scambio") s.passo = PASSO_COSTRUISCI;
  }
}

// What event `ev` does, in words, for the panel.
export function Descrivi(ev, corsa) {
  if (ev === null) return "Le voci sono riempite in ordine di slot.";
  switch (ev.tipo) {
    case "scambio":
      if (ev.i === ev.j) return `Scambio della posizione ${ev.i} con se stessa: nulla si muove.`;
      return `Scambio delle voci alle posizioni ${ev.i} e ${ev.j}.`;
    case "estratto":
      return `GetMin estrae ${ev.label}: la sua distanza è ora definitiva.`;
    case "cerca":
      if (ev.posizione === null)
        return `TrovaCorr non trova ${ev.label} in nessuna delle ${corsa.n} posizioni.`;
      return `TrovaCorr trova ${ev.label} alla posizione ${ev.posizione} (${ev.posizione + 1} posizioni scorse).`;
    case "abbassa":
      return `La dist di ${ev.label} scende da ${Dist(ev.da)} a ${ev.a}.`;
    default:
      return "";
  }
}
