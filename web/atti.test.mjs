// The record of the panel's acts and their framing in a link: bytes written
// out by hand, every act kind and value back as it went in, and what a link
// from someone else may hold instead.
import assert from "node:assert/strict";
import { test } from "node:test";

import {
  ErroreAtti,
  IncorniciaAtti,
  DiarioAtti,
  ScorniciaAtti,
  kTipi,
  kVersioneAtti,
} from "./atti.js";

test("two acts framed byte by byte: version, length, type, writes since, zigzag values", () => {
  const atti = [
    { tipo: "segna", dopo: 3, valori: [1, 64] },
    { tipo: "conferma", dopo: 3, valori: [-1] },
  ];
  assert.deepEqual(
    [...IncorniciaAtti(atti)],
    // segna = 1 -> 2; 3 writes -> 6; 1 -> 2; 64 -> 128 = 0x80 0x01 (five bytes)
    // conferma = 2 -> 4; no writes since -> 0; -1 -> 1 (three bytes)
    [kVersioneAtti, 5, 2, 6, 2, 0x80, 0x01, 3, 4, 0, 1],
  );
  assert.deepEqual(ScorniciaAtti(IncorniciaAtti(atti)), atti);
});

test("every kind of act, big and negative values, many acts, back as they went in", () => {
  const atti = [];
  let dopo = 0;
  for (const [i, tipo] of Object.keys(kTipi).entries()) {
    dopo += i % 3;
    atti.push({ tipo, dopo, valori: [i, -i || 0, 2 ** 31, -(2 ** 31), 0, 127, 128] });
  }
  // An act with no values, and one with a long list (an act longer than 127 bytes).
  atti.push({ tipo: "chiudi", dopo: dopo + 1000, valori: [] });
  atti.push({
    tipo: "simula",
    dopo: dopo + 1000,
    valori: Array.from({ length: 300 }, (_, k) => k),
  });
  assert.deepEqual(ScorniciaAtti(IncorniciaAtti(atti)), atti);
  assert.deepEqual(ScorniciaAtti(IncorniciaAtti([])), []);
});

test("what a link from someone else may hold instead is refused in words", () => {
  const buono = IncorniciaAtti([{ tipo: "segna", dopo: 2, valori: [5, 6] }]);
  const kCasi = [
    [new Uint8Array(0), /versione sconosciuta/],
    [Uint8Array.from([9, 1, 2]), /versione sconosciuta/],
    // Cut short inside the act, or its length past the end.
    [buono.subarray(0, buono.length - 1), /troncati/],
    [Uint8Array.from([kVersioneAtti, 0x85]), /troncati/],
    // An act of length 0, and a number that runs on past the act.
    [Uint8Array.from([kVersioneAtti, 0]), /troncati/],
    [Uint8Array.from([kVersioneAtti, 2, 2, 0x80]), /troncati/],
    // Writes since the act before that go back.
    [Uint8Array.from([kVersioneAtti, 2, 2, 1]), /non sono in ordine/],
  ];
  for (const [byte, messaggio] of kCasi) {
    assert.throws(
      () => ScorniciaAtti(byte),
      (e) => e instanceof ErroreAtti && messaggio.test(e.message),
    );
  }
  // A kind this page does not know (a newer page's) is kept by its code.
  assert.deepEqual(ScorniciaAtti(Uint8Array.from([kVersioneAtti, 4, 0xc8, 0x01, 0, 4])), [
    { tipo: 100, dopo: 0, valori: [2] },
  ]);
});

test("the record: each act after the writes typed before it; nothing recorded while a link's acts are made again", () => {
  let scritte = 0;
  const diario = new DiarioAtti(() => scritte);
  diario.registra("segui", [0, 0, 12]);
  scritte = 4;
  diario.registra("quesito", [1, 7, "3"]);
  diario.ripetendo = true;
  diario.registra("chiudi");
  diario.ripetendo = false;
  assert.deepEqual(diario.atti(), [
    { tipo: "segui", dopo: 0, valori: [0, 0, 12] },
    { tipo: "quesito", dopo: 4, valori: [1, 7, 3] },
  ]);
  assert.throws(() => diario.registra("vola"), RangeError);
  // A link's acts become the session's own, and what follows goes after them.
  diario.Ripresi([{ tipo: "conferma", dopo: 1, valori: [2] }]);
  diario.registra("chiudi");
  assert.deepEqual(
    diario.atti().map((a) => a.tipo),
    ["conferma", "chiudi"],
  );
});
