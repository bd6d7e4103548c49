// "Simula tu"'s acts against those worked out by hand on a small network,
// whose run comes from the tests' own model of the computation; the named
// mistakes each recognised.
import assert from "node:assert/strict";
import { test } from "node:test";

import { Atti, AttiCostruzione, Valuta } from "./simula.js";
import { Corsa5 } from "../tests/pagina/corsa_cinque.mjs";

const Scritto = (a) =>
  a.tipo === "dist" ? `dist=${a.valore}` : a.pos === undefined ? a.tipo : `${a.tipo}@${a.pos}`;

test("the acts of a run, as worked out by hand", () => {
  const atti = Atti(Corsa5());
  assert.deepEqual(atti.map(Scritto), [
    // BuildHeap's two swaps, then the first extraction and its swap.
    "scambio@4",
    "scambio@1",
    "radice@0",
    "scambio@4",
    "fermo@0",
    "cerca@4",
    "cerca@0",
    "dist=1",
    "fermo@0",
    "cerca@2",
    "dist=1",
    "fermo@2",
    // 11 out: 13 to the root, down to the right child 12.
    "radice@0",
    "scambio@3",
    "scambio@2",
    "fermo@2",
    "cerca@3",
    "cerca@4",
    "nessuno",
    "cerca@1",
    "dist=2",
    "fermo@1",
    "radice@0",
    "scambio@2",
    "scambio@1",
    "fermo@1",
    "cerca@2",
    "cerca@4",
    "nessuno",
    "cerca@1",
    "dist=2",
    // 13 stays below 10, at the same dist.
    "fermo@1",
    "radice@0",
    "scambio@1",
    "fermo@0",
    "cerca@1",
    "cerca@3",
    "nessuno",
    "radice@0",
    "scambio@0",
    "fermo@0",
    "cerca@0",
    "cerca@2",
    "nessuno",
  ]);
});

test("right and wrong acts, the known mistakes by name", () => {
  const corsa = Corsa5();
  const atti = Atti(corsa);
  const Atto = (scritto, volta = 0) => atti.filter((a) => Scritto(a) === scritto)[volta];
  const casi = [
    [Atto("radice@0"), { pos: 0 }, true, null],
    [Atto("radice@0"), { pos: 1 }, false, null],
    // GetMin's swap: the root stays in the array, past the heap.
    [Atto("scambio@3"), { pos: 3 }, true, null],
    [Atto("scambio@3"), { pos: 4 }, false, "radiceSparita"],
    // 13 down from the root: 12 at the right (dist 1), not 10 at the left (∞).
    [Atto("scambio@2"), { pos: 2 }, true, null],
    [Atto("scambio@2"), { pos: 1 }, false, "sinistroSenzaConfronto"],
    [Atto("scambio@2"), { fermo: true }, false, "fermoPresto"],
    [Atto("fermo@1", 2), { fermo: true }, true, null],
    [Atto("fermo@1", 2), { pos: 0 }, false, "pariMuove"],
    [Atto("nessuno"), { nessuno: true }, true, null],
    [Atto("nessuno"), { dist: 2 }, false, "estrattaAbbassata"],
    [Atto("dist=2"), { dist: 2 }, true, null],
    [Atto("dist=2"), { dist: 3 }, false, null],
    [Atto("cerca@4"), { pos: 4 }, true, null],
    [Atto("cerca@4"), { pos: 3 }, false, null],
  ];
  for (const [atto, mossa, giusta, errore] of casi) {
    const esito = Valuta(atto, mossa, corsa.vista(atto.k));
    const dove = `${Scritto(atto)} at ${atto.k}: ${JSON.stringify(mossa)}`;
    assert.equal(esito.giusta, giusta, dove);
    assert.equal(esito.errore, errore, dove);
    assert.ok(esito.testo.length > 10, dove);
  }
});

test("the building of the heap alone: its swaps, then the heap said built", () => {
  // From 14, at position 4: up to 1, then to the root.
  const corsa = Corsa5();
  const atti = AttiCostruzione(corsa);
  assert.deepEqual(atti.map(Scritto), ["scambio@4", "scambio@1", "costruito"]);
  assert.equal(atti[2].k, 2);
  const casi = [
    [atti[0], { costruito: true }, false],
    [atti[0], { pos: 4 }, true],
    [atti[2], { costruito: true }, true],
    [atti[2], { pos: 0 }, false],
  ];
  for (const [atto, mossa, giusta] of casi) {
    const esito = Valuta(atto, mossa, corsa.vista(atto.k));
    assert.equal(esito.giusta, giusta, `${Scritto(atto)}: ${JSON.stringify(mossa)}`);
    assert.equal(esito.errore, null);
  }
  // From 10, already at the root: nothing moves, the heap is built at once.
  const da10 = Corsa5(10);
  assert.deepEqual(
    AttiCostruzione(da10).map((a) => [Scritto(a), a.k]),
    [["costruito", 0]],
  );
});
