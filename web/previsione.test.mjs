import assert from "node:assert/strict";
import { test } from "node:test";

import { Confronta, Domanda, Esatta, Esito, Punteggio } from "./previsione.js";

test("marks set against the far airports", () => {
  const ordine = [100, 101, 120, 121, 140];
  const casi = [
    // marked, far, hits, misses, false alarms
    [[], [], [], [], []],
    [[120, 121], [120, 121], [120, 121], [], []],
    [[100, 120], [120, 121, 140], [120], [121, 140], [100]],
    [[140, 101], [], [], [], [101, 140]],
  ];
  for (const [marcati, lontani, colpiti, mancati, falsi] of casi) {
    const c = Confronta(marcati, lontani, ordine);
    assert.deepEqual(c, { colpiti, mancati, falsi }, JSON.stringify({ marcati, lontani }));
    assert.equal(Esatta(c), mancati.length === 0 && falsi.length === 0);
  }
  assert.equal(
    Esito(Confronta([100, 120], [120, 121], ordine), (k) => "A" + k),
    "Presi: A120. Mancati: A121. Falsi allarmi: A100.",
  );
});

test("the score counts answers and right ones, by step", () => {
  const p = new Punteggio();
  const a = p.Chiedi(1, "rete", Domanda("rete", 4));
  p.Chiedi(2, "rete", Domanda("rete", 4)); // a command typed before the answer: never answered
  const c = p.Chiedi(2, "estrazione", Domanda("estrazione", 4));
  const d = p.Chiedi(2, "estrazione", Domanda("estrazione", 4));
  p.Rispondi(a, [120], true, "Esatto.");
  p.Rispondi(c, 101, false, "No: esce 100.");
  p.Rispondi(d, 100, true, "Giusto.");
  assert.equal(p.risposte, 3);
  assert.equal(p.giuste, 2);
  assert.deepEqual(p.DelPasso(2), { chieste: 3, risposte: 2, giuste: 1 });
  assert.deepEqual(p.DelPasso(3), { chieste: 0, risposte: 0, giuste: 0 });
  assert.deepEqual(p.Righe(2), [
    "Quali aeroporti sono a più di 4 tratte da un altro?: senza risposta",
    "No: esce 100.",
    "Giusto.",
  ]);
});
