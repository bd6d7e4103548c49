// The style and the one script of a downloaded story (web/storia.css,
// web/navigazione.js) as the story's file holds them: minified by esbuild.
// The page's build writes them into the page (web/costruisci.mjs), and the
// story's tests read them from here.
import { readFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { transform } from "esbuild";

const qui = dirname(fileURLToPath(import.meta.url));

// The files they are made from.
export const kFileStoria = {
  stile: join(qui, "storia.css"),
  navigazione: join(qui, "navigazione.js"),
};

export async function TestiStoria() {
  const Minimo = async (file, loader) =>
    (
      await transform(readFileSync(file, "utf8"), { loader, minify: true, target: "es2020" })
    ).code.trim();
  return {
    stile: await Minimo(kFileStoria.stile, "css"),
    navigazione: await Minimo(kFileStoria.navigazione, "js"),
  };
}
