import assert from "node:assert/strict";
import { test } from "node:test";

import { Ricevuto, TestoDeiByte } from "./ricevuto.js";

test("bytes become one character each, however many", () => {
  const byte = new Uint8Array(20000).map((_, i) => (i * 7) % 256);
  const testo = TestoDeiByte(byte);
  assert.equal(testo.length, byte.length);
  for (const i of [0, 1, 8191, 8192, 8193, 19999]) assert.equal(testo.charCodeAt(i), byte[i]);
  assert.equal(TestoDeiByte(new Uint8Array(0)), "");
});

test("one record of what the terminal received: all of it, the program's output alone", () => {
  const r = new Ricevuto();
  const kCasi = [
    // bytes, on the program's standard output
    ["\x1b[H\x1b[2Jmenu\nScegli: ", true],
    ["s", false], // echo
    ["\r\n", false],
    ["\x1b[H\x1b[2J  100 HUB è\n", true],
    ["cielovia: errore\n", false], // standard error
    ["", false],
    ["fine", true],
  ];
  for (const [testo, uscita] of kCasi) r.Aggiungi(testo, uscita);
  const Byte = (s) => TestoDeiByte(new TextEncoder().encode(s));
  const tutto = Byte(kCasi.map(([t]) => t).join(""));
  assert.equal(r.Tutto(), tutto);
  assert.equal(r.totale, tutto.length);
  assert.equal(r.Uscita(), Byte("\x1b[H\x1b[2Jmenu\nScegli: \x1b[H\x1b[2J  100 HUB è\nfine"));
  assert.equal(r.pulito, tutto.lastIndexOf("\x1b[2J"));
  assert.equal(r.Testo(r.pulito + 4, r.pulito + 8), "  10");
  // Echo first, or nothing but output.
  const eco = new Ricevuto();
  eco.Aggiungi("a", false);
  eco.Aggiungi(new Uint8Array([0x62, 0xff]), true);
  assert.equal(eco.Uscita(), "b\xff");
  assert.equal(new Ricevuto().Uscita(), "");
});
