// Makes the one file of the page: web/pagina.html with its styles and its
// scripts written into it, so that it opens from a file:// address with
// nothing beside it. esbuild bundles the scripts from their entry
// (web/avvio.js), following its imports: the page's modules, the terminal
// (@xterm/xterm), Graphviz for the web (@viz-js/viz) and the program (its
// wasm already inlined by the build), which the entry imports as "cielovia";
// the style and script of a downloaded story, which it imports as
// "testi-storia" (web/testistoria.mjs); and the styles from web/stili.css,
// following its @import rules.
// With a third argument, writes there the files the page was made from, as
// a depfile of make for the page, so that the build knows them from here.
// node web/costruisci.mjs <the program's .js> <the page to write> [<depfile>]
import { readFileSync, writeFileSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { build } from "esbuild";

import { kFileStoria, TestiStoria } from "./testistoria.mjs";

const [programma, pagina, dipendenze] = process.argv.slice(2);
if (!programma || !pagina) {
  console.error("uso: node costruisci.mjs <programma.js> <pagina.html> [<dipendenze.d>]");
  process.exit(2);
}
const qui = dirname(fileURLToPath(import.meta.url));

// The program, for the entry's import of "cielovia".
const kProgramma = {
  name: "cielovia",
  setup(b) {
    b.onResolve({ filter: /^cielovia$/ }, () => ({ path: resolve(programma) }));
  },
};

// One bundle of `entrata`, not written: its text and the files it read.
async function Raccolta(entrata, opzioni) {
  const esito = await build({
    entryPoints: [join(qui, entrata)],
    bundle: true,
    write: false,
    outdir: "esito",
    metafile: true,
    logLevel: "warning",
    legalComments: "inline",
    charset: "utf8",
    minify: true,
    ...opzioni,
  });
  const [uscita] = esito.outputFiles;
  return { testo: uscita.text, letti: Object.keys(esito.metafile.inputs) };
}

// The picture's worker (web/disegnatore.js), bundled on its own: the page
// imports its text as "disegnatore" and starts it from there.
const lavoratore = await Raccolta("disegnatore.js", {
  format: "iife",
  platform: "browser",
  target: "es2022",
});
const kDisegnatore = {
  name: "disegnatore",
  setup(b) {
    b.onResolve({ filter: /^disegnatore$/ }, () => ({
      path: "disegnatore",
      namespace: "disegnatore",
    }));
    b.onLoad({ filter: /.*/, namespace: "disegnatore" }, () => ({
      contents: "export default " + JSON.stringify(lavoratore.testo) + ";",
      loader: "js",
    }));
  },
};

// The style and script of a downloaded story (web/testistoria.mjs), which
// the page imports as "testi-storia": { stile, navigazione }.
const testiStoria = await TestiStoria();
const kTestiStoria = {
  name: "testi-storia",
  setup(b) {
    b.onResolve({ filter: /^testi-storia$/ }, () => ({
      path: "testi-storia",
      namespace: "testi-storia",
    }));
    b.onLoad({ filter: /.*/, namespace: "testi-storia" }, () => ({
      contents: "export default " + JSON.stringify(testiStoria) + ";",
      loader: "js",
    }));
  },
};

const script = await Raccolta("avvio.js", {
  format: "iife",
  platform: "browser",
  target: "es2022",
  plugins: [kProgramma, kDisegnatore, kTestiStoria],
});
const stili = await Raccolta("stili.css", { loader: { ".css": "css" } });

// A script's text inside <script>: nothing in it may close the element.
const Script = (testo) => "<script>\n" + testo.replace(/<\/(script)/gi, "<\\/$1") + "\n</script>";

const modello = join(qui, "pagina.html");
let html = readFileSync(modello, "utf8");
for (const [segno, testo] of [
  ["/*STILI*/", stili.testo],
  ["<!--PROGRAMMI-->", Script(script.testo)],
]) {
  if (!html.includes(segno)) throw new Error("pagina.html: manca " + segno);
  html = html.replace(segno, () => testo);
}
writeFileSync(pagina, html);

if (dipendenze) {
  // The paths esbuild gives are from the folder it ran in.
  const letti = [...script.letti, ...lavoratore.letti, ...stili.letti]
    .filter((p) => !p.startsWith("disegnatore:") && !p.startsWith("testi-storia:"))
    .map((p) => resolve(p));
  const tutti = [
    ...new Set([
      modello,
      fileURLToPath(import.meta.url),
      join(qui, "testistoria.mjs"),
      ...Object.values(kFileStoria),
      ...letti,
    ]),
  ];
  const Make = (p) => p.replace(/([ #$])/g, "\\$1");
  writeFileSync(dipendenze, Make(resolve(pagina)) + ": " + tutti.map(Make).join(" \\\n  ") + "\n");
}
