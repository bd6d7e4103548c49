// The list "Passi della sessione" in the panel: start-up (the random
// network, then its first route check), then every command with its letter
// and answers, the message it ended with, how many links its check added
// and the predictions asked at it. Only the rows in view are drawn: an <ol>
// whose rows all have one height, padded above and below for the rows not
// drawn, in the section that scrolls; which rows those are, and the scroll
// that brings the chosen one into view, are worked out with no page
// (Scorrimento, Righe).
import { Elemento } from "./elemento.js";
import { TitoloPasso } from "./frasi.js";
import { ContoAggiunte, ControlliVisibili, t } from "./parole.js";

// Rows drawn beyond those in view, above and below.
export const kRigheDiScorta = 8;

// The scroll that brings row `scelta` into view, whole, with the least
// movement: rows of `altezza` px begin at `inizio` in what scrolls, which is
// `alto` px tall in view and scrolled to `scorri`. Answers the new scroll,
// or null when the row is already in view.
export function Scorrimento({ scelta, altezza, inizio, scorri, alto }) {
  const cima = inizio + scelta * altezza;
  if (cima < scorri) return cima;
  if (cima + altezza > scorri + alto) return cima + altezza - alto;
  return null;
}

// The rows to draw, from `primo` to before `ultimo`, of `n` rows of
// `altezza` px beginning at `inizio` in what scrolls (scrolled to `scorri`),
// with `visibile` px of the list in view: those in view and kRigheDiScorta
// more on each side.
export function Righe({ n, altezza, inizio, scorri, visibile }) {
  const sopra = Math.max(0, scorri - inizio);
  return {
    primo: Math.max(0, Math.floor(sopra / altezza) - kRigheDiScorta),
    ultimo: Math.min(n, Math.ceil((sopra + visibile) / altezza) + kRigheDiScorta),
  };
}

// An entry's predictions in its row: answered and right of those asked.
function PunteggioVoce({ chieste, risposte, giuste }) {
  if (chieste === 0) return "";
  return Elemento(
    "span",
    { class: "previsioni" },
    t("passi.previsioni", {
      giuste: t("conto.giuste", { n: giuste }),
      risposte: t("conto.risposte", { n: risposte }),
      senza: chieste > risposte ? t("passi.senzaRisposta", { n: chieste - risposte }) : "",
    }),
  );
}

// The list of one session's steps, in `ol`, as `stato` (web/statopannello.js)
// holds them. It is drawn again at the page's next frame after a change or a
// scroll, once however many came.
export class ListaPassi {
  constructor(ol, stato) {
    this.ol = ol;
    this.stato = stato;
    this.scorre = ol.parentElement; // the section that scrolls
    this.attesa = null;
    ol.replaceChildren();
    ol.style.paddingTop = ol.style.paddingBottom = "0px";
    this.scorre.scrollTop = 0;
    this.scorre.onscroll = () => this.Aggiorna();
  }

  Aggiorna() {
    if (this.attesa === null) this.attesa = requestAnimationFrame(() => this.Disegna());
  }

  // The row of entry `indice` written again at once, if it is drawn.
  Riscrivi(indice) {
    const riga = this.ol.querySelector(`li[data-voce="${indice}"]`);
    if (riga !== null) {
      riga.replaceWith(this.Riga(indice, this.stato.voci[indice], indice === this.stato.scelta));
    }
  }

  Disegna() {
    this.attesa = null;
    const stato = this.stato;
    if (!stato.attivo) return;
    const { voci, scelta } = stato;
    const ol = this.ol;
    const altezza = parseFloat(getComputedStyle(ol).getPropertyValue("--riga-passo")) || 20;
    // Where the list begins in what scrolls (its heading is above it).
    const inizio =
      ol.getBoundingClientRect().top -
      this.scorre.getBoundingClientRect().top +
      this.scorre.scrollTop;
    const visibile = Math.max(altezza, this.scorre.clientHeight - inizio);
    // The list as tall as all its rows before it scrolls; then the chosen
    // step brought into view.
    ol.style.paddingTop = "0px";
    ol.style.paddingBottom = voci.length * altezza - ol.children.length * altezza + "px";
    if (stato.inVista && scelta >= 0) {
      stato.inVista = false;
      const scorri = Scorrimento({
        scelta,
        altezza,
        inizio,
        scorri: this.scorre.scrollTop,
        alto: this.scorre.clientHeight,
      });
      if (scorri !== null) this.scorre.scrollTop = scorri;
    }
    // (The scroll read back: the page keeps it within what can scroll.)
    const { primo, ultimo } = Righe({
      n: voci.length,
      altezza,
      inizio,
      scorri: this.scorre.scrollTop,
      visibile,
    });
    // Room for the markers of the largest number ("20000.").
    ol.style.paddingLeft = String(voci.length).length + 2 + "ch";
    ol.style.paddingTop = primo * altezza + "px";
    ol.style.paddingBottom = (voci.length - ultimo) * altezza + "px";
    const righe = [];
    for (let i = primo; i < ultimo; ++i) righe.push(this.Riga(i, voci[i], i === scelta));
    // A step's button that had the focus hands it to the chosen one's.
    const fuoco = ol.contains(document.activeElement);
    ol.replaceChildren(...righe);
    const scelto = ol.querySelector("li.scelto button");
    if (fuoco && scelto !== null) scelto.focus({ preventScroll: true });
  }

  Riga(indice, voce, scelto) {
    const bottone = Elemento(
      "button",
      { type: "button" },
      Elemento("span", { class: "comando" }, ControlliVisibili(TitoloPasso(indice, voce.titolo))),
      voce.messaggio
        ? Elemento("span", { class: "messaggio" }, " " + ControlliVisibili(voce.messaggio))
        : "",
      // While its question is open, the count would give the answer away.
      Elemento(
        "span",
        { class: "conto" },
        this.stato.chiesta?.indice === indice ? "" : ContoAggiunte(voce.aggiunte),
      ),
      PunteggioVoce(this.stato.punteggio.DelPasso(indice)),
    );
    bottone.addEventListener("click", () => this.stato.Mostra(indice));
    const riga = Elemento(
      "li",
      { value: String(indice + 1), "data-voce": String(indice) },
      bottone,
    );
    riga.title = bottone.textContent;
    if (scelto) riga.classList.add("scelto");
    return riga;
  }
}
