// The session's predictions in lines of text, from a score written out by
// hand: the count first, then each question's line under its step's title
// (the start-up's two entries by the page's own words).
import assert from "node:assert/strict";
import { test } from "node:test";

import { RigheRisultato } from "./risultato.js";

// A score of `voci` questions, `risposte` answered, `giuste` right, with
// the lines of each entry's questions.
const Punteggio = (risposte, giuste, righe) => ({
  voci: Object.values(righe).flat(),
  risposte,
  giuste,
  Righe: (indice) => righe[indice] ?? [],
});

const kVoci = [{ titolo: "casuale" }, { titolo: "primo" }, { titolo: "i 3 4" }, { titolo: "f" }];

test("nothing asked says nothing", () => {
  assert.deepEqual(RigheRisultato(Punteggio(0, 0, {}), kVoci), []);
});

test("the count comes first, then each question under its step", () => {
  const punteggio = Punteggio(2, 1, {
    1: ["giusta"],
    2: ["sbagliata", "senza risposta"],
  });
  assert.deepEqual(RigheRisultato(punteggio, kVoci), [
    "Previsioni: 2 risposte su 3, 1 giusta.",
    "Avvio: il primo controllo: giusta",
    "i 3 4: sbagliata",
    "i 3 4: senza risposta",
  ]);
  assert.equal(
    RigheRisultato(Punteggio(1, 0, { 3: ["x"] }), kVoci)[0],
    "Previsioni: 1 risposta su 1, 0 giuste.",
  );
});
