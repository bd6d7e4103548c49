// The player's words for the state of a run (web/corsa.js's `vista`): what
// the event just made did and, for a lookup that changes nothing, why. No
// page: the player writes them.
import { Dist } from "./corsa.js";
import { t } from "./parole.js";

const Voce = (c) => t("racconto.voce", { label: c.label, dist: Dist(c.dist) });

function Scambio(v) {
  const { i, j } = v.evento;
  const [su, giu] = i < j ? [i, j] : [j, i];
  const alto = v.celle[su];
  const basso = v.celle[giu];
  switch (v.fase) {
    case "parcheggio":
      if (i === j) return t("racconto.ultima", { voce: basso.label });
      return t("racconto.parcheggio", {
        estratta: basso.label,
        pos: giu,
        size: v.size,
        ultima: alto.label,
      });
    case "sali":
      return t("racconto.sali", { voce: Voce(alto), da: giu, a: su, padre: Voce(basso) });
    default:
      if (i === j) return t("racconto.seStessa", { pos: i });
      return t("racconto.scendi", {
        chi: v.fase === "costruisci" ? "BuildHeap" : "Heapify",
        voce: Voce(basso),
        da: su,
        a: giu,
        figlio: Voce(alto),
      });
  }
}

function Cerca(v, n) {
  const ev = v.evento;
  if (ev.posizione === null) return t("racconto.nonTrova", { voce: ev.label, n });
  const trova = t("racconto.trova", { pos: ev.posizione, voce: ev.label, n: ev.posizione + 1 });
  if (v.vicino === null) {
    return v.du === null
      ? t("racconto.infinita", { trova })
      : t("racconto.du", { trova, du: v.du });
  }
  const piu = v.du + 1;
  // What comes next not known (the student is to say it): no verdict.
  if (v.prossimo === undefined) return t("racconto.piu", { trova, piu });
  if (v.prossimo?.tipo === "abbassa") {
    return t("racconto.scende", { trova, piu, dist: Dist(v.distVicino) });
  }
  if (v.doneVicino === 1) return t("racconto.definitiva", { trova });
  return t("racconto.nullaCambia", { trova, dist: Dist(v.distVicino), piu });
}

// What the event that led to state `v` did, in words; `n` is the array's
// length.
export function Descrivi(v, n) {
  const ev = v.evento;
  if (ev === null) {
    const dopo =
      v.prossimo === undefined
        ? t("racconto.poiBuildHeap")
        : v.prossimo === null || v.prossimo.tipo !== "scambio"
          ? t("racconto.buildHeapFermo")
          : t("racconto.buildHeapPorta");
    return t("racconto.riempite", { dopo });
  }
  switch (ev.tipo) {
    case "scambio":
      return Scambio(v);
    case "estratto":
      return t("racconto.estratto", { voce: ev.label, size: v.size });
    case "cerca":
      return Cerca(v, n);
    case "abbassa": {
      const resta =
        v.prossimo === undefined || v.prossimo?.tipo === "scambio"
          ? t("racconto.sale")
          : t("racconto.nonSale");
      return t("racconto.abbassa", {
        voce: ev.label,
        da: Dist(ev.da),
        a: ev.a,
        corrente: v.corrente.label,
        resta,
      });
    }
    default:
      return "";
  }
}
