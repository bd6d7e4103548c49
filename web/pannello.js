// The panel beside the terminal, as the page draws it: the predictions'
// switch and score, the picture (web/immagine.js) with its legend and the
// question of a prediction (web/domanda.js), the reasons (web/ragioni.js),
// the steps (web/passi.js), and the player of a Dijkstra run in their place
// when one is followed (web/segui.js, opened by web/lettorepannello.js).
// What it shows is the state of the session (web/statopannello.js):
// choosing a step shows it while the terminal stays live, and the newest is
// shown again as soon as one comes.
// window.cielovia.rete() gives what is shown.
import { ProprietaColori } from "./aspetto.js";
import { NumeroAeroporto, RegistroAtti } from "./atti.js";
import { PartiFatte } from "./compito.js";
import { VistaDomanda } from "./domanda.js";
import { Elemento } from "./elemento.js";
import { Immagine } from "./immagine.js";
import { ScriviLegenda } from "./legenda.js";
import { ApriLettore, ChiudiLettore } from "./lettorepannello.js";
import { ListaPassi } from "./passi.js";
import { Lingua, ScegliLingua, t, Traduci } from "./parole.js";
import { Ragioni } from "./ragioni.js";
import { RigheRisultato } from "./risultato.js";
import { RipetiAtto } from "./ripeti.js";
import { SceltaDistanze } from "./sceltadistanze.js";
import { Simulati, SimulaTu } from "./simulati.js";
import { StatoPannello } from "./statopannello.js";
import { Trattenuta } from "./trattenuta.js";
import { VistaCompito } from "./vistacompito.js";
import { VistaPannello } from "./vistapannello.js";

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
    this.immagine = new Immagine(disegno, didascalia);
    this.sceltaDistanze = new SceltaDistanze(this.immagine, () => {
      const stato = this.stato;
      return stato !== null && stato.scelta >= 0 ? stato.DatiDi(stato.scelta) : null;
    });
    const distanze = this.sceltaDistanze.elemento;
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
    this.ragioni = new Ragioni(notaRagioni, listaRagioni, this.immagine, didascalia);
    this.domanda = new VistaDomanda(domanda, this.immagine);
    /** @type {StatoPannello} */
    this.stato = null;
    // The drawings, held while a link's keys are typed again.
    this.trattenuta = new Trattenuta((indice, prima, dati) => {
      this.ragioni.Mostra(dati, prima);
      this.immagine.Disegna(indice, prima, dati);
    });
    /** @type {ListaPassi} */
    this.lista = null; // the list of the session's steps
    this.lettore = null; // the run followed, when one is open
    this.atti = new RegistroAtti(); // what the student does here, for the session's link
    this.compito = null; // the exercise the link set, { titolo, parti }, or null
    this.fatto = Fatto(); // what of an exercise the session has done
    this.simulati = Simulati(); // the acts of "Simula tu" tried in the session
    // Its list above the panel.
    this.vistaCompito = new VistaCompito(elemento, (p) => this.VaiAllaParte(p));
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
    ScriviLegenda(this.legenda);
    this.sceltaDistanze.Lingua();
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

  // Opens the run `dati` under `titolo`, in the place of the lists
  // (web/lettorepannello.js).
  Segui(dati, titolo) {
    ApriLettore(this, dati, titolo);
  }

  ChiudiSegui() {
    ChiudiLettore(this);
  }

  // The lines of the predictions asked at entry `indice` of the steps, as
  // the story of the session writes them.
  Previsioni(indice) {
    return this.stato === null ? [] : this.stato.punteggio.Righe(indice);
  }

  // The session's predictions as a few lines of text: the score, then each
  // question with its step's title and what became of it.
  Risultato() {
    return this.stato === null ? [] : RigheRisultato(this.stato.punteggio, this.stato.voci);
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
  // then: a link reopened (web/ripeti.js).
  Ripeti(atto) {
    RipetiAtto(this, atto);
  }

  // A new session of the program: answers its state (web/statopannello.js),
  // which the program's notices and calls go to; `atti` is where what the
  // student does in the panel is recorded.
  NuovaSessione(atti = new RegistroAtti()) {
    this.atti = atti;
    this.fatto = Fatto();
    this.simulati = Simulati();
    if (this.stato !== null) this.stato.attivo = false;
    this.trattenuta.Azzera();
    const stato = new StatoPannello(VistaPannello(this));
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
    this.vistaCompito.Mostra(compito);
    this.ScriviCompito();
  }

  // The exercise's parts, each ticked or not.
  ScriviCompito() {
    this.vistaCompito.Scrivi(this.compito, this.PartiFatte());
  }

  // The session's acts of "Simula tu": { atti (tried), giustiAlPrimo (right
  // at their first try), errori (the kinds of mistake made, in words, most
  // made first) }.
  SimulaTu() {
    return SimulaTu(this.simulati);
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
    this.trattenuta.Trattieni(si);
  }

  // The network shown, as plain data by labels (README).
  Rete() {
    return this.stato === null ? null : this.stato.Rete();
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
