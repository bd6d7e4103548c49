// The bridge between the program and the terminal, with a terminal that
// keeps what it is given: what the program's waits are answered with, what
// is echoed, what the page reads of the program's output; its timers, a
// program ended by a new session, and the page's turns while input typed
// ahead is worked through.
import assert from "node:assert/strict";
import { describe, test } from "node:test";

import { Ponte } from "./ponte.js";

const Testo = (byte) => new TextDecoder().decode(byte);
const Byte = (testo) => new TextEncoder().encode(testo);

function Aperto() {
  const mostrato = [];
  const errori = [];
  const fini = [];
  const ponte = new Ponte(
    { write: (byte) => mostrato.push(Testo(byte)) },
    (riga) => errori.push(riga),
    (stato) => fini.push(stato),
  );
  return { ponte, mostrato, errori, fini };
}

test("a line typed while the program waits for it answers the wait, echoed", async () => {
  const { ponte, mostrato } = Aperto();
  const riga = ponte.riga(100);
  assert.equal(ponte.inAttesa(), "riga");
  ponte.digita("ax\x7fb\r");
  assert.equal(Testo(await riga), "ab\n");
  assert.equal(ponte.inAttesa(), null);
  assert.equal(mostrato.join(""), "ax\b \bb\r\n");
});

test("typed ahead, a line and then a pause's key are each taken as they are asked for", async () => {
  const { ponte, mostrato } = Aperto();
  ponte.digita("s\r ");
  ponte.digita("q\r");
  assert.equal(Testo(await ponte.riga(100)), "s\n");
  ponte.modoTasto(true);
  assert.equal(await ponte.byte(-1), 0x20);
  ponte.modoTasto(false);
  assert.equal(Testo(await ponte.riga(100)), "q\n");
  // Echoed as typed, never again when taken.
  assert.equal(mostrato.join(""), "s\r\n q\r\n");
});

test("a key typed at a pause answers it, unechoed", async () => {
  const { ponte, mostrato } = Aperto();
  ponte.modoTasto(true);
  const tasto = ponte.byte(-1);
  assert.equal(ponte.inAttesa(), "tasto");
  ponte.digita("\x1b[A");
  assert.equal(await tasto, 0x1b);
  assert.deepEqual([await ponte.byte(-1), await ponte.byte(-1)], [0x5b, 0x41]);
  assert.deepEqual(mostrato, []);
});

test("what the program writes: shown, kept for the page, errors told apart", () => {
  const { ponte, mostrato, errori } = Aperto();
  ponte.scrivi(1, Byte("Scegli: "));
  assert.equal(ponte.uscita(), "Scegli: ");
  ponte.scrivi(1, Byte("è\n"));
  ponte.scrivi(2, Byte("cielovia: errore\n"));
  assert.deepEqual(mostrato, ["Scegli: ", "è\n", "cielovia: errore\n"]);
  assert.deepEqual(errori, ["cielovia: errore\n"]);
  // One character a byte, standard output alone.
  assert.equal(ponte.uscita(), "Scegli: \xc3\xa8\n");
});

test("a write the terminal refuses fails for the program", () => {
  const ponte = new Ponte(
    {
      write: () => {
        throw new Error("terminal gone");
      },
    },
    () => {},
    () => {},
  );
  assert.throws(() => ponte.scrivi(1, Byte("x")), /terminal gone/);
});

test("once the session has ended, its end is told once and keys are not taken", () => {
  const { ponte, mostrato, fini } = Aperto();
  ponte.riga(100);
  ponte.finita(0);
  ponte.finita(1);
  assert.deepEqual(fini, [0]);
  assert.equal(ponte.inAttesa(), null);
  ponte.digita("abc\r");
  assert.deepEqual(mostrato, []);
});

// The waits, timers and turns, with a terminal that can also hold back
// telling that it has shown what it was given.
const TestoDi = (byte) => new TextDecoder().decode(Uint8Array.from(byte));

// A terminal that keeps what it is given and shows it at once, or when told.
class Terminale {
  constructor({ subito = true } = {}) {
    this.scritto = [];
    this.subito = subito;
    this.inAttesa = [];
  }
  write(byte, fatto) {
    for (const b of byte) this.scritto.push(b);
    if (this.subito) fatto();
    else this.inAttesa.push(fatto);
  }
  Mostra() {
    for (const fatto of this.inAttesa.splice(0)) fatto();
  }
}

function NuovoPonte(opzioni) {
  const terminale = new Terminale(opzioni);
  const ponte = new Ponte(
    terminale,
    () => {},
    () => {},
  );
  return { ponte, terminale };
}

describe("the program's waits", () => {
  test("the line being typed when a pause begins is readable at the pause", async () => {
    const { ponte } = NuovoPonte();
    const riga = ponte.riga(65536);
    ponte.digita("s\rab");
    assert.equal(TestoDi(await riga), "s\n");
    ponte.modoTasto(true);
    assert.equal(ponte.disciplina.haByte(), true);
    assert.equal(await ponte.byte(-1), 0x61);
    assert.equal(TestoDi(ponte.resto(4096)), "b");
    ponte.modoTasto(false);
    assert.equal(ponte.disciplina.haRiga(), false);
  });

  test("an answer as long as the program's read comes in pieces, none of them the end of input", async () => {
    // A line typed holds 4,095 bytes at most; what is typed at a pause and
    // left goes back to line mode whole, as one answer.
    const { ponte } = NuovoPonte();
    const kLettura = 65536;
    ponte.modoTasto(true);
    for (const lunghezza of [kLettura, kLettura + 10]) {
      ponte.modoTasto(true);
      ponte.digita(" " + "x".repeat(lunghezza));
      assert.equal(await ponte.byte(-1), 0x20);
      ponte.modoTasto(false);
      const letti = [];
      while (ponte.disciplina.haRiga()) letti.push(TestoDi(await ponte.riga(kLettura)));
      assert.deepEqual(
        letti,
        ["x".repeat(kLettura), "x".repeat(lunghezza - kLettura)].filter((r) => r),
      );
    }
  });

  test("a key's byte that comes within the wait ends it, and its timer never fires later", async (t) => {
    t.mock.timers.enable({ apis: ["setTimeout"] });
    const { ponte } = NuovoPonte();
    ponte.modoTasto(true);
    const primo = ponte.byte(-1);
    ponte.digita("\u00e8"); // the two bytes of è, typed in one go
    assert.equal(await primo, 0xc3);
    assert.equal(await ponte.byte(100), 0xa8);
    // The rest of a key that comes apart from its first byte.
    const terzo = ponte.byte(-1);
    ponte.digita("\x1b");
    assert.equal(await terzo, 0x1b);
    const seguito = ponte.byte(100);
    assert.equal(ponte.inAttesa(), "tasto");
    ponte.digita("x");
    assert.equal(await seguito, 0x78);
    ponte.modoTasto(false);
    // Back at an answer: a timer left from the key would end this wait.
    const riga = ponte.riga(65536);
    t.mock.timers.tick(1000);
    assert.equal(ponte.inAttesa(), "riga");
    ponte.digita("s\r");
    assert.equal(TestoDi(await riga), "s\n");
  });

  test("no byte within the wait: -1, and the page is waited for no more", async (t) => {
    t.mock.timers.enable({ apis: ["setTimeout"] });
    const { ponte } = NuovoPonte();
    ponte.modoTasto(true);
    const byte = ponte.byte(100);
    t.mock.timers.tick(100);
    assert.equal(await byte, -1);
    assert.equal(ponte.inAttesa(), null);
  });
});

describe("a program ended by a new session", () => {
  test("its wait is never answered and nothing it writes reaches the terminal", async (t) => {
    t.mock.timers.enable({ apis: ["setTimeout"] });
    const { ponte, terminale } = NuovoPonte();
    ponte.scrivi(1, new TextEncoder().encode("prima"));
    let ripreso = false;
    ponte.turno().then(() => (ripreso = true));
    ponte.chiudi();
    t.mock.timers.tick(10);
    await Promise.resolve();
    assert.equal(ripreso, false);
    ponte.scrivi(1, new TextEncoder().encode("dopo"));
    ponte.digita("s\r");
    assert.equal(TestoDi(terminale.scritto), "prima");
    assert.equal(ponte.inAttesa(), null);
  });
});

describe("the page's turns", () => {
  test("past a megabyte not yet shown, the turn waits for the terminal to catch up", async (t) => {
    t.mock.timers.enable({ apis: ["setTimeout"] });
    const { ponte, terminale } = NuovoPonte({ subito: false });
    ponte.scrivi(1, new Uint8Array(2 << 20));
    assert.equal(ponte.turnoDovuto(), true);
    let ripreso = false;
    ponte.turno().then(() => (ripreso = true));
    t.mock.timers.tick(10);
    await Promise.resolve();
    assert.equal(ripreso, false);
    terminale.Mostra();
    await Promise.resolve();
    assert.equal(ripreso, true);
  });

  test("Ctrl-S holds the output and the program's turn until Ctrl-Q", async (t) => {
    t.mock.timers.enable({ apis: ["setTimeout"] });
    const { ponte, terminale } = NuovoPonte();
    ponte.digita("\x13");
    ponte.scrivi(1, new TextEncoder().encode("elenco"));
    assert.equal(TestoDi(terminale.scritto), "");
    let ripreso = false;
    ponte.turno().then(() => (ripreso = true));
    t.mock.timers.tick(10);
    await Promise.resolve();
    assert.equal(ripreso, false);
    ponte.digita("\x11");
    await Promise.resolve();
    assert.equal(ripreso, true);
    assert.equal(TestoDi(terminale.scritto), "elenco");
  });
});
