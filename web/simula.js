// "Simula tu", with no page: the acts a student makes to perform a recorded
// run (web/corsa.js) by hand, each read from the run's events, and whether
// an act the student made is the run's, with the known mistakes named.
//
// An act is { k, tipo, ... }: made once `k` events are made. Its kinds:
//   "radice": GetMin takes the root (a click on position 0);
//   "scambio": the partner of a swap (a click on the position the moving
//     entry goes to: the child down the heap, the parent up it, the end of
//     the heap for GetMin's swap);
//   "fermo": the sift ends here (no swap is due);
//   "cerca": where TrovaCorr stops (a click on that position);
//   "dist": the new dist of the entry just found (a number);
//   "nessuno": the entry just found keeps its dist;
//   "costruito": BuildHeap is over, no entry moves any more (only in the
//     exercise of the building alone, AttiCostruzione).
import { t } from "./parole.js";

// The acts of the run, in order.
export function Atti(corsa) {
  const atti = [];
  const eventi = corsa.eventi;
  let inSift = false; // a sift is under way: after GetMin's swap, or a lowering
  let mobile = -1; // the position of the entry that sifts
  let verso = ""; // "giu" or "su"
  let vicino = false; // the last lookup was of a neighbour
  corsa.scorri((k, s) => {
    const ev = k < eventi.length ? eventi[k] : null;
    if (inSift && ev?.tipo !== "scambio") {
      atti.push({ k, tipo: "fermo", pos: mobile, verso });
      inSift = false;
    }
    if (vicino && ev?.tipo !== "abbassa") {
      const e = s.vicino;
      atti.push({ k, tipo: "nessuno", done: s.done[e], dist: s.dist[e], du: s.dist[s.corrente] });
    }
    vicino = false;
    if (ev === null) return;
    const cella = (p) => ({
      pos: p,
      dist: s.dist[s.ordine[p]],
      label: corsa.voci[s.ordine[p]].label,
    });
    switch (ev.tipo) {
      case "estratto":
        atti.push({ k, tipo: "radice", pos: 0 });
        break;
      case "scambio": {
        let fase = "scendi";
        if (s.sospeso) fase = "parcheggio";
        else if (s.istruzione <= 1) fase = "costruisci";
        else if (s.ultimo === "abbassa") fase = "sali";
        const su = Math.min(ev.i, ev.j);
        const giu = Math.max(ev.i, ev.j);
        const da = fase === "sali" ? giu : su;
        const a = fase === "sali" ? su : giu;
        // The other child, where going down: the one not taken.
        const fratello =
          fase === "scendi" || fase === "costruisci" ? (a % 2 === 1 ? a + 1 : a - 1) : -1;
        atti.push({
          k,
          tipo: "scambio",
          fase,
          pos: a,
          da: cella(da),
          a: cella(a),
          fratello: fratello >= 0 && fratello < s.size ? cella(fratello) : null,
          size: s.size,
        });
        inSift = fase === "parcheggio" || fase === "scendi" || fase === "sali";
        mobile = fase === "parcheggio" ? 0 : a;
        verso = fase === "sali" ? "su" : "giu";
        break;
      }
      case "cerca":
        atti.push({ k, tipo: "cerca", pos: ev.posizione, label: ev.label });
        vicino = s.corrente >= 0 && corsa.entrata(ev) !== s.corrente;
        break;
      case "abbassa":
        atti.push({ k, tipo: "dist", valore: ev.a, label: ev.label });
        inSift = true;
        mobile = s.cercata;
        verso = "su";
        break;
      default:
        break;
    }
  });
  return atti;
}

// The acts of the building of the heap alone, from the run's first array:
// its swaps, then the heap said built once the run's first extraction is
// the next event (at once, where the building moves nothing).
export function AttiCostruzione(corsa) {
  const fine = corsa.eventi.findIndex((ev) => ev.tipo === "estratto");
  const k = fine < 0 ? corsa.eventi.length : fine;
  const scambi = Atti(corsa).filter((a) => a.tipo === "scambio" && a.fase === "costruisci");
  return [...scambi.filter((a) => a.k < k), { k, tipo: "costruito" }];
}

// The mistakes "Simula tu" knows by name: key -> its words, in the page's
// language at each reading.
export const ERRORI = Object.defineProperties(
  {},
  Object.fromEntries(
    [
      "figlioMaggiore",
      "sinistroSenzaConfronto",
      "pariMuove",
      "fermoPresto",
      "estrattaAbbassata",
      "radiceSparita",
    ].map((k) => [k, { enumerable: true, get: () => t("errore." + k) }]),
  ),
);

// Whether `mossa` ({ pos } a click on a position, { fermo: true }, { dist:
// n }, { nessuno: true }, { costruito: true }) is the act `atto`, given
// `vista` (the state shown, web/corsa.js): { giusta, errore (a key of
// ERRORI, or null), testo }.
export function Valuta(atto, mossa, vista) {
  const cella = (p) => vista.celle[p];
  const dist = (c) => (c.dist === null ? Infinity : c.dist);
  const No = (testo, errore = null) => ({
    giusta: false,
    errore,
    testo:
      (errore === null ? t("simula.no") : t("simula.noErrore", { errore: ERRORI[errore] })) + testo,
  });
  const Si = (testo) => ({ giusta: true, errore: null, testo: t("simula.si") + testo });
  switch (atto.tipo) {
    case "radice":
      if (mossa.pos === 0) return Si(t("simula.radiceSi"));
      return No(t("simula.radiceNo"));
    case "fermo":
      if (mossa.fermo) return Si(t("simula.fermoSi"));
      if (mossa.pos !== undefined) {
        return No(t("simula.fermoNo"), Pari(atto, mossa.pos, vista) ? "pariMuove" : null);
      }
      return No(t("simula.fermoQui"));
    case "scambio": {
      if (mossa.pos === atto.pos) {
        const perche = {
          parcheggio: () => t("simula.parcheggio", { pos: atto.pos }),
          sali: () => t("simula.sali", { da: atto.da.label, a: atto.a.label }),
        };
        return Si(
          perche[atto.fase]?.() ?? t("simula.scendi", { da: atto.da.label, a: atto.a.label }),
        );
      }
      if (mossa.fermo) return No(t("simula.ancora", { pos: atto.pos }), "fermoPresto");
      if (mossa.costruito) return No(t("simula.nonCostruito", { pos: atto.pos }));
      if (atto.fase === "parcheggio") {
        return No(t("simula.resta", { pos: atto.pos }), "radiceSparita");
      }
      if (atto.fratello !== null && mossa.pos === atto.fratello.pos) {
        const preso = t("simula.preso", {
          voce: atto.a.label,
          dist: Scritta(atto.a.dist),
          pos: atto.pos,
        });
        if (dist(cella(mossa.pos)) === dist(cella(atto.pos))) {
          return No(t("simula.pari", { preso }));
        }
        return No(
          t("simula.minore", { preso }),
          atto.fratello.pos < atto.pos ? "sinistroSenzaConfronto" : "figlioMaggiore",
        );
      }
      return No(t("simula.scambio", { pos: atto.pos }));
    }
    case "cerca":
      if (mossa.pos === atto.pos)
        return Si(t("simula.cercaSi", { pos: atto.pos, voce: atto.label }));
      return No(t("simula.cercaNo", { pos: atto.pos, voce: atto.label }));
    case "dist":
      if (mossa.dist === atto.valore)
        return Si(t("simula.distSi", { voce: atto.label, valore: atto.valore }));
      if (mossa.nessuno)
        return No(t("simula.distCambia", { voce: atto.label, valore: atto.valore }));
      return No(t("simula.distNo", { valore: atto.valore }));
    case "nessuno":
      if (mossa.nessuno) {
        return Si(atto.done === 1 ? t("simula.giaEstratta") : t("simula.nonSupera"));
      }
      if (atto.done === 1) return No(t("simula.definitiva"), "estrattaAbbassata");
      return No(t("simula.nonSuperaDi", { dist: Scritta(atto.dist), piu: atto.du + 1 }));
    case "costruito":
      if (mossa.costruito) return Si(t("simula.costruitoSi"));
      return No(t("simula.costruitoNo"));
    default:
      return No("");
  }
}

const Scritta = (d) => (d === Infinity || d === null ? "∞" : String(d));

// Whether a click on `pos` would move the sifting entry of `atto` past one
// at the same dist: its child going down, its parent going up.
function Pari(atto, pos, vista) {
  const vicini =
    atto.verso === "su" ? [Math.floor((atto.pos - 1) / 2)] : [2 * atto.pos + 1, 2 * atto.pos + 2];
  const c = vista.celle[pos];
  return vicini.includes(pos) && pos !== atto.pos && c.dist === vista.celle[atto.pos].dist;
}
