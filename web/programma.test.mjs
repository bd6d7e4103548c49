// The program's calls as the page makes them, over a Module of the test's
// own: a memory, a stack in it, and the runtime's string helpers written
// here as the runtime defines them (UTF-8, up to the NUL).
import assert from "node:assert/strict";
import { test } from "node:test";

import { ProprietaColori } from "./aspetto.js";
import { Programma, Uscito } from "./programma.js";

function Modulo(esportate) {
  const memoria = new Uint8Array(4096);
  let cima = memoria.length;
  let libero = 0;
  const Scrivi = (testo) => {
    const byte = new TextEncoder().encode(testo + "\0");
    memoria.set(byte, libero);
    libero += byte.length;
    return libero - byte.length;
  };
  const modulo = {
    HEAPU8: memoria,
    UTF8ToString: (p) => new TextDecoder().decode(memoria.subarray(p, memoria.indexOf(0, p))),
    stackSave: () => cima,
    stackRestore: (c) => (cima = c),
    allocateUTF8OnStack: (testo) => {
      const byte = new TextEncoder().encode(testo + "\0");
      cima -= byte.length;
      memoria.set(byte, cima);
      return cima;
    },
    cima: () => cima,
  };
  for (const [nome, f] of Object.entries(esportate)) {
    modulo[nome] = (...argomenti) => Scrivi(f(modulo, ...argomenti));
  }
  return modulo;
}

test("the program's Aspetto becomes the limit and the legend's colours", () => {
  const json = '{"limite":4,"colori":{"nuova":"#d62728","utente":"#1f77b4","controllo":"#9467bd"}}';
  const aspetto = new Programma(Modulo({ _cielovia_aspetto: () => json })).aspetto();
  assert.equal(aspetto.limite, 4);
  assert.deepEqual(ProprietaColori(aspetto.colori), {
    "--colore-nuova": "#d62728",
    "--colore-utente": "#1f77b4",
    "--colore-controllo": "#9467bd",
  });
});

test("a string goes in on the program's stack, which is given back, also on a failure", () => {
  const chiamate = [];
  const m = Modulo({
    _cielovia_dot: (modulo, j, prima, p) => {
      chiamate.push([j, prima, modulo.UTF8ToString(p)]);
      return "graph {}";
    },
    _cielovia_distanze: () => {
      throw new Error("guasto");
    },
    _cielovia_voce: () => "null",
  });
  const programma = new Programma(m);
  const cima = m.cima();
  assert.equal(programma.dot(3, true, "a1 10 più"), "graph {}");
  assert.deepEqual(chiamate, [[3, 1, "a1 10 più"]]);
  assert.equal(m.cima(), cima);
  assert.throws(() => programma.distanze(0, false, "a0"), /guasto/);
  assert.equal(m.cima(), cima);
  assert.equal(programma.voce(99, false), null);
  assert.equal(programma.memoria(), 4096);
});

test("the runtime's end of a program is no failure", () => {
  const casi = [
    [{ name: "ExitStatus", status: 0 }, true],
    [new Error("x"), false],
    [null, false],
    ["ExitStatus", false],
  ];
  for (const [cosa, atteso] of casi) assert.equal(Uscito(cosa), atteso, String(cosa));
});
