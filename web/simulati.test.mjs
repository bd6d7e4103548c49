// The tally of "Simula tu" over a session: only first tries count as tried,
// right ones among them apart; every mistake is counted by its kind, said in
// words, most made first.
import assert from "node:assert/strict";
import { test } from "node:test";

import { ERRORI } from "./simula.js";
import { Simulati, Simulato, SimulaTu } from "./simulati.js";

test("first tries, those right and the mistakes are tallied", () => {
  const s = Simulati();
  assert.deepEqual(SimulaTu(s), { atti: 0, giustiAlPrimo: 0, errori: "" });
  Simulato(s, true, true, null);
  Simulato(s, true, false, "pariMuove");
  Simulato(s, false, false, "fermoPresto");
  Simulato(s, false, false, "fermoPresto");
  Simulato(s, false, true, null);
  Simulato(s, true, false, "fermoPresto");
  assert.deepEqual(SimulaTu(s), {
    atti: 3,
    giustiAlPrimo: 1,
    errori: ERRORI.fermoPresto + "; " + ERRORI.pariMuove,
  });
});

test("a mistake of no known kind is said by its key", () => {
  const s = Simulati();
  Simulato(s, true, false, "nuovo");
  assert.equal(SimulaTu(s).errori, "nuovo");
});
