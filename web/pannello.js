// The panel beside the terminal, as the page draws it: the predictions'
// switch and score, the picture (web/immagine.js) with its legend and the
// question of a prediction (web/domanda.js), the reasons (web/ragioni.js),
// the steps (web/passi.js), and the player of a Dijkstra run in their place
// when one is followed (web/segui.js). What it shows is the state of the
// session (web/statopannello.js): choosing a step shows it while the
// terminal stays live, and the newest is shown again as soon as one comes.
// window.cielovia.rete() gives what is shown.
import { ProprietaColori } from "./aspetto.js";
import { IdAeroporto, NumeroAeroporto, RegistroAtti } from "./atti.js";
import { PartiFatte, TestoParte } from "./compito.js";
import { ERRORI } from "./simula.js";
import { VistaDomanda } from "./domanda.js";
import { Elemento } from "./elemento.js";
import { TitoloPasso } from "./frasi.js";
import { Immagine } from "./immagine.js";
import { ListaPassi } from "./passi.js";
import { Lingua, ScegliLingua, t, Traduci } from "./parole.js";
import { Ragioni } from "./ragioni.js";
import { Lettore } from "./segui.js";
import { StatoPannello } from "./statopannello.js";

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

// The legend's lines, as HTML, in the page's language (whose words hold no
// markup).
const Legenda = () => [
  t("legenda.forme"),
  Segno("#202020", 1) + t("legenda.traHub") + Segno("#202020", 1, "5,2") + t("legenda.conLocale"),
  Segno("var(--colore-nuova)", 3) +
    '<span class="rossa">' +
    t("legenda.rossa") +
    "</span>" +
    t("legenda.rossaDetto"),
  Segno("var(--colore-utente)", 2) +
    '<span class="blu">' +
    t("legenda.blu") +
    "</span>" +
    t("legenda.bluDetto"),
  Segno("var(--colore-controllo)", 2, "1,3") +
    '<span class="viola">' +
    t("legenda.viola") +
    "</span>" +
    t("legenda.violaDetto"),
  Segno("#202020", 1) + t("legenda.nera"),
  t("legenda.clic"),
];

// The panel, built in `elemento`, and the state of the session it shows
// (one at a time: a new session's state takes its place). `prevedi`: the
// predictions on from the start.
export class Pannello {
  constructor(elemento, prevedi = false) {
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
    this.legenda = Elemento("ul", { id: "legenda" });
    // The distances of a click, from the keyboard: an airport chosen here.
    this.distanze = Elemento(
      "select",
      { id: "distanze-da" },
      Elemento("option", { value: "" }, t("pannello.unAeroporto")),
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
    // Esc takes the colours away here too, as on the picture.
    this.distanze.addEventListener("keydown", (evento) => {
      if (evento.key !== "Escape" || this.immagine.sorgente === null) return;
      evento.preventDefault();
      this.immagine.TogliDistanze();
      this.distanze.value = "";
    });
    const distanze = Elemento(
      "p",
      { id: "distanze" },
      Elemento("label", { for: "distanze-da", "data-parola": "pannello.distanzeDa" }),
      this.distanze,
      " ",
    );
    // New steps and what their checks did, told to a screen reader.
    this.annuncio = Elemento("p", { id: "annuncio", class: "solo-lettori", "aria-live": "polite" });
    // Predictions: the switch, the question and its answer, the score.
    this.prevedi = prevedi;
    this.bPrevedi = Elemento("button", { type: "button", id: "prevedi", "aria-pressed": "false" });
    this.bPrevedi.addEventListener("click", () => {
      this.atti.registra("prevedi", [this.prevedi ? 0 : 1]);
      this.Prevedi(!this.prevedi);
    });
    // The page's language, the other at a click.
    this.bLingua = Elemento("button", {
      type: "button",
      id: "lingua",
      "data-parola": "lingua.bottone",
      "data-parola-attributi": "title=lingua.titolo",
    });
    this.bLingua.addEventListener("click", () => ScegliLingua(Lingua() === "it" ? "en" : "it"));
    const domanda = Elemento("div", { id: "domanda", "aria-live": "polite" });
    this.punteggio = Elemento("p", { id: "punteggio" });
    // Where a Dijkstra run is followed, in the place of the lists.
    this.posto = Elemento("div", { id: "posto-segui" });
    this.posto.hidden = true;
    this.liste = Elemento("div", { id: "liste" });
    elemento.append(
      Elemento(
        "section",
        { id: "immagine", "data-parola-attributi": "aria-label=pannello.immagine" },
        Elemento("div", { class: "barra" }, this.bPrevedi, this.punteggio, this.bLingua),
        disegno,
        domanda,
        didascalia,
        distanze,
        this.legenda,
        this.annuncio,
      ),
      this.posto,
      this.liste,
    );
    this.liste.append(
      Elemento(
        "section",
        { id: "ragioni" },
        Elemento("h2", { "data-parola": "pannello.ragioni" }),
        notaRagioni,
        listaRagioni,
      ),
      Elemento(
        "section",
        { id: "passi" },
        Elemento("h2", { "data-parola": "pannello.passi" }),
        this.listaPassi,
      ),
    );
    this.immagine = new Immagine(disegno, didascalia);
    // A click's legs as a table, on the line of "Distanze da".
    this.immagine.postoTabella = distanze;
    this.ragioni = new Ragioni(notaRagioni, listaRagioni, this.immagine, didascalia);
    this.domanda = new VistaDomanda(domanda, this.immagine);
    /** @type {StatoPannello} */
    this.stato = null;
    this.trattenuto = null; // while drawings are held, the last one asked for (its dati null for none)
    /** @type {ListaPassi} */
    this.lista = null; // the list of the session's steps
    this.lettore = null; // the run followed, when one is open
    this.atti = new RegistroAtti(); // what the student does here, for the session's link
    this.compito = null; // the exercise the link set, { titolo, parti }, or null
    this.fatto = Fatto(); // what of an exercise the session has done
    this.simulati = Simulati(); // the acts of "Simula tu" tried in the session
    this.listaCompito = null; // its list above the panel
    this.immagine.segui = (nome) => this.SeguiDa(nome);
    this.immagine.distanze = (nome) => this.stato?.Distanze(nome) ?? null;
    this.Prevedi(this.prevedi);
    this.Lingua();
    this.ragioni.segui = (indice) => this.SeguiRagione(indice);
  }

  // Turns predictions on or off.
  Prevedi(si) {
    this.prevedi = si;
    this.bPrevedi.setAttribute("aria-pressed", si ? "true" : "false");
    this.bPrevedi.textContent = t(si ? "pannello.prevediSi" : "pannello.prevediNo");
    this.ScriviPunteggio();
  }

  // The panel's words written again in the page's language (web/parole.js):
  // its own, the list of steps, the reasons and picture of the step shown.
  // A run followed, a question asked and words already given (a line under
  // the terminal) keep theirs until they are shown anew.
  Lingua() {
    Traduci(this.elemento);
    this.legenda.innerHTML = Legenda()
      .map((voce) => "<li>" + voce + "</li>")
      .join("");
    this.distanze.options[0].textContent = t("pannello.unAeroporto");
    this.Prevedi(this.prevedi);
    if (this.stato === null) return;
    this.lista.Disegna();
    const { scelta, primaScelta } = this.stato;
    const dati = scelta >= 0 ? this.stato.DatiDi(scelta, primaScelta) : null;
    if (dati !== null) {
      this.ragioni.Mostra(dati, primaScelta);
      this.immagine.Titoli(dati);
    }
  }

  ScriviPunteggio() {
    this.punteggio.textContent = this.Risultato()[0] ?? "";
    this.ScriviCompito();
  }

  // Opens the run from the airport named `nome` on the network shown.
  SeguiDa(nome) {
    const dati = this.stato?.Dijkstra(nome) ?? null;
    if (dati === null) return;
    const { scelta, primaScelta } = this.stato;
    this.atti.registra("segui", [scelta, primaScelta ? 1 : 0, NumeroAeroporto(nome)]);
    this.Segui(dati, t("pannello.seguiRete", { sorgente: dati.sorgente }));
  }

  // Opens the run from the source of reason `indice` of the step shown, on
  // the network as that source's scan began.
  SeguiRagione(indice) {
    const dati = this.stato?.DijkstraRagione(indice) ?? null;
    if (dati !== null) {
      this.atti.registra("ragione", [this.stato.scelta, indice]);
      this.Segui(dati, t("pannello.seguiRagione", { sorgente: dati.sorgente }));
    }
  }

  Segui(dati, titolo) {
    // What the focus goes back to when the student closes the run: the
    // control that opened it or, when it went with the distances' caption,
    // that caption's button once the distances are shown again.
    const apritore = document.activeElement;
    const sorgente = this.immagine.sorgente;
    const ritorno = () => {
      if (apritore instanceof HTMLElement && apritore.isConnected) return apritore;
      if (sorgente === null) return null;
      this.immagine.MostraDistanze(sorgente);
      return document.getElementById("segui-da-qui");
    };
    this.ChiudiSegui();
    const nomi = this.stato.Nomi();
    this.immagine.TogliDistanze();
    this.liste.hidden = true;
    this.posto.hidden = false;
    this.elemento.classList.add("con-segui");
    const voce = this.stato.scelta;
    this.lettore = new Lettore(this.posto, dati, {
      titolo,
      prevedi: this.prevedi,
      punteggio: (esito) => {
        this.stato.QuesitoCorsa(voce, esito);
        if (esito.risposta !== null && /BuildHeap/.test(esito.domanda)) {
          this.fatto.heapCostruiti.add(voce + " " + dati.sorgente);
          this.ScriviCompito();
        }
      },
      // A run names each airport by its id, as the picture does.
      nome: (chiave) => chiave,
      segna: (vista) => {
        this.immagine.SegnaCorsa(vista, dati);
        const lettore = this.lettore;
        if (lettore === null || lettore.k < lettore.corsa.lunghezza) return;
        const chiave = voce + " " + dati.sorgente;
        if (this.fatto.corseFinite.has(chiave)) return;
        this.atti.registra("finita");
        this.fatto.corseFinite.add(chiave);
        this.ScriviCompito();
      },
      atto: (tipo, valori) => this.atti.registra(tipo, valori),
      simulato: (primo, giusta, errore) => {
        const s = this.simulati;
        if (primo) {
          s.atti += 1;
          if (giusta) s.giustiAlPrimo += 1;
        }
        if (errore !== null) s.errori.set(errore, (s.errori.get(errore) ?? 0) + 1);
      },
      chiudi: () => {
        // Closed by the student (the panel's own closing has let it go first).
        if (this.lettore !== null) this.atti.registra("chiudi");
        this.ChiudiSegui();
      },
      ritorno,
    });
    this.immagine.scegli = (nome) => nomi.includes(nome) && this.lettore.Rispondi(nome) !== null;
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

  // An act of the record (web/atti.js) made again, as the student made it
  // then: a link reopened. An act that does not fit what the panel shows
  // (a step that is not there, no question open) is passed over.
  Ripeti({ tipo, valori }) {
    const stato = this.stato;
    if (stato === null) return;
    const passo = valori[0];
    const scegli = (prima) => {
      if (!(passo >= 0 && passo < stato.voci.length)) return false;
      if (stato.scelta !== passo || stato.primaScelta !== prima) stato.Mostra(passo, prima);
      return true;
    };
    if (tipo === "segna" && stato.chiesta !== null) {
      this.domanda.segna(IdAeroporto(valori[0]));
    } else if (tipo === "conferma" && stato.chiesta?.indice === passo) {
      stato.Conferma();
    } else if (tipo === "segui" && scegli(valori[1] === 1)) {
      this.SeguiDa(IdAeroporto(valori[2]));
    } else if (tipo === "ragione" && scegli(false)) {
      this.SeguiRagione(valori[1]);
    } else if (tipo === "chiudi") {
      this.ChiudiSegui();
    } else if (tipo === "prevedi") {
      this.Prevedi(valori[0] === 1);
    } else if (tipo === "finita") {
      this.lettore?.Vai(this.lettore.corsa.lunghezza);
    } else if (tipo === "chiedi") {
      if (passo >= 0 && passo < stato.voci.length) stato.Chiedi(passo);
    } else if (typeof tipo === "string") {
      this.lettore?.Ripeti(tipo, valori);
    }
  }

  // A new session of the program: answers its state (web/statopannello.js),
  // which the program's notices and calls go to; `atti` is where what the
  // student does in the panel is recorded.
  NuovaSessione(atti = new RegistroAtti()) {
    this.atti = atti;
    this.fatto = Fatto();
    this.simulati = Simulati();
    if (this.stato !== null) this.stato.attivo = false;
    this.trattenuto = null;
    const stato = new StatoPannello(this.VistaDi());
    this.lista = new ListaPassi(this.listaPassi, stato);
    this.stato = stato;
    // Nothing of the session before stays: its question, its score.
    this.domanda.Nascondi();
    this.domanda.TogliSegni();
    this.ScriviPunteggio();
    return stato;
  }

  // The exercise `compito` ({ titolo, parti }, web/compito.js) as a short
  // list above the panel, each part ticked once done, with a button that
  // goes to it; null takes it away.
  MostraCompito(compito) {
    this.compito = compito;
    this.listaCompito?.remove();
    this.listaCompito = null;
    if (compito === null) return;
    this.listaCompito = Elemento(
      "section",
      { id: "compito", "aria-labelledby": "compito-titolo" },
      Elemento(
        "h2",
        { id: "compito-titolo" },
        t("compito.intestazione", { titolo: compito.titolo }),
      ),
      Elemento("ol", {}),
    );
    this.elemento.prepend(this.listaCompito);
    this.ScriviCompito();
  }

  // The exercise's parts, each ticked or not.
  ScriviCompito() {
    if (this.compito === null || this.listaCompito === null) return;
    const fatte = this.PartiFatte();
    const lista = this.listaCompito.querySelector("ol");
    lista.replaceChildren(
      ...this.compito.parti.map((p, i) => {
        const vai = Elemento("button", { type: "button" }, t("compito.vai"));
        vai.addEventListener("click", () => this.VaiAllaParte(p));
        return Elemento(
          "li",
          { class: fatte[i] ? "fatta" : "" },
          Elemento("span", { class: "spunta", "aria-hidden": "true" }, fatte[i] ? "✓" : "○"),
          " " + TestoParte(p) + " ",
          Elemento(
            "span",
            { class: "solo-lettori" },
            t(fatte[i] ? "compito.fatto" : "compito.daFare"),
          ),
          " ",
          vai,
        );
      }),
    );
  }

  // The session's acts of "Simula tu": { atti (tried), giustiAlPrimo (right
  // at their first try), errori (the kinds of mistake made, in words, most
  // made first) }.
  SimulaTu() {
    const { atti, giustiAlPrimo, errori } = this.simulati;
    const tipi = [...errori].sort((a, b) => b[1] - a[1]).map(([k]) => ERRORI[k] ?? k);
    return { atti, giustiAlPrimo, errori: tipi.join("; ") };
  }

  // Whether each part of the exercise is done: one boolean a part.
  PartiFatte() {
    if (this.compito === null) return [];
    const risposteRete = new Set(
      (this.stato?.punteggio.voci ?? [])
        .filter((v) => v.tipo === "rete" && v.risposta !== null)
        .map((v) => v.passo),
    );
    return PartiFatte(this.compito, { ...this.fatto, risposteRete });
  }

  // Goes to part `p` of the exercise: its question asked, or its run opened.
  VaiAllaParte(p) {
    const stato = this.stato;
    if (stato === null || !(p.passo >= 0 && p.passo < stato.voci.length)) return;
    if (p.tipo === "lontani") {
      this.atti.registra("chiedi", [p.passo]);
      stato.Chiedi(p.passo);
      return;
    }
    stato.Mostra(p.passo);
    const nome = stato.NomeDi(p.label);
    if (nome !== null) this.SeguiDa(nome);
  }

  // Holds the picture and the reasons (`si`) while a link's keys are typed
  // again: each drawing of a large network takes the page a while, and only
  // the last one asked for is made, once they are let go.
  Trattieni(si) {
    if (si) {
      this.trattenuto ??= { indice: -1, prima: false, dati: null };
      return;
    }
    const ultimo = this.trattenuto;
    this.trattenuto = null;
    if (ultimo !== null && ultimo.dati !== null) {
      this.ragioni.Mostra(ultimo.dati, ultimo.prima);
      this.immagine.Disegna(ultimo.indice, ultimo.prima, ultimo.dati);
    }
  }

  // What the session's state asks of the panel (web/statopannello.js).
  VistaDi() {
    const immagine = this.immagine;
    return {
      prevedi: () => this.prevedi,
      limite: () => immagine.limite,
      azzera: (accesso) => {
        immagine.Azzera(accesso);
        this.lista.Disegna();
      },
      lista: () => this.lista.Aggiorna(),
      riga: (indice) => this.lista.Riscrivi(indice),
      annuncia: (testo) => (this.annuncio.textContent = testo),
      punteggio: () => this.ScriviPunteggio(),
      chiudiSegui: () => this.ChiudiSegui(),
      chiedi: (domanda, aeroporti) =>
        this.domanda.Chiedi(
          domanda,
          aeroporti,
          () => {
            this.atti.registra("conferma", [domanda.indice]);
            this.stato.Conferma();
          },
          (id) => this.atti.registra("segna", [NumeroAeroporto(id)]),
        ),
      risposta: (confronto, testo) => this.domanda.Risposta(confronto, testo),
      togliSegni: () => this.domanda.TogliSegni(),
      nascondiDomanda: () => this.domanda.Nascondi(),
      disegna: (indice, prima, dati) => {
        if (this.trattenuto !== null) {
          this.trattenuto = { indice, prima, dati };
          return;
        }
        this.ragioni.Mostra(dati, prima);
        immagine.Disegna(indice, prima, dati);
      },
    };
  }

  // The network shown, as plain data by labels (README).
  Rete() {
    return this.stato === null ? null : this.stato.Rete();
  }

  // The airports of the step shown, to choose one for its distances.
  Aeroporti(dati) {
    this.distanze.replaceChildren(
      Elemento("option", { value: "" }, t("pannello.unAeroporto")),
      ...dati.aeroporti.map((a) =>
        Elemento(
          "option",
          { value: a.id },
          t(a.tipo === "HUB" ? "pannello.hub" : "pannello.locale", { label: a.label }),
        ),
      ),
    );
    this.distanze.value = this.immagine.sorgente ?? "";
  }

  // The steps so far, { titolo, messaggio } each, in the list's order (the
  // story's); with `dati`, each with its entry too, asked of the program.
  Passi(dati = false) {
    return this.stato === null ? [] : this.stato.Passi(dati);
  }

  Scelto() {
    return this.stato === null ? -1 : this.stato.scelta;
  }

  // Shows entry `indice` (from 0, as rete().voce counts), as a click on it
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

// What of an exercise a session has done beside its answers (web/compito.js).
const Fatto = () => ({ corseFinite: new Set(), heapCostruiti: new Set() });

// The acts of "Simula tu" of a session, over all its runs: those tried (at
// their first try), those right then, and each mistake's key with how many
// times it was made.
const Simulati = () => ({ atti: 0, giustiAlPrimo: 0, errori: new Map() });
