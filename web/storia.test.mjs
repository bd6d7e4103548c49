// The story's HTML and what it is made of, on a fixture of two airports in
// Graphviz's own SVG form; the expected texts are written out here.
import assert from "node:assert/strict";
import { test } from "node:test";

import { CompattaSvg, Schermo, Storia } from "./storia.js";
import { TestiStoria } from "./testistoria.mjs";

// A step's picture as Graphviz writes it: two hubs and their link, whose
// colour (`colore`) is what changes from one step to the next.
const Svg = (colore) => `<?xml version="1.0" encoding="UTF-8" standalone="no"?>
<!DOCTYPE svg PUBLIC "-//W3C//DTD SVG 1.1//EN" "http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd">
<svg width="120pt" height="60pt" viewBox="0.00 0.00 120.40 60.04" xmlns="http://www.w3.org/2000/svg">
<g id="graph0" class="graph" transform="scale(1 1) rotate(0) translate(4 56.04)">
<title>cielovia</title>
<polygon fill="white" stroke="none" points="-4,4 -4,-56.04 116.4,-56.04 116.4,4 -4,4"/>
<!-- H100&#45;&#45;H101 -->
<g id="edge1" class="edge" data-tratta="H100--H101">
<title>H100&#45;&#45;H101</title>
<path fill="none" stroke="${colore}" d="M36.04,-26.02C50.000,-26.02 60.00,-26.02 76.36,-26.02"></path>
</g>
<!-- H100 -->
<g id="node1" class="node evidenziato" data-nome="H100">
<title>H100</title>
<polygon fill="#eaf0f8" stroke="black" points="36.04,-37.5 0.04,-37.5 0.04,-14.46 36.04,-14.46 36.04,-37.5"/>
<text xml:space="preserve" text-anchor="middle" x="18.04" y="-21.78" font-family="Helvetica,sans-Serif" font-size="14.00">100</text>
</g>
<!-- H101 -->
<g id="node2" class="node">
<title>H101</title>
<polygon fill="#eaf0f8" stroke="black" points="112.36,-37.5 76.36,-37.5 76.36,-14.46 112.36,-14.46 112.36,-37.5"/>
<text xml:space="preserve" text-anchor="middle" x="94.36" y="-21.78" font-family="Helvetica,sans-Serif" font-size="14.00">101</text>
</g>
</g>
</svg>
`;

test("Graphviz's SVG is cut to each airport's and link's drawing", () => {
  assert.deepEqual(CompattaSvg(Svg("#d62728")), {
    viewBox: "0 0 120.4 60",
    trasforma: "scale(1 1) rotate(0) translate(4 56)",
    pezzi: [
      '<g class="edge"><path fill="none" stroke="#d62728" d="M36,-26C50,-26 60,-26 76.4,-26"/></g>',
      '<g class="node"><polygon fill="#eaf0f8" stroke="black" points="36,-37.5 0,-37.5 0,-14.5 36,-14.5 36,-37.5"/>' +
        '<text text-anchor="middle" x="18" y="-21.8" font-size="14">100</text></g>',
      '<g class="node"><polygon fill="#eaf0f8" stroke="black" points="112.4,-37.5 76.4,-37.5 76.4,-14.5 112.4,-14.5 112.4,-37.5"/>' +
        '<text text-anchor="middle" x="94.4" y="-21.8" font-size="14">101</text></g>',
    ],
  });
  assert.throws(() => CompattaSvg("<p>no</p>"), /non è un SVG/);
});

test("the terminal's screen at the end of a step, as text", () => {
  const Byte = (s) => String.fromCharCode(...new TextEncoder().encode(s));
  const casi = [
    ["uno\ndue\n", "uno\ndue"],
    ["vecchio\x1b[H\x1b[2Jnuovo", "nuovo"],
    ["abc\x1b[H\x1b[2J\n\nx", "\n\nx"],
    ["ab\bX\rZ", "ZX"],
    ["1\b\b\b2", "2"],
    ["a\tb", "a       b"],
    ["\x1b[1mgrassetto\x1b[0m \x1bc", "grassetto"],
    [Byte("perché è così\n"), "perché è così"],
    ["\xe8\xff!", "\ufffd\ufffd!"],
    ["0123456789", "01234\n56789", 5],
    ["01234\n", "01234", 5],
    ["r1\nr2\nr3\nr4", "r2\nr3\nr4", 80, 3],
    ["a  \n\n\n", "a"],
  ];
  for (const [byte, atteso, colonne, righe] of casi) {
    assert.equal(Schermo(byte, colonne, righe), atteso, JSON.stringify(byte));
  }
});

const kPassi = [
  {
    titolo: "Avvio: il primo controllo",
    messaggio: "",
    sommario: "1 tratta aggiunta (in rosso), su 1 aeroporti lontani incontrati.",
    svg: Svg("#d62728"),
    ragioni: ["101 era a 5 tratte da 100 (piu' di 4): collegato l'HUB 101 all'ancora 100"],
    previsioni: [],
    schermo: "Scegli:",
  },
  {
    titolo: "s",
    messaggio: "<nessuna> & basta",
    sommario: "Nessun controllo dei percorsi in questo passo.",
    svg: Svg("#9467bd"),
    ragioni: [],
    previsioni: ["Segnati: 101; giusti 1, mancati 0, falsi allarmi 0"],
    schermo: "  100 <HUB>\n  101",
  },
];

test("the story holds every step: its picture, reasons, predictions and screen", async () => {
  const html = Storia({
    ...(await TestiStoria()),
    titolo: "Storia di CIELOVIA",
    collegamento: "cielovia.html#seme=1&x=<y>",
    passi: kPassi,
    risultato: ["1 di 1 giuste"],
  });
  // Each drawing once: the two airports and the link in each of its colours.
  const definiti = [...html.matchAll(/<g id="(d\d+)" class="(node|edge)">/g)].map(
    (m) => m[1] + " " + m[2],
  );
  assert.deepEqual(definiti, ["d0 edge", "d1 node", "d2 node", "d3 edge"]);
  const figure = [
    ...html.matchAll(
      /<svg role="img" aria-labelledby="([^"]*)" viewBox="0 0 120.4 60">(.*?)<\/svg>/g,
    ),
  ];
  assert.deepEqual(
    figure.map((f) => [
      f[1],
      [...f[2].matchAll(/<use href="#(d\d+)"\/>/g)].map((u) => u[1]).join(" "),
    ]),
    [
      ["sommario-0 ragioni-0", "d0 d1 d2"],
      ["sommario-1 ragioni-1", "d3 d1 d2"],
    ],
  );
  for (const id of figure.flatMap((f) => f[1].split(" ")))
    assert.match(html, new RegExp(' id="' + id + '"'));
  for (const testo of [
    '<h2 id="titolo-0">Passo 0: Avvio: il primo controllo</h2>',
    "<li>101 era a 5 tratte da 100 (piu&#39; di 4): collegato l&#39;HUB 101 all&#39;ancora 100</li>",
    '<p class="nota" id="ragioni-1">Nessuna tratta aggiunta in questo passo.</p>',
    "<p>&#60;nessuna&#62; &#38; basta</p>",
    "<li>Segnati: 101; giusti 1, mancati 0, falsi allarmi 0</li>",
    '<pre tabindex="0">  100 &#60;HUB&#62;\n  101</pre>',
    '<a href="cielovia.html#seme=1&#38;x=&#60;y&#62;">',
    "<li>1 di 1 giuste</li>",
  ]) {
    assert.ok(html.includes(testo), testo);
  }
  assert.equal(html.match(/<section class="passo"/g).length, 2);
  // No program inside: one script, the navigation, and nothing it loads.
  assert.equal(html.match(/<script/g).length, 1);
  assert.doesNotMatch(html, /WebAssembly|<script src|<link |@import|https?:/);
  assert.match(html, /@media print\{.*\.passo\{break-after:page[;}]/);
});
