// The picture of the network beside the terminal: the DOT that the program
// writes for a step (src/web/vista.h), drawn by Graphviz compiled for the web
// (@viz-js/viz), with the places of the previous drawing passed back so that
// airports stay where they were. It also marks what the other modules ask
// for: the two airports and the path of a reason, and the hop distances
// from an airport on a click, which the program computes.
import codiceDisegnatore from "disegnatore"; // web/disegnatore.js, as bundled

import { DidascaliaDistanze } from "./parole.js";
import { CentroEllisse, CentroPoligono, TestoPosti } from "./posti.js";

// Fills by number of legs from 0 up to the limit (the last one again for
// any more there are than fills); beyond the limit, and unreachable.
const kColoriTratte = ["#ffd54f", "#c5e1a5", "#81c784", "#4db6ac", "#4fc3f7"];
const kColoreOltre = "#f06292";
const kColoreIrraggiungibile = "#bdbdbd";

export class Immagine {
  // `contenitore` holds the picture, `didascalia` says what is marked.
  constructor(contenitore, didascalia) {
    this.contenitore = contenitore;
    this.didascalia = didascalia;
    this.disegnatore = new Disegnatore();
    this.accesso = null; // the program's calls (src/web/vista.h)
    this.posizioni = new Map(); // node name -> {x, y}, points, of the last drawing
    this.vista = null; // what is drawn: { k, prima }
    this.nodi = new Map(); // node name -> its <g>
    this.linee = new Map(); // "A--B" (names in order) -> its <g>
    this.sorgente = null; // the airport whose distances are shown
    this.richiesta = null; // the drawing waited for while one is under way
    this.inCorso = null;
    this.segui = null; // opens the run from an airport (its node name)
    this.scegli = null; // takes a click on an airport as an answer: true when it did
    this.ridisegnata = null; // told after every drawing, to mark it again
    this.tempi = []; // ms that each drawing took, for the benchmark
    this.disegnate = 0;
    this.limite = 0; // a route's most legs (web/aspetto.js)
    contenitore.addEventListener("click", (evento) => this.Clic(evento));
  }

  // A new session: nothing of the last one's places is kept.
  Azzera(accesso) {
    this.accesso = accesso;
    this.posizioni = new Map();
    this.vista = null;
    this.sorgente = null;
    this.contenitore.textContent = "";
    this.didascalia.textContent = "";
  }

  // Draws step k (before its check, with `prima`) once the page has drawn
  // its next frame; a drawing asked for before then, or while one is under
  // way, waits for it, and only the last one asked for is made. Answers a
  // promise of the drawing.
  Disegna(k, prima) {
    this.richiesta = { k, prima, inizio: performance.now() };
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
      const { k, prima, inizio } = this.richiesta;
      this.richiesta = null;
      try {
        await this.Fai(k, prima);
        this.tempi.push(performance.now() - inizio);
        this.disegnate += 1;
      } catch (errore) {
        this.didascalia.textContent = "Disegno non riuscito: " + String(errore);
        console.error(errore);
      }
    }
    this.inCorso = null;
  }

  // Graphviz's SVG text of each step of `passi` ({ k, prima } each), drawn
  // in turn as the panel draws them, each on the places of the one before
  // it: the pictures of the story.
  async SvgDeiPassi(passi) {
    const testi = [];
    let posizioni = new Map();
    for (const { k, prima } of passi) {
      const testo = await this.disegnatore.Svg(this.accesso.dot(k, prima, TestoPosti(posizioni)));
      posizioni = Posizioni(
        new DOMParser().parseFromString(testo, "image/svg+xml").documentElement,
      );
      testi.push(testo);
    }
    return testi;
  }

  async Fai(k, prima) {
    const accesso = this.accesso;
    const dot = accesso.dot(k, prima, TestoPosti(this.posizioni));
    const testo = await this.disegnatore.Svg(dot);
    // A new session meanwhile: the drawing was of the one before.
    if (this.accesso !== accesso) return;
    const svg = new DOMParser().parseFromString(testo, "image/svg+xml").documentElement;
    svg.removeAttribute("width");
    svg.removeAttribute("height");
    svg.setAttribute("preserveAspectRatio", "xMidYMid meet");
    this.contenitore.replaceChildren(svg);
    this.vista = { k, prima };
    this.Leggi(svg);
    const sorgente = this.sorgente;
    this.sorgente = null;
    if (sorgente !== null && this.nodi.has(sorgente)) this.MostraDistanze(sorgente);
    this.ridisegnata?.();
  }

  // Marks the airports named `nomi` with `classe` (none: takes it off all).
  Segna(classe, nomi = []) {
    // Only the airports that have the mark: every step clears the marks, and
    // a paste's steps come by the thousand.
    for (const g of this.contenitore.querySelectorAll("g.node." + classe))
      g.classList.remove(classe);
    for (const nome of nomi) this.nodi.get(nome)?.classList.add(classe);
  }

  // Where each node went, and the elements of nodes and links by name.
  Leggi(svg) {
    this.nodi = new Map();
    this.linee = new Map();
    this.posizioni = Posizioni(svg);
    for (const g of svg.querySelectorAll("g.node")) {
      const nome = g.querySelector("title").textContent;
      g.dataset.nome = nome;
      this.nodi.set(nome, g);
    }
    for (const g of svg.querySelectorAll("g.edge")) {
      const [da, a] = g.querySelector("title").textContent.split("--");
      g.dataset.tratta = Linea(da, a);
      this.linee.set(Linea(da, a), g);
    }
  }

  // Marks the airports of a reason and its path (null: none was there).
  Evidenzia(nomi, percorso) {
    this.TogliEvidenza();
    for (const nome of nomi) {
      if (this.nodi.has(nome)) this.nodi.get(nome).classList.add("evidenziato");
    }
    if (percorso === null) return;
    for (let i = 0; i + 1 < percorso.length; ++i) {
      const linea = this.linee.get(Linea(percorso[i], percorso[i + 1]));
      if (linea) linea.classList.add("evidenziata");
      if (this.nodi.has(percorso[i])) this.nodi.get(percorso[i]).classList.add("sul-percorso");
    }
  }

  TogliEvidenza() {
    for (const e of this.contenitore.querySelectorAll(
      ".evidenziato, .evidenziata, .sul-percorso",
    )) {
      e.classList.remove("evidenziato", "evidenziata", "sul-percorso");
    }
  }

  Clic(evento) {
    const g = evento.target.closest("g.node");
    if (g === null || g.dataset.nome.endsWith("~anello")) return;
    if (this.scegli !== null) {
      this.scegli(g.dataset.nome);
      return;
    }
    if (g.dataset.nome === this.sorgente) {
      this.TogliDistanze();
    } else {
      this.MostraDistanze(g.dataset.nome);
    }
  }

  // Colours every airport by its legs from `nome`, as the program counts them.
  MostraDistanze(nome) {
    this.TogliDistanze();
    const distanze = this.accesso.distanze(this.vista.k, this.vista.prima, nome);
    if (distanze === null) return;
    this.sorgente = nome;
    let oltre = 0;
    for (const [altro, g] of this.nodi) {
      if (!(altro in distanze)) continue;
      const d = distanze[altro];
      const forma = g.querySelector("polygon, ellipse");
      if (forma === null) continue;
      if (!forma.dataset.riempimento) forma.dataset.riempimento = forma.getAttribute("fill");
      g.dataset.tratte = d === null ? "irraggiungibile" : String(d);
      g.classList.add("con-distanza");
      if (d === null || d > this.limite) {
        g.classList.add("oltre");
        oltre += 1;
      }
      forma.setAttribute(
        "fill",
        d === null
          ? kColoreIrraggiungibile
          : d > this.limite
            ? kColoreOltre
            : kColoriTratte[Math.min(d, kColoriTratte.length - 1)],
      );
    }
    this.nodi.get(nome).classList.add("sorgente");
    this.didascalia.textContent = DidascaliaDistanze(nome.slice(1), oltre, this.limite);
    this.didascalia.append(" ");
    if (this.segui !== null) {
      const bottone = document.createElement("button");
      bottone.type = "button";
      bottone.id = "segui-da-qui";
      bottone.textContent = "Segui Dijkstra da qui";
      bottone.addEventListener("click", () => this.segui(nome));
      this.didascalia.append(bottone);
    }
  }

  // Marks a run's state (web/segui.js): the source, the settled airports,
  // the one whose links are relaxed and the link being looked at. `nomi`
  // gives each identity's node name.
  SegnaCorsa(vista, dati, nomi) {
    const segni = new Map(); // node name -> its classes; a link's key -> true
    const aggiungi = (nome, classe) => {
      if (!segni.has(nome)) segni.set(nome, new Set());
      segni.get(nome).add(classe);
    };
    const sorgente = dati.iniziale.find((v) => v.done === 1);
    if (sorgente !== undefined) aggiungi(nomi[sorgente.id], "sorgente");
    for (const t of vista.tabella) if (t.fissata) aggiungi(nomi[t.chiave], "corsa-fissato");
    if (vista.corrente !== null) aggiungi(nomi[vista.corrente.id], "corsa-corrente");
    let tratta = null;
    if (vista.vicino !== null) {
      aggiungi(nomi[vista.vicino.id], "corsa-vicino");
      tratta = this.linee.get(Linea(nomi[vista.corrente.id], nomi[vista.vicino.id])) ?? null;
    }
    // Only the marks that changed are set or taken off: a step changes one
    // or two, and each costs the picture its style.
    for (const [nome, g] of this.nodi) {
      const voluti = segni.get(nome);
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
    for (const g of this.nodi.values()) {
      const forma = g.querySelector("polygon, ellipse");
      if (forma !== null && forma.dataset.riempimento) {
        forma.setAttribute("fill", forma.dataset.riempimento);
      }
      delete g.dataset.tratte;
      g.classList.remove("con-distanza", "oltre", "sorgente");
    }
    this.didascalia.textContent = "";
  }
}

// Where each node of a drawing went: node name -> {x, y}.
function Posizioni(svg) {
  const posizioni = new Map();
  for (const g of svg.querySelectorAll("g.node")) {
    const p = Centro(g);
    if (p !== null) posizioni.set(g.querySelector("title").textContent, p);
  }
  return posizioni;
}

// The marks of a run on the airports.
const kSegniCorsa = ["sorgente", "corsa-fissato", "corsa-corrente", "corsa-vicino"];

// A link's key: its two names in order.
function Linea(a, b) {
  return a < b ? a + "--" + b : b + "--" + a;
}

// The centre of a node in Graphviz's own coordinates, or null for a node
// with no shape.
function Centro(g) {
  const ellisse = g.querySelector("ellipse");
  if (ellisse !== null)
    return CentroEllisse(ellisse.getAttribute("cx"), ellisse.getAttribute("cy"));
  const poligono = g.querySelector("polygon");
  return poligono === null ? null : CentroPoligono(poligono.getAttribute("points"));
}

// Graphviz in its worker (web/disegnatore.js): the SVG's text of a DOT, as a
// promise; Graphviz's refusal of a DOT is the promise's.
class Disegnatore {
  constructor() {
    const codice = new Blob([codiceDisegnatore], { type: "text/javascript" });
    this.lavoratore = new Worker(URL.createObjectURL(codice));
    this.attese = new Map(); // id -> { risolvi, rifiuta }
    this.prossimo = 0;
    this.lavoratore.onmessage = (evento) => {
      const { id, svg, errore } = evento.data;
      const attesa = this.attese.get(id);
      this.attese.delete(id);
      if (errore === undefined) {
        attesa.risolvi(svg);
      } else {
        attesa.rifiuta(new Error(errore));
      }
    };
    this.lavoratore.onerror = (evento) => {
      for (const attesa of this.attese.values()) attesa.rifiuta(new Error(evento.message));
      this.attese.clear();
    };
  }

  Svg(dot) {
    return new Promise((risolvi, rifiuta) => {
      const id = this.prossimo++;
      this.attese.set(id, { risolvi, rifiuta });
      this.lavoratore.postMessage({ id, dot });
    });
  }
}
