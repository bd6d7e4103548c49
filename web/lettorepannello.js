// The player of a Dijkstra run (web/segui.js) opened in the panel, in the
// place of its lists, and closed again: what the run marks on the picture,
// records of the student's acts and counts for the exercise.
import { Lettore } from "./segui.js";
import { Simulato } from "./simulati.js";

// Opens the run `dati` under `titolo`.
/** @param {import("./pannello.js").Pannello} pannello */
export function ApriLettore(pannello, dati, titolo) {
  // What the focus goes back to when the student closes the run: the
  // control that opened it or, when it went with the distances' caption,
  // that caption's button once the distances are shown again.
  const apritore = document.activeElement;
  const sorgente = pannello.immagine.sorgente;
  const ritorno = () => {
    if (apritore instanceof HTMLElement && apritore.isConnected) return apritore;
    if (sorgente === null) return null;
    pannello.immagine.MostraDistanze(sorgente);
    return document.getElementById("segui-da-qui");
  };
  ChiudiLettore(pannello);
  const nomi = pannello.stato.Nomi();
  pannello.immagine.TogliDistanze();
  pannello.liste.hidden = true;
  pannello.posto.hidden = false;
  pannello.elemento.classList.add("con-segui");
  const voce = pannello.stato.scelta;
  pannello.lettore = new Lettore(pannello.posto, dati, {
    titolo,
    prevedi: pannello.prevedi,
    punteggio: (esito) => {
      pannello.stato.QuesitoCorsa(voce, esito);
      if (esito.risposta !== null && /BuildHeap/.test(esito.domanda)) {
        pannello.fatto.heapCostruiti.add(voce + " " + dati.sorgente);
        pannello.ScriviCompito();
      }
    },
    // A run names each airport by its id, as the picture does.
    nome: (chiave) => chiave,
    segna: (vista) => {
      pannello.immagine.SegnaCorsa(vista, dati);
      const lettore = pannello.lettore;
      if (lettore === null || lettore.k < lettore.corsa.lunghezza) return;
      const chiave = voce + " " + dati.sorgente;
      if (pannello.fatto.corseFinite.has(chiave)) return;
      pannello.atti.registra("finita");
      pannello.fatto.corseFinite.add(chiave);
      pannello.ScriviCompito();
    },
    atto: (tipo, valori) => pannello.atti.registra(tipo, valori),
    simulato: (primo, giusta, errore) => Simulato(pannello.simulati, primo, giusta, errore),
    chiudi: () => {
      // Closed by the student (the panel's own closing has let it go first).
      if (pannello.lettore !== null) pannello.atti.registra("chiudi");
      ChiudiLettore(pannello);
    },
    ritorno,
  });
  pannello.immagine.scegli = (nome) =>
    nomi.includes(nome) && pannello.lettore.Rispondi(nome) !== null;
  pannello.lettore.radice.focus();
}

/** @param {import("./pannello.js").Pannello} pannello */
export function ChiudiLettore(pannello) {
  if (pannello.lettore === null) return;
  const lettore = pannello.lettore;
  pannello.lettore = null;
  pannello.immagine.scegli = null;
  pannello.immagine.TogliCorsa();
  lettore.Chiudi();
  pannello.posto.hidden = true;
  pannello.liste.hidden = false;
  pannello.elemento.classList.remove("con-segui");
}
