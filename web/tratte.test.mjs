// The distances' fills and words: the five fills of 0 to 4 legs, the last
// again beyond them up to the limit, then the fills of too far and of
// unreachable.
import assert from "node:assert/strict";
import { test } from "node:test";

import { ColoreTratte, Tratte } from "./tratte.js";

test("an airport's fill goes by its legs, the limit and whether it is reached", () => {
  // [legs, limit, fill]
  const kCasi = [
    [0, 4, "#ffd54f"],
    [1, 4, "#c5e1a5"],
    [4, 4, "#4fc3f7"],
    [5, 4, "#f06292"],
    [6, 7, "#4fc3f7"],
    [8, 7, "#f06292"],
    [null, 4, "#bdbdbd"],
    [0, 0, "#ffd54f"],
    [1, 0, "#f06292"],
  ];
  for (const [d, limite, colore] of kCasi)
    assert.equal(ColoreTratte(d, limite), colore, `${d}/${limite}`);
});

test("legs are said in words, one leg singular", () => {
  assert.deepEqual([0, 1, 2, 12, null].map(Tratte), [
    "0 tratte",
    "1 tratta",
    "2 tratte",
    "12 tratte",
    "irraggiungibile",
  ]);
});
