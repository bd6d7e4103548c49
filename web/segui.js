// The player of one run of the hop distances in the panel: the heap's entry
// array and its tree (web/segui-heap.js), the distance table as it fills,
// the event just made in words (web/racconto.js) beside the computation's
// numbered lines, the costs so far, and controls as a player has them (also
// from the keyboard: arrows, space, Home, End). What it shows comes from the
// run the program recorded (web/corsa.js replays it); the picture marks the
// source, the settled airports and the link being relaxed through `segna`.
//
// With `prevedi` set, the player stops at the run's questions
// (web/quesiti.js) and waits for an answer: cells, nodes of the tree or of
// the picture, a number; each is scored once, and a question passed by
// "Fine", by a step's jump or by closing is scored as unanswered.
import { Corsa, IstruzioniAlgoritmo, PercheTratte } from "./corsa.js";
import { Descrivi } from "./racconto.js";
import { QuesitiCorsa } from "./segui-quesiti.js";
import { SimulaCorsa } from "./segui-simula.js";
import { Elemento } from "./elemento.js";
import { Testo, VistaHeap } from "./segui-heap.js";
import { t } from "./parole.js";

// Steps a second at each speed.
export const VELOCITA = [1, 2, 5, 10, 30, 100, 1000];

export class Lettore {
  // `contenitore`: where the player goes; `opzioni`: { segna(vista, corsa),
  // chiudi(), prevedi (bool), punteggio({ domanda, risposta, giusta, testo })
  // (risposta null: unanswered), titolo, ritorno() (what takes the focus
  // when the student closes the run, or null), atto(tipo, valori) (what the
  // student did, for the record of the panel's acts, web/atti.js),
  // simulato(primo, giusta, errore) (an act of "Simula tu" tried) }.
  constructor(contenitore, dati, opzioni = {}) {
    this.corsa = new Corsa(dati);
    this.opzioni = opzioni;
    this.k = 0;
    this.timer = null;
    this.velocita = 3;
    this.simula = new SimulaCorsa(this.corsa, {
      vista: () => this.corsa.vista(this.k),
      vai: (k) => {
        this.k = k;
        this.Mostra();
      },
      mostra: () => this.Mostra(),
      atto: (valori) => opzioni.atto?.("simula", valori),
      esito: opzioni.simulato,
    });
    this.quesiti = new QuesitiCorsa(this.corsa, {
      attive: opzioni.prevedi,
      punteggio: opzioni.punteggio,
      mostra: () => this.Mostra(),
      vista: () => this.corsa.vista(this.k),
      atto: opzioni.atto,
    });
    this.ridotto = window.matchMedia?.("(prefers-reduced-motion: reduce)").matches ?? false;
    this.#costruisci(contenitore, dati);
    this.#scriviVelocita();
    this.Mostra();
  }

  #costruisci(contenitore, dati) {
    this.radice = Elemento("section", {
      class: "segui" + (this.ridotto ? " ridotto" : ""),
      "aria-label": t("segui.titolo", { sorgente: dati.sorgente }),
      tabindex: "0",
    });
    const bottone = (testo, etichetta, azione) => {
      const b = Elemento(
        "button",
        { type: "button", "aria-label": etichetta, title: etichetta },
        testo,
      );
      b.addEventListener("click", azione);
      return b;
    };
    this.bInizio = bottone(t("segui.inizio"), t("segui.allInizio"), () => this.Vai(0));
    this.bIndietro = bottone(t("segui.indietro"), t("segui.unIndietro"), () =>
      this.Vai(this.k - 1),
    );
    this.bGioca = bottone(t("segui.riproduci"), t("segui.riproduci"), () => this.Alterna());
    this.bAvanti = bottone(t("segui.avanti"), t("segui.unAvanti"), () => this.Avanti());
    this.bFine = bottone(t("segui.fine"), t("segui.allaFine"), () =>
      this.Vai(this.corsa.lunghezza),
    );
    this.tVelocita = Elemento("span", { class: "segui-velocita", "aria-live": "polite" });
    const cambia = (d) => {
      this.velocita = Math.max(0, Math.min(VELOCITA.length - 1, this.velocita + d));
      this.#scriviVelocita();
      if (this.timer !== null) this.#programma();
    };
    this.bLento = bottone("−", t("segui.lento"), () => cambia(-1));
    this.bVeloce = bottone("+", t("segui.veloce"), () => cambia(1));
    const chiudi = bottone(t("segui.chiudi"), t("segui.chiudiDijkstra"), () => this.Chiudi());
    this.contatore = Elemento("span", { class: "segui-contatore", "aria-live": "off" });
    const comandi = Elemento(
      "div",
      { class: "segui-comandi", role: "group", "aria-label": t("segui.comandi") },
      this.bInizio,
      this.bIndietro,
      this.bGioca,
      this.bAvanti,
      this.bFine,
      this.bLento,
      this.tVelocita,
      this.bVeloce,
      this.contatore,
      chiudi,
    );
    if (this.quesiti.scelta !== null) comandi.append(this.quesiti.scelta);

    this.operazione = Elemento("p", { class: "segui-operazione", "aria-live": "polite" });
    this.costi = Elemento("p", { class: "segui-costi" });
    this.passiAlgoritmo = Elemento("ol", {
      class: "segui-algoritmo",
      "aria-label": t("segui.algoritmo"),
    });
    this.istruzioni = IstruzioniAlgoritmo().map((riga) => {
      const li = Elemento("li", {}, riga);
      this.passiAlgoritmo.append(li);
      return li;
    });
    this.heap = new VistaHeap(this.corsa.n, (pos) => this.#posizione(pos));

    // The distance table, one item per airport in slot order.
    this.tabella = Elemento("ul", {
      class: "segui-tabella",
      "aria-label": t("segui.distanze", { sorgente: dati.sorgente }),
    });
    this.righeTabella = this.corsa.voci.map((v) => {
      const valore = Elemento("span", { class: "tratte" });
      this.tabella.append(
        Elemento("li", {}, Elemento("span", { class: "label" }, String(v.label)), valore),
      );
      return valore;
    });

    this.radice.append(
      // The title's row holds the exercises, "Simula tu" and the building of
      // the heap alone.
      Elemento(
        "div",
        { class: "segui-testata" },
        Elemento("h2", {}, this.opzioni.titolo ?? t("segui.titolo", { sorgente: dati.sorgente })),
        this.simula.bottone,
        this.simula.bCostruisci,
      ),
      comandi,
      Elemento(
        "div",
        { class: "segui-testi" },
        Elemento(
          "div",
          { class: "segui-parole" },
          this.operazione,
          this.simula.testo,
          this.simula.zona,
          this.simula.conto,
          this.quesiti.testo,
          this.quesiti.risposta,
          this.quesiti.conto,
          this.costi,
        ),
        Elemento(
          "div",
          { class: "segui-passi" },
          this.passiAlgoritmo,
          Elemento("p", { class: "segui-nota" }, PercheTratte()),
        ),
      ),
      Elemento(
        "div",
        { class: "segui-heap" },
        this.heap.riga,
        Elemento("p", { class: "segui-legenda" }, t("segui.legenda")),
        Elemento("div", { class: "segui-posto-albero" }, this.heap.albero),
      ),
      Elemento("h3", {}, t("segui.distanze", { sorgente: dati.sorgente })),
      this.tabella,
    );
    this.radice.addEventListener("keydown", (e) => this.#tasto(e));
    contenitore.append(this.radice);
  }

  #tasto(e) {
    const t = e.target;
    if (t instanceof HTMLInputElement || t instanceof HTMLSelectElement) return;
    // At a question a cell is chosen from the keyboard too.
    const tasto = t instanceof Element ? t.closest(".segui-tasto[role='button']") : null;
    if (tasto !== null && (e.key === "Enter" || e.key === " ")) {
      e.preventDefault();
      this.#posizione(this.heap.celle.findIndex((c) => c.tasto === tasto));
      return;
    }
    // "Simula tu" makes the run by the student's acts alone.
    if (this.simula.attivo) return;
    const azioni = {
      ArrowRight: () => this.Avanti(),
      ArrowLeft: () => this.Vai(this.k - 1),
      Home: () => this.Vai(0),
      End: () => this.Vai(this.corsa.lunghezza),
      " ": () => this.Alterna(),
    };
    const azione = azioni[e.key];
    if (azione === undefined) return;
    // A button keeps Space and Enter for its own click.
    if (e.key === " " && t instanceof HTMLButtonElement) return;
    e.preventDefault();
    azione();
  }

  // A position chosen, a cell or a node of the tree.
  #posizione(pos) {
    if (this.simula.attivo) this.simula.Posizione(pos);
    else this.quesiti.Posizione(pos);
  }

  // A step forward, unless a question comes first: then it is asked and the
  // player waits.
  Avanti() {
    if (this.k >= this.corsa.lunghezza || this.simula.attivo) return false;
    const d = this.quesiti.DaChiedere(this.k);
    if (d !== null) {
      this.quesiti.Chiedi(d);
      return false;
    }
    this.Vai(this.k + 1);
    return true;
  }

  Vai(k) {
    if (this.simula.attivo) return;
    const nuovo = Math.max(0, Math.min(this.corsa.lunghezza, k));
    this.quesiti.Passa(this.k, nuovo);
    this.k = nuovo;
    this.Mostra();
  }

  Alterna() {
    if (this.timer !== null) {
      this.Pausa();
    } else {
      if (this.k >= this.corsa.lunghezza) this.Vai(0);
      this.#programma();
    }
  }

  Pausa() {
    if (this.timer !== null) clearTimeout(this.timer);
    this.timer = null;
    this.#scriviGioca();
  }

  // Plays at the speed chosen: each tick makes the steps its time is owed
  // since play began, so that the speed holds however long a frame takes.
  #programma() {
    if (this.timer !== null) clearTimeout(this.timer);
    const v = VELOCITA[this.velocita];
    const intervallo = Math.max(16, 1000 / v);
    const inizio = performance.now();
    let fatti = 0;
    const tic = () => {
      const dovuti = Math.max(1, Math.floor(((performance.now() - inizio) * v) / 1000));
      let domanda = null;
      while (fatti < dovuti && this.k < this.corsa.lunghezza) {
        domanda = this.quesiti.DaChiedere(this.k);
        if (domanda !== null) break;
        this.k += 1;
        fatti += 1;
      }
      if (domanda !== null || this.k >= this.corsa.lunghezza) {
        this.Pausa();
        if (domanda !== null) this.quesiti.Chiedi(domanda);
        else this.Mostra();
        return;
      }
      this.Mostra();
      this.timer = setTimeout(tic, intervallo);
    };
    this.timer = setTimeout(tic, intervallo);
    this.#scriviGioca();
  }

  #scriviVelocita() {
    this.tVelocita.textContent = t("segui.velocita", { n: VELOCITA[this.velocita] });
    this.bLento.disabled = this.velocita === 0;
    this.bVeloce.disabled = this.velocita === VELOCITA.length - 1;
    this.#tieniFuoco();
  }

  #scriviGioca() {
    const gioca = this.timer === null;
    this.bGioca.textContent = t(gioca ? "segui.riproduci" : "segui.pausa");
    this.bGioca.setAttribute("aria-label", t(gioca ? "segui.riproduci" : "segui.pausa"));
    this.bGioca.title = this.bGioca.getAttribute("aria-label");
  }

  // An act of the record of the panel's acts made again (a link reopened):
  // a question's answer or a question passed, at the point of the run it
  // was asked at.
  Ripeti(tipo, valori) {
    if (tipo === "simula") {
      this.simula.Ripeti(valori);
      return;
    }
    if (tipo !== "quesito" && tipo !== "lascia") return;
    const k = valori[1];
    if (!(k >= 0 && k <= this.corsa.lunghezza)) return;
    this.Pausa();
    this.k = k;
    this.quesiti.Ripeti(tipo, valori);
    this.Mostra();
  }

  // An airport chosen on the picture: taken by the open question, or null.
  Rispondi(chiave) {
    return this.simula.attivo ? null : this.quesiti.Aeroporto(chiave);
  }

  Chiudi() {
    this.quesiti.Chiudi();
    this.Pausa();
    const dentro = this.radice.contains(document.activeElement);
    this.radice.remove();
    this.opzioni.chiudi?.();
    // The keys stay with the panel: back to what opened the run.
    if (dentro) this.opzioni.ritorno?.()?.focus();
  }

  // Writes the state after `k` events.
  Mostra() {
    const v = this.corsa.vista(this.k);
    // While the student makes the run or answers, nothing tells what comes
    // next (the next event's cells, a word on whether a dist falls).
    if (this.simula.attivo || this.quesiti.aperta !== null) v.prossimo = undefined;
    this.heap.Scrivi(
      v,
      this.simula.attivo ? "posizione" : this.quesiti.forma,
      this.quesiti.marcati,
    );
    v.tabella.forEach((riga, e) => {
      Testo(
        this.righeTabella[e],
        riga.fissata
          ? riga.tratte === null
            ? t("tratte.irraggiungibile")
            : String(riga.tratte)
          : "…",
      );
    });
    this.istruzioni.forEach((li, i) => {
      li.classList.toggle("corrente", i === v.istruzione);
      if (i === v.istruzione) li.setAttribute("aria-current", "step");
      else li.removeAttribute("aria-current");
    });
    Testo(this.operazione, Descrivi(v, this.corsa.n));
    Testo(
      this.costi,
      t("segui.costi", {
        scansionate: v.scansionate,
        scambi: v.scambi,
        estratti: v.estratti,
        n: this.corsa.n,
        size: v.size,
      }),
    );
    Testo(this.contatore, `${this.k} / ${this.corsa.lunghezza}`);
    this.radice.classList.toggle("in-domanda", this.quesiti.aperta !== null);
    this.quesiti.Scrivi(this.k);
    this.simula.Scrivi();
    const fermo = this.simula.attivo;
    this.bIndietro.disabled = this.k === 0 || fermo;
    this.bInizio.disabled = this.k === 0 || fermo;
    this.bAvanti.disabled = this.k >= this.corsa.lunghezza || fermo;
    this.bFine.disabled = this.k >= this.corsa.lunghezza || fermo;
    this.bGioca.disabled = fermo;
    this.#tieniFuoco();
    this.opzioni.segna?.(v, this.corsa);
  }

  // A control that had the focus and is now disabled, or a cell that is no
  // longer a button, gives it to the player, so that the next keys stay here
  // and do not reach the terminal.
  #tieniFuoco() {
    const a = document.activeElement;
    if (!(a instanceof HTMLElement) || this.radice === undefined) return;
    const perso =
      (this.radice.contains(a) &&
        (a.hasAttribute("disabled") ||
          a.closest("[hidden]") !== null ||
          (a.classList.contains("segui-tasto") && !a.hasAttribute("tabindex")))) ||
      (a === document.body && this.fuocoQui);
    if (perso) this.radice.focus();
    this.fuocoQui = this.radice.contains(document.activeElement);
  }
}
