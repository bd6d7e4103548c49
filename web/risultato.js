// The session's predictions as a few lines of text: the score, then each
// question with its step's title and what became of it.
import { TitoloPasso } from "./frasi.js";
import { t } from "./parole.js";

// The lines of `punteggio` (web/previsione.js) over the steps `voci` ({
// titolo } each, in the list's order); none when nothing was asked.
export function RigheRisultato(punteggio, voci) {
  if (punteggio.voci.length === 0) return [];
  const righe = [
    t("pannello.risultato", {
      risposte: t("conto.risposte", { n: punteggio.risposte }),
      chieste: punteggio.voci.length,
      giuste: t("conto.giuste", { n: punteggio.giuste }),
    }),
  ];
  voci.forEach((voce, indice) => {
    for (const riga of punteggio.Righe(indice)) {
      righe.push(t("pannello.rigaRisultato", { titolo: TitoloPasso(indice, voce.titolo), riga }));
    }
  });
  return righe;
}
