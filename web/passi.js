// The steps of the session, in the panel beside the terminal: start-up (the
// random network, then its first route check), then every command with its
// letter and answers and the message it ended with. The program keeps the
// steps (src/vista/passi.h) and tells the panel of each entry of the list as
// it comes, with what the list shows of it; the panel keeps its entries'
// elements by index and asks the program for what it draws of the one
// shown: its picture (web/immagine.js) and its reasons (web/ragioni.js).
// Choosing one shows it while the terminal stays live, and the newest is
// shown again as soon as one comes. window.cielovia.rete() gives what is
// shown.
import { ProprietaColori } from "./aspetto.js";
import { Immagine } from "./immagine.js";
import { ContoAggiunte, Quanti } from "./parole.js";
import { Ragioni } from "./ragioni.js";
import { Confronta, Domanda, Esatta, Esito, Punteggio } from "./previsione.js";
import { Lettore } from "./segui.js";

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
      "aria-labelledby": "nota-ragioni lista-ragioni",
      tabindex: "-1",
    });
    const didascalia = Elemento("p", { id: "didascalia", "aria-live": "polite" });
    const notaRagioni = Elemento("p", { id: "nota-ragioni", class: "nota" });
    const listaRagioni = Elemento("ol", { id: "lista-ragioni" });
    this.listaPassi = Elemento("ol", { id: "lista-passi" });
    // Each kind of link with a sample of its line: they differ by width and
    // dots as well as by colour.
    const Segno = (colore, larghezza, tratto = "") =>
      '<svg class="segno" width="30" height="10" aria-hidden="true"><line x1="1" y1="5" x2="29" ' +
      'y2="5" style="stroke: ' +
      colore +
      '" stroke-width="' +
      larghezza +
      '"' +
      (tratto ? ' stroke-dasharray="' + tratto + '"' : "") +
      "/></svg>";
    const legenda = Elemento("ul", { id: "legenda" });
    legenda.innerHTML = [
      "Riquadri: HUB; ellissi: locali; anello: un HUB collegato a se stesso.",
      Segno("#202020", 1) + "tra HUB; " + Segno("#202020", 1, "5,2") + "con un locale",
      Segno("var(--colore-nuova)", 3) +
        '<span class="rossa">rossa</span>, la più spessa: dal controllo di questo passo',
      Segno("var(--colore-utente)", 2) + '<span class="blu">blu</span>, spessa: dell\'utente',
      Segno("var(--colore-controllo)", 2, "1,3") +
        '<span class="viola">viola</span>, a puntini: da un controllo precedente',
      Segno("#202020", 1) + "nera, sottile: della rete iniziale",
      "Un clic su un aeroporto mostra le sue distanze.",
    ]
      .map((voce) => "<li>" + voce + "</li>")
      .join("");
    // The distances of a click, from the keyboard: an airport chosen here.
    this.distanze = Elemento(
      "select",
      { id: "distanze-da" },
      Elemento("option", { value: "" }, "(un aeroporto)"),
    );
    // Its airports, those of the step shown, filled when it is reached
    // (not at every step: a paste makes thousands).
    this.distanze.addEventListener("focus", () => {
      const stato = this.stato;
      const dati = stato !== null && stato.scelta >= 0 ? stato.DatiDi(stato.scelta) : null;
      if (dati !== null) this.Aeroporti(dati);
    });
    this.distanze.addEventListener("change", () => {
      if (this.distanze.value === "") this.immagine.TogliDistanze();
      else this.immagine.MostraDistanze(this.distanze.value);
    });
    const distanze = Elemento(
      "p",
      { id: "distanze" },
      Elemento("label", { for: "distanze-da" }, "Distanze da "),
      this.distanze,
    );
    // New steps and what their checks did, told to a screen reader.
    this.annuncio = Elemento("p", { id: "annuncio", class: "solo-lettori", "aria-live": "polite" });
    // Predictions: the switch, the question and its answer, the score.
    this.prevedi = new URLSearchParams(window.location.hash.slice(1)).get("prevedi") === "1";
    this.bPrevedi = Elemento("button", { type: "button", id: "prevedi", "aria-pressed": "false" });
    this.bPrevedi.addEventListener("click", () => this.Prevedi(!this.prevedi));
    this.domanda = Elemento("div", { id: "domanda", "aria-live": "polite" });
    this.domanda.hidden = true;
    this.punteggio = Elemento("p", { id: "punteggio" });
    // Where a Dijkstra run is followed, in the place of the lists.
    this.posto = Elemento("div", { id: "posto-segui" });
    this.posto.hidden = true;
    this.liste = Elemento("div", { id: "liste" });
    elemento.append(
      Elemento(
        "section",
        { id: "immagine", "aria-label": "Immagine della rete" },
        Elemento("div", { class: "barra" }, this.bPrevedi, this.punteggio),
        disegno,
        this.domanda,
        didascalia,
        distanze,
        legenda,
        this.annuncio,
      ),
      this.posto,
      this.liste,
    );
    this.liste.append(
      Elemento(
        "section",
        { id: "ragioni" },
        Elemento("h2", {}, "Tratte aggiunte, e perché"),
        notaRagioni,
        listaRagioni,
      ),
      Elemento(
        "section",
        { id: "passi" },
        Elemento("h2", {}, "Passi della sessione"),
        this.listaPassi,
      ),
    );
    this.immagine = new Immagine(disegno, didascalia);
    this.ragioni = new Ragioni(notaRagioni, listaRagioni, this.immagine, didascalia);
    this.stato = null;
    this.lettore = null; // the run followed, when one is open
    this.immagine.segui = (nome) => this.SeguiDa(nome);
    this.Prevedi(this.prevedi);
    this.ragioni.segui = (indice) => this.SeguiRagione(indice);
  }

  // Turns predictions on or off.
  Prevedi(si) {
    this.prevedi = si;
    this.bPrevedi.setAttribute("aria-pressed", si ? "true" : "false");
    this.bPrevedi.textContent = "Prevedi: " + (si ? "sì" : "no");
    this.ScriviPunteggio();
  }

  ScriviPunteggio() {
    this.punteggio.textContent = this.Risultato()[0] ?? "";
  }

  // Opens the run from the airport named `nome` on the network shown.
  SeguiDa(nome) {
    const dati = this.stato?.Dijkstra(nome) ?? null;
    if (dati !== null) this.Segui(dati, "Dijkstra da " + dati.sorgente + " su questa rete");
  }

  // Opens the run from the source of reason `indice` of the step shown, on
  // the network as that source's scan began.
  SeguiRagione(indice) {
    const dati = this.stato?.DijkstraRagione(indice) ?? null;
    if (dati !== null) {
      this.Segui(
        dati,
        "Dijkstra da " + dati.sorgente + ", come quando il controllo l'ha esaminato",
      );
    }
  }

  Segui(dati, titolo) {
    this.ChiudiSegui();
    const nomi = this.stato.Nomi();
    this.immagine.TogliDistanze();
    this.liste.hidden = true;
    this.posto.hidden = false;
    this.elemento.classList.add("con-segui");
    const passo = this.stato.scelta;
    this.lettore = new Lettore(this.posto, dati, {
      titolo,
      prevedi: this.prevedi,
      punteggio: (esito) => this.stato.Estrazione(passo, esito),
      nome: (chiave) => nomi[chiave],
      segna: (vista) => this.immagine.SegnaCorsa(vista, dati, nomi),
      chiudi: () => this.ChiudiSegui(),
    });
    this.immagine.scegli = (nome) => {
      const chiave = nomi.indexOf(nome);
      return chiave >= 0 && this.lettore.Rispondi(chiave) !== null;
    };
    this.lettore.radice.focus();
  }

  ChiudiSegui() {
    if (this.lettore === null) return;
    const lettore = this.lettore;
    this.lettore = null;
    this.immagine.scegli = null;
    this.immagine.TogliCorsa();
    lettore.Chiudi();
    this.posto.hidden = true;
    this.liste.hidden = false;
    this.elemento.classList.remove("con-segui");
  }

  // The lines of the predictions asked at entry `indice` of the steps, as
  // the story of the session writes them.
  Previsioni(indice) {
    return this.stato === null ? [] : this.stato.punteggio.Righe(indice);
  }

  // The session's predictions as a few lines of text: the score, then each
  // question with its step's title and what became of it.
  Risultato() {
    if (this.stato === null || this.stato.punteggio.voci.length === 0) return [];
    const { punteggio, voci } = this.stato;
    const righe = [
      `Previsioni: ${Quanti(punteggio.risposte, "risposta", "risposte")} su ` +
        `${punteggio.voci.length}, ${Quanti(punteggio.giuste, "giusta", "giuste")}.`,
    ];
    voci.forEach((voce, indice) => {
      for (const riga of punteggio.Righe(indice)) righe.push(`${voce.titolo}: ${riga}`);
    });
    return righe;
  }

  // The run from the airport labelled `label` on the network shown, as
  // plain data (README); null when there is none.
  Dijkstra(label) {
    if (this.stato === null) return null;
    const nome = this.stato.NomeDi(Number(label));
    return nome === null ? null : this.stato.Dijkstra(nome);
  }

  // What the program decides of the drawing (web/aspetto.js).
  Aspetto(aspetto) {
    this.immagine.limite = aspetto.limite;
    for (const [nome, valore] of Object.entries(ProprietaColori(aspetto.colori))) {
      this.elemento.style.setProperty(nome, valore);
    }
  }

  // A new session of the program on `ponte` (web/ponte.js): answers what
  // the program's Module carries as "vista".
  NuovaSessione() {
    this.stato = new StatoPannello(this);
    return this.stato.Vista();
  }

  // The network shown, as plain data by labels (README).
  Rete() {
    return this.stato === null ? null : this.stato.Rete();
  }

  // The airports of the step shown, to choose one for its distances.
  Aeroporti(dati) {
    this.distanze.replaceChildren(
      Elemento("option", { value: "" }, "(un aeroporto)"),
      ...dati.aeroporti.map((a) =>
        Elemento("option", { value: a.id }, (a.tipo === "HUB" ? "HUB " : "locale ") + a.label),
      ),
    );
    this.distanze.value = this.immagine.sorgente ?? "";
  }

  // The steps so far, { titolo, messaggio } each, in the list's order (the
  // story's); with `dati`, each with its entry too (its network and
  // reasons), asked of the program.
  Passi(dati = false) {
    if (this.stato === null) return [];
    const stato = this.stato;
    return stato.voci.map(({ titolo, messaggio }, j) => ({
      titolo,
      messaggio,
      ...(dati ? { dati: stato.accesso.voce(j, false) } : {}),
    }));
  }

  Scelto() {
    return this.stato === null ? -1 : this.stato.scelta;
  }

  // Shows step `indice` (from 0, as rete().passo counts), as a click on it
  // does: false when there is no such step.
  Scegli(indice) {
    if (this.stato === null || !(indice >= 0 && indice < this.stato.voci.length)) return false;
    this.stato.Mostra(indice);
    return true;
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

/**
 * What the program answers for an entry of the steps (src/vista/json.h):
 * the network it shows and the reasons of its check. Airports and links are
 * named by an identity of their own (`id`), which their elements in the
 * picture carry as their SVG id: two airports may carry one label.
 *
 * @typedef {object} Voce
 * @property {number} voce the entry's index in the list of steps
 * @property {number} passo the step whose network it shows
 * @property {boolean} prima shown as before the step's check (its red links left out)
 * @property {boolean} controllo whether a route check ran in the step
 * @property {string} nota the note above the reasons
 * @property {Aeroporto[]} aeroporti in slot order
 * @property {Tratta[]} tratte
 * @property {Ragione[]} ragioni of the step's check, in the order met; none with `prima`
 *
 * @typedef {object} Aeroporto
 * @property {string} id
 * @property {number} label
 * @property {"HUB"|"LOCALE"} tipo
 * @property {string} titolo its tooltip ("HUB 101")
 *
 * @typedef {object} Tratta
 * @property {string} id
 * @property {string} da an airport's id
 * @property {string} a an airport's id (`da` again for a loop)
 * @property {"LDA"|"LNA"} tipo
 * @property {"avvio"|"utente"|"controllo"} origine how it came to be
 * @property {boolean} aggiunta made by the step's check: drawn in red
 * @property {string} titolo its tooltip ("101 - 100")
 * @property {string} [anello] for a loop, the id of the ring that draws it
 *
 * @typedef {object} Ragione
 * @property {string} sorgente the id of the airport whose distances were scanned
 * @property {string} lontano the id of the airport found too far from it
 * @property {number|null} tratte its legs, null when no path reached it
 * @property {string|null} hub the id of the airport the anchor was to be linked to
 * @property {string|null} ancora the id of the anchor hub
 * @property {"aggiunta"|"presente"|"rifiutata"|"nessuna"} sorte what became of the link
 * @property {string} testo the reason, in words
 * @property {string} didascalia what the caption says while the reason is pointed at
 * @property {string[]|null} percorso a shortest path then, by ids, source first
 * @property {string[]|null} percorsoTratte the ids of that path's links
 */

// The panel's state for one session: its steps, and the one chosen. A step
// keeps only its title, message and how many links its check added; its
// network stays with the program, asked for when it is shown, and only the
// chosen one is held. The list draws only the steps in view.
class StatoPannello {
  constructor(pannello) {
    this.pannello = pannello;
    this.accesso = null;
    this.voci = []; // per entry: { titolo, messaggio, aggiunte }, as the program tells them
    this.scelta = -1;
    this.datiScelti = null; // the entry last asked for: { indice, prima, dati }
    this.mostra = null; // the chosen step's showing, waiting for the page's turn
    this.mostrato = -Infinity; // when a step was last shown
    this.inVista = false; // the chosen step is to be brought into view
    this.lista = new ListaPassi(pannello.listaPassi, this);
    this.punteggio = new Punteggio();
    this.chiesta = null; // the network question waiting for an answer: { indice, voce, marcati }
  }

  // What the program calls (src/pagina/pagina.js).
  Vista() {
    return {
      collega: (accesso) => {
        if (this.pannello.stato !== this) return;
        this.accesso = accesso;
        this.pannello.immagine.Azzera(accesso);
        this.lista.Disegna();
      },
      voce: (j, nuova, titolo, messaggio, aggiunte) => {
        if (this.pannello.stato !== this) return;
        if (nuova) {
          this.Aggiungi(j, { titolo, messaggio, aggiunte });
        } else {
          Object.assign(this.voci[j], { titolo, messaggio, aggiunte });
          this.lista.Riscrivi(j);
          // Its command has ended: told to a screen reader.
          this.pannello.annuncio.textContent =
            "Passo " +
            j +
            ": " +
            titolo +
            (messaggio ? ", " + messaggio : "") +
            (aggiunte > 0 ? "; tratte aggiunte dal controllo: " + aggiunte : "") +
            ".";
        }
      },
    };
  }

  Aggiungi(j, voce) {
    this.voci[j] = voce;
    this.datiScelti = null;
    this.lista.Aggiorna();
    // A question still open when the next step comes stays unanswered: the
    // terminal never waits for the panel.
    if (this.chiesta !== null) this.Lascia();
    // A new entry is shown as it comes, whatever entry was chosen before;
    // with predictions on, a command's check waits for the student's guess.
    const dati = this.pannello.prevedi ? this.DatiDi(j) : null;
    if (dati !== null && dati.passo > 0 && dati.controllo) {
      this.Chiedi(j);
    } else {
      this.Mostra(j);
    }
  }

  // Shows the network as the command left it, before its check, and asks
  // which airports are now more than four legs from some other.
  Chiedi(indice) {
    this.Mostra(indice, true);
    const testo = Domanda("rete", this.pannello.immagine.limite);
    const domanda = this.punteggio.Chiedi(indice, "rete", testo);
    this.chiesta = { indice, domanda, marcati: new Set() };
    const aeroporti = this.DatiDi(indice, true).aeroporti;
    const nomi = aeroporti.map((a) => a.id);
    const immagine = this.pannello.immagine;
    // Marks are made on the picture or, from the keyboard as well, with a
    // button per airport; both show the same marks.
    const bottoni = new Map();
    const scelte = Elemento("div", {
      class: "scelte",
      role: "group",
      "aria-label": "Aeroporti da segnare",
    });
    const segna = (nome) => {
      const m = this.chiesta.marcati;
      if (m.has(nome)) m.delete(nome);
      else m.add(nome);
      immagine.Segna("previsto", [...m]);
      bottoni.get(nome)?.setAttribute("aria-pressed", m.has(nome) ? "true" : "false");
      return true;
    };
    for (const a of aeroporti) {
      const b = Elemento(
        "button",
        { type: "button", "aria-pressed": "false", "aria-label": "Segna " + a.label },
        String(a.label),
      );
      b.addEventListener("click", () => segna(a.id));
      bottoni.set(a.id, b);
      scelte.append(b);
    }
    immagine.scegli = segna;
    immagine.ridisegnata = () => immagine.Segna("previsto", [...(this.chiesta?.marcati ?? [])]);
    const conferma = Elemento("button", { type: "button", id: "conferma" }, "Conferma");
    conferma.addEventListener("click", () => this.Conferma(nomi));
    const p = this.pannello.domanda;
    p.replaceChildren(
      Elemento("strong", {}, testo + " "),
      "La rete come l'ha lasciata il comando, prima del controllo: segna gli aeroporti con un clic sull'immagine o qui sotto, poi ",
      conferma,
      scelte,
    );
    p.hidden = false;
    this.ScriviPasso(indice);
  }

  // The student's marks against the airports that really were far on that
  // network (the program's answer), then the check's links and reasons.
  Conferma(nomi) {
    const { indice, domanda, marcati } = this.chiesta;
    const lontani = (this.accesso.lontani(indice) ?? []).map((a) => nomi[a.id]);
    const c = Confronta(marcati, lontani, nomi);
    const label = new Map(this.DatiDi(indice, true).aeroporti.map((a) => [a.id, a.label]));
    const etichetta = (id) => label.get(id);
    const testo = Esito(c, etichetta);
    this.punteggio.Rispondi(domanda, [...marcati].map(etichetta), Esatta(c), testo);
    this.Chiuso();
    const immagine = this.pannello.immagine;
    immagine.ridisegnata = () => {
      immagine.Segna("colpito", c.colpiti);
      immagine.Segna("mancato", c.mancati);
      immagine.Segna("falso", c.falsi);
    };
    const p = this.pannello.domanda;
    p.replaceChildren(
      Elemento("strong", {}, "Risposta: "),
      testo +
        " Contorno verde: presi; arancio: mancati; viola: falsi allarmi. In rosso le tratte aggiunte dal controllo.",
    );
    p.hidden = false;
    this.Mostra(indice);
    this.ScriviPasso(indice);
  }

  // The question left unanswered: a command came first.
  Lascia() {
    const { indice } = this.chiesta;
    this.Chiuso();
    this.pannello.domanda.hidden = true;
    this.ScriviPasso(indice);
  }

  Chiuso() {
    this.chiesta = null;
    this.pannello.immagine.scegli = null;
    this.pannello.immagine.ridisegnata = null;
    for (const c of ["previsto", "colpito", "mancato", "falso"]) this.pannello.immagine.Segna(c);
  }

  // A question of a run opened at step `indice`, answered or passed
  // (`risposta` null) as the player tells it.
  Estrazione(indice, { domanda, risposta, giusta, testo }) {
    const voce = this.punteggio.Chiedi(indice, "corsa", domanda);
    if (risposta !== null) this.punteggio.Rispondi(voce, risposta, giusta, testo);
    this.ScriviPasso(indice);
  }

  ScriviPasso(indice) {
    this.lista.Riscrivi(indice);
    this.pannello.ScriviPunteggio();
  }

  // How many links the check of entry `voce` added, as the program told it.
  Aggiunte(voce) {
    return voce.aggiunte;
  }

  // What the program answers for entry `indice` (with `prima`, as before
  // its step's check); the last one asked for is kept.
  DatiDi(indice, prima = false) {
    const d = this.datiScelti;
    if (d === null || d.indice !== indice || d.prima !== prima) {
      this.datiScelti = { indice, prima, dati: this.accesso.voce(indice, prima) };
    }
    return this.datiScelti.dati;
  }

  // The run from the airport named `nome` on the network shown.
  Dijkstra(nome) {
    if (this.scelta < 0) return null;
    return this.accesso.dijkstra(this.scelta, this.primaScelta, nome);
  }

  // The run from the source of reason `indice` of the step shown.
  DijkstraRagione(indice) {
    if (this.scelta < 0) return null;
    return this.accesso.dijkstraRagione(this.scelta, indice);
  }

  // The node names of the airports shown, by identity (their index).
  Nomi() {
    if (this.scelta < 0) return [];
    return this.DatiDi(this.scelta, this.primaScelta).aeroporti.map((a) => a.id);
  }

  // The node name of the first airport shown labelled `label`, or null.
  NomeDi(label) {
    if (this.scelta < 0) return null;
    const a = this.DatiDi(this.scelta, this.primaScelta).aeroporti.find((x) => x.label === label);
    return a === undefined ? null : a.id;
  }

  // Shows entry `indice`: its picture and reasons, or with `prima` its
  // network before its check, and no reasons yet. It is chosen in the list
  // at once; its reasons and picture come at the page's next turn, once for
  // all the steps that came meanwhile (commands typed ahead run with no turn
  // between), and, while they come faster, no more often than every
  // kIntervalloMs: a picture takes Graphviz tens of milliseconds, which the
  // program would otherwise wait for at every turn.
  Mostra(indice, prima = false) {
    this.pannello.ChiudiSegui();
    if (this.chiesta !== null && this.chiesta.indice !== indice) this.Lascia();
    // A prediction's answer stays with its step.
    if (this.chiesta === null && this.pannello.domanda.dataset.indice !== String(indice)) {
      this.pannello.domanda.hidden = true;
      this.Chiuso();
    }
    this.pannello.domanda.dataset.indice = String(indice);
    this.scelta = indice;
    this.primaScelta = prima;
    this.inVista = true;
    this.lista.Aggiorna();
    if (this.mostra !== null) return;
    const ritardo = Math.max(0, this.mostrato + kIntervalloMs - performance.now());
    this.mostra = setTimeout(() => {
      this.mostra = null;
      this.mostrato = performance.now();
      if (this.pannello.stato !== this) return;
      const dati = this.DatiDi(this.scelta, this.primaScelta);
      // None when the program could not answer: the page keeps what it
      // last showed.
      if (dati === null) return;
      this.pannello.ragioni.Mostra(dati, this.primaScelta);
      this.pannello.immagine.Disegna(this.scelta, this.primaScelta, dati);
    }, ritardo);
  }

  // The network shown, as plain data by labels (README), with each
  // airport's and link's identity.
  Rete() {
    if (this.scelta < 0) return null;
    /** @type {Voce} */
    // The entry's own, also while a question shows it as before its check.
    const dati = this.DatiDi(this.scelta);
    if (dati === null) return null;
    const label = new Map(dati.aeroporti.map((a) => [a.id, a.label]));
    const di = (id) => (id === null ? null : label.get(id));
    return {
      passo: this.scelta,
      aeroporti: dati.aeroporti.map((a) => ({ id: a.id, label: a.label, tipo: a.tipo })),
      tratte: dati.tratte.map((t) => ({
        id: t.id,
        da: label.get(t.da),
        a: label.get(t.a),
        daId: t.da,
        aId: t.a,
        anello: t.anello ?? null,
        tipo: t.tipo,
        aggiunta: t.aggiunta,
        origine: t.origine,
      })),
      ragioni: dati.ragioni.map((r) => ({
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

// A step's predictions in the list: answered and right of those asked.
function PunteggioPasso({ chieste, risposte, giuste }) {
  if (chieste === 0) return "";
  return Elemento(
    "span",
    { class: "previsioni" },
    ` [previsioni: ${Quanti(giuste, "giusta", "giuste")} su ` +
      Quanti(risposte, "risposta", "risposte") +
      (chieste > risposte ? `, ${chieste - risposte} senza risposta` : "") +
      "]",
  );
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
      PunteggioPasso(this.stato.punteggio.DelPasso(indice)),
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
