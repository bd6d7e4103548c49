// The modules the page's build makes for its entry (web/costruisci.mjs),
// which no file of web/ holds.

// The program, its wasm inlined: a factory of an instance on the Module given.
declare module "cielovia" {
  const fabbrica: (modulo: object) => Promise<unknown>;
  export default fabbrica;
}

// The picture's worker (web/disegnatore.js), bundled on its own, as text.
declare module "disegnatore" {
  const testo: string;
  export default testo;
}

// The page's interface for tests and embedding (web/avvio.js, README).
interface Window {
  cielovia: Record<string, (...argomenti: any[]) => unknown>;
}

// A downloaded story's style and script (web/testistoria.mjs), as text.
declare module "testi-storia" {
  const testi: { stile: string; navigazione: string };
  export default testi;
}
