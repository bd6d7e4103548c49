// "Simula tu" in the player (web/segui.js): the student makes each act of
// the run (web/simula.js) with clicks on the cells, the buttons "Si ferma"
// and "Nessun cambio", and a number; a right act is made, a wrong one is
// explained and undone; the score of the run is kept: acts right at the
// first try, and the mistakes made by name. "Costruisci lo heap" is the
// building of the heap alone, an exercise of its own: from the run's first
// array, BuildHeap's swaps, then "Lo heap è fatto"; its own score.
import { Elemento } from "./elemento.js";
import { Atti, AttiCostruzione, ERRORI, Valuta } from "./simula.js";
import { Testo } from "./segui-heap.js";
import { t } from "./parole.js";

export class SimulaCorsa {
  // `opzioni`: { vista() (the state shown), vai(k) (shows the state after k
  // events), mostra(), atto(valori) (the student's act, for the record of
  // the panel's acts: [0, modo] the mode switched (0 off, 1 the whole run,
  // 2 the building alone), [1, pos] a cell, [2] "Si ferma", [3] "Nessun
  // cambio", [4, n] a dist, [5] "Lo heap è fatto"), esito(primo, giusta,
  // errore) (an act tried: whether it is its first try, whether right, the
  // mistake's key or null) }.
  constructor(corsa, opzioni) {
    this.corsa = corsa;
    this.opzioni = opzioni;
    this.attivo = false;
    this.costruzione = false; // the building of the heap alone
    this.atti = [];
    this.i = 0; // the act waited for
    this.primi = new Map(); // act's index -> right at the first try
    this.errori = new Map(); // mistake's key -> times made
    this.esito = ""; // the words on the last act tried

    const bottone = (testo, azione) => {
      const b = Elemento("button", { type: "button", "aria-label": testo, title: testo }, testo);
      b.addEventListener("click", azione);
      return b;
    };
    const interruttore = (testo, costruzione) => {
      const b = Elemento(
        "button",
        { type: "button", "aria-pressed": "false", "aria-label": testo, title: testo },
        testo,
      );
      b.addEventListener("click", () =>
        this.Attiva(!(this.attivo && this.costruzione === costruzione), costruzione),
      );
      return b;
    };
    this.bottone = interruttore(t("simula.bottone"), false);
    this.bCostruisci = interruttore(t("simula.costruisci"), true);
    this.bFatto = bottone(t("simula.fatto"), () => this.Mossa({ costruito: true }));
    this.bFermo = bottone(t("simula.siFerma"), () => this.Mossa({ fermo: true }));
    this.bNessuno = bottone(t("simula.nessunCambio"), () => this.Mossa({ nessuno: true }));
    this.numero = Elemento("input", {
      type: "number",
      min: "0",
      inputmode: "numeric",
      "aria-label": t("simula.nuovaDist"),
    });
    const conferma = bottone(t("simula.confermaDist"), () => this.#dist());
    this.numero.addEventListener("keydown", (e) => {
      if (e.key === "Enter") {
        e.preventDefault();
        this.#dist();
      }
    });
    this.testo = Elemento("p", { class: "segui-simula", "aria-live": "polite" });
    this.zona = Elemento(
      "p",
      { class: "segui-simula-atti" },
      this.bFermo,
      this.bFatto,
      this.bNessuno,
      this.numero,
      conferma,
    );
    this.conto = Elemento("p", { class: "segui-conto-simula" });
  }

  // Turns the mode on (the run from its start, or its building of the heap
  // alone where `costruzione`) or off.
  Attiva(si, costruzione = false) {
    this.opzioni.atto?.([0, si ? (costruzione ? 2 : 1) : 0]);
    this.attivo = si;
    this.costruzione = si && costruzione;
    this.bottone.setAttribute("aria-pressed", si && !costruzione ? "true" : "false");
    this.bCostruisci.setAttribute("aria-pressed", this.costruzione ? "true" : "false");
    if (si) {
      this.atti = costruzione ? AttiCostruzione(this.corsa) : Atti(this.corsa);
      this.i = 0;
      this.primi.clear();
      this.errori.clear();
      this.esito = "";
      this.opzioni.vai(0);
    } else {
      this.opzioni.mostra();
    }
  }

  get atto() {
    return this.attivo && this.i < this.atti.length ? this.atti[this.i] : null;
  }

  Posizione(pos) {
    if (this.atto !== null && pos >= 0) this.Mossa({ pos });
  }

  #dist() {
    const n = Number(this.numero.value);
    if (this.numero.value.trim() === "" || !Number.isInteger(n) || n < 0) {
      this.esito = t("segui.numero");
      this.opzioni.mostra();
      return;
    }
    this.Mossa({ dist: n });
  }

  // The student's act: made when it is the run's, else explained and undone.
  Mossa(mossa) {
    const atto = this.atto;
    if (atto === null) return;
    this.opzioni.atto?.(
      mossa.pos !== undefined
        ? [1, mossa.pos]
        : mossa.fermo
          ? [2]
          : mossa.nessuno
            ? [3]
            : mossa.costruito
              ? [5]
              : [4, mossa.dist],
    );
    const esito = Valuta(atto, mossa, this.opzioni.vista());
    this.opzioni.esito?.(!this.primi.has(this.i), esito.giusta, esito.errore);
    if (!this.primi.has(this.i)) this.primi.set(this.i, esito.giusta);
    if (esito.errore !== null)
      this.errori.set(esito.errore, (this.errori.get(esito.errore) ?? 0) + 1);
    this.esito = esito.testo;
    if (!esito.giusta) {
      this.opzioni.mostra();
      return;
    }
    this.i += 1;
    this.numero.value = "";
    // An act of an event makes it; the others only say what comes.
    const k = ["fermo", "nessuno", "costruito"].includes(atto.tipo) ? atto.k : atto.k + 1;
    this.opzioni.vai(this.i < this.atti.length || this.costruzione ? k : this.corsa.lunghezza);
  }

  // An act of the record made again (a link reopened), as atto() gave it.
  Ripeti(valori) {
    const [tipo, valore] = valori;
    if (tipo === 0) this.Attiva(valore === 1 || valore === 2, valore === 2);
    else if (tipo === 1) this.Posizione(valore);
    else if (tipo === 2) this.Mossa({ fermo: true });
    else if (tipo === 3) this.Mossa({ nessuno: true });
    else if (tipo === 4 && valore >= 0) this.Mossa({ dist: valore });
    else if (tipo === 5) this.Mossa({ costruito: true });
  }

  // What to do now, in words.
  #consegna() {
    const a = this.atto;
    if (a === null) return t(this.costruzione ? "simula.costruito" : "simula.finita");
    if (this.costruzione) return t("simula.chiediCostruzione");
    switch (a.tipo) {
      case "radice":
        return t("simula.chiediRadice");
      case "cerca":
        return t("simula.chiediCerca", { voce: a.label });
      case "dist":
      case "nessuno":
        return t("simula.chiediDist");
      default:
        if (a.tipo === "scambio" && a.fase === "parcheggio") return t("simula.chiediParcheggio");
        if (a.tipo === "scambio" && a.fase === "costruisci") return t("simula.chiediCostruisci");
        return t("simula.chiediScambio", { pos: a.tipo === "fermo" ? a.pos : a.da.pos });
    }
  }

  Scrivi() {
    this.testo.hidden = !this.attivo;
    this.zona.hidden = !this.attivo;
    this.conto.hidden = !this.attivo;
    if (!this.attivo) return;
    const a = this.atto;
    const sift =
      a !== null &&
      (a.tipo === "fermo" ||
        (a.tipo === "scambio" && a.fase !== "parcheggio" && a.fase !== "costruisci"));
    const dist = a !== null && (a.tipo === "dist" || a.tipo === "nessuno");
    this.bFermo.hidden = !sift;
    this.bFatto.hidden = !this.costruzione || a === null;
    this.bNessuno.hidden = !dist;
    this.numero.hidden = !dist;
    this.numero.nextElementSibling.hidden = !dist;
    Testo(this.testo, (this.esito ? this.esito + " " : "") + this.#consegna());
    const giusti = [...this.primi.values()].filter(Boolean).length;
    const errori = [...this.errori].map(([e, n]) => t("simula.quanti", { errore: ERRORI[e], n }));
    Testo(
      this.conto,
      t(this.costruzione ? "simula.contoCostruisci" : "simula.conto", {
        giusti: t("conto.attiGiusti", { n: giusti }),
        n: this.primi.size,
        tutti: this.atti.length,
      }) + (errori.length > 0 ? t("simula.errori", { errori: errori.join(", ") }) : "."),
    );
  }
}
