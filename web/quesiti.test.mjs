// The run's questions against answers worked out by hand on a small network,
// whose run comes from the tests' own model of the computation.
import assert from "node:assert/strict";
import { test } from "node:test";

import { Domande, Scegli, Valuta } from "./quesiti.js";
import { Corsa5 } from "../tests/pagina/corsa_cinque.mjs";

const DiTipo = (domande, tipo) => domande.filter((d) => d.tipo === tipo);
const Label = (voci) => voci.map((x) => x.label);

test("each kind's answers, as worked out by hand", () => {
  const corsa = Corsa5();
  const d = Domande(corsa);
  assert.deepEqual(Label(DiTipo(d, "costruisci")[0].mosse), [11, 14, 10]);
  // After each swap of GetMin (not the last two, with one entry left or none).
  assert.deepEqual(
    DiTipo(d, "radice").map((q) => [q.estratta.label, q.ultima.label, q.risposta.label]),
    [
      [14, 11, 11],
      [11, 13, 12],
      [12, 13, 10],
    ],
  );
  assert.deepEqual(
    DiTipo(d, "cadono").map((q) => [q.estratta.label, Label(q.vicini.filter((x) => x.cade))]),
    [
      [14, [11, 12]],
      [11, [10]],
      [12, [13]],
      [10, []],
      [13, []],
    ],
  );
  // 11's lowering, at the root already, asks nothing.
  assert.deepEqual(
    DiTipo(d, "sale").map((q) => [q.voce.label, q.da, q.risposta, q.padre.label]),
    [
      [12, 2, 2, 11],
      [10, 1, 1, 12],
      [13, 1, 1, 10],
    ],
  );
  assert.deepEqual(
    DiTipo(d, "scorre").map((q) => [q.voce.label, q.risposta]),
    [
      [14, 5],
      [11, 1],
      [12, 3],
      [11, 4],
      [14, 5],
      [10, 2],
      [12, 3],
      [14, 5],
      [13, 2],
      [10, 2],
      [11, 4],
      [13, 1],
      [12, 3],
    ],
  );
  // Each asked before the run shows its answer.
  for (const q of DiTipo(d, "radice")) {
    assert.equal(corsa.vista(q.k).celle[0].label, q.ultima.label, q.chiave);
  }
  for (const q of DiTipo(d, "scorre")) assert.equal(corsa.eventi[q.k].tipo, "cerca", q.chiave);
  for (const q of DiTipo(d, "sale")) {
    assert.equal(corsa.eventi[q.k - 1].tipo, "abbassa", q.chiave);
    assert.equal(corsa.vista(q.k).celle[q.da].label, q.voce.label, q.chiave);
  }
});

test("answers right and wrong, and the words on why", () => {
  const corsa = Corsa5();
  const d = Domande(corsa);
  const [r1, r2] = DiTipo(d, "radice");
  const [c1, c2] = DiTipo(d, "cadono");
  const sale = DiTipo(d, "sale")[2];
  const scorre = DiTipo(d, "scorre")[2];
  const casi = [
    [r1, 11, true, /11 resta alla radice/],
    [r2, 12, true, /13 scende/],
    // 11 is extracted at the root's dist.
    [r2, 11, false, /11 è già estratta/],
    [r2, 10, false, /alla radice va 12/],
    [c1, [12, 11], true, /^Giusto\. Prese: 11, 12\. Mancate: nessuna/],
    [c2, [10, 14], false, /In più: 14\..*14 ha done 1: una voce già estratta non cambia mai/],
    [c2, [], false, /Mancate: 10\./],
    // 13 stops below 10, at a tie.
    [sale, 1, true, /il padre 10 ha dist 2, non maggiore di 2/],
    [sale, 0, false, /^No: 13 sale fino alla posizione 1/],
    [scorre, 3, true, /dalla posizione 0 alla 2, dove sta 12: 3 posizioni/],
    [scorre, 2, false, /^No/],
  ];
  for (const [q, risposta, giusta, parole] of casi) {
    const esito = Valuta(q, risposta, corsa.vista(q.k));
    assert.equal(esito.giusta, giusta, `${q.chiave} ${risposta}`);
    assert.match(esito.testo, parole, `${q.chiave} ${risposta}`);
  }
  const nessuna = DiTipo(d, "cadono")[3];
  assert.equal(Valuta(nessuna, [], corsa.vista(nessuna.k)).giusta, true);
});

test("how many are asked: spread over the kinds, one at a time, the same every time", () => {
  const d = Domande(Corsa5());
  assert.deepEqual(Scegli(d, 0), []);
  const cinque = Scegli(d, 5);
  assert.deepEqual(Scegli(d, 5), cinque);
  assert.ok(cinque.length <= 5 && cinque.length >= 4);
  assert.equal(cinque[0].tipo, "costruisci");
  assert.ok(new Set(cinque.map((q) => q.tipo)).size >= 4);
  const tutte = Scegli(d, Infinity);
  for (const scelte of [cinque, tutte]) {
    for (let i = 1; i < scelte.length; ++i) assert.ok(scelte[i - 1].k < scelte[i].k);
  }
  assert.equal(tutte.length, new Set(d.map((q) => q.k)).size);
});
