// Where the picture put each airport, read back from the SVG that Graphviz
// drew, and handed to the program with the next drawing, which pins every
// airport it names there and places the new ones beside their neighbours:
// so airports stay where they were from one step to the next. Graphviz's
// own coordinates are points with y upwards; its SVG draws y downwards.

// The centre of an ellipse drawn at `cx`, `cy` (its attributes).
export function CentroEllisse(cx, cy) {
  return { x: Number(cx), y: -Number(cy) };
}

// The centre of a polygon drawn through `punti` (its points attribute,
// "x,y x,y ..."), whose last point closes it on the first: the mean of its
// corners, to two decimals.
export function CentroPoligono(punti) {
  const angoli = punti
    .trim()
    .split(/\s+/)
    .map((p) => p.split(",").map(Number));
  const lati = angoli.length > 1 ? angoli.slice(0, -1) : angoli;
  const x = lati.reduce((s, p) => s + p[0], 0) / lati.length;
  const y = lati.reduce((s, p) => s + p[1], 0) / lati.length;
  return { x: Math.round(x * 100) / 100, y: -Math.round(y * 100) / 100 };
}

// The places as the program reads them: one "NAME X Y" a line.
export function TestoPosti(posizioni) {
  let testo = "";
  for (const [nome, p] of posizioni) testo += nome + " " + p.x + " " + p.y + "\n";
  return testo;
}

// The places a DOT of the program pins, by node name: once a drawing's
// places are handed to the program, every node of its next DOT is pinned
// (the new ones where the program put them), so the places after a step
// are read from its DOT without laying it out.
export function PostiDelDot(dot) {
  const posizioni = new Map();
  const riga = /^\s*"((?:[^"\\]|\\.)*)"\s*\[[^\n]*?\bpos="(-?[0-9.]+),(-?[0-9.]+)!"/gm;
  for (const m of dot.matchAll(riga)) {
    posizioni.set(m[1].replace(/\\(.)/g, "$1"), { x: Number(m[2]), y: Number(m[3]) });
  }
  return posizioni;
}
