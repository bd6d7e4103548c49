// The bridge as the program's side of the page's console uses it: its waits
// answered by keys typed, its timers, a program ended by a new session, and
// the page's turns while input typed ahead is worked through.
import assert from "node:assert/strict";
import { describe, test } from "node:test";

import { Ponte } from "./ponte.js";

const Testo = (byte) => new TextDecoder().decode(Uint8Array.from(byte));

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
    assert.equal(Testo(await riga), "s\n");
    ponte.modoTasto(true);
    assert.equal(ponte.disciplina.haByte(), true);
    assert.equal(await ponte.byte(-1), 0x61);
    assert.equal(Testo(ponte.resto(4096)), "b");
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
      while (ponte.disciplina.haRiga()) letti.push(Testo(await ponte.riga(kLettura)));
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
    assert.equal(Testo(await riga), "s\n");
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
    assert.equal(Testo(terminale.scritto), "prima");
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
    assert.equal(Testo(terminale.scritto), "");
    let ripreso = false;
    ponte.turno().then(() => (ripreso = true));
    t.mock.timers.tick(10);
    await Promise.resolve();
    assert.equal(ripreso, false);
    ponte.digita("\x11");
    await Promise.resolve();
    assert.equal(ripreso, true);
    assert.equal(Testo(terminale.scritto), "elenco");
  });
});
