// The picture of the network beside the terminal: the DOT that the program
// writes for an entry of the steps (src/vista/disegno.h), drawn by Graphviz
// compiled for the web (@viz-js/viz, in a worker of its own), with the places of the previous
// drawing passed back so that airports stay where they were. Its airports
// and links are the entry's (the Voce of web/tipi.js), found in the picture
// by the SVG ids the program gives them. It also marks what the other
// modules ask for: the two airports and the path of a reason, and the hop
// distances from an airport on a click, which the program computes.
import { Catena } from "./catena.js";
import { TitoloAeroporto } from "./frasi.js";
import { Disegnatore } from "./graphviz.js";
import { Capi, Posizioni } from "./letturasvg.js";
import { DidascaliaDistanze, t } from "./parole.js";
import { TestoPosti } from "./posti.js";
import { kSegniCorsa, SegniCorsa } from "./segnicorsa.js";
import { ColoreTratte, TabellaTratte, Tratte } from "./tratte.js";

export class Immagine {
  // `contenitore` holds the picture, `didascalia` says what is marked.
  constructor(contenitore, didascalia) {
    this.contenitore = contenitore;
    this.didascalia = didascalia;
    this.disegnatore = new Disegnatore();
    // The places each entry is drawn on.
    this.catena = new Catena(this.disegnatore);
    /** @type {import("./programma.js").Programma} */
    this.accesso = null; // the program's calls (web/programma.js)
    // The hop distances from an airport (its id) on the network of the step
    // shown, as the program counts them (the panel's state knows which).
    /** @type {(id: string) => Object<string, number|null>|null} */
    this.distanze = () => null;
    this.lineaTra = new Map(); // the ids of a link's two ends, in order -> its <g>
    this.aeroporti = new Map(); // airport id -> its data, of the entry drawn
    this.nodi = new Map(); // airport id -> its <g>
    this.linee = new Map(); // link id -> its <g>
    this.sorgente = null; // the id of the airport whose distances are shown
    /** @type {HTMLDetailsElement|null} */
    this.tabellaTratte = null; // their table
    /** @type {HTMLElement|null} */
    this.postoTabella = null; // where it goes
    this.richiesta = null; // the drawing waited for while one is under way
    this.inCorso = null;
    this.tempi = []; // ms that each drawing took, for the benchmark
    this.disegnate = 0;
    this.limite = 0; // a route's most legs (web/aspetto.js)
    this.segui = null; // opens the run from an airport (its id)
    this.scegli = null; // takes a click on an airport (its id) as an answer: true when it did
    this.ridisegnata = null; // told after every drawing, to mark it again
    this.trattaCorsa = null; // the link a run looks at, marked
    contenitore.addEventListener("click", (evento) => this.Clic(evento));
  }

  // A new session: nothing of the last one's places is kept.
  Azzera(accesso) {
    this.accesso = accesso;
    this.catena.Azzera(accesso);
    this.sorgente = null;
    this.contenitore.textContent = "";
    this.didascalia.textContent = "";
  }

  // Draws entry j (with `prima`, as before its step's check), whose data
  // the program answered as `dati`, once the page has drawn its next frame;
  // a drawing asked for before then, or while one is under way, waits for
  // it, and only the last one asked for is made. Answers a promise of the
  // drawing.
  Disegna(j, prima, dati) {
    this.richiesta = { j, prima, dati, inizio: performance.now() };
    if (this.inCorso === null) this.inCorso = this.Prossimo();
    return this.inCorso;
  }

  async Prossimo() {
    // The drawing waits until the page has shown the terminal's answer (the
    // next frame, and the turn after it), so that a command's answer is
    // never held back by its picture. Commands typed ahead run one after
    // another meanwhile: only the newest of the drawings asked for is made.
    await new Promise((risolvi) => requestAnimationFrame(() => setTimeout(risolvi, 0)));
    while (this.richiesta !== null) {
      const { j, prima, dati, inizio } = this.richiesta;
      this.richiesta = null;
      try {
        await this.Fai(j, prima, dati);
        this.tempi.push(performance.now() - inizio);
        this.disegnate += 1;
      } catch (errore) {
        this.didascalia.textContent = t("immagine.nonRiuscito", { errore: String(errore) });
        console.error(errore);
      }
    }
    this.inCorso = null;
  }

  // Graphviz's SVG text of each of the first `n` entries, each drawn on the
  // places the panel draws it on: the pictures of the story. Their links go
  // straight, under the boxes, where the panel routes them around: Graphviz
  // then takes a twentieth of the time, and a story of a thousand steps is
  // seconds, not minutes.
  // `avanza(k, n)` is told after the k-th of the n.
  /** @param {number} n @param {(k: number, n: number) => void} [avanza] */
  async SvgDeiPassi(n, avanza = () => {}) {
    const testi = [];
    for (let j = 0; j < n; ++j) {
      const dot = this.accesso.dot(j, false, TestoPosti(await this.catena.Base(j)));
      testi.push(await this.disegnatore.Svg(dot.replace(/\bsplines=true\b/, "splines=false")));
      avanza(j + 1, n);
    }
    return testi;
  }

  /** @param {import("./tipi.js").Voce} dati */
  async Fai(j, prima, dati) {
    const accesso = this.accesso;
    const base = await this.catena.Base(j);
    if (this.accesso !== accesso) return;
    const dot = accesso.dot(j, prima, TestoPosti(base));
    const testo = await this.disegnatore.Svg(dot);
    // A new session meanwhile: the drawing was of the one before.
    if (this.accesso !== accesso) return;
    const svg = new DOMParser().parseFromString(testo, "image/svg+xml").documentElement;
    // The start-up's network after its check, laid out afresh: the places
    // every later step is drawn from.
    if (j === 1 && !prima && base.size === 0 && !this.catena.posti.has(1)) {
      this.catena.posti.set(1, Posizioni(svg));
    }
    svg.removeAttribute("width");
    svg.removeAttribute("height");
    svg.setAttribute("preserveAspectRatio", "xMidYMid meet");
    this.contenitore.replaceChildren(svg);
    this.Leggi(svg, dati);
    const sorgente = this.sorgente;
    this.sorgente = null;
    if (sorgente !== null && this.nodi.has(sorgente)) this.MostraDistanze(sorgente);
    this.ridisegnata?.();
  }

  // Where each node went, by the name the picture gave it; the elements of
  // the entry's airports and links by id, each with its tooltip (the rings
  // that draw loops have none of their own).
  Leggi(svg, dati) {
    this.aeroporti = new Map(dati.aeroporti.map((a) => [a.id, a]));
    const tratte = new Map(dati.tratte.map((t) => [t.id, t]));
    this.nodi = new Map();
    this.linee = new Map();
    this.lineaTra = new Map();
    for (const g of svg.querySelectorAll("g.node")) {
      const titolo = g.querySelector("title");
      const aeroporto = this.aeroporti.get(g.id);
      if (aeroporto === undefined) {
        titolo.remove();
        continue;
      }
      titolo.textContent = TitoloAeroporto(aeroporto);
      g.dataset.aeroporto = g.id;
      this.nodi.set(g.id, g);
    }
    for (const g of svg.querySelectorAll("g.edge")) {
      const tratta = tratte.get(g.id);
      if (tratta === undefined) continue;
      g.querySelector("title").textContent = tratta.titolo;
      g.dataset.tratta = g.id;
      this.linee.set(g.id, g);
      this.lineaTra.set(Capi(tratta.da, tratta.a), g);
    }
  }

  // The airports' tooltips written again, in the page's language, on the
  // picture of entry `dati`, if it is the one drawn.
  Titoli(dati) {
    for (const a of dati.aeroporti) {
      const titolo = this.nodi.get(a.id)?.querySelector("title");
      if (titolo) titolo.textContent = TitoloAeroporto(a);
    }
    if (this.sorgente !== null) this.MostraDistanze(this.sorgente);
  }

  // Marks the airports `aeroporti` of a reason, and its path: the airports
  // and the links on it, by id.
  Evidenzia(aeroporti, percorso, tratte) {
    this.TogliEvidenza();
    for (const id of aeroporti) this.nodi.get(id)?.classList.add("evidenziato");
    for (const id of percorso) this.nodi.get(id)?.classList.add("sul-percorso");
    for (const id of tratte) this.linee.get(id)?.classList.add("evidenziata");
  }

  TogliEvidenza() {
    for (const e of this.contenitore.querySelectorAll(
      ".evidenziato, .evidenziata, .sul-percorso",
    )) {
      e.classList.remove("evidenziato", "evidenziata", "sul-percorso");
    }
  }

  // Marks the airports `ids` with `classe` (none: takes it off all).
  Segna(classe, ids = []) {
    // Only the airports that have the mark: every step clears the marks, and
    // a paste's steps come by the thousand.
    for (const g of this.contenitore.querySelectorAll("g.node." + classe))
      g.classList.remove(classe);
    for (const id of ids) this.nodi.get(id)?.classList.add(classe);
  }

  Clic(evento) {
    const g = evento.target.closest("g.node");
    if (g === null || !this.nodi.has(g.id)) return;
    if (this.scegli !== null) {
      this.scegli(g.id);
      return;
    }
    if (g.id === this.sorgente) {
      this.TogliDistanze();
    } else {
      this.MostraDistanze(g.id);
    }
  }

  // Colours every airport by its legs from airport `id`, as the program
  // counts them: unreachable ones apart.
  MostraDistanze(id) {
    this.TogliDistanze();
    const distanze = this.distanze(id);
    if (distanze === null) return;
    this.sorgente = id;
    let oltre = 0;
    let irraggiungibili = 0;
    for (const [altro, g] of this.nodi) {
      if (!(altro in distanze)) continue;
      const d = distanze[altro];
      const forma = g.querySelector("polygon, ellipse");
      if (forma === null) continue;
      if (!forma.dataset.riempimento) forma.dataset.riempimento = forma.getAttribute("fill");
      g.dataset.tratte = d === null ? "irraggiungibile" : String(d);
      g.classList.add("con-distanza");
      if (d === null) {
        g.classList.add("irraggiungibile");
        irraggiungibili += 1;
      } else if (d > this.limite) {
        g.classList.add("oltre");
        oltre += 1;
      }
      forma.setAttribute("fill", ColoreTratte(d, this.limite));
    }
    this.nodi.get(id).classList.add("sorgente");
    const etichetta = this.aeroporti.get(id).label;
    this.#tratteInParole(id, distanze, etichetta);
    this.didascalia.textContent = DidascaliaDistanze(
      etichetta,
      oltre,
      irraggiungibili,
      this.limite,
    );
    this.didascalia.append(" ");
    if (this.segui !== null) {
      const bottone = document.createElement("button");
      bottone.type = "button";
      bottone.id = "segui-da-qui";
      bottone.textContent = t("immagine.seguiDaQui");
      bottone.addEventListener("click", () => this.segui(id));
      this.didascalia.append(bottone);
    }
    if (this.tabellaTratte !== null) this.postoTabella?.append(this.tabellaTratte);
  }

  // The legs from airport `id` as text too, not by the fills alone: each
  // airport's tooltip says them, and a table the keyboard reaches lists them.
  #tratteInParole(id, distanze, etichetta) {
    // A drawing made again shows them again: the table it had goes.
    this.tabellaTratte?.remove();
    const righe = [];
    for (const [altro, g] of this.nodi) {
      if (!(altro in distanze)) continue;
      const aeroporto = this.aeroporti.get(altro);
      const nome = TitoloAeroporto(aeroporto);
      const testo = t("tratte.titolo", { nome, tratte: Tratte(distanze[altro]), da: etichetta });
      // The shape's own title is the tooltip shown over it; the node's stays
      // its name.
      const forma = g.querySelector("polygon, ellipse");
      if (forma !== null) {
        const titolo = document.createElementNS("http://www.w3.org/2000/svg", "title");
        titolo.classList.add("tratte");
        titolo.textContent = testo;
        forma.append(titolo);
      }
      righe.push([nome, Tratte(distanze[altro])]);
    }
    this.tabellaTratte = TabellaTratte(etichetta, righe);
  }

  // Marks a run's state (web/segui.js): the source, the settled airports,
  // the one whose links are relaxed and the link being looked at, each named
  // by its airport's id.
  SegnaCorsa(vista, dati) {
    const segni = SegniCorsa(vista, dati);
    const tratta =
      vista.vicino === null
        ? null
        : (this.lineaTra.get(Capi(vista.corrente.id, vista.vicino.id)) ?? null);
    // Only the marks that changed are set or taken off: a step changes one
    // or two, and each costs the picture its style.
    for (const [id, g] of this.nodi) {
      const voluti = segni.get(id);
      for (const classe of kSegniCorsa) g.classList.toggle(classe, voluti?.has(classe) ?? false);
    }
    if (this.trattaCorsa !== tratta) {
      this.trattaCorsa?.classList.remove("corsa-tratta");
      tratta?.classList.add("corsa-tratta");
      this.trattaCorsa = tratta;
    }
  }

  TogliCorsa() {
    this.trattaCorsa = null;
    for (const e of this.contenitore.querySelectorAll(
      ".corsa-fissato, .corsa-corrente, .corsa-vicino, .corsa-tratta, g.node.sorgente",
    )) {
      e.classList.remove(
        "corsa-fissato",
        "corsa-corrente",
        "corsa-vicino",
        "corsa-tratta",
        "sorgente",
      );
    }
  }

  TogliDistanze() {
    if (this.sorgente === null) return;
    this.sorgente = null;
    this.tabellaTratte?.remove();
    this.tabellaTratte = null;
    for (const t of this.contenitore.querySelectorAll("title.tratte")) t.remove();
    for (const g of this.nodi.values()) {
      const forma = g.querySelector("polygon, ellipse");
      if (forma !== null && forma.dataset.riempimento) {
        forma.setAttribute("fill", forma.dataset.riempimento);
      }
      delete g.dataset.tratte;
      g.classList.remove("con-distanza", "oltre", "irraggiungibile", "sorgente");
    }
    this.didascalia.textContent = "";
  }
}
