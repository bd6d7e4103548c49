// The questions of one run in the player (web/segui.js): which are asked
// (web/quesiti.js, as many as the setting says), the one open, the marks
// and the number of its answer, each outcome once, and their words. The
// player tells it where the run stands and asks it to draw.
import { FORMA, QUANTE, QUANTE_INIZIO, Domande, Scegli, TestoDomanda, Valuta } from "./quesiti.js";
import { IdAeroporto, NumeroAeroporto } from "./atti.js";
import { Elemento } from "./elemento.js";
import { Testo } from "./segui-heap.js";
import { t } from "./parole.js";

// The kinds of question by their number in an act of the panel's record
// (web/atti.js): an answer is kept as [kind, k, ...answer], an airport by
// its identity's number and one more (0 for a slot with none).
const kTipiQuesito = Object.keys(FORMA);
const DaAeroporto = (chiave) => (typeof chiave === "string" ? NumeroAeroporto(chiave) + 1 : 0);
const InAeroporto = (n) => (n > 0 ? IdAeroporto(n - 1) : null);

export class QuesitiCorsa {
  // `corsa`: the run (web/corsa.js); `opzioni`: { attive (bool),
  // punteggio({ domanda, risposta, giusta, testo }) (risposta null:
  // unanswered), mostra(), vista() (the state the player shows),
  // atto(tipo, valori) (an answer or a question passed, for the record of
  // the panel's acts) }.
  constructor(corsa, opzioni) {
    this.opzioni = opzioni;
    this.attive = Boolean(opzioni.attive);
    this.tutte = this.attive ? Domande(corsa) : [];
    this.quante = QUANTE_INIZIO;
    this.esiti = new Map(); // question's key -> its outcome, null when passed unanswered
    this.aperta = null; // the question waiting for an answer
    this.marcati = new Set(); // airports marked for the open question, by key
    this.#scegli();

    this.testo = Elemento("p", { class: "segui-domanda", "aria-live": "polite" });
    this.numero = Elemento("input", {
      type: "number",
      min: "0",
      inputmode: "numeric",
      "aria-label": t("segui.tuaRisposta"),
    });
    this.numero.addEventListener("keydown", (e) => {
      if (e.key === "Enter") {
        e.preventDefault();
        this.Conferma();
      }
    });
    const conferma = Elemento(
      "button",
      {
        type: "button",
        "aria-label": t("segui.confermaRisposta"),
        title: t("segui.confermaRisposta"),
      },
      t("domanda.conferma"),
    );
    conferma.addEventListener("click", () => this.Conferma());
    this.risposta = Elemento("p", { class: "segui-risposta" }, this.numero, conferma);
    this.conto = Elemento("p", { class: "segui-conto" });
    this.scelta = this.attive ? this.#sceltaQuante() : null;
  }

  #scegli() {
    this.domande = Scegli(this.tutte, QUANTE[this.quante].valore);
    this.perMomento = new Map(this.domande.map((d) => [d.k, d]));
    if (this.aperta !== null && this.perMomento.get(this.aperta.k) !== this.aperta) {
      this.aperta = null;
    }
  }

  #sceltaQuante() {
    const scelta = Elemento("select", { class: "segui-quante" });
    QUANTE.forEach((q, i) => {
      const o = Elemento("option", { value: String(i) }, q.nome());
      if (i === this.quante) o.selected = true;
      scelta.append(o);
    });
    scelta.addEventListener("change", () => {
      this.quante = Number(scelta.value);
      this.#scegli();
      this.opzioni.mostra();
    });
    return Elemento("label", { class: "segui-quante-posto" }, t("segui.domandePerCorsa"), scelta);
  }

  // The form of the open question's answer, or null.
  get forma() {
    return this.aperta === null ? null : FORMA[this.aperta.tipo];
  }

  // The question asked once `k` events are made and not yet met, or null.
  DaChiedere(k) {
    const d = this.perMomento.get(k);
    return d !== undefined && !this.esiti.has(d.chiave) ? d : null;
  }

  Chiedi(d) {
    this.aperta = d;
    this.marcati.clear();
    this.numero.value = "";
    this.opzioni.mostra();
  }

  // The player goes from `da` events to `a`: the questions jumped over are
  // scored as unanswered; one open when it goes back is asked again when
  // it is reached.
  Passa(da, a) {
    if (a > da) {
      for (const d of this.domande) {
        if (d.k >= da && d.k < a && !this.esiti.has(d.chiave)) this.#lascia(d);
      }
    }
    this.aperta = null;
  }

  // The player closes: the open question stays unanswered.
  Chiudi() {
    if (this.aperta !== null) this.#lascia(this.aperta);
    this.aperta = null;
  }

  // A position chosen (a cell or a node of the tree).
  Posizione(pos) {
    if (this.aperta === null || pos < 0) return;
    if (this.forma === "posizione") this.#rispondi(pos);
    else this.Aeroporto(this.opzioni.vista().celle[pos].chiave);
  }

  // An airport chosen (a cell, or a node of the tree or of the picture):
  // the answer, or a mark of it, when the open question takes airports.
  // Answers null when it took nothing.
  Aeroporto(chiave) {
    const forma = this.forma;
    if (forma === "aeroporto") return this.#rispondi(chiave);
    if (forma !== "insieme") return null;
    if (this.marcati.has(chiave)) this.marcati.delete(chiave);
    else this.marcati.add(chiave);
    this.opzioni.mostra();
    return true;
  }

  Conferma() {
    if (this.forma === "insieme") {
      this.#rispondi([...this.marcati]);
    } else if (this.forma === "numero") {
      const n = Number(this.numero.value);
      if (this.numero.value.trim() === "" || !Number.isInteger(n) || n < 0) {
        this.testo.textContent = this.aperta.testo + " " + t("segui.numero");
        return;
      }
      this.#rispondi(n);
    }
  }

  // An act of the record made again: the answer `valori` ([kind, k,
  // ...answer]) given to its question, or (`lascia`) the question passed.
  // The player shows the state the question was asked at, as `vista()`.
  Ripeti(tipo, valori) {
    const [codice, k, ...risposta] = valori;
    const d = this.tutte.find((x) => x.k === k && x.tipo === kTipiQuesito[codice]);
    if (d === undefined || this.esiti.has(d.chiave)) return;
    if (tipo === "lascia") {
      this.#lascia(d);
      return;
    }
    this.aperta = d;
    const forma = FORMA[d.tipo];
    if (forma === "insieme") this.#rispondi(risposta.map(InAeroporto));
    else if (forma === "aeroporto") this.#rispondi(InAeroporto(risposta[0]));
    else this.#rispondi(risposta[0]);
  }

  // The question `d` as an act names it: [kind, k].
  #atto(d) {
    return [kTipiQuesito.indexOf(d.tipo), d.k];
  }

  #rispondi(risposta) {
    const d = this.aperta;
    const forma = FORMA[d.tipo];
    const valori =
      forma === "insieme"
        ? risposta.map(DaAeroporto)
        : forma === "aeroporto"
          ? [DaAeroporto(risposta)]
          : [risposta];
    this.opzioni.atto?.("quesito", [...this.#atto(d), ...valori]);
    const vista = this.opzioni.vista();
    const esito = Valuta(d, risposta, vista);
    this.esiti.set(d.chiave, esito);
    this.aperta = null;
    // Kept as words to be made again, in whatever language the page then speaks.
    this.opzioni.punteggio?.({
      domanda: () => TestoDomanda(d),
      risposta: esito.scritta,
      giusta: esito.giusta,
      testo: () => Valuta(d, risposta, vista).testo,
    });
    this.opzioni.mostra();
    return esito;
  }

  #lascia(d) {
    this.opzioni.atto?.("lascia", this.#atto(d));
    this.esiti.set(d.chiave, null);
    this.opzioni.punteggio?.({
      domanda: () => TestoDomanda(d),
      risposta: null,
      giusta: false,
      testo: "",
    });
  }

  // Writes the question, or the outcome of the last one reached, with the
  // state after `k` events shown.
  Scrivi(k) {
    const forma = this.forma;
    this.risposta.hidden = forma !== "insieme" && forma !== "numero";
    this.numero.hidden = forma !== "numero";
    if (this.attive) {
      const date = [...this.esiti.values()];
      const risposte = date.filter((e) => e !== null);
      Testo(
        this.conto,
        t("segui.contoDomande", {
          n: this.domande.length,
          risposte: risposte.length,
          giuste: t("conto.giuste", { n: risposte.filter((e) => e.giusta).length }),
          senza: date.length - risposte.length,
        }),
      );
    }
    if (this.aperta !== null) {
      Testo(this.testo, this.aperta.testo);
      return;
    }
    // The outcome stays while the run goes on to show its answer.
    let ultima = null;
    for (const d of this.domande) if (d.k <= k) ultima = d;
    const esito = ultima === null ? undefined : this.esiti.get(ultima.chiave);
    if (esito === undefined) Testo(this.testo, "");
    else if (esito === null) Testo(this.testo, t("segui.senzaRisposta", { testo: ultima.testo }));
    else Testo(this.testo, esito.testo);
  }
}
