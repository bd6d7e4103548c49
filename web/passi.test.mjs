import assert from "node:assert/strict";
import { test } from "node:test";

import { kRigheDiScorta, Righe, Scorrimento } from "./passi.js";

test("the chosen row is brought into view with the least scroll", () => {
  // Rows of 20 px from 30 px down, in 100 px of view.
  const casi = [
    // chosen, scrolled to, new scroll (null: already in view)
    [0, 0, null],
    [2, 0, null], // 70..90
    [3, 0, 10], // 90..110 is cut at 100: its foot brought to the view's
    [3, 40, null],
    [0, 40, 30], // above: its top brought to the view's
    [50, 0, 30 + 51 * 20 - 100],
  ];
  for (const [scelta, scorri, atteso] of casi) {
    assert.equal(
      Scorrimento({ scelta, altezza: 20, inizio: 30, scorri, alto: 100 }),
      atteso,
      JSON.stringify({ scelta, scorri }),
    );
  }
});

test("the rows drawn are those in view and a margin on each side, within the list", () => {
  const k = kRigheDiScorta;
  const casi = [
    // rows, scrolled to, rows of the list in view (px), first, end
    [0, 0, 100, 0, 0],
    [5, 0, 100, 0, 5],
    [1000, 0, 100, 0, 5 + k],
    [1000, 30 + 200, 100, 10 - k, 15 + k], // rows 10 to 14 in view
    [1000, 30 + 210, 100, 10 - k, 16 + k], // half of row 10 to half of row 15
    [1000, 30 + 20000, 100, 1000 - k, 1000], // the end
    [1000, 10, 100, 0, 5 + k], // the heading partly in view
  ];
  for (const [n, scorri, visibile, primo, ultimo] of casi) {
    assert.deepEqual(
      Righe({ n, altezza: 20, inizio: 30, scorri, visibile }),
      { primo: Math.max(0, primo), ultimo },
      JSON.stringify({ n, scorri }),
    );
  }
});
