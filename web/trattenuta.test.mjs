// The hold of drawings while a link's keys are typed again: drawn at once
// when nothing holds them, and while held only the last one asked for, once
// let go.
import assert from "node:assert/strict";
import { test } from "node:test";

import { Trattenuta } from "./trattenuta.js";

const Prova = () => {
  const fatti = [];
  return { fatti, t: new Trattenuta((indice, prima, dati) => fatti.push([indice, prima, dati])) };
};

test("a drawing not held is made at once", () => {
  const { fatti, t } = Prova();
  t.Disegna(3, false, "d3");
  t.Disegna(4, true, "d4");
  assert.deepEqual(fatti, [
    [3, false, "d3"],
    [4, true, "d4"],
  ]);
});

test("held drawings make only the last one asked for, once let go", () => {
  const { fatti, t } = Prova();
  t.Trattieni(true);
  t.Disegna(1, false, "d1");
  t.Disegna(2, true, "d2");
  t.Trattieni(true); // held again: the last one stays
  t.Disegna(5, false, "d5");
  assert.deepEqual(fatti, []);
  t.Trattieni(false);
  assert.deepEqual(fatti, [[5, false, "d5"]]);
  t.Trattieni(false); // nothing held any more
  assert.deepEqual(fatti, [[5, false, "d5"]]);
});

test("nothing asked for while held, or a new session, draws nothing", () => {
  const { fatti, t } = Prova();
  t.Trattieni(true);
  t.Trattieni(false);
  t.Trattieni(true);
  t.Disegna(2, false, "d2");
  t.Azzera();
  t.Trattieni(false);
  assert.deepEqual(fatti, []);
  t.Disegna(0, false, "d0");
  assert.deepEqual(fatti, [[0, false, "d0"]]);
});
