import assert from "node:assert/strict";
import { test } from "node:test";

import { Carattere, kMassimo, kMinimo } from "./adatta.js";

// A screen that fits up to `limite` points, measured at every size tried.
function Schermo(limite) {
  const provati = [];
  return {
    provati,
    prova: (c) => {
      provati.push(c);
      return c <= limite;
    },
  };
}

test("the font is the largest quarter of a point that fits, from any guess", () => {
  const casi = [
    // guess, largest that fits, answer
    [10, 10.6, 10.5],
    [10.9, 10.6, 10.5], // a guess above: down until it fits
    [9.1, 10.6, 10.5], // below: up while it fits
    [10, 100, kMassimo],
    [30, 100, kMassimo],
    [10, 1, kMinimo], // nothing fits: the least
    [0, 1, kMinimo],
  ];
  for (const [stima, limite, atteso] of casi) {
    const s = Schermo(limite);
    assert.equal(Carattere(stima, s.prova), atteso, JSON.stringify({ stima, limite }));
    // The font is left at the size answered.
    assert.equal(s.provati.at(-1), atteso);
  }
});
