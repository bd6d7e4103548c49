// Where the picture put each airport, read back from its SVG: Graphviz
// writes a node at (x, y) in points, y upwards, and draws it in its SVG at
// (x, -y); the centres worked out by hand for each shape.
import assert from "node:assert/strict";
import { test } from "node:test";

import { CentroEllisse, CentroPoligono, PostiDelDot, TestoPosti } from "./posti.js";

test("an ellipse's centre is where Graphviz put its node", () => {
  for (const [cx, cy, centro] of [
    ["27", "-18", { x: 27, y: 18 }],
    ["103.5", "-250.25", { x: 103.5, y: 250.25 }],
    ["-12", "7", { x: -12, y: -7 }],
  ]) {
    assert.deepEqual(CentroEllisse(cx, cy), centro);
  }
});

test("a polygon's centre is the mean of its corners, the closing point not counted twice", () => {
  // [its points as the SVG writes them, its centre]
  const kCasi = [
    // A hub's box of 36 by 23 points round (100, 200).
    ["118,-188.5 82,-188.5 82,-211.5 118,-211.5 118,-188.5", { x: 100, y: 200 }],
    // The same, spaced as another writer might.
    ["  118,-188.5   82,-188.5 82,-211.5\n118,-211.5 118,-188.5 ", { x: 100, y: 200 }],
    // Corners that do not divide evenly: two decimals.
    ["0,0 10,0 0,-10 0,0", { x: 3.33, y: 3.33 }],
    ["0,0 1,0 0,-2 0,0", { x: 0.33, y: 0.67 }],
    // One point alone is its own centre.
    ["5,-6", { x: 5, y: 6 }],
  ];
  for (const [punti, centro] of kCasi) assert.deepEqual(CentroPoligono(punti), centro, punti);
});

test("the places go to the program one airport a line, in the order drawn", () => {
  const posizioni = new Map([
    ["H100", { x: 100, y: 200 }],
    ["L120", { x: 27.5, y: 18.25 }],
    ["H101~anello", { x: -3, y: 0 }],
  ]);
  assert.equal(TestoPosti(posizioni), "H100 100 200\nL120 27.5 18.25\nH101~anello -3 0\n");
  assert.equal(TestoPosti(new Map()), "");
});

test("the places a DOT pins, nodes and rings, and none of its links or unpinned nodes", () => {
  const dot = [
    "graph cielovia {",
    "  graph [layout=neato, overlap=true, inputscale=72, splines=true];",
    '  node [fontname="Helvetica", style=filled, fillcolor=white];',
    '  "a0" [label="100", id="a0", shape=box, fillcolor="#eee", pos="12.50,-3.00!"];',
    '  "a1" [label="120", id="a1", shape=ellipse, fontsize=9];',
    '  "a2" [label="170", id="a2", shape=ellipse, pos="-40.25,100.00!"];',
    '  "a0~anello" [label="", shape=circle, id="a0~anello", pos="0.00,7.10!"];',
    '  "a0" -- "a2" [style=dashed, id="t0", pos="1,1!"];',
    "}",
  ].join("\n");
  assert.deepEqual(
    PostiDelDot(dot),
    new Map([
      ["a0", { x: 12.5, y: -3 }],
      ["a2", { x: -40.25, y: 100 }],
      ["a0~anello", { x: 0, y: 7.1 }],
    ]),
  );
  assert.equal(PostiDelDot("graph cielovia {\n}\n").size, 0);
});
