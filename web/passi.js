// The steps of the session, in the panel beside the terminal: start-up (the
// random network, then its first route check), then every command with its
// letter and answers and the message it ended with. Each step keeps its
// network, drawn by web/immagine.js, and the links its check added, listed
// by web/ragioni.js; choosing one shows it while the terminal stays live,
// and the newest is shown again as soon as one comes.
// The program tells of each step as it comes (src/web/vista.h, through the
// object NuovaSessione answers); window.cielovia.rete() gives what is shown.
import { ProprietaColori } from "./aspetto.js";
import { Immagine } from "./immagine.js";
import { ContoAggiunte, Messaggio } from "./parole.js";
import { Ragioni } from "./ragioni.js";

function Elemento(tipo, attributi, ...figli) {
  const e = document.createElement(tipo);
  for (const [nome, valore] of Object.entries(attributi)) e.setAttribute(nome, valore);
  e.append(...figli);
  return e;
}

// The panel, built in `elemento`: the picture, the reasons and the steps,
// and the state of the session it shows (one at a time: a new session's
// panel state takes its place).
export class Pannello {
  constructor(elemento) {
    this.elemento = elemento;
    // Focusable, so that a click on the picture leaves the focus in the panel.
    const disegno = Elemento("div", {
      id: "disegno",
      role: "img",
      "aria-label": "La rete",
      tabindex: "-1",
    });
    const didascalia = Elemento("p", { id: "didascalia", "aria-live": "polite" });
    const notaRagioni = Elemento("p", { class: "nota" });
    const listaRagioni = Elemento("ol", { id: "lista-ragioni" });
    this.listaPassi = Elemento("ol", { id: "lista-passi" });
    const legenda = Elemento(
      "p",
      { id: "legenda" },
      "Riquadri: HUB; ellissi: aeroporti locali; tratteggio: tratte con un locale; anello: un HUB collegato a se stesso. ",
      Elemento("span", { class: "rossa" }, "Rosso"),
      ": aggiunte dal controllo di questo passo; ",
      Elemento("span", { class: "blu" }, "blu"),
      ": fatte dall'utente; ",
      Elemento("span", { class: "viola" }, "viola"),
      ": aggiunte da un controllo precedente; nero: della rete iniziale. ",
      "Un clic su un aeroporto mostra le sue distanze.",
    );
    elemento.append(
      Elemento(
        "section",
        { id: "immagine", "aria-label": "Immagine della rete" },
        disegno,
        didascalia,
        legenda,
      ),
      Elemento(
        "div",
        { id: "liste" },
        Elemento(
          "section",
          { id: "ragioni" },
          Elemento("h2", {}, "Tratte aggiunte, e perche'"),
          notaRagioni,
          listaRagioni,
        ),
        Elemento(
          "section",
          { id: "passi" },
          Elemento("h2", {}, "Passi della sessione"),
          this.listaPassi,
        ),
      ),
    );
    this.immagine = new Immagine(disegno, didascalia);
    this.ragioni = new Ragioni(notaRagioni, listaRagioni, this.immagine, didascalia);
    this.stato = null;
  }

  // What the program decides of the drawing (web/aspetto.js).
  Aspetto(aspetto) {
    this.immagine.limite = aspetto.limite;
    this.ragioni.limite = aspetto.limite;
    for (const [nome, valore] of Object.entries(ProprietaColori(aspetto.colori))) {
      this.elemento.style.setProperty(nome, valore);
    }
  }

  // A new session of the program on `ponte` (web/ponte.js): answers what
  // the program's Module carries as "vista".
  NuovaSessione(ponte) {
    this.stato = new StatoPannello(this, ponte);
    return this.stato.Vista();
  }

  // The network shown, as plain data by labels (README).
  Rete() {
    return this.stato === null ? null : this.stato.Rete();
  }

  // Drawings done, and what each took (ms), for tests and the benchmark.
  Disegni() {
    const immagine = this.immagine;
    return {
      fatti: immagine.disegnate,
      tempi: immagine.tempi.slice(),
      inCorso: immagine.inCorso !== null,
    };
  }
}

// The panel's state for one session: its steps, and the one chosen. A step
// keeps only its title, message and how many links its check added; its
// network stays with the program, asked for when it is shown, and only the
// chosen one is held. The list draws only the steps in view.
class StatoPannello {
  constructor(pannello, ponte) {
    this.pannello = pannello;
    this.ponte = ponte;
    this.accesso = null;
    this.voci = []; // { k, prima, titolo, messaggio, aggiunte (null: not yet counted) }
    this.scelta = -1;
    this.datiScelti = null; // the chosen step's network: { indice, dati }
    this.mostra = null; // the chosen step's showing, waiting for the page's turn
    this.mostrato = -Infinity; // when a step was last shown
    this.inVista = false; // the chosen step is to be brought into view
    this.lista = new ListaPassi(pannello.listaPassi, this);
  }

  // What the program calls (src/web/vista.cpp).
  Vista() {
    return {
      collega: (accesso) => {
        if (this.pannello.stato !== this) return;
        this.accesso = accesso;
        this.pannello.immagine.Azzera(accesso);
        this.lista.Disegna();
      },
      passo: (k) => {
        if (this.pannello.stato === this) this.Passo(k);
      },
      comando: (k) => {
        if (this.pannello.stato === this) this.Comando(k);
      },
    };
  }

  Passo(k) {
    // The first picture is the start-up network once its check has added
    // its links, laid out as such: the step before it, the random network,
    // is drawn on the same places when chosen.
    if (k === 0) this.Aggiungi({ k, prima: true, titolo: "Avvio: la rete casuale" }, false);
    this.Aggiungi({
      k,
      prima: false,
      titolo: k === 0 ? "Avvio: il primo controllo" : "(comando in corso)",
    });
  }

  Comando(k) {
    const voce = this.voci[this.voci.length - 1];
    const nuova = this.ponte.recente();
    if (k > 0 && voce.k === k) {
      voce.titolo = this.accesso.risposte() || "(riga vuota)";
      voce.messaggio = Messaggio(nuova);
      this.lista.Riscrivi(this.voci.length - 1);
    }
  }

  Aggiungi(voce, mostra = true) {
    voce.messaggio = "";
    voce.aggiunte = voce.prima ? 0 : null;
    this.voci.push(voce);
    // A new step is shown as it comes, whatever step was chosen before.
    if (mostra) {
      this.Mostra(this.voci.length - 1);
    } else {
      this.lista.Aggiorna();
    }
  }

  // How many links the check of a step added, counted once it is in view.
  Aggiunte(voce) {
    if (voce.aggiunte === null)
      voce.aggiunte = this.accesso.passo(voce.k).tratte.filter((t) => t.aggiunta).length;
    return voce.aggiunte;
  }

  // The network of the chosen step.
  Dati() {
    if (this.datiScelti === null || this.datiScelti.indice !== this.scelta) {
      this.datiScelti = { indice: this.scelta, dati: this.accesso.passo(this.voci[this.scelta].k) };
    }
    return this.datiScelti.dati;
  }

  // Shows step `indice`: in the list at once, its reasons and picture at the
  // page's next turn, once for all the steps that came meanwhile (commands
  // typed ahead run with no turn between), and, while they come faster, no
  // more often than every kIntervalloMs: a picture takes Graphviz tens of
  // milliseconds, which the program would otherwise wait for at every turn.
  Mostra(indice) {
    this.scelta = indice;
    this.inVista = true;
    this.lista.Aggiorna();
    if (this.mostra !== null) return;
    const ritardo = Math.max(0, this.mostrato + kIntervalloMs - performance.now());
    this.mostra = setTimeout(() => {
      this.mostra = null;
      this.mostrato = performance.now();
      if (this.pannello.stato !== this) return;
      const voce = this.voci[this.scelta];
      this.pannello.ragioni.Mostra(this.Dati(), voce.prima);
      this.pannello.immagine.Disegna(voce.k, voce.prima);
    }, ritardo);
  }

  // The network shown, as plain data by labels (README).
  Rete() {
    if (this.scelta < 0) return null;
    const { prima } = this.voci[this.scelta];
    const dati = this.Dati();
    const label = {};
    for (const a of dati.aeroporti) label[a.nome] = a.label;
    const di = (nome) => (nome === null ? null : label[nome]);
    return {
      passo: this.scelta,
      aeroporti: dati.aeroporti.map((a) => ({ label: a.label, tipo: a.tipo })),
      tratte: dati.tratte
        .filter((t) => !(prima && t.aggiunta))
        .map((t) => ({
          da: label[t.da],
          a: label[t.a],
          tipo: t.tipo,
          aggiunta: !prima && t.aggiunta,
          origine: t.origine,
        })),
      ragioni: prima
        ? []
        : dati.ragioni.map((r) => ({
            sorgente: di(r.sorgente),
            lontano: di(r.lontano),
            tratte: r.tratte,
            hub: di(r.hub),
            ancora: di(r.ancora),
            sorte: r.sorte,
            testo: r.testo,
          })),
    };
  }
}

// The list of steps, drawn only where it is in view: an <ol> whose rows all
// have one height, padded above and below for the rows not drawn, in the
// section that scrolls. It is drawn again at the page's next frame after a
// change or a scroll, once however many came.
class ListaPassi {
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

  // The row of step `indice` written again at once, if it is drawn.
  Riscrivi(indice) {
    const riga = this.ol.querySelector(`li[data-passo="${indice + 1}"]`);
    if (riga !== null) {
      riga.replaceWith(this.Riga(indice, this.stato.voci[indice], indice === this.stato.scelta));
    }
  }

  Disegna() {
    this.attesa = null;
    const stato = this.stato;
    if (stato.pannello.stato !== stato) return;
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
    // step brought into view, whole, with the least scroll that does it.
    ol.style.paddingTop = "0px";
    ol.style.paddingBottom = voci.length * altezza - ol.children.length * altezza + "px";
    if (stato.inVista && scelta >= 0) {
      stato.inVista = false;
      const alto = inizio + scelta * altezza;
      if (alto < this.scorre.scrollTop) {
        this.scorre.scrollTop = alto;
      } else if (alto + altezza > this.scorre.scrollTop + this.scorre.clientHeight) {
        this.scorre.scrollTop = alto + altezza - this.scorre.clientHeight;
      }
    }
    const sopra = Math.max(0, this.scorre.scrollTop - inizio);
    const primo = Math.max(0, Math.floor(sopra / altezza) - kRigheDiScorta);
    const ultimo = Math.min(voci.length, Math.ceil((sopra + visibile) / altezza) + kRigheDiScorta);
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
    const aggiunte = this.stato.Aggiunte(voce);
    const bottone = Elemento(
      "button",
      { type: "button" },
      Elemento("span", { class: "comando" }, voce.titolo),
      voce.messaggio ? Elemento("span", { class: "messaggio" }, " " + voce.messaggio) : "",
      Elemento("span", { class: "conto" }, ContoAggiunte(aggiunte)),
    );
    bottone.addEventListener("click", () => this.stato.Mostra(indice));
    const riga = Elemento(
      "li",
      { value: String(indice + 1), "data-passo": String(indice + 1) },
      bottone,
    );
    riga.title = bottone.textContent;
    if (scelto) riga.classList.add("scelto");
    return riga;
  }
}

// The least time between two steps shown while commands come one after another.
const kIntervalloMs = 250;

// Rows drawn beyond those in view, above and below.
const kRigheDiScorta = 8;
