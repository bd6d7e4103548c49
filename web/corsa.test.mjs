// The replay of a recorded run, against states written out by hand.
import assert from "node:assert/strict";
import { test } from "node:test";

import {
  Corsa,
  ISTRUZIONE_COSTRUISCI,
  ISTRUZIONE_ESTRAI,
  ISTRUZIONE_FINE,
  ISTRUZIONE_RILASSA,
} from "./corsa.js";

// Two hubs 1 and 2 linked, from 2: the run the program records.
const dueHub = {
  sorgente: 2,
  iniziale: [
    { label: 1, dist: null, done: 0 },
    { label: 2, dist: 0, done: 1 },
  ],
  eventi: [
    { tipo: "scambio", i: 0, j: 1 },
    { tipo: "estratto", label: 2 },
    { tipo: "scambio", i: 0, j: 1 },
    { tipo: "cerca", label: 2, posizione: 1 },
    { tipo: "cerca", label: 1, posizione: 0 },
    { tipo: "abbassa", label: 1, da: null, a: 1 },
    { tipo: "estratto", label: 1 },
    { tipo: "scambio", i: 0, j: 0 },
    { tipo: "cerca", label: 1, posizione: 0 },
    { tipo: "cerca", label: 2, posizione: 1 },
  ],
  distanze: [
    { label: 1, tratte: 1 },
    { label: 2, tratte: 0 },
  ],
};

// Each cell as "label:dist:done", the heap's part before the bar.
function Righe(v) {
  const celle = v.celle.map((c) => `${c.label}:${c.dist ?? "∞"}:${c.done}`);
  return [...celle.slice(0, v.size), "|", ...celle.slice(v.size)].join(" ");
}

test("every state of a short run", () => {
  const c = new Corsa(dueHub);
  const attesi = [
    "1:∞:0 2:0:1 |",
    "2:0:1 1:∞:0 |",
    "2:0:1 | 1:∞:0",
    "1:∞:0 | 2:0:1",
    "1:∞:0 | 2:0:1",
    "1:∞:0 | 2:0:1",
    "1:1:0 | 2:0:1",
    "| 1:1:1 2:0:1",
    "| 1:1:1 2:0:1",
    "| 1:1:1 2:0:1",
    "| 1:1:1 2:0:1",
  ];
  assert.equal(c.lunghezza, 10);
  attesi.forEach((r, k) => assert.equal(Righe(c.vista(k)), r, `after ${k} events`));
  const fine = c.vista(10);
  assert.equal(fine.scambi, 3);
  assert.equal(fine.scansionate, 2 + 1 + 1 + 2);
  assert.equal(fine.istruzione, ISTRUZIONE_FINE);
  assert.deepEqual(
    fine.tabella.map((t) => [t.label, t.tratte]),
    [
      [1, 1],
      [2, 0],
    ],
  );
});

test("the step of the algorithm and the airports at work", () => {
  const c = new Corsa(dueHub);
  assert.equal(c.vista(1).istruzione, ISTRUZIONE_COSTRUISCI);
  assert.equal(c.vista(2).istruzione, ISTRUZIONE_ESTRAI);
  assert.equal(c.vista(2).corrente.label, 2);
  const rilassa = c.vista(5);
  assert.equal(rilassa.istruzione, ISTRUZIONE_RILASSA);
  assert.equal(rilassa.vicino.label, 1);
  // The table fills as entries settle.
  assert.deepEqual(
    c.vista(2).tabella.map((t) => t.tratte),
    [null, 0],
  );
});

// A long run of swaps over a heap of five, so that states come from the
// replay's kept copies: any order of asking gives the same states.
test("a state asked out of order is the state reached in order", () => {
  const n = 5;
  const eventi = [];
  for (let k = 0; k < 300; ++k) eventi.push({ tipo: "scambio", i: k % n, j: (k * 3 + 1) % n });
  const iniziale = Array.from({ length: n }, (_, k) => ({ label: 10 + k, dist: k, done: 0 }));
  const c = new Corsa({ sorgente: 10, iniziale, eventi, distanze: [] });
  // The oracle: the same swaps made on a plain array.
  const a = iniziale.map((v) => v.label);
  const attesi = [a.join()];
  for (const e of eventi) {
    [a[e.i], a[e.j]] = [a[e.j], a[e.i]];
    attesi.push(a.join());
  }
  for (const k of [300, 0, 129, 64, 63, 65, 1, 299, 128, 200]) {
    assert.equal(
      c
        .vista(k)
        .celle.map((x) => x.label)
        .join(),
      attesi[k],
      `after ${k} events`,
    );
    assert.equal(c.vista(k).scambi, k);
  }
});

test("between GetMin's mark and its swap the root is the extracted entry, the last one still the heap's", () => {
  const c = new Corsa(dueHub);
  const Dove = (k) =>
    c
      .vista(k)
      .celle.map((x) => `${x.label}${x.nelloHeap ? "" : "*"}`)
      .join(" ");
  assert.equal(Dove(1), "2 1");
  assert.equal(Dove(2), "2* 1");
  assert.equal(c.vista(2).confine, 2);
  assert.equal(Dove(3), "1 2*");
  assert.equal(c.vista(3).confine, 1);
  assert.equal(c.vista(3).fase, "parcheggio");
});

test("two airports of one label told apart by identity", () => {
  const c = new Corsa({
    sorgente: 7,
    iniziale: [
      { label: 7, id: 0, dist: 0, done: 1 },
      { label: 7, id: 1, dist: null, done: 0 },
    ],
    eventi: [
      { tipo: "estratto", label: 7, id: 0 },
      { tipo: "scambio", i: 0, j: 1 },
      { tipo: "cerca", label: 7, id: 0, posizione: 1 },
      { tipo: "cerca", label: 7, id: 1, posizione: 0 },
      { tipo: "abbassa", label: 7, id: 1, da: null, a: 1 },
    ],
    distanze: [],
  });
  assert.deepEqual(
    c.vista(5).celle.map((x) => [x.chiave, x.dist]),
    [
      [1, 1],
      [0, 0],
    ],
  );
});
