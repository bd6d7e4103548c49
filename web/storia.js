// The story of a session, as one static HTML file to download: every step
// with its picture (inline SVG), the links its check added and why, the
// student's predictions and their marks, and the terminal's screen at the
// step's end as text. It holds no program: with JavaScript off it reads whole,
// one step after another, and prints one step per page; its one small script
// only shows the steps one at a time, with buttons and the arrow keys.
//
// The pictures are the page's own (Graphviz's SVG for each step). Most of a
// step's picture is the step before's, so every airport's and link's drawing
// is written once, in a hidden <svg> at the top, and each picture is a list
// of <use> of them.

import { ControlliVisibili } from "./parole.js";

const kColonne = 80;
const kRighe = 48;

// `testo` as HTML's text, the controls of the direction of text shown as
// their code (web/parole.js), so that none turns the text around it.
export function Html(testo) {
  return ControlliVisibili(testo).replace(/[&<>"']/g, (c) => "&#" + c.charCodeAt(0) + ";");
}

// Numbers with one decimal at most: a tenth of a point is below what shows.
const Arrotonda = (testo) =>
  testo.replace(/-?\d+\.\d+/g, (n) => {
    const r = Math.round(Number(n) * 10) / 10;
    return String(Object.is(r, -0) ? 0 : r);
  });

// Graphviz's SVG of a step, cut to what the story draws: its viewBox, the
// transform of its graph and each airport's and link's drawing, without
// titles, comments, ids or fonts (the story's style gives the font), numbers
// rounded. What the page added to the elements (data-*) goes too.
export function CompattaSvg(svg) {
  const viewBox = /<svg\b[^>]*\bviewBox="([^"]*)"/.exec(svg);
  const grafo = /<g\b[^>]*\bclass="graph"[^>]*\btransform="([^"]*)"/.exec(svg);
  if (viewBox === null || grafo === null) throw new Error("l'immagine non è un SVG di Graphviz");
  const pezzi = [];
  const gruppo = /<g\b[^>]*\bclass="(node|edge)[^"]*"[^>]*>([\s\S]*?)<\/g>/g;
  for (const [, classe, corpo] of svg.matchAll(gruppo)) {
    const forme = corpo
      .replace(/<!--[\s\S]*?-->/g, "")
      .replace(/<title>[\s\S]*?<\/title>/g, "")
      .replace(/\s(?:id|font-family|xml:space|data-[\w-]+)="[^"]*"/g, "")
      .replace(/<(\w+)([^>]*)><\/\1>/g, "<$1$2/>")
      .replace(/>\s+</g, "><")
      .trim();
    pezzi.push('<g class="' + classe + '">' + Arrotonda(forme) + "</g>");
  }
  return { viewBox: Arrotonda(viewBox[1]), trasforma: Arrotonda(grafo[1]), pezzi };
}

// One UTF-8 character from byte i of `byte` (a string of one character per
// byte): the character and how many bytes it took; U+FFFD for a bad one.
function Carattere(byte, i) {
  const b = byte.charCodeAt(i);
  const n = b >= 0xf0 && b < 0xf8 ? 4 : b >= 0xe0 ? 3 : b >= 0xc0 ? 2 : 0;
  if (n === 0 || b >= 0xf8) return ["\ufffd", 1];
  let codice = b & (0x7f >> n);
  for (let k = 1; k < n; ++k) {
    const c = byte.charCodeAt(i + k);
    if (!(c >= 0x80 && c < 0xc0)) return ["\ufffd", k];
    codice = codice * 64 + (c & 0x3f);
  }
  return [String.fromCodePoint(codice <= 0x10ffff ? codice : 0xfffd), n];
}

// The text a terminal of `colonne` by `righe` shows after `byte` (a string
// of one character per byte, as the page's terminal was given them), in the
// terminal's way with the few sequences the session writes: CR, LF (as CR
// LF), Backspace, Tab, and the escape sequences that put the cursor home and
// clear the screen; any other sequence is left out. Lines wrap at the last
// column; the screen scrolls up when it is full. Rows are given without the
// spaces at their end, the empty ones at the bottom left out.
export function Schermo(byte, colonne = kColonne, righe = kRighe) {
  let schermo = [[]];
  let riga = 0;
  let colonna = 0;
  const Giu = () => {
    riga += 1;
    if (riga === righe) {
      schermo.shift();
      riga -= 1;
    }
    while (schermo.length <= riga) schermo.push([]);
  };
  for (let i = 0; i < byte.length;) {
    const b = byte.charCodeAt(i);
    if (b === 0x1b) {
      // A control sequence: ESC [, its parameters, its final byte.
      const csi = /^\[([0-9;?]*)([@-~])/.exec(byte.slice(i + 1, i + 32));
      if (csi === null) {
        i += 2;
        continue;
      }
      if (csi[2] === "H" && csi[1] === "") {
        riga = 0;
        colonna = 0;
      } else if (csi[2] === "J" && csi[1] === "2") {
        schermo = schermo.map(() => []);
      }
      i += 1 + csi[0].length;
      continue;
    }
    i += 1;
    if (b === 0x0a) {
      colonna = 0;
      Giu();
    } else if (b === 0x0d) {
      colonna = 0;
    } else if (b === 0x08) {
      colonna = Math.max(0, Math.min(colonna, colonne - 1) - 1);
    } else if (b === 0x09) {
      colonna = Math.min(colonne - 1, (Math.floor(colonna / 8) + 1) * 8);
    } else if (b >= 0x20 && b !== 0x7f) {
      let c = String.fromCharCode(b);
      if (b >= 0x80) {
        const [letto, n] = Carattere(byte, i - 1);
        c = letto;
        i += n - 1;
      }
      if (colonna >= colonne) {
        colonna = 0;
        Giu();
      }
      const r = schermo[riga];
      while (r.length < colonna) r.push(" ");
      r[colonna] = c;
      colonna += 1;
    }
  }
  const testo = schermo.map((r) => r.join("").trimEnd());
  while (testo.length > 0 && testo[testo.length - 1] === "") testo.pop();
  return testo.join("\n");
}

const kStile = `
body{margin:0;font:16px/1.45 "DejaVu Sans","Liberation Sans",Arial,sans-serif;color:#1b1b1b;background:#fff}
header,main>section,nav{max-width:72rem;margin:0 auto;padding:0 1rem}
h1{font-size:1.5rem;margin:1rem 0 .25rem}
.passo{scroll-margin-top:4rem}
h2{font-size:1.2rem;margin:1.5rem 0 .5rem;border-top:2px solid #555;padding-top:.5rem}
h3{font-size:1rem;margin:.75rem 0 .25rem}
a{color:#0b57a4}
a:focus,button:focus{outline:3px solid #0b57a4;outline-offset:2px}
.corpo{display:flex;flex-wrap:wrap;gap:1rem}
figure{flex:1 1 28rem;margin:0}
figure svg{width:100%;height:auto;max-height:80vh;border:1px solid #767676;background:#fff}
svg text{font-family:Helvetica,Arial,sans-serif}
.testi{flex:1 1 22rem;min-width:0}
pre{font:13px/1.25 "DejaVu Sans Mono","Liberation Mono",monospace;background:#111;color:#eee;padding:.5rem;overflow-x:auto;white-space:pre}
.nota{color:#4a4a4a}
nav{position:sticky;top:0;background:#fff;border-bottom:1px solid #767676;padding:.5rem 1rem;display:flex;gap:1rem;align-items:center}
nav button{font:inherit;padding:.25rem .75rem}
@media print{nav{display:none}.passo{break-after:page}.passo[hidden]{display:block}pre{white-space:pre-wrap}h2{border:0}}
`;

// The few lines of navigation, for a reader with JavaScript on: one step at
// a time, the buttons and the arrows to go on or back; the address's
// fragment (#passo-K) says which. Printing shows every step again.
const kNavigazione = `
(function(){
var passi=[].slice.call(document.querySelectorAll(".passo"));
if(passi.length<2)return;
var nav=document.createElement("nav");
nav.setAttribute("aria-label","Passi");
var prima=document.createElement("button");prima.type="button";prima.textContent="\\u2190 Passo precedente";
var dopo=document.createElement("button");dopo.type="button";dopo.textContent="Passo seguente \\u2192";
var dove=document.createElement("span");dove.setAttribute("aria-live","polite");
nav.append(prima,dove,dopo);
document.querySelector("main").before(nav);
var ora=0;
function mostra(k){ora=Math.max(0,Math.min(passi.length-1,k));
passi.forEach(function(p,i){p.hidden=i!==ora;});
dove.textContent=passi[ora].querySelector("h2").textContent+" ("+(ora+1)+" di "+passi.length+")";
prima.disabled=ora===0;dopo.disabled=ora===passi.length-1;}
function daFrammento(){var i=passi.findIndex(function(p){return "#"+p.id===location.hash;});mostra(i<0?ora:i);}
prima.addEventListener("click",function(){mostra(ora-1);});
dopo.addEventListener("click",function(){mostra(ora+1);});
document.addEventListener("keydown",function(e){if(e.altKey||e.ctrlKey||e.metaKey)return;
if(e.key==="ArrowLeft")mostra(ora-1);else if(e.key==="ArrowRight")mostra(ora+1);});
window.addEventListener("hashchange",daFrammento);
window.addEventListener("beforeprint",function(){passi.forEach(function(p){p.hidden=false;});});
window.addEventListener("afterprint",function(){mostra(ora);});
daFrammento();
})();
`;

// The story's HTML. `storia` is { titolo, collegamento (the session's
// address, or ""), passi: [...], risultato: [lines] }; each step is
// { titolo, messaggio, sommario, svg (Graphviz's SVG), ragioni: [texts of the
// links added], previsioni: [lines], schermo (the terminal's screen, text) }.
export function Storia({ titolo, collegamento = "", passi, risultato = [] }) {
  const disegni = new Map(); // a drawing's markup -> its id
  const corpi = passi.map((passo, k) => {
    const { viewBox, trasforma, pezzi } = CompattaSvg(passo.svg);
    const usi = pezzi.map((pezzo) => {
      if (!disegni.has(pezzo)) disegni.set(pezzo, "d" + disegni.size);
      return '<use href="#' + disegni.get(pezzo) + '"/>';
    });
    const ragioni =
      passo.ragioni.length === 0
        ? '<p class="nota" id="ragioni-' + k + '">Nessuna tratta aggiunta in questo passo.</p>'
        : '<ol id="ragioni-' +
          k +
          '">' +
          passo.ragioni.map((r) => "<li>" + Html(r) + "</li>").join("") +
          "</ol>";
    const previsioni =
      passo.previsioni.length === 0
        ? ""
        : "<h3>Previsioni</h3><ul>" +
          passo.previsioni.map((r) => "<li>" + Html(r) + "</li>").join("") +
          "</ul>";
    return (
      '<section class="passo" id="passo-' +
      k +
      '" aria-labelledby="titolo-' +
      k +
      '">' +
      '<h2 id="titolo-' +
      k +
      '">Passo ' +
      k +
      ": " +
      Html(passo.titolo) +
      "</h2>" +
      (passo.messaggio ? "<p>" + Html(passo.messaggio) + "</p>" : "") +
      '<div class="corpo"><figure>' +
      '<svg role="img" aria-labelledby="sommario-' +
      k +
      " ragioni-" +
      k +
      '" viewBox="' +
      viewBox +
      '">' +
      '<g transform="' +
      trasforma +
      '">' +
      usi.join("") +
      "</g></svg>" +
      '<figcaption id="sommario-' +
      k +
      '">' +
      Html(passo.sommario) +
      "</figcaption></figure>" +
      '<div class="testi"><h3>Tratte aggiunte, e perché</h3>' +
      ragioni +
      previsioni +
      '<h3>Il terminale alla fine del passo</h3><pre tabindex="0">' +
      Html(passo.schermo) +
      "</pre></div></div></section>"
    );
  });
  const definizioni = [...disegni]
    .map(([pezzo, id]) => pezzo.replace("<g ", '<g id="' + id + '" '))
    .join("\n");
  const indice = passi
    .map(
      (p, k) => '<li><a href="#passo-' + k + '">Passo ' + k + ": " + Html(p.titolo) + "</a></li>",
    )
    .join("");
  return (
    '<!DOCTYPE html>\n<html lang="it">\n<head>\n<meta charset="utf-8">\n' +
    '<meta name="viewport" content="width=device-width, initial-scale=1">\n' +
    "<title>" +
    Html(titolo) +
    "</title>\n<style>" +
    kStile +
    "</style>\n</head>\n<body>\n" +
    '<svg width="0" height="0" style="position:absolute" aria-hidden="true" focusable="false"><defs>\n' +
    definizioni +
    "\n</defs></svg>\n" +
    "<header><h1>" +
    Html(titolo) +
    "</h1>" +
    (collegamento
      ? '<p>Per riaprire la sessione: <a href="' + Html(collegamento) + '">il collegamento</a>.</p>'
      : "") +
    (risultato.length > 0
      ? "<h2>Risultato</h2><ul>" +
        risultato.map((r) => "<li>" + Html(r) + "</li>").join("") +
        "</ul>"
      : "") +
    "<details><summary>Indice dei passi</summary><ul>" +
    indice +
    "</ul></details></header>\n" +
    "<main>\n" +
    corpi.join("\n") +
    "\n</main>\n<script>" +
    kNavigazione +
    "</script>\n</body>\n</html>\n"
  );
}
