// A hand-in's text and its file's name, and the texts read back, several
// pasted together, by the teacher's register.
import assert from "node:assert/strict";
import { test } from "node:test";

import { LeggiConsegne, NomeFile, TestoConsegna } from "./consegna.js";

test("a hand-in written out, and read back with another pasted after it", () => {
  const testo = TestoConsegna({
    nome: "  Anna\tRossi\n",
    data: "2027-01-04T10:00:00.000Z",
    collegamento: "file:///c.html#seme=4&tasti=QQ",
    punteggio: { chieste: 5, risposte: 3, giuste: 2 },
    righe: ["Previsioni: 3 risposte su 5, 2 giuste."],
  });
  assert.equal(
    testo,
    "CIELOVIA: consegna\nNome: Anna Rossi\nData: 2027-01-04T10:00:00.000Z\n" +
      "Punteggio: 3 risposte su 5, 2 giuste\nCollegamento: file:///c.html#seme=4&tasti=QQ\n" +
      "Previsioni: 3 risposte su 5, 2 giuste.\n",
  );
  const altra =
    "CIELOVIA: consegna\r\nNome: Bo\r\nCompito: Heap 1\r\nPunteggio: 0 risposte su 0, 0 giuste\r\n";
  assert.deepEqual(LeggiConsegne("da copiare:\n" + testo + "\n" + altra), [
    {
      nome: "Anna Rossi",
      data: "2027-01-04T10:00:00.000Z",
      compito: "",
      dichiarato: { chieste: 5, risposte: 3, giuste: 2 },
      collegamento: "file:///c.html#seme=4&tasti=QQ",
      errore: "",
    },
    {
      nome: "Bo",
      data: "",
      compito: "Heap 1",
      dichiarato: { chieste: 0, risposte: 0, giuste: 0 },
      collegamento: "",
      errore: "manca il collegamento",
    },
  ]);
  assert.deepEqual(LeggiConsegne("nulla di una consegna"), []);
  assert.equal(
    LeggiConsegne("CIELOVIA: consegna\nPunteggio: tanti\n")[0].errore,
    "manca il nome, il punteggio, il collegamento",
  );
});

test("the file's name: letters, digits and dashes, accents taken off", () => {
  for (const [nome, file] of [
    ["Anna Rossi", "cielovia-Anna-Rossi.txt"],
    ["Niccolò D'Amico", "cielovia-Niccolo-D-Amico.txt"],
    ["../../etc/passwd", "cielovia-etc-passwd.txt"],
    ['  <>:"|?*  ', "cielovia-studente.txt"],
    ["", "cielovia-studente.txt"],
    ["x".repeat(200), "cielovia-" + "x".repeat(60) + ".txt"],
  ]) {
    assert.equal(NomeFile(nome), file, nome);
  }
});
