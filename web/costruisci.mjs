// Makes the one file of the page: web/pagina.html with the styles, the
// terminal (@xterm/xterm), the program (its wasm already inlined by the
// build) and the page's scripts written into it, so that it opens from a
// file:// address with nothing beside it.
// node web/costruisci.mjs <the program's .js> <the page to write>
import { readFileSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const [programma, pagina] = process.argv.slice(2);
if (!programma || !pagina) {
  console.error("uso: node costruisci.mjs <programma.js> <pagina.html>");
  process.exit(2);
}
const qui = dirname(fileURLToPath(import.meta.url));
const moduli = join(qui, "..", "node_modules");
const leggi = (percorso) => readFileSync(percorso, "utf8");

// A script's text inside <script>: nothing in it may close the element.
function Script(testo, nome) {
  return "<script>/* " + nome + " */\n" + testo.replace(/<\/(script)/gi, "<\\/$1") + "\n</script>";
}

const stili = [
  join(moduli, "@xterm/xterm/css/xterm.css"),
  join(qui, "stile.css"),
  join(qui, "pannello.css"),
].map(leggi);
const programmi = [
  [join(moduli, "@xterm/xterm/lib/xterm.js"), "@xterm/xterm"],
  [programma, "cielovia"],
  [join(qui, "terminale.js"), "terminale.js"],
  // The picture beside the terminal: Graphviz for the web, then the panel's
  // modules, before the session that tells them of its steps.
  [join(moduli, "@viz-js/viz/dist/viz-global.js"), "@viz-js/viz"],
  [join(qui, "immagine.js"), "immagine.js"],
  [join(qui, "ragioni.js"), "ragioni.js"],
  [join(qui, "passi.js"), "passi.js"],
  [join(qui, "sessione.js"), "sessione.js"],
].map(([percorso, nome]) => Script(leggi(percorso), nome));

let html = leggi(join(qui, "pagina.html"));
for (const [segno, testo] of [
  ["/*STILI*/", stili.join("\n")],
  ["<!--PROGRAMMI-->", programmi.join("\n")],
]) {
  if (!html.includes(segno)) throw new Error("pagina.html: manca " + segno);
  html = html.replace(segno, () => testo);
}
writeFileSync(pagina, html);
