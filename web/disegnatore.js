// Graphviz (@viz-js/viz) in a worker of its own: the page hands it a DOT and
// gets back the SVG's text, so that laying out and drawing a network, tens
// of milliseconds, never holds the page's thread. web/costruisci.mjs bundles
// this file on its own and web/immagine.js starts it from that text.
import { instance } from "@viz-js/viz";

const viz = instance();

self.onmessage = async (evento) => {
  const { numero, dot } = evento.data;
  try {
    self.postMessage({ numero, svg: (await viz).renderString(dot, { format: "svg" }) });
  } catch (errore) {
    self.postMessage({ numero, errore: String(errore) });
  }
};
