// The link's keys and fields. The oracle for the format is the test's own:
// frames written out by hand and compressed by Node's zlib, not by the
// module's CompressionStream.
import assert from "node:assert/strict";
import { test } from "node:test";
import { deflateRawSync, inflateRawSync } from "node:zlib";

import {
  CodificaTasti,
  DecodificaTasti,
  ErroreCollegamento,
  Frammento,
  kMassimoTasti,
  LeggiFrammento,
} from "./collegamento.js";

const Byte = (...n) => Uint8Array.from(n);
const Testo = (s) => new TextEncoder().encode(s);
const Base64url = (b) => Buffer.from(b).toString("base64url");
const DaBase64url = (s) => new Uint8Array(Buffer.from(s, "base64url"));

test("every byte from 0 to 255 comes back, in one write and in one write each", async () => {
  const tutti = Uint8Array.from({ length: 256 }, (_, i) => i);
  for (const scritture of [
    [tutti],
    Array.from(tutti, (b) => Byte(b)),
    [tutti, Byte(0x1b), Byte(0x1b, 0x5b, 0x41)],
  ]) {
    const testo = await CodificaTasti(scritture);
    assert.match(testo, /^[A-Za-z0-9_-]+$/);
    assert.deepEqual(await DecodificaTasti(testo), scritture);
  }
});

test("the keys are version 1, then each write as its LEB128 length and its bytes, deflated", async () => {
  const lunga = new Uint8Array(333).fill(0x61); // 333 = 0xcd 0x02
  const scritture = [Testo("a\r"), Byte(0x1b), lunga];
  const cornice = Buffer.concat([Byte(1, 2), Testo("a\r"), Byte(1, 0x1b), Byte(0xcd, 0x02), lunga]);
  assert.deepEqual(
    new Uint8Array(inflateRawSync(DaBase64url(await CodificaTasti(scritture)))),
    new Uint8Array(cornice),
  );
  assert.deepEqual(await DecodificaTasti(Base64url(deflateRawSync(cornice))), scritture);
  // Empty writes carry nothing, and no keys at all are an empty list.
  assert.deepEqual(await DecodificaTasti(await CodificaTasti([Byte(), Testo("s")])), [Testo("s")]);
  assert.deepEqual(await DecodificaTasti(await CodificaTasti([])), []);
});

test("a text that is not such keys is refused with the reason", async () => {
  const casi = [
    ["a+b/", /non sono in base64url/],
    ["abc=", /non sono in base64url/],
    ["tasti!", /non sono in base64url/],
    ["A", /non sono in base64url/],
    [Base64url(Testo("nessuna compressione qui")), /guasti/],
    [Base64url(deflateRawSync(Byte(2, 1, 0x61))), /versione sconosciuta/],
    [Base64url(deflateRawSync(Byte(1, 5, 0x61, 0x62))), /troncati/],
    [Base64url(deflateRawSync(Byte(1, 0x80))), /troncati/],
    [Base64url(deflateRawSync(Byte(1, 0))), /troncati/],
    [Base64url(deflateRawSync(new Uint8Array(kMassimoTasti + 2))), /troppi/],
  ];
  for (const [testo, messaggio] of casi) {
    await assert.rejects(DecodificaTasti(testo), (errore) => {
      assert.ok(errore instanceof ErroreCollegamento, testo);
      assert.match(errore.message, messaggio, testo);
      return true;
    });
  }
});

test("the fields of a fragment, and what could not be read", () => {
  const casi = [
    ["", { seme: null, tasti: null, passo: null, prevedi: false, errori: [] }],
    ["#seme=42", { seme: 42, tasti: null, passo: null, prevedi: false, errori: [] }],
    [
      "seme=0&tasti=AbC-_&passo=7&prevedi=1",
      { seme: 0, tasti: "AbC-_", passo: 7, prevedi: true, errori: [] },
    ],
    [
      "#prevedi=0&altro=3&seme=4294967295",
      { seme: 4294967295, tasti: null, passo: null, prevedi: false, errori: [] },
    ],
    [
      "#seme=4294967296&passo=-1",
      { seme: null, tasti: null, passo: null, prevedi: false, errori: 2 },
    ],
    ["#seme=12a&passo=", { seme: null, tasti: null, passo: null, prevedi: false, errori: 2 }],
    ["#seme=+5", { seme: null, tasti: null, passo: null, prevedi: false, errori: 1 }],
    [
      "#seme=3&tasti=QQ&atti=Ab_&prevedi=1",
      { seme: 3, tasti: "QQ", passo: null, prevedi: true, atti: "Ab_", errori: [] },
    ],
  ];
  for (const [frammento, atteso] of casi) {
    const campi = LeggiFrammento(frammento);
    const { errori, ...resto } = atteso;
    assert.deepEqual(
      { ...campi, errori: undefined },
      { atti: null, ...resto, errori: undefined },
      frammento,
    );
    assert.equal(campi.errori.length, Array.isArray(errori) ? errori.length : errori, frammento);
  }
  assert.match(LeggiFrammento("#seme=x").errori[0], /seme «x»/);
});

test("a fragment written is read back the same", () => {
  const casi = [
    [{ seme: 9 }, "#seme=9"],
    [{ seme: 9, tasti: "QQ" }, "#seme=9&tasti=QQ"],
    [{ seme: 0, tasti: "QQ", passo: 0, prevedi: true }, "#seme=0&tasti=QQ&passo=0&prevedi=1"],
    [{ seme: 5, tasti: "QQ", atti: "A-", prevedi: true }, "#seme=5&tasti=QQ&atti=A-&prevedi=1"],
  ];
  for (const [campi, frammento] of casi) {
    assert.equal(Frammento(campi), frammento);
    const letti = LeggiFrammento(frammento);
    assert.equal(letti.seme, campi.seme);
    assert.equal(letti.passo, campi.passo ?? null);
  }
});

// A session as the browser tests type it: each answer a write ending in
// Enter, each pause's key a write of its own.
function Sessione(comandi) {
  const scritture = [];
  for (let i = 0; i < comandi; ++i) {
    const label = String(160 + (i % 40));
    const hub = String(100 + ((i * 7) % 20));
    const comando = [
      ["a", label],
      ["b", label, hub],
      ["e", hub, "101"],
      ["f", hub, "101"],
      ["d", label],
      ["s"],
    ][i % 6];
    for (const risposta of comando) scritture.push(Testo(risposta + "\r"));
    scritture.push(Testo(i % 3 === 0 ? " " : "\r"));
  }
  return scritture;
}

test("a session of 200 commands fits a chat's message", async () => {
  const testo = await CodificaTasti(Sessione(200));
  const frammento = Frammento({ seme: 4294967295, tasti: testo, passo: 400 });
  console.log("200 commands: fragment of " + frammento.length + " characters");
  assert.ok(frammento.length < 4096, String(frammento.length));
});
