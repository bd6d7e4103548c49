// The player's words against a small run from the tests' own model: why a
// lookup changes nothing, where each entry is around GetMin's swap.
import assert from "node:assert/strict";
import { test } from "node:test";

import { Corsa } from "./corsa.js";
import { Descrivi } from "./racconto.js";
import { ModelloCorsa } from "../tests/pagina/modello.mjs";
import { Corsa5 } from "../tests/pagina/corsa_cinque.mjs";

test("the words of a run's events", () => {
  const corsa = Corsa5();
  const Parole = (k) => Descrivi(corsa.vista(k), corsa.n);
  const casi = [
    [0, /Poi BuildHeap porterà la sorgente/],
    // GetMin's mark: 14 still at position 0, size already 4.
    [3, /GetMin prende la radice 14: done 1.*size scende a 4\. È ancora alla posizione 0/],
    [
      4,
      /la radice estratta 14 va alla posizione 4, subito dopo lo heap \(size 4\); 11, l'ultima voce/,
    ],
    // 11 out, its links: 14 settled, 10 lowered.
    [
      14,
      /trova 14 \(5 posizioni scorse.*Ha done 1: la sua distanza è già definitiva, nulla cambia/,
    ],
    [15, /trova 10 .*du \+ 1 = 2 è minore della sua dist ∞: scende/],
    [16, /La dist di 10 scende da ∞ a 2, la dist di 11 più una tratta; 10 non sale/],
    [12, /13 \(dist ∞\) scende dalla posizione 0 alla 2, al posto del figlio 12 \(dist 1\)/],
  ];
  for (const [k, parole] of casi) assert.match(Parole(k), parole, `after ${k} events`);
  // A lookup that is not shorter: 12's link back to 14 is settled, so take
  // a network where it is not: 10 reached first at 1, then at 1 again.
  const altra = new Map([
    [10, [11, 12]],
    [11, [10, 12]],
    [12, [10, 11]],
  ]);
  const tre = [10, 11, 12].map((l) => ({ chiave: l, label: l }));
  const r = ModelloCorsa(tre, altra, 10);
  const c = new Corsa({ sorgente: 10, iniziale: r.iniziale, eventi: r.eventi, distanze: [] });
  const testi = r.eventi.map((_, k) => Descrivi(c.vista(k + 1), c.n));
  assert.ok(
    testi.some((t) => /La sua dist 1 non supera du \+ 1 = 2: nulla cambia/.test(t)),
    testi.join("\n"),
  );
});
