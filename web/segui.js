// The player of one run of the hop distances in the panel: the heap's entry
// array as a row of cells, its heap part as a tree, the distance table as it
// fills, the operation being made with the steps of the computation beside
// it, the costs so far, and controls as a player has them (also from the
// keyboard: arrows, space, Home, End). What it shows comes from the run the
// program recorded (web/corsa.js replays it); the picture marks the source,
// the settled airports and the link being relaxed through `segna`.
//
// With `prevedi` set, the player stops before each extraction and asks which
// airport leaves the heap: a click on a cell, on the tree or on the picture
// answers (`Rispondi`), and the step is made once the answer is shown.
import { Corsa, Descrivi, Dist, PASSI_ALGORITMO } from "./corsa.js";
import { Elemento } from "./elemento.js";

// Steps a second at each speed; the last ones make several steps a frame.
export const VELOCITA = [1, 2, 5, 10, 30, 100, 1000];

const kSvg = "http://www.w3.org/2000/svg";
function Svg(tipo, attributi = {}) {
  const e = document.createElementNS(kSvg, tipo);
  for (const [nome, valore] of Object.entries(attributi)) e.setAttribute(nome, String(valore));
  return e;
}

export class Lettore {
  // `contenitore`: where the player goes; `opzioni`: { segna(vista, corsa),
  // chiudi(), prevedi (bool), punteggio(esito), titolo, nome(chiave) }.
  constructor(contenitore, dati, opzioni = {}) {
    this.corsa = new Corsa(dati);
    this.opzioni = opzioni;
    this.k = 0;
    this.timer = null;
    this.velocita = 3;
    this.prevedi = Boolean(opzioni.prevedi);
    this.domanda = -1; // the extraction event asked about, -1 for none
    this.risposte = new Map(); // extraction event -> the answer's outcome
    this.estrazioni = new Set(this.corsa.estrazioni());
    this.ridotto = window.matchMedia?.("(prefers-reduced-motion: reduce)").matches ?? false;
    this.#costruisci(contenitore, dati);
    this.#scriviVelocita();
    this.Mostra();
  }

  #costruisci(contenitore, dati) {
    const n = this.corsa.n;
    this.radice = Elemento("section", {
      class: "segui" + (this.ridotto ? " ridotto" : ""),
      "aria-label": "Dijkstra da " + dati.sorgente,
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
    this.bInizio = bottone("|◀ Inizio", "All'inizio", () => this.Vai(0));
    this.bIndietro = bottone("◀ Indietro", "Un passo indietro", () => this.Vai(this.k - 1));
    this.bGioca = bottone("Riproduci", "Riproduci", () => this.Alterna());
    this.bAvanti = bottone("Avanti ▶", "Un passo avanti", () => this.Avanti());
    this.bFine = bottone("Fine ▶|", "Alla fine", () => this.Vai(this.corsa.lunghezza));
    // The speed: two buttons, and the steps a second between them.
    this.tVelocita = Elemento("span", { class: "segui-velocita", "aria-live": "polite" });
    const cambia = (d) => {
      this.velocita = Math.max(0, Math.min(VELOCITA.length - 1, this.velocita + d));
      this.#scriviVelocita();
      if (this.timer !== null) this.#programma();
    };
    this.bLento = bottone("−", "Più lento", () => cambia(-1));
    this.bVeloce = bottone("+", "Più veloce", () => cambia(1));
    const chiudi = bottone("Chiudi", "Chiudi Dijkstra", () => this.Chiudi());
    this.contatore = Elemento("span", { class: "segui-contatore", "aria-live": "off" });
    const comandi = Elemento(
      "div",
      { class: "segui-comandi", role: "group", "aria-label": "Comandi del passo" },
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

    this.operazione = Elemento("p", { class: "segui-operazione", "aria-live": "polite" });
    this.domandaTesto = Elemento("p", { class: "segui-domanda", "aria-live": "assertive" });
    this.costi = Elemento("p", { class: "segui-costi" });
    this.passiAlgoritmo = Elemento("ol", { class: "segui-algoritmo" });
    this.vociAlgoritmo = PASSI_ALGORITMO.map((t) => {
      const li = Elemento("li", {}, t);
      this.passiAlgoritmo.append(li);
      return li;
    });

    // The cells, one per position, made once and written at every step.
    this.riga = Elemento("ol", { class: "segui-celle", "aria-label": "L'array dello heap" });
    this.celle = [];
    for (let pos = 0; pos < n; ++pos) {
      const cella = Elemento("li", { class: "segui-cella" });
      const parti = ["posizione", "label", "dist", "done"].map((c) =>
        Elemento("span", { class: c }),
      );
      cella.append(...parti);
      parti[0].textContent = String(pos);
      cella.addEventListener("click", () =>
        this.#scelta(this.corsa.vista(this.k).celle[pos].chiave),
      );
      this.riga.append(cella);
      this.celle.push({ cella, parti });
    }

    // The tree: position p at depth floor(log2(p + 1)), spread over its level.
    const livelli = Math.max(1, Math.ceil(Math.log2(n + 1)));
    const larghezza = Math.max(1, 2 ** (livelli - 1)) * 36;
    const altezza = livelli * 48;
    this.albero = Svg("svg", {
      class: "segui-albero",
      viewBox: `0 0 ${larghezza} ${altezza}`,
      width: larghezza / 1.6,
      role: "img",
      "aria-label": "Lo heap come albero",
    });
    this.nodiAlbero = [];
    const centro = (pos) => {
      const d = Math.floor(Math.log2(pos + 1));
      const primo = 2 ** d - 1;
      const passo = larghezza / 2 ** d;
      return { x: passo * (pos - primo + 0.5), y: d * 48 + 20 };
    };
    const linee = Svg("g");
    const nodi = Svg("g");
    this.albero.append(linee, nodi);
    for (let pos = 0; pos < n; ++pos) {
      const c = centro(pos);
      let linea = null;
      if (pos > 0) {
        const q = centro(Math.floor((pos - 1) / 2));
        linea = Svg("line", { x1: q.x, y1: q.y, x2: c.x, y2: c.y });
        linee.append(linea);
      }
      const g = Svg("g", { transform: `translate(${c.x},${c.y})`, class: "segui-nodo" });
      g.append(Svg("circle", { r: 16 }));
      const testo = Svg("text", { "text-anchor": "middle", y: -2 });
      const dist = Svg("text", { "text-anchor": "middle", y: 10, class: "dist" });
      g.append(testo, dist);
      g.addEventListener("click", () => this.#scelta(this.corsa.vista(this.k).celle[pos].chiave));
      nodi.append(g);
      this.nodiAlbero.push({ g, testo, dist, linea });
    }

    // The distance table, one item per airport in slot order.
    this.tabella = Elemento("ul", {
      class: "segui-tabella",
      "aria-label": "Distanze da " + dati.sorgente,
    });
    this.righeTabella = this.corsa.voci.map((v) => {
      const valore = Elemento("span", { class: "tratte" });
      this.tabella.append(
        Elemento("li", {}, Elemento("span", { class: "label" }, String(v.label)), valore),
      );
      return valore;
    });

    this.radice.append(
      Elemento("h2", {}, this.opzioni.titolo ?? "Dijkstra da " + dati.sorgente),
      comandi,
      Elemento(
        "div",
        { class: "segui-testi" },
        this.operazione,
        this.domandaTesto,
        this.costi,
        this.passiAlgoritmo,
      ),
      Elemento(
        "div",
        { class: "segui-heap" },
        this.riga,
        // Scrolled sideways from the keyboard too, once it has the focus.
        Elemento(
          "div",
          {
            class: "segui-posto-albero",
            role: "group",
            tabindex: "0",
            "aria-label": "Lo heap come albero",
          },
          this.albero,
        ),
      ),
      Elemento("h3", {}, "Distanze da " + dati.sorgente),
      this.tabella,
    );
    this.radice.addEventListener("keydown", (e) => this.#tasto(e));
    contenitore.append(this.radice);
  }

  #tasto(e) {
    // At a question a cell is chosen from the keyboard too.
    const cella = e.target instanceof Element ? e.target.closest(".segui-cella") : null;
    if (this.domanda >= 0 && cella !== null && (e.key === "Enter" || e.key === " ")) {
      e.preventDefault();
      this.#scelta(
        this.corsa.vista(this.k).celle[this.celle.findIndex((c) => c.cella === cella)].chiave,
      );
      return;
    }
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
    if (e.key === " " && e.target instanceof HTMLButtonElement) return;
    e.preventDefault();
    azione();
  }

  // A step forward, unless the next one is an extraction still to be
  // predicted: then the question is asked and the player waits.
  Avanti() {
    if (this.k >= this.corsa.lunghezza) return false;
    if (this.prevedi && this.estrazioni.has(this.k) && !this.risposte.has(this.k)) {
      this.#chiedi();
      return false;
    }
    this.Vai(this.k + 1);
    return true;
  }

  Vai(k) {
    const nuovo = Math.max(0, Math.min(this.corsa.lunghezza, k));
    if (this.domanda >= 0 && nuovo !== this.domanda) this.domanda = -1;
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

  #programma() {
    if (this.timer !== null) clearTimeout(this.timer);
    const v = VELOCITA[this.velocita];
    // Past one step a frame, a tick makes as many steps as the frames allow.
    const intervallo = Math.max(16, 1000 / v);
    const passi = Math.max(1, Math.round((v * intervallo) / 1000));
    const tic = () => {
      let fatti = 0;
      while (fatti < passi && this.k < this.corsa.lunghezza) {
        if (this.prevedi && this.estrazioni.has(this.k) && !this.risposte.has(this.k)) break;
        this.k += 1;
        fatti += 1;
      }
      this.Mostra();
      if (this.k >= this.corsa.lunghezza || fatti < passi) {
        // The end, or a question to answer.
        if (this.k < this.corsa.lunghezza) this.#chiedi();
        this.Pausa();
        return;
      }
      this.timer = setTimeout(tic, intervallo);
    };
    this.timer = setTimeout(tic, intervallo);
    this.#scriviGioca();
  }

  #scriviVelocita() {
    this.tVelocita.textContent = `${VELOCITA[this.velocita]} passi/s`;
    this.bLento.disabled = this.velocita === 0;
    this.bVeloce.disabled = this.velocita === VELOCITA.length - 1;
  }

  #scriviGioca() {
    const gioca = this.timer === null;
    this.bGioca.textContent = gioca ? "Riproduci" : "Pausa";
    this.bGioca.setAttribute("aria-label", gioca ? "Riproduci" : "Pausa");
    this.bGioca.title = this.bGioca.getAttribute("aria-label");
  }

  #chiedi() {
    this.domanda = this.k;
    this.Mostra();
  }

  // An airport chosen (a cell, a node of the tree or of the picture): the
  // answer to the question, when one is asked.
  #scelta(chiave) {
    if (this.domanda < 0) return;
    this.Rispondi(chiave);
  }

  // Answers the question asked before extraction event `domanda`; the step
  // is then made. Answers the outcome, or null when nothing was asked.
  Rispondi(chiave) {
    if (this.domanda < 0) return null;
    const k = this.domanda;
    const esito = this.corsa.risposta(k, chiave);
    const scelta = this.corsa.voci[this.corsa.indice.get(chiave)];
    esito.scelta = scelta ? scelta.label : null;
    this.risposte.set(k, esito);
    this.domanda = -1;
    this.opzioni.punteggio?.(esito);
    this.Vai(k + 1);
    return esito;
  }

  Chiudi() {
    this.Pausa();
    this.radice.remove();
    this.opzioni.chiudi?.();
  }

  // Writes the state after `k` events.
  Mostra() {
    const v = this.corsa.vista(this.k);
    const n = this.corsa.n;
    // Only what changed is written: a step moves a few entries, and every
    // write of the page's tree costs the next frame its work.
    for (let pos = 0; pos < n; ++pos) {
      const c = v.celle[pos];
      const { cella, parti } = this.celle[pos];
      Testo(parti[1], String(c.label));
      Testo(parti[2], Dist(c.dist));
      Testo(parti[3], String(c.done));
      Attributo(
        cella,
        "class",
        "segui-cella" +
          (c.nelloHeap ? "" : " estratta") +
          (pos === v.size ? " confine" : "") +
          (Coinvolta(v.prossimo, pos) ? " prossima" : "") +
          (Coinvolta(v.evento, pos) ? " mossa" : ""),
      );
      // At a question the cells of the heap take the focus, to be chosen.
      if (this.domanda >= 0 && c.nelloHeap) {
        Attributo(cella, "tabindex", "0");
        Attributo(cella, "role", "button");
      } else if (cella.hasAttribute("tabindex")) {
        // The keys stay with the player when the chosen cell lets the focus go.
        if (document.activeElement === cella) this.radice.focus();
        cella.removeAttribute("tabindex");
        cella.removeAttribute("role");
      }
      Attributo(
        cella,
        "aria-label",
        `posizione ${pos}: ${c.label}, dist ${Dist(c.dist)}, done ${c.done}` +
          (c.nelloHeap ? "" : ", estratta"),
      );
      const nodo = this.nodiAlbero[pos];
      Attributo(nodo.g, "class", "segui-nodo" + (Coinvolta(v.evento, pos) ? " mossa" : ""));
      Attributo(nodo.g, "visibility", c.nelloHeap ? "visible" : "hidden");
      if (nodo.linea !== null)
        Attributo(nodo.linea, "visibility", c.nelloHeap ? "visible" : "hidden");
      Testo(nodo.testo, String(c.label));
      Testo(nodo.dist, Dist(c.dist));
    }
    v.tabella.forEach((t, e) => {
      Testo(
        this.righeTabella[e],
        t.fissata ? (t.tratte === null ? "irraggiungibile" : String(t.tratte)) : "…",
      );
    });
    this.vociAlgoritmo.forEach((li, i) => li.classList.toggle("corrente", i === v.passo));
    this.operazione.textContent = Descrivi(v.evento, this.corsa);
    this.costi.textContent =
      `Posizioni scorse da TrovaCorr: ${v.scansionate}. Scambi: ${v.scambi}. ` +
      `Estratti: ${v.estratti} di ${n}. Nello heap: ${v.size}.`;
    this.contatore.textContent = `${this.k} / ${this.corsa.lunghezza}`;
    this.#scriviDomanda(v);
    this.bIndietro.disabled = this.k === 0;
    this.bInizio.disabled = this.k === 0;
    this.bAvanti.disabled = this.k >= this.corsa.lunghezza;
    this.bFine.disabled = this.k >= this.corsa.lunghezza;
    this.opzioni.segna?.(v, this.corsa);
  }

  #scriviDomanda(v) {
    const esito = this.risposte.get(this.k - 1);
    if (this.domanda >= 0) {
      this.domandaTesto.textContent =
        "Quale aeroporto esce ora dallo heap? Un clic su una cella, sull'albero o sull'immagine.";
      this.radice.classList.add("in-domanda");
      return;
    }
    this.radice.classList.remove("in-domanda");
    if (esito === undefined || v.evento?.tipo !== "estratto") {
      this.domandaTesto.textContent = "";
      return;
    }
    const radice = esito.radice.label;
    if (esito.esatta) {
      this.domandaTesto.textContent = `Giusto: esce ${radice}, la radice.`;
    } else if (esito.pari) {
      this.domandaTesto.textContent =
        `Giusto anche ${esito.scelta}: ha la stessa dist della radice. ` +
        `Lo heap però estrae sempre la radice, la posizione 0: esce ${radice}.`;
    } else {
      this.domandaTesto.textContent = `No: esce ${radice}, la radice, che ha la dist minima dello heap.`;
    }
  }
}

// Writes `testo` into `e`, or the attribute `nome` of `e`, when it differs.
function Testo(e, testo) {
  if (e.textContent !== testo) e.textContent = testo;
}
function Attributo(e, nome, valore) {
  if (e.getAttribute(nome) !== valore) e.setAttribute(nome, valore);
}

// Whether event `ev` moves or names position `pos`.
function Coinvolta(ev, pos) {
  if (ev === null) return false;
  if (ev.tipo === "scambio") return ev.i === pos || ev.j === pos;
  if (ev.tipo === "cerca") return ev.posizione === pos;
  return false;
}
