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
// of <use> of them. Its style and its one script are web/storia.css and
// web/navigazione.js, which the page's build writes into the story's file.

import { ControlliVisibili, Lingua, t } from "./parole.js";
import { kColonne, kRighe } from "./schermo.js";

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
  if (viewBox === null || grafo === null) throw new Error(t("storia.nonSvg"));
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

// The text a terminal of `colonne` by `righe` shows after `byte` (a string
// of one character per byte, as the page's terminal was given them), in the
// terminal's way with the few sequences the session writes: CR, LF (as CR
// LF), Backspace, Tab, and the escape sequences that put the cursor home and
// clear the screen; any other sequence is left out. Lines wrap at the last
// column; the screen scrolls up when it is full. Rows are given without the
// spaces at their end, the empty ones at the bottom left out.
export function Schermo(byte, colonne = kColonne, righe = kRighe) {
  // The bytes' characters (U+FFFD for each that is not UTF-8); the
  // sequences are all ASCII.
  const testo = new TextDecoder().decode(Uint8Array.from(byte, (c) => c.charCodeAt(0)));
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
  for (let i = 0; i < testo.length;) {
    const b = testo.codePointAt(i);
    if (b === 0x1b) {
      // A control sequence: ESC [, its parameters, its final byte.
      const csi = /^\[([0-9;?]*)([@-~])/.exec(testo.slice(i + 1, i + 32));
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
    i += b > 0xffff ? 2 : 1;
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
      const c = String.fromCodePoint(b);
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
  const righeScritte = schermo.map((r) => r.join("").trimEnd());
  while (righeScritte.length > 0 && righeScritte[righeScritte.length - 1] === "")
    righeScritte.pop();
  return righeScritte.join("\n");
}

// The story's HTML. `storia` is { titolo, collegamento (the session's
// address, or ""), passi: [...], risultato: [lines] }; each step is
// { titolo, messaggio, sommario, svg (Graphviz's SVG), ragioni: [texts of the
// links added], previsioni: [lines], corse: [the runs followed, in words],
// schermo (the terminal's screen, text) }; `legenda` says the pictures'
// marks and colours, a line each;
// `stile` and `navigazione` are the text of the story's style and script.
export function Storia({
  titolo,
  collegamento = "",
  passi,
  risultato = [],
  legenda = [],
  stile = "",
  navigazione = "",
}) {
  const disegni = new Map(); // a drawing's markup -> its id
  const corpi = passi.map((passo, k) => {
    const { viewBox, trasforma, pezzi } = CompattaSvg(passo.svg);
    const usi = pezzi.map((pezzo) => {
      if (!disegni.has(pezzo)) disegni.set(pezzo, "d" + disegni.size);
      return '<use href="#' + disegni.get(pezzo) + '"/>';
    });
    const ragioni =
      passo.ragioni.length === 0
        ? '<p class="nota" id="ragioni-' + k + '">' + Html(t("storia.nessunaTratta")) + "</p>"
        : '<ol id="ragioni-' +
          k +
          '">' +
          passo.ragioni.map((r) => "<li>" + Html(r) + "</li>").join("") +
          "</ol>";
    const previsioni =
      passo.previsioni.length === 0
        ? ""
        : "<h3>" +
          Html(t("storia.previsioni")) +
          "</h3><ul>" +
          passo.previsioni.map((r) => "<li>" + Html(r) + "</li>").join("") +
          "</ul>";
    const seguite =
      (passo.corse ?? []).length === 0
        ? ""
        : "<h3>" +
          Html(t("storia.corse")) +
          "</h3><ul>" +
          passo.corse.map((r) => "<li>" + Html(r) + "</li>").join("") +
          "</ul>";
    return (
      '<section class="passo" id="passo-' +
      k +
      '" aria-labelledby="titolo-' +
      k +
      '">' +
      '<h2 id="titolo-' +
      k +
      '">' +
      Html(t("storia.passo", { k, titolo: passo.titolo })) +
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
      '<div class="testi"><h3>' +
      Html(t("pannello.ragioni")) +
      "</h3>" +
      ragioni +
      previsioni +
      seguite +
      "<h3>" +
      Html(t("storia.terminale")) +
      '</h3><pre tabindex="0">' +
      Html(passo.schermo) +
      "</pre></div></div></section>"
    );
  });
  const definizioni = [...disegni]
    .map(([pezzo, id]) => pezzo.replace("<g ", '<g id="' + id + '" '))
    .join("\n");
  const indice = passi
    .map(
      (p, k) =>
        '<li><a href="#passo-' +
        k +
        '">' +
        Html(t("storia.passo", { k, titolo: p.titolo })) +
        "</a></li>",
    )
    .join("");
  return (
    '<!DOCTYPE html>\n<html lang="' +
    Lingua() +
    '">\n<head>\n<meta charset="utf-8">\n' +
    '<meta name="viewport" content="width=device-width, initial-scale=1">\n' +
    "<title>" +
    Html(titolo) +
    "</title>\n<style>" +
    stile +
    "</style>\n</head>\n<body>\n" +
    '<svg width="0" height="0" style="position:absolute" aria-hidden="true" focusable="false"><defs>\n' +
    definizioni +
    "\n</defs></svg>\n" +
    "<header><h1>" +
    Html(titolo) +
    "</h1>" +
    (collegamento
      ? "<p>" +
        Html(t("storia.riapri")) +
        '<a href="' +
        Html(collegamento) +
        '">' +
        Html(t("storia.ilCollegamento")) +
        "</a>.</p>"
      : "") +
    (risultato.length > 0
      ? "<h2>" +
        Html(t("storia.risultato")) +
        "</h2><ul>" +
        risultato.map((r) => "<li>" + Html(r) + "</li>").join("") +
        "</ul>"
      : "") +
    (legenda.length > 0
      ? "<h2>" +
        Html(t("storia.legenda")) +
        '</h2><ul class="legenda">' +
        legenda.map((r) => "<li>" + Html(r) + "</li>").join("") +
        "</ul>"
      : "") +
    "<details><summary>" +
    Html(t("storia.indice")) +
    "</summary><ul>" +
    indice +
    "</ul></details></header>\n" +
    // The words of the script's buttons, in the page's language.
    '<main data-passi="' +
    Html(t("storia.navPassi")) +
    '" data-prima="' +
    Html(t("storia.precedente")) +
    '" data-dopo="' +
    Html(t("storia.seguente")) +
    '" data-di="' +
    Html(t("storia.di")) +
    '">\n' +
    corpi.join("\n") +
    "\n</main>\n<script>" +
    navigazione +
    "</script>\n</body>\n</html>\n"
  );
}
