// What the page reads back from a drawing's SVG: where each node went, and
// the key by which a link is found from its two ends.
import { CentroEllisse, CentroPoligono } from "./posti.js";

// Where each node of a drawing went: node name -> {x, y}.
export function Posizioni(svg) {
  const posizioni = new Map();
  for (const g of svg.querySelectorAll("g.node")) {
    const p = Centro(g);
    if (p !== null) posizioni.set(g.querySelector("title").textContent, p);
  }
  return posizioni;
}

// The key of a link by the ids of its two ends, whichever comes first.
export function Capi(a, b) {
  return a < b ? a + " " + b : b + " " + a;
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
