import assert from "node:assert/strict";
import { test } from "node:test";

import { Confronta, Domanda, DomandaRete, Esatta, Esito, Punteggio } from "./previsione.js";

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
    "Presi: A120. Mancati: A121. Falsi allarmi: A100. Segni giusti: 1 su 3.",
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
    "Quali HUB collegherà il controllo all'ancora, per gli aeroporti a più di 4 tratte?: senza risposta",
    "No: esce 100.",
    "Giusto.",
  ]);
});

test("a network question: marked, unmarked, confirmed and scored", () => {
  const p = new Punteggio();
  const d = new DomandaRete(p, 3, 4);
  assert.equal(
    d.testo,
    "Quali HUB collegherà il controllo all'ancora, per gli aeroporti a più di 4 tratte?",
  );
  assert.deepEqual(p.DelPasso(3), { chieste: 1, risposte: 0, giuste: 0 });
  assert.equal(d.Segna("a1"), true);
  assert.equal(d.Segna("a2"), true);
  assert.equal(d.Segna("a1"), false); // a second click takes the mark away
  const { confronto, testo } = d.Conferma(["a2", "a5"], ["a1", "a2", "a5"], (k) => k.slice(1));
  assert.deepEqual(confronto, { colpiti: ["a2"], mancati: ["a5"], falsi: [] });
  assert.equal(testo, "Presi: 2. Mancati: 5. Falsi allarmi: nessuno. Segni giusti: 1 su 2.");
  assert.deepEqual(p.DelPasso(3), { chieste: 1, risposte: 1, giuste: 0 });
  assert.deepEqual(p.voci[0].risposta, ["2"]);
});
