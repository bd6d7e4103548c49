// The heap of a run as the player draws it: the entry array as a row of
// cells and its heap part as a tree, both made once and written at every
// step (only what changed). Each cell says in words what its marks show, so
// that nothing is told by colour alone; at a question the cells become
// buttons (`Scegli` is told of the position chosen).
import { Dist } from "./corsa.js";
import { Elemento } from "./elemento.js";
import { t } from "./parole.js";

const kSvg = "http://www.w3.org/2000/svg";
function Svg(tipo, attributi = {}) {
  const e = document.createElementNS(kSvg, tipo);
  for (const [nome, valore] of Object.entries(attributi)) e.setAttribute(nome, String(valore));
  return e;
}

// Writes `testo` into `e`, or the attribute `nome` of `e`, when it differs.
export function Testo(e, testo) {
  if (e.textContent !== testo) e.textContent = testo;
}
export function Attributo(e, nome, valore) {
  if (e.getAttribute(nome) !== valore) e.setAttribute(nome, valore);
}

const Nascosto = (testo) => Elemento("span", { class: "solo-lettori" }, testo);

// The tree's sizes, in its own units: a node's box, the room of one on the
// widest level, a level's height. Its labels are sized in segui.css in the
// same units, so that scaled to the player's width they stay legible.
const kLargo = 34;
const kAlto = 37;
const kPosto = 36;
const kLivello = 42;

export class VistaHeap {
  constructor(n, scegli) {
    this.n = n;
    this.celle = [];
    this.riga = Elemento("ol", { class: "segui-celle", "aria-label": t("heap.array") });
    for (let pos = 0; pos < n; ++pos) {
      const tasto = Elemento("span", { class: "segui-tasto" });
      const parti = {
        label: Elemento("span", { class: "label" }),
        dist: Elemento("span", { class: "dist" }),
        done: Elemento("span", { class: "done" }),
        segni: Elemento("span", { class: "solo-lettori" }),
      };
      tasto.append(
        Elemento("span", { class: "posizione" }, Nascosto(t("heap.posizione")), String(pos)),
        Nascosto(": "),
        parti.label,
        Elemento(
          "span",
          { class: "dist-done" },
          Nascosto(t("heap.dist")),
          parti.dist,
          Nascosto(t("heap.done")),
          parti.done,
        ),
        parti.segni,
      );
      const cella = Elemento("li", { class: "segui-cella" }, tasto);
      cella.addEventListener("click", () => scegli(pos));
      this.riga.append(cella);
      this.celle.push({ cella, tasto, parti });
    }
    this.#albero(scegli);
  }

  // The tree: position p at depth floor(log2(p + 1)), spread over its level;
  // as wide as its widest level, a last level of one node aside (64
  // entries make a tree of 32 nodes' width, not 64), so that it shows whole.
  #albero(scegli) {
    const n = this.n;
    const livelli = Math.max(1, Math.ceil(Math.log2(n + 1)));
    const ultimi = n - (2 ** (livelli - 1) - 1); // nodes on the last level
    const larghezza = Math.max(1, 2 ** (livelli - (ultimi > 1 ? 1 : 2))) * kPosto;
    const altezza = livelli * kLivello - (kLivello - kAlto) + 4;
    this.albero = Svg("svg", {
      class: "segui-albero",
      viewBox: `0 0 ${larghezza} ${altezza}`,
      role: "img",
      "aria-label": t("heap.albero"),
    });
    this.albero.style.setProperty("--larghezza", String(larghezza));
    const centro = (pos) => {
      const d = Math.floor(Math.log2(pos + 1));
      const primo = 2 ** d - 1;
      const passo = larghezza / 2 ** d;
      return { x: passo * (pos - primo + 0.5), y: d * kLivello + kAlto / 2 + 2 };
    };
    const linee = Svg("g");
    const nodi = Svg("g");
    this.albero.append(linee, nodi);
    this.nodi = [];
    for (let pos = 0; pos < n; ++pos) {
      const c = centro(pos);
      let linea = null;
      if (pos > 0) {
        const q = centro(Math.floor((pos - 1) / 2));
        linea = Svg("line", { x1: q.x, y1: q.y, x2: c.x, y2: c.y });
        linee.append(linea);
      }
      const g = Svg("g", { transform: `translate(${c.x},${c.y})`, class: "segui-nodo" });
      g.append(Svg("rect", { x: -kLargo / 2, y: -kAlto / 2, width: kLargo, height: kAlto, rx: 8 }));
      const testo = Svg("text", { "text-anchor": "middle", y: -3 });
      const dist = Svg("text", { "text-anchor": "middle", y: 14, class: "dist" });
      g.append(testo, dist);
      g.addEventListener("click", () => scegli(pos));
      nodi.append(g);
      this.nodi.push({ g, testo, dist, linea });
    }
  }

  // Writes state `v` (web/corsa.js's vista). `domanda`: null, or the form of
  // the open question's answer ("aeroporto", "posizione", "insieme") with
  // the airports marked so far (`marcati`, by key).
  Scrivi(v, domanda, marcati) {
    const scorse = Scorse(v);
    const scelte = domanda === "aeroporto" || domanda === "posizione" || domanda === "insieme";
    for (let pos = 0; pos < this.n; ++pos) {
      const c = v.celle[pos];
      const { cella, tasto, parti } = this.celle[pos];
      Testo(parti.label, String(c.label));
      Testo(parti.dist, Dist(c.dist));
      Testo(parti.done, String(c.done));
      const mossa = Coinvolta(v.evento, pos);
      const prossima = Coinvolta(v.prossimo, pos);
      const marcata = domanda === "insieme" && marcati.has(c.chiave);
      const segni = [
        c.nelloHeap ? "" : t("heap.estratta"),
        pos === v.confine ? t("heap.confine") : "",
        mossa ? t("heap.mossa") : "",
        prossima ? t("heap.prossima") : "",
        pos < scorse ? t("heap.scorsa") : "",
      ].join("");
      Testo(parti.segni, segni);
      Attributo(
        cella,
        "class",
        "segui-cella" +
          (c.nelloHeap ? "" : " estratta") +
          (pos === v.confine ? " confine" : "") +
          (prossima ? " prossima" : "") +
          (mossa ? " mossa" : "") +
          (pos < scorse ? " scorsa" : "") +
          (marcata ? " marcata" : ""),
      );
      if (scelte) {
        Attributo(tasto, "tabindex", "0");
        Attributo(tasto, "role", "button");
        if (domanda === "insieme") Attributo(tasto, "aria-pressed", marcata ? "true" : "false");
        else if (tasto.hasAttribute("aria-pressed")) tasto.removeAttribute("aria-pressed");
      } else if (tasto.hasAttribute("tabindex")) {
        for (const a of ["tabindex", "role", "aria-pressed"]) tasto.removeAttribute(a);
      }
      const nodo = this.nodi[pos];
      Attributo(
        nodo.g,
        "class",
        "segui-nodo" + (mossa ? " mossa" : "") + (marcata ? " marcata" : ""),
      );
      Attributo(nodo.g, "visibility", c.nelloHeap ? "visible" : "hidden");
      if (nodo.linea !== null) {
        Attributo(nodo.linea, "visibility", c.nelloHeap && pos > 0 ? "visible" : "hidden");
      }
      Testo(nodo.testo, String(c.label));
      Testo(nodo.dist, Dist(c.dist));
    }
  }
}

// How many positions from 0 the lookup just made, or about to be made,
// scans: 0 when the step is not a lookup.
function Scorse(v) {
  const ev = v.evento?.tipo === "cerca" ? v.evento : null;
  if (ev === null) return 0;
  return ev.posizione === null ? v.celle.length : ev.posizione + 1;
}

// Whether event `ev` moves or names position `pos`.
function Coinvolta(ev, pos) {
  if (!ev) return false;
  if (ev.tipo === "scambio") return ev.i === pos || ev.j === pos;
  if (ev.tipo === "cerca") return ev.posizione === pos;
  return false;
}
