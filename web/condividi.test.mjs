import assert from "node:assert/strict";
import { test } from "node:test";

import { CorseSeguite, Incorporato } from "./condividi.js";

test("the snippet to embed quotes the address as an attribute", () => {
  assert.equal(
    Incorporato('file:///p/c.html#seme=5&tasti=a"b'),
    '<iframe src="file:///p/c.html#seme=5&amp;tasti=a&quot;b" title="CIELOVIA" width="1200"' +
      ' height="800" style="border: 0; max-width: 100%" allow="clipboard-write"></iframe>',
  );
});

test("the runs followed at each step, from the panel's acts", () => {
  const passi = [
    { dati: { aeroporti: [{ id: "a0", label: 100 }], ragioni: [] } },
    {
      dati: {
        aeroporti: [
          { id: "a0", label: 100 },
          { id: "a7", label: 125 },
        ],
        ragioni: [{ sorgente: "a7" }],
      },
    },
  ];
  const Atto = (tipo, valori = []) => ({ tipo, dopo: 0, valori });
  const corse = CorseSeguite(
    [
      Atto("segui", [1, 0, 7]),
      Atto("simula", [0, 1]),
      Atto("simula", [1, 3]),
      Atto("simula", [4, 2]),
      Atto("finita"),
      Atto("chiudi"),
      Atto("segna", [4]),
      Atto("ragione", [1, 0]),
      Atto("segui", [0, 0, 0]),
    ],
    passi,
  );
  assert.deepEqual(Object.fromEntries(corse), {
    0: ["Dijkstra da 100"],
    1: [
      "Dijkstra da 125, seguita fino alla fine; Simula tu: 2 atti",
      "Dijkstra da 125, come quando il controllo l'ha esaminato",
    ],
  });
});
