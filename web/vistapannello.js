// What the session's state (web/statopannello.js) asks of the panel's view:
// the calls by which it draws a step, the list, the question and the score.
import { NumeroAeroporto } from "./atti.js";

/** @param {import("./pannello.js").Pannello} pannello */
export function VistaPannello(pannello) {
  const immagine = pannello.immagine;
  return {
    prevedi: () => pannello.prevedi,
    limite: () => immagine.limite,
    azzera: (accesso) => {
      immagine.Azzera(accesso);
      pannello.lista.Disegna();
    },
    lista: () => pannello.lista.Aggiorna(),
    riga: (indice) => pannello.lista.Riscrivi(indice),
    annuncia: (testo) => (pannello.annuncio.textContent = testo),
    punteggio: () => pannello.ScriviPunteggio(),
    chiudiSegui: () => pannello.ChiudiSegui(),
    chiedi: (domanda, aeroporti) =>
      pannello.domanda.Chiedi(
        domanda,
        aeroporti,
        () => {
          pannello.atti.registra("conferma", [domanda.indice]);
          pannello.stato.Conferma();
        },
        (id) => pannello.atti.registra("segna", [NumeroAeroporto(id)]),
      ),
    risposta: (confronto, testo) => pannello.domanda.Risposta(confronto, testo),
    togliSegni: () => pannello.domanda.TogliSegni(),
    nascondiDomanda: () => pannello.domanda.Nascondi(),
    disegna: (indice, prima, dati) => pannello.trattenuta.Disegna(indice, prima, dati),
  };
}
