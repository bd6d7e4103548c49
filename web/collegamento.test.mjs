// The link's keys and fields. The oracle for the format is the test's own:
// frames written out by hand and compressed by Node's zlib, not by the
// module's CompressionStream.
import assert from "node:assert/strict";
import { test } from "node:test";
import { deflateRawSync, inflateRawSync } from "node:zlib";

import {
  AeroportiPossibili,
  ByteDeiTasti,
  CodificaTasti,
  DecodificaTasti,
  ErroreCollegamento,
  Frammento,
  kMassimoIndirizzo,
  kMassimoTasti,
  LeggiFrammento,
  NonRiapribile,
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
  ];
  for (const [testo, messaggio] of casi) {
    await assert.rejects(DecodificaTasti(testo), (errore) => {
      assert.ok(errore instanceof ErroreCollegamento, testo);
      assert.match(errore.message, messaggio, testo);
      return true;
    });
  }
});

// A frame of one write of `n` bytes, 0x61 each: its LEB128 length by hand.
function UnaScrittura(n) {
  const lunghezza = [];
  for (let l = n; l > 0; l = Math.floor(l / 128)) lunghezza.push((l % 128) | (l >= 128 ? 0x80 : 0));
  return Buffer.concat([Byte(1, ...lunghezza), Buffer.alloc(n, 0x61)]);
}

test("keys are read up to 8 MiB framed, and not one byte more", async () => {
  // 1 + 4 bytes of length + 8,388,603 = 8,388,608.
  const alLimite = UnaScrittura(kMassimoTasti - 5);
  assert.equal(alLimite.length, kMassimoTasti);
  const lette = await DecodificaTasti(Base64url(deflateRawSync(alLimite)));
  assert.equal(lette.length, 1);
  assert.equal(lette[0].length, kMassimoTasti - 5);
  await assert.rejects(
    DecodificaTasti(Base64url(deflateRawSync(UnaScrittura(kMassimoTasti - 4)))),
    /troppi \(oltre 8388608 byte, 8 MiB\)/,
  );
});

test("a deflate bomb is inflated only up to the cap", async () => {
  // 64 MiB of zeros deflate to some 65 KB, past the cap after about 8 KB of
  // them: inflated whole, they would take 64 MiB.
  const bomba = deflateRawSync(Buffer.alloc(64 * 1024 * 1024));
  const Vero = globalThis.DecompressionStream;
  let entrati = 0;
  // The inflater as the module uses it, counting what goes into it.
  globalThis.DecompressionStream = class {
    constructor(formato) {
      const vero = new Vero(formato);
      const scrittore = vero.writable.getWriter();
      this.readable = vero.readable;
      this.writable = new WritableStream({
        write: (pezzo) => {
          entrati += pezzo.length;
          return scrittore.write(pezzo);
        },
        close: () => scrittore.close(),
        abort: (motivo) => scrittore.abort(motivo),
      });
    }
  };
  try {
    await assert.rejects(DecodificaTasti(Base64url(bomba)), /troppi/);
  } finally {
    globalThis.DecompressionStream = Vero;
  }
  assert.ok(entrati > 8 * 1024, String(entrati));
  assert.ok(entrati <= 24 * 1024, entrati + " of " + bomba.length + " bytes inflated");
});

test("the fields of a fragment, and what could not be read", () => {
  const casi = [
    ["", { seme: null, tasti: null, voce: null, prevedi: false, lingua: null }, []],
    ["#seme=42", { seme: 42, tasti: null, voce: null, prevedi: false, lingua: null }, []],
    [
      "seme=0&tasti=AbC-_&passo=7&prevedi=1",
      { seme: 0, tasti: "AbC-_", voce: 7, prevedi: true, lingua: null },
      [],
    ],
    [
      "#prevedi=0&altro=3&seme=4294967295&passo=999999999",
      { seme: 4294967295, tasti: null, voce: 999999999, prevedi: false, lingua: null },
      [],
    ],
    [
      "#seme=4294967296&passo=-1",
      { seme: null, tasti: null, voce: null, prevedi: false, lingua: null },
      [
        /^il seme «4294967296» è oltre 4294967295 \(va da 0 a 4294967295\): la sessione parte da un seme estratto a caso$/,
        /^il passo «-1» è negativo: si vede l'ultimo$/,
      ],
    ],
    [
      "#seme=-1&passo=1000000000",
      { seme: null, tasti: null, voce: null, prevedi: false, lingua: null },
      [/^il seme «-1» è negativo .*estratto a caso$/, /^il passo «1000000000» è oltre 999999999/],
    ],
    [
      "#seme=12a&passo=",
      { seme: null, tasti: null, voce: null, prevedi: false, lingua: null },
      [/^il seme «12a» non è un numero .*estratto a caso$/, /^il passo «» non è un numero/],
    ],
    [
      "#seme=+5&passo=000000000000000000000000000001",
      { seme: null, tasti: null, voce: null, prevedi: false, lingua: null },
      [/^il seme «\+5» non è un numero senza segno/, /^il passo «0{24}…» \(30 caratteri\) è oltre/],
    ],
    // The page's language, and one it does not speak.
    ["#seme=3&lingua=en", { seme: 3, tasti: null, voce: null, prevedi: false, lingua: "en" }, []],
    [
      "#lingua=it&lingua=fr",
      { seme: null, tasti: null, voce: null, prevedi: false, lingua: "it" },
      [/^la lingua «fr» non è tra quelle della pagina \(it, en\)$/],
    ],
    // A long value is quoted by its start, with its length.
    [
      "#passo=" + "7".repeat(300),
      { seme: null, tasti: null, voce: null, prevedi: false, lingua: null },
      [/^il passo «7{24}…» \(300 caratteri\) è oltre 999999999: si vede l'ultimo$/],
    ],
    [
      "#seme=" + "\u202e".repeat(2000),
      { seme: null, tasti: null, voce: null, prevedi: false, lingua: null },
      [/^il seme «(‹U\+202E›){24}…» \(2000 caratteri\) non è un numero/],
    ],
    [
      "#seme=3&tasti=QQ&atti=Ab_&prevedi=1",
      { seme: 3, tasti: "QQ", voce: null, prevedi: true, lingua: null, atti: "Ab_" },
      [],
    ],
  ];
  for (const [frammento, atteso, errori] of casi) {
    const { errori: letti, ...campi } = LeggiFrammento(frammento);
    assert.deepEqual(campi, { atti: null, compito: null, ...atteso }, frammento.slice(0, 40));
    assert.equal(letti.length, errori.length, frammento.slice(0, 40));
    errori.forEach((e, i) => assert.match(letti[i], e));
  }
});

test("a link says why it would not open again: keys past 8 MiB, an address past 2 MiB", () => {
  // The framed size, against frames written out: 1 + (1 + 1) + (2 + 128).
  assert.equal(ByteDeiTasti([Byte(0x61), new Uint8Array(128), Byte()]), 133);
  assert.equal(ByteDeiTasti([]), 1);
  assert.equal(ByteDeiTasti([UnaScrittura(kMassimoTasti - 5).subarray(5)]), kMassimoTasti);
  const casi = [
    [100, 1000, ""],
    [kMassimoIndirizzo, kMassimoTasti, ""],
    [100, kMassimoTasti + 1, /^i suoi tasti sono 8388609 byte, oltre gli 8388608 \(8 MiB\)/],
    [kMassimoIndirizzo + 1, 1000, /^è di 2097153 caratteri, oltre i 2097152 \(2 MiB\)/],
  ];
  for (const [lunghezza, byte, atteso] of casi) {
    const detto = NonRiapribile(lunghezza, byte);
    if (atteso === "") assert.equal(detto, "");
    else assert.match(detto, atteso);
  }
});

test("the airports a link's keys could add: one for each a or b, in either case", () => {
  const casi = [
    [[], 0],
    [[Testo("s\r"), Testo(" ")], 0],
    [[Testo("a\r"), Testo("500\r"), Testo(" "), Testo("B\r"), Testo("7\r100\r")], 2],
    [[Testo("a\r500\r a\r500\r A\r9\r bb\r")], 5],
    // Bytes that only look alike in their low bits count for nothing.
    [[Byte(0xe1, 0xc1, 0x21, 0x01, 0x62 - 0x20 + 0x80)], 0],
  ];
  for (const [scritture, attese] of casi) assert.equal(AeroportiPossibili(scritture), attese);
});

test("a fragment written is read back the same", () => {
  const casi = [
    [{ seme: 9 }, "#seme=9"],
    [{ seme: 9, tasti: "QQ" }, "#seme=9&tasti=QQ"],
    [{ seme: 0, tasti: "QQ", voce: 0, prevedi: true }, "#seme=0&tasti=QQ&passo=0&prevedi=1"],
    [{ seme: 5, lingua: "en" }, "#seme=5&lingua=en"],
    [{ seme: 5, tasti: "QQ", atti: "A-", prevedi: true }, "#seme=5&tasti=QQ&atti=A-&prevedi=1"],
  ];
  for (const [campi, frammento] of casi) {
    assert.equal(Frammento(campi), frammento);
    const letti = LeggiFrammento(frammento);
    assert.equal(letti.seme, campi.seme);
    assert.equal(letti.voce, campi.voce ?? null);
    assert.equal(letti.lingua, campi.lingua ?? null);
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
  const frammento = Frammento({ seme: 4294967295, tasti: testo, voce: 400 });
  console.log("200 commands: fragment of " + frammento.length + " characters");
  assert.ok(frammento.length < 4096, String(frammento.length));
});
