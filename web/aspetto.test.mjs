// Reading what the program decides of the drawing out of its memory: a
// NUL-terminated UTF-8 string, and the JSON in it.
import assert from "node:assert/strict";
import { test } from "node:test";

import { LeggiAspetto, ProprietaColori, TestoC } from "./aspetto.js";

// A memory holding `testo` (with its NUL) at `p`, other bytes around it.
function Memoria(testo, p) {
  const byte = new TextEncoder().encode(testo);
  const memoria = new Uint8Array(p + byte.length + 8).fill(0x41);
  memoria.set(byte, p);
  return memoria;
}

test("a string is read up to its NUL, from where it starts", () => {
  // [the bytes from where it starts, the string read]
  const kCasi = [
    ["abc\0", "abc"],
    ["\0", ""],
    ["più\0dopo\0", "più"],
    ['{"limite":4}\0', '{"limite":4}'],
  ];
  for (const [testo, letto] of kCasi) {
    for (const p of [0, 13]) assert.equal(TestoC(Memoria(testo, p), p), letto, testo);
  }
  // With no NUL, up to the end of the memory.
  assert.equal(TestoC(new TextEncoder().encode("xyz"), 1), "yz");
});

test("the program's JSON becomes the limit and the legend's colours", () => {
  const json = '{"limite":4,"colori":{"nuova":"#d62728","utente":"#1f77b4","controllo":"#9467bd"}}';
  const programma = { HEAPU8: Memoria(json + "\0", 40), _cielovia_aspetto: () => 40 };
  const aspetto = LeggiAspetto(programma);
  assert.equal(aspetto.limite, 4);
  assert.deepEqual(ProprietaColori(aspetto.colori), {
    "--colore-nuova": "#d62728",
    "--colore-utente": "#1f77b4",
    "--colore-controllo": "#9467bd",
  });
});
