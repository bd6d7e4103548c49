// The player's words for the state of a run (web/corsa.js's `vista`): what
// the event just made did and, for a lookup that changes nothing, why. No
// page: the player writes them.
import { Dist } from "./corsa.js";

const Voce = (c) => `${c.label} (dist ${Dist(c.dist)})`;

function Scambio(v) {
  const { i, j } = v.evento;
  const [su, giu] = i < j ? [i, j] : [j, i];
  const alto = v.celle[su];
  const basso = v.celle[giu];
  switch (v.fase) {
    case "parcheggio":
      if (i === j) {
        return (
          `GetMin: ${basso.label} era l'unica voce dello heap e resta alla posizione 0, ` +
          `ora oltre size (0): lo heap è vuoto.`
        );
      }
      return (
        `GetMin: la radice estratta ${basso.label} va alla posizione ${giu}, subito dopo lo heap ` +
        `(size ${v.size}); ${alto.label}, l'ultima voce dello heap, va alla radice e ora scende.`
      );
    case "sali":
      return (
        `${Voce(alto)} sale dalla posizione ${giu} alla ${su}: ` +
        `il padre ${Voce(basso)} aveva dist maggiore.`
      );
    default:
      if (i === j) return `Scambio della posizione ${i} con se stessa: nulla si muove.`;
      return (
        `${v.fase === "costruisci" ? "BuildHeap" : "Heapify"}: ${Voce(basso)} scende dalla ` +
        `posizione ${su} alla ${giu}, al posto del figlio ${Voce(alto)}, che ha dist minore.`
      );
  }
}

function Cerca(v, n) {
  const ev = v.evento;
  if (ev.posizione === null)
    return `TrovaCorr non trova ${ev.label} in nessuna delle ${n} posizioni.`;
  const trova =
    `TrovaCorr scorre dalla posizione 0 alla ${ev.posizione} e trova ${ev.label} ` +
    `(${ev.posizione + 1} posizioni scorse, quelle oltre size comprese).`;
  if (v.vicino === null) {
    return v.du === null
      ? `${trova} La sua dist è ∞: non si guarda nessuna tratta, le voci rimaste sono irraggiungibili.`
      : `${trova} du = ${v.du}: ora si guardano le sue tratte.`;
  }
  const piu = v.du + 1;
  // What comes next not known (the student is to say it): no verdict.
  if (v.prossimo === undefined) return `${trova} du + 1 = ${piu}.`;
  if (v.prossimo?.tipo === "abbassa") {
    return `${trova} du + 1 = ${piu} è minore della sua dist ${Dist(v.distVicino)}: scende.`;
  }
  if (v.doneVicino === 1) {
    return `${trova} Ha done 1: la sua distanza è già definitiva, nulla cambia.`;
  }
  return `${trova} La sua dist ${Dist(v.distVicino)} non supera du + 1 = ${piu}: nulla cambia.`;
}

// What the event that led to state `v` did, in words; `n` is the array's
// length.
export function Descrivi(v, n) {
  const ev = v.evento;
  if (ev === null) {
    const dopo =
      v.prossimo === undefined
        ? "Poi BuildHeap."
        : v.prossimo === null || v.prossimo.tipo !== "scambio"
          ? "BuildHeap non sposterà nessuna voce: la sorgente è già alla radice e le altre hanno dist ∞."
          : "Poi BuildHeap porterà la sorgente, l'unica con dist 0, alla radice.";
    return `Le voci sono riempite in ordine di slot: la sorgente con dist 0, le altre con dist ∞. ${dopo}`;
  }
  switch (ev.tipo) {
    case "scambio":
      return Scambio(v);
    case "estratto":
      return (
        `GetMin prende la radice ${ev.label}: done 1, la sua distanza è definitiva, e size ` +
        `scende a ${v.size}. È ancora alla posizione 0: lo scambio che segue la porta subito dopo lo heap.`
      );
    case "cerca":
      return Cerca(v, n);
    case "abbassa": {
      const resta =
        v.prossimo === undefined || v.prossimo?.tipo === "scambio"
          ? "ora sale verso la radice finché il padre ha dist maggiore"
          : "non sale: il padre non ha dist maggiore";
      return (
        `La dist di ${ev.label} scende da ${Dist(ev.da)} a ${ev.a}, la dist di ` +
        `${v.corrente.label} più una tratta; ${ev.label} ${resta}.`
      );
    }
    default:
      return "";
  }
}
