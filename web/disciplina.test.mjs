// The line discipline against what a Linux terminal in UTF-8 does with the
// same keys, written out for each case: the answers handed over, the line
// still being edited and the echo.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { describe, test } from "node:test";

import { Disciplina, kRigaMassima } from "./disciplina.js";

const kCodifica = new TextEncoder();
// Bytes written as text, one character a byte when below 256 (the echo's
// erasing is "\b \b").
const Byte = (testo) => [...kCodifica.encode(testo)];
const Testo = (byte) => new TextDecoder().decode(Uint8Array.from(byte));

// Takes every answer ready, each whole.
function Risposte(d) {
  const risposte = [];
  while (d.haRiga()) risposte.push(Testo(d.prendiRiga(1 << 20)));
  return risposte;
}

// Takes every byte of key mode.
function Tasti(d) {
  const byte = [];
  while (d.haByte()) byte.push(d.prendiByte());
  return byte;
}

const kCancella = "\b \b";

// A field of the cases of line editing (tests/dati/modifiche_riga.txt, whose
// head says their form), its escapes undone: its bytes.
function ByteDelCampo(campo) {
  const byte = [];
  for (let i = 0; i < campo.length; ++i) {
    const c = campo[i];
    if (c !== "\\" || i + 1 === campo.length) {
      byte.push(...kCodifica.encode(c));
      continue;
    }
    const e = campo[++i];
    if (e === "x") {
      byte.push(parseInt(campo.slice(i + 1, i + 3), 16));
      i += 2;
    } else if (e === "(") {
      const spazio = campo.indexOf(" ", i);
      const volte = Number(campo.slice(i + 1, spazio));
      for (let k = 0; k < volte; ++k) byte.push(campo.charCodeAt(spazio + 1));
      i = campo.indexOf(")", spazio + 1);
    } else {
      byte.push({ n: 0x0a, r: 0x0d, t: 0x09, b: 0x08 }[e] ?? e.charCodeAt(0));
    }
  }
  return byte;
}

// The cases the page follows: those of Linux's own settings, in UTF-8. Each
// is { nome, tasti, aperta, eco (null where not given), risposte, fine }.
const kCasiDiLinux = readFileSync(
  new URL("../tests/dati/modifiche_riga.txt", import.meta.url),
  "latin1",
)
  .split("\n")
  .filter((riga) => riga !== "" && !riga.startsWith("#"))
  .map((riga) => riga.split("\t"))
  .filter((campi) => campi[1] === "linux")
  .map(([nome, , tasti, aperta, eco, ...risposte]) => {
    const fine = risposte.indexOf("<fine>");
    return {
      nome,
      tasti: ByteDelCampo(tasti),
      aperta: ByteDelCampo(aperta),
      eco: eco === "-" ? null : ByteDelCampo(eco),
      risposte: (fine < 0 ? risposte : risposte.slice(0, fine)).map(ByteDelCampo),
      fine: fine >= 0,
    };
  });

// The answers ready, as bytes, up to the end of input: whether it came.
function RisposteFinoAllaFine(d) {
  const risposte = [];
  while (d.haRiga()) {
    const riga = [...d.prendiRiga(1 << 20)];
    if (riga.length === 0) return { risposte, fine: true };
    risposte.push(riga);
  }
  return { risposte, fine: false };
}

describe("line mode, as Linux edits (the cases the program follows too)", () => {
  assert.ok(kCasiDiLinux.length > 40);
  for (const caso of kCasiDiLinux) {
    test(caso.nome, () => {
      for (const aPezzi of [false, true]) {
        const d = new Disciplina();
        let eco = [];
        if (aPezzi) {
          for (const b of caso.tasti) eco = eco.concat(d.digita([b]));
        } else {
          eco = d.digita(caso.tasti);
        }
        const letto = RisposteFinoAllaFine(d);
        assert.deepEqual(letto.risposte, caso.risposte, `answers, one key at a time: ${aPezzi}`);
        assert.equal(letto.fine, caso.fine);
        if (!caso.fine) assert.deepEqual([...d.ingresso.riga], caso.aperta);
        if (caso.eco !== null)
          assert.deepEqual(eco, caso.eco, `echo, one key at a time: ${aPezzi}`);
      }
    });
  }
});

describe("line mode", () => {
  // What the page does beyond the cases above: a line feed from the keys,
  // the bytes a page has no signal for, flow control, the C1 controls' echo.
  // [what, keys typed, answers handed over, echo]
  const kCasi = [
    ["LF from the keys is Enter too", "ab\n", ["ab\n"], "ab\r\n"],
    ["Ctrl-C is echoed ^C and kept in the line", "a\x03\r", ["a\x03\n"], "a^C\r\n"],
    ["Ctrl-Z is a byte like others", "\x1a\r", ["\x1a\n"], "^Z\r\n"],
    [
      "Backspace takes ^C back in two columns",
      "a\x03\x7f\r",
      ["a\n"],
      "a^C" + kCancella.repeat(2) + "\r\n",
    ],
    [
      "Ctrl-U takes ^C back in two columns",
      "\x03a\x15\r",
      ["\n"],
      "^Ca" + kCancella.repeat(3) + "\r\n",
    ],
    ["Ctrl-S and Ctrl-Q are no input", "a\x13b\x11\r", ["ab\n"], "ab\r\n"],
    [
      "a C1 control is echoed ^ and the letter 64 on, and kept",
      "\u009d\r",
      ["\u009d\n"],
      "^\u00dd\r\n",
    ],
    [
      "Backspace takes a C1 control back in two columns",
      "a\u0085\x7f\r",
      ["a\n"],
      "a^\u00c5" + kCancella.repeat(2) + "\r\n",
    ],
    [
      "Ctrl-R shows a C1 control as it was echoed",
      "\u0085\x12\r",
      ["\u0085\n"],
      "^\u00c5^R\r\n^\u00c5\r\n",
    ],
    ["a letter of the same lead byte is itself", "©\x7f©\r", ["©\n"], "©" + kCancella + "©\r\n"],
  ];
  for (const [cosa, tasti, risposte, eco] of kCasi) {
    test(cosa, () => {
      const d = new Disciplina();
      assert.equal(Testo(d.digita(Byte(tasti))), eco);
      assert.deepEqual(Risposte(d), risposte);
    });
  }

  test("the same keys one at a time give the same answers and echo", () => {
    for (const [cosa, tasti, risposte, eco] of kCasi) {
      const d = new Disciplina();
      let scritto = [];
      for (const b of Byte(tasti)) scritto = scritto.concat(d.digita([b]));
      assert.equal(Testo(scritto), eco, cosa);
      assert.deepEqual(Risposte(d), risposte, cosa);
    }
  });

  test("a line holds 4,095 bytes, as on Linux: what comes beyond is dropped, edits still work", () => {
    const d = new Disciplina();
    const piena = "a".repeat(kRigaMassima);
    assert.equal(kRigaMassima, 4095);
    assert.equal(Testo(d.digita(Byte(piena + "bc\r"))), piena + "\r\n");
    assert.deepEqual(Risposte(d), [piena + "\n"]);
    d.digita(Byte(piena + "b\x7fc\r"));
    assert.deepEqual(Risposte(d), ["a".repeat(kRigaMassima - 1) + "c\n"]);
  });

  test("Ctrl-S holds the output until Ctrl-Q, at a pause too, and is no key", () => {
    const d = new Disciplina();
    d.digita(Byte("\x13"));
    assert.equal(d.fermo, true);
    d.modoTasto(true);
    d.digita(Byte("\x11\x13"));
    assert.equal(d.haByte(), false);
    assert.equal(d.fermo, true);
    d.digita(Byte("\x11x"));
    assert.equal(d.fermo, false);
    assert.deepEqual(Tasti(d), [0x78]);
  });

  test("an answer longer than the read is handed over in pieces, in order", () => {
    const d = new Disciplina();
    d.digita(Byte("abcdef\rg\r"));
    assert.deepEqual([d.prendiRiga(4), d.prendiRiga(4), d.prendiRiga(4)].map(Testo), [
      "abcd",
      "ef\n",
      "g\n",
    ]);
    assert.equal(d.haRiga(), false);
  });
});

describe("key mode (a pause)", () => {
  // [a key, the bytes its terminal sends, the bytes handed over]
  const kTasti = [
    ["a letter", "x", [0x78]],
    ["Enter", "\r", [0x0a]],
    ["Space", " ", [0x20]],
    ["an arrow", "\x1b[A", [0x1b, 0x5b, 0x41]],
    ["a function key", "\x1bOP", [0x1b, 0x4f, 0x50]],
    ["Delete", "\x1b[3~", [0x1b, 0x5b, 0x33, 0x7e]],
    ["an accented letter", "è", [0xc3, 0xa8]],
    ["Alt with a letter", "\x1bx", [0x1b, 0x78]],
    ["Backspace, not an edit", "\x7f", [0x7f]],
    ["Ctrl-U, not an edit", "\x15", [0x15]],
    ["Ctrl-C, no signal", "\x03", [0x03]],
    ["Ctrl-D, not the end of input", "\x04", [0x04]],
  ];
  for (const [tasto, invia, byte] of kTasti) {
    test(tasto + ": its bytes as they come, with no echo", () => {
      const d = new Disciplina();
      d.modoTasto(true);
      assert.deepEqual(d.digita(Byte(invia)), []);
      assert.deepEqual(Tasti(d), byte);
      assert.equal(d.haRiga(), false);
    });
  }

  // [what was typed ahead before the pause, the bytes its key is taken
  // from, the answers once the pause has taken its one byte]
  const kAnticipo = [
    ["a whole line: its first byte is the key", "s\r", [0x73, 0x0a], ["\n"]],
    ["two lines: the key from the first", "s\rq\r", [0x73, 0x0a, 0x71, 0x0a], ["\nq\n"]],
    ["a line still being edited is readable too", "a\rbc", [0x61, 0x0a, 0x62, 0x63], ["\nbc"]],
    ["only a started line", "x", [0x78], []],
    ["an edit made before the pause stays made", "ab\x7fc\r", [0x61, 0x63, 0x0a], ["c\n"]],
  ];
  for (const [cosa, prima, leggibili, dopo] of kAnticipo) {
    test("typed ahead, " + cosa, () => {
      const d = new Disciplina();
      d.digita(Byte(prima));
      d.modoTasto(true);
      assert.equal(d.haRiga(), false);
      const tutti = Tasti(d);
      assert.deepEqual(tutti, leggibili);
      // Again, the pause taking only its key: the rest goes back to line
      // mode as one answer.
      const e = new Disciplina();
      e.digita(Byte(prima));
      e.modoTasto(true);
      if (e.haByte()) assert.equal(e.prendiByte(), leggibili[0]);
      e.modoTasto(false);
      assert.deepEqual(Risposte(e), dopo);
    });
  }

  test("keys typed at a pause and not taken are the next answer, and editing goes on", () => {
    const d = new Disciplina();
    d.modoTasto(true);
    d.digita(Byte(" ab"));
    assert.equal(d.prendiByte(), 0x20);
    d.modoTasto(false);
    // The bytes left make an answer already; what is typed now is a new line.
    assert.equal(Testo(d.digita(Byte("c\x7fd\r"))), "c" + kCancella + "d\r\n");
    assert.deepEqual(Risposte(d), ["ab", "d\n"]);
  });

  test("what came with a pause's key is taken at once, in pieces, raw", () => {
    const d = new Disciplina();
    d.modoTasto(true);
    d.digita(Byte("kq\x7fs\r"));
    assert.equal(d.prendiByte(), 0x6b);
    assert.deepEqual([...d.prendiResto(2)], [0x71, 0x7f]);
    assert.deepEqual([...d.prendiResto(8)], [0x73, 0x0a]);
    assert.deepEqual([...d.prendiResto(8)], []);
    d.modoTasto(false);
    assert.equal(d.haRiga(), false);
  });

  test("switching to the mode it is in changes nothing", () => {
    const d = new Disciplina();
    d.digita(Byte("a\rb"));
    d.modoTasto(false);
    assert.deepEqual(Risposte(d), ["a\n"]);
    d.modoTasto(true);
    d.modoTasto(true);
    assert.deepEqual(Tasti(d), [0x62]);
  });
});
