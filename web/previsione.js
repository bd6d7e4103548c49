// The student's predictions and their score, with no page: which hubs a
// student marked as those the route check will link to the anchor, set
// against those the check linked, the flow of that question at a step (asked, marked,
// confirmed or left; its view is web/domanda.js), and the questions of a
// Dijkstra run. Each is kept by the step of the session it was asked at.
import { t } from "./parole.js";

// The marks set against the right ones: hits, misses (right, not marked)
// and false alarms (marked, not right), each in the order of
// `ordine` (the airports' keys as the picture lists them).
export function Confronta(marcati, lontani, ordine) {
  const m = new Set(marcati);
  const l = new Set(lontani);
  return {
    colpiti: ordine.filter((k) => m.has(k) && l.has(k)),
    mancati: ordine.filter((k) => !m.has(k) && l.has(k)),
    falsi: ordine.filter((k) => m.has(k) && !l.has(k)),
  };
}

// An answer is right when it hit every far airport and raised no false alarm.
export const Esatta = (c) => c.mancati.length === 0 && c.falsi.length === 0;

// Words kept as a text, or as a function that words them now.
const Parole = (p) => (typeof p === "function" ? p() : p);

export class Punteggio {
  constructor() {
    // { passo, tipo: "rete" | "estrazione", domanda, risposta, giusta, testo }: the
    // question and the answer's words each a text or, so that they follow the
    // page's language, a function that words them at each reading.
    this.voci = [];
  }

  // A question asked at step `passo`, in the words `domanda`; answered later, or never (a command
  // typed before the answer moves on and leaves it unanswered).
  Chiedi(passo, tipo, domanda) {
    const voce = { passo, tipo, domanda, risposta: null, giusta: false, testo: "" };
    this.voci.push(voce);
    return voce;
  }

  Rispondi(voce, risposta, giusta, testo) {
    voce.risposta = risposta;
    voce.giusta = giusta;
    voce.testo = testo;
  }

  get risposte() {
    return this.voci.filter((v) => v.risposta !== null).length;
  }

  get giuste() {
    return this.voci.filter((v) => v.risposta !== null && v.giusta).length;
  }

  // The score of step `passo`: { chieste, risposte, giuste }.
  DelPasso(passo) {
    const v = this.voci.filter((x) => x.passo === passo);
    return {
      chieste: v.length,
      risposte: v.filter((x) => x.risposta !== null).length,
      giuste: v.filter((x) => x.risposta !== null && x.giusta).length,
    };
  }

  // The lines of step `passo`, for the downloaded story.
  Righe(passo) {
    return this.voci
      .filter((x) => x.passo === passo)
      .map((x) =>
        x.risposta === null
          ? t("previsione.senzaRisposta", { domanda: Parole(x.domanda) })
          : Parole(x.testo),
      );
  }
}

// The question, in the page's language; `limite` is a route's most legs.
export const Domanda = (tipo, limite) =>
  tipo === "rete" ? t("previsione.rete", { limite }) : t("previsione.heap");

// What the comparison says, in the page's language; `nome` gives an
// airport's label.
export function Esito(c, nome) {
  const elenco = (k) => (k.length === 0 ? t("previsione.nessuno") : k.map(nome).join(", "));
  return (
    (Esatta(c) ? t("previsione.esatto") : "") +
    t("previsione.esito", {
      colpiti: elenco(c.colpiti),
      mancati: elenco(c.mancati),
      falsi: elenco(c.falsi),
    }) +
    // Scored mark by mark: each hit, each miss and each false alarm is a mark.
    t("previsione.segni", {
      giusti: c.colpiti.length,
      n: c.colpiti.length + c.mancati.length + c.falsi.length,
    })
  );
}

// The network question at entry `indice`: asked at once (in `punteggio`),
// then marked airport by airport, and either confirmed against the airports
// that really were far or left unanswered (a command came first).
export class DomandaRete {
  constructor(punteggio, indice, limite) {
    this.punteggio = punteggio;
    this.indice = indice;
    this.testo = Domanda("rete", limite);
    this.voce = punteggio.Chiedi(indice, "rete", () => Domanda("rete", limite));
    this.marcati = new Set(); // the airports marked, by key
  }

  // Marks the airport `chiave`, or takes its mark away: answers whether it
  // is marked now.
  Segna(chiave) {
    if (this.marcati.has(chiave)) this.marcati.delete(chiave);
    else this.marcati.add(chiave);
    return this.marcati.has(chiave);
  }

  // The marks against `lontani`, the keys of the airports the answer holds, in
  // the order of `ordine`; `etichetta` gives an airport's label. The answer
  // is scored: answers the comparison and its words.
  Conferma(lontani, ordine, etichetta) {
    const confronto = Confronta(this.marcati, lontani, ordine);
    const testo = Esito(confronto, etichetta);
    this.punteggio.Rispondi(this.voce, [...this.marcati].map(etichetta), Esatta(confronto), () =>
      Esito(confronto, etichetta),
    );
    return { confronto, testo };
  }
}
