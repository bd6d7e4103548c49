// An exercise in a link: its framing written out, read back, refused in
// words when it is not one, and which of its parts a session has done.
import assert from "node:assert/strict";
import { test } from "node:test";

import { IncorniciaCompito, PartiFatte, ScorniciaCompito, TestoParte } from "./compito.js";

test("an exercise framed byte by byte and read back", () => {
  const compito = {
    titolo: "Più",
    parti: [
      { tipo: "lontani", passo: 2, label: 0 },
      { tipo: "corsa", passo: 3, label: 125 },
    ],
  };
  const byte = IncorniciaCompito(compito);
  // "Più" is 4 bytes of UTF-8; "lontani 2 0" 11; "corsa 3 125" 11.
  assert.deepEqual(
    [...byte],
    [
      1,
      4,
      0x50,
      0x69,
      0xc3,
      0xb9,
      11,
      ...Buffer.from("lontani 2 0"),
      11,
      ...Buffer.from("corsa 3 125"),
    ],
  );
  assert.deepEqual(ScorniciaCompito(byte), compito);
  assert.equal(
    TestoParte(compito.parti[1]),
    "Segui fino alla fine la corsa di Dijkstra da 125 al passo 3",
  );
});

test("what is not an exercise is refused in words", () => {
  const Parte = (testo) => [testo.length, ...Buffer.from(testo)];
  for (const [byte, messaggio] of [
    [[], /versione sconosciuta/],
    [[2, 0], /versione sconosciuta/],
    [[1], /non ha titolo/],
    [[1, 5, 0x41], /troncato/],
    [[1, 0x80], /troncato/],
    [[1, 1, 0xff], /non è testo/],
    [[1, 0, ...Parte("vola 1 2")], /non si legge/],
    [[1, 0, ...Parte("corsa -1 2")], /non si legge/],
    [[1, ...Array.from({ length: 102 }, () => [0]).flat()], /più di 100 parti/],
  ]) {
    assert.throws(() => ScorniciaCompito(Uint8Array.from(byte)), messaggio, String(byte));
  }
});

test("the parts done: a question answered at its step, a run to its end, a BuildHeap answered", () => {
  const compito = {
    titolo: "",
    parti: [
      { tipo: "lontani", passo: 2, label: 0 },
      { tipo: "corsa", passo: 3, label: 125 },
      { tipo: "heap", passo: 3, label: 125 },
      { tipo: "corsa", passo: 4, label: 125 },
    ],
  };
  assert.deepEqual(
    PartiFatte(compito, {
      risposteRete: new Set([2]),
      corseFinite: new Set(["3 125", "4 100"]),
      heapCostruiti: new Set(["3 100"]),
    }),
    [true, true, false, false],
  );
});
