// The bridge between the program and the terminal, with a terminal that
// keeps what it is given: what the program's waits are answered with, what
// is echoed, what the page reads of the program's output.
import assert from "node:assert/strict";
import { test } from "node:test";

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
  assert.equal(ponte.recente(), "Scegli: ");
  ponte.scrivi(1, Byte("è\n"));
  ponte.scrivi(2, Byte("cielovia: errore\n"));
  assert.deepEqual(mostrato, ["Scegli: ", "è\n", "cielovia: errore\n"]);
  assert.deepEqual(errori, ["cielovia: errore\n"]);
  // One character a byte, standard output alone.
  assert.equal(ponte.uscita(), "Scegli: \xc3\xa8\n");
  assert.equal(ponte.recente(), "\xc3\xa8\n");
  assert.equal(ponte.recente(), "");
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
