// The words the panel adds, against the sentences written out in full.
import assert from "node:assert/strict";
import { test } from "node:test";

import { ContoAggiunte, DidascaliaDistanze } from "./parole.js";

test("the caption of a click's distances", () => {
  // [the airport, how many beyond the limit, how many out of reach, the limit, the caption]
  const kCasi = [
    [
      100,
      47,
      0,
      4,
      "Tratte da 100: giallo 0, poi dal verde chiaro (1) all'azzurro (4); 47 oltre le 4 tratte " +
        "(rosa, bordo spesso). Un altro clic su 100, o Esc fuori dal terminale, per togliere.",
    ],
    [
      105,
      0,
      0,
      4,
      "Tratte da 105: giallo 0, poi dal verde chiaro (1) all'azzurro (4); nessuno oltre le 4 " +
        "tratte. Un altro clic su 105, o Esc fuori dal terminale, per togliere.",
    ],
    [
      7,
      1,
      0,
      3,
      "Tratte da 7: giallo 0, poi dal verde chiaro (1) all'azzurro (3); 1 oltre le 3 tratte " +
        "(rosa, bordo spesso). Un altro clic su 7, o Esc fuori dal terminale, per togliere.",
    ],
    // Out of reach is its own word, count and colour.
    [
      102,
      0,
      48,
      4,
      "Tratte da 102: giallo 0, poi dal verde chiaro (1) all'azzurro (4); 48 irraggiungibili " +
        "(grigio, bordo spesso). Un altro clic su 102, o Esc fuori dal terminale, per togliere.",
    ],
    [
      120,
      3,
      1,
      4,
      "Tratte da 120: giallo 0, poi dal verde chiaro (1) all'azzurro (4); 3 oltre le 4 tratte " +
        "(rosa, bordo spesso); 1 irraggiungibile (grigio, bordo spesso). Un altro clic su 120, " +
        "o Esc fuori dal terminale, per togliere.",
    ],
  ];
  for (const [da, oltre, fuori, limite, testo] of kCasi) {
    assert.equal(DidascaliaDistanze(da, oltre, fuori, limite), testo);
  }
});

test("the count of a step's red links", () => {
  for (const [aggiunte, conto] of [
    [0, ""],
    [1, " (+1 in rosso)"],
    [18, " (+18 in rosso)"],
  ]) {
    assert.equal(ContoAggiunte(aggiunte), conto);
  }
});
