// What the program tells the page in data, in the page's words
// (web/parole.js): a step's reasons and the caption of each, the note above
// them and the summary of its check, an airport's tooltip, the start-up's
// steps. The program words them too, in Italian (their `testo`, `nota`,
// ...), for whoever reads its data; the page shows its own, in its language.
import { t } from "./parole.js";

// The airports of entry `dati` (a Voce of web/tipi.js) by id: their labels.
function Etichette(dati) {
  return new Map(dati.aeroporti.map((a) => [a.id, a.label]));
}

// Reason `r` of entry `dati`; `limite` is a route's most legs.
/** @param {import("./tipi.js").Voce} dati @param {import("./tipi.js").Ragione} r */
export function TestoRagione(dati, r, limite) {
  const label = Etichette(dati);
  const sorgente = label.get(r.sorgente);
  const lontano = label.get(r.lontano);
  const hub = label.get(r.hub);
  const ancora = label.get(r.ancora);
  const testo =
    r.tratte === null
      ? t("ragione.irraggiungibile", { lontano, sorgente })
      : t("ragione.tratte", { lontano, n: r.tratte, sorgente, limite });
  const valori = { t: testo, hub, ancora, sorgente };
  switch (r.sorte) {
    case "aggiunta":
      return t("ragione.aggiunta", valori);
    case "presente":
      return r.giaPer !== null && r.giaPer !== undefined
        ? t("ragione.giaPer", { ...valori, per: label.get(r.giaPer) })
        : t("ragione.gia", valori);
    case "rifiutata":
      return t(r.hub === null ? "ragione.senzaHub" : "ragione.rifiutata", valori);
    default:
      return t(r.ancora === null ? "ragione.nessunHub" : "ragione.suoHub", valori);
  }
}

// The caption of reason `r` while it is pointed at: its path, if any.
export function DidascaliaRagione(dati, r) {
  const label = Etichette(dati);
  const da = label.get(r.sorgente);
  const a = label.get(r.lontano);
  if (r.percorso === null || r.percorso.length === 0) return t("ragione.nessunPercorso", { da, a });
  return t("ragione.percorso", {
    da,
    a,
    n: r.tratte,
    percorso: r.percorso.map((id) => label.get(id)).join(" - "),
  });
}

// What entry `dati`'s check did, in a line: the network before its check,
// no check, or how many links it added out of how many far airports it met.
// With `prima`, the entry was asked for as before its check (its data then
// say only whether it is so of its own).
export function Sommario(dati, limite, prima = false) {
  if (prima || dati.prima) {
    if (dati.passo === 0) return t("sommario.casuale");
    if (dati.controllo) return t("sommario.primaDelControllo");
  }
  if (!dati.controllo) return t("sommario.nessunControllo");
  const lontani = dati.ragioni.length;
  const aggiunte = dati.ragioni.filter((r) => r.sorte === "aggiunta").length;
  if (aggiunte > 0) {
    return t("sommario.aggiunte", {
      aggiunte: t("conto.tratteAggiunte", { n: aggiunte }),
      lontani: t("conto.lontaniIncontrati", { n: lontani }),
    });
  }
  if (lontani === 0) return t("sommario.nienteOltre", { limite });
  return t("sommario.senzaAggiunte", { lontani: t("conto.lontani", { n: lontani }) });
}

// The note above the reasons: the summary and, where the check added links,
// how to see one.
export function Nota(dati, limite, prima = false) {
  const aggiunte = !(prima || dati.prima) && dati.ragioni.some((r) => r.sorte === "aggiunta");
  return Sommario(dati, limite, prima) + (aggiunte ? t("sommario.punta") : "");
}

// An airport's tooltip.
/** @param {import("./tipi.js").Aeroporto} a */
export const TitoloAeroporto = (a) =>
  t(a.tipo === "HUB" ? "aeroporto.hub" : "aeroporto.locale", { label: a.label });

// The titles the program gives an entry of its own (any other is a
// command's letter and answers, as typed).
const kTitoliDelProgramma = new Map([
  ["(riga vuota)", "passo.vuota"],
  ["(comando in corso)", "passo.inCorso"],
]);

// The title of entry `j` of the steps as the list shows it: the start-up's
// two entries, a command still running and an empty line in the page's
// words, a command's letter and answers as typed.
export function TitoloPasso(j, titolo) {
  if (j === 0) return t("passo.casuale");
  if (j === 1) return t("passo.primo");
  const chiave = kTitoliDelProgramma.get(titolo);
  return chiave === undefined ? titolo : t(chiave);
}
