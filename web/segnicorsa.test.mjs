// The marks of a run's state on the airports, from a run's state written out
// by hand: the source (the entry done at the start), the settled entries, the
// one extracted last and the neighbour looked at.
import assert from "node:assert/strict";
import { test } from "node:test";

import { Capi } from "./letturasvg.js";
import { kSegniCorsa, SegniCorsa } from "./segnicorsa.js";

const kDati = {
  iniziale: [
    { id: "a1", done: 0 },
    { id: "a2", done: 1 },
    { id: "a3", done: 0 },
  ],
};

const Segni = (mappa) => Object.fromEntries([...mappa].map(([id, c]) => [id, [...c].sort()]));

test("each airport carries the marks of the run's state, the source always", () => {
  const kCasi = [
    [{ tabella: [], corrente: null, vicino: null }, { a2: ["sorgente"] }],
    [
      {
        tabella: [
          { chiave: "a2", fissata: true },
          { chiave: "a1", fissata: false },
        ],
        corrente: { id: "a2" },
        vicino: { id: "a1" },
      },
      { a2: ["corsa-corrente", "corsa-fissato", "sorgente"], a1: ["corsa-vicino"] },
    ],
    [
      {
        tabella: [
          { chiave: "a2", fissata: true },
          { chiave: "a3", fissata: true },
        ],
        corrente: { id: "a3" },
        vicino: null,
      },
      { a2: ["corsa-fissato", "sorgente"], a3: ["corsa-corrente", "corsa-fissato"] },
    ],
  ];
  for (const [vista, attesi] of kCasi) assert.deepEqual(Segni(SegniCorsa(vista, kDati)), attesi);
  for (const classi of Object.values(Segni(SegniCorsa(kCasi[1][0], kDati)))) {
    for (const c of classi) assert.ok(kSegniCorsa.includes(c), c);
  }
});

test("a run with no source done marks none", () => {
  const dati = { iniziale: [{ id: "a1", done: 0 }] };
  assert.deepEqual(Segni(SegniCorsa({ tabella: [], corrente: null, vicino: null }, dati)), {});
});

test("a link's key is the same from either end", () => {
  assert.equal(Capi("a10", "a9"), Capi("a9", "a10"));
  assert.notEqual(Capi("a1", "a12"), Capi("a11", "a2"));
});
