import assert from "node:assert/strict";
import { test } from "node:test";

import { StatoPannello } from "./statopannello.js";

// The entries of a session as the program would answer them: entry j shows
// step j; the start-up's first entry (step 0) has no check; each entry's
// network is airports 100 and 120 with one link, and, after its check, the
// red link 100-121 with its reason.
function Accesso(lontani = []) {
  const chiesti = [];
  const voce = (j, prima) => {
    chiesti.push([j, prima]);
    return {
      voce: j,
      passo: j,
      prima,
      controllo: j > 0,
      nota: "",
      aeroporti: [
        { id: "a0", label: 100, tipo: "HUB", titolo: "HUB 100" },
        { id: "a1", label: 120, tipo: "LOCALE", titolo: "120" },
        { id: "a2", label: 121, tipo: "LOCALE", titolo: "121" },
      ],
      tratte: [
        { id: "t0", da: "a1", a: "a0", tipo: "LNA", origine: "avvio", aggiunta: false },
        ...(prima
          ? []
          : [{ id: "t1", da: "a0", a: "a2", tipo: "LNA", origine: "controllo", aggiunta: true }]),
      ],
      ragioni: prima
        ? []
        : [
            {
              sorgente: "a1",
              lontano: "a2",
              tratte: null,
              hub: "a2",
              ancora: "a0",
              sorte: "aggiunta",
              testo: "121 era irraggiungibile da 120",
            },
          ],
    };
  };
  return { chiesti, voce, lontani: () => lontani };
}

// The panel's view as a record of what it was asked to draw, and a clock
// whose timers run when the test says.
function Banco({ prevedi = false } = {}) {
  const fatti = [];
  const timer = [];
  const orologio = {
    tempo: 0,
    ora: () => orologio.tempo,
    dopo: (ms, fatto) => timer.push({ quando: orologio.tempo + ms, fatto }),
    // Runs the timers due by `ms` from now.
    avanza: (ms) => {
      orologio.tempo += ms;
      for (let t; (t = timer.findIndex((x) => x.quando <= orologio.tempo)) >= 0;) {
        timer.splice(t, 1)[0].fatto();
      }
    },
  };
  const vista = new Proxy(
    { prevedi: () => prevedi, limite: () => 4 },
    {
      get: (oggetto, nome) => oggetto[nome] ?? ((...argomenti) => fatti.push([nome, ...argomenti])),
    },
  );
  const stato = new StatoPannello(vista, orologio);
  const avvisi = stato.Avvisi();
  const disegni = () => fatti.filter(([n]) => n === "disegna").map(([, j, prima]) => [j, prima]);
  return { stato, avvisi, fatti, orologio, disegni };
}

test("entries shown as they come, at most one drawing a turn, the last one's", () => {
  const { stato, avvisi, orologio, disegni } = Banco();
  stato.Collega(Accesso());
  avvisi.voce(0, true, "Avvio", "", 0);
  orologio.avanza(0);
  assert.deepEqual(disegni(), [[0, false]]);
  // Three commands typed ahead: one drawing, of the last, no sooner than
  // 250 ms after the one before.
  for (const j of [1, 2, 3]) avvisi.voce(j, true, "Comando " + j, "", 1);
  assert.equal(stato.scelta, 3);
  orologio.avanza(249);
  assert.deepEqual(disegni(), [[0, false]]);
  orologio.avanza(1);
  assert.deepEqual(disegni(), [
    [0, false],
    [3, false],
  ]);
  // A command that ends: its row written again and told to a screen reader.
  avvisi.voce(3, false, "Comando 3", "Fatto.", 2);
  assert.deepEqual(stato.voci[3], { titolo: "Comando 3", messaggio: "Fatto.", aggiunte: 2 });
  assert.deepEqual(
    stato.Passi().map((p) => p.titolo),
    ["Avvio", "Comando 1", "Comando 2", "Comando 3"],
  );
});

test("the network shown, by labels, with each airport's and link's identity", () => {
  const { stato, avvisi } = Banco();
  assert.equal(stato.Rete(), null);
  stato.Collega(Accesso());
  avvisi.voce(0, true, "Avvio", "", 0);
  avvisi.voce(1, true, "e", "", 1);
  assert.deepEqual(stato.Rete(), {
    voce: 1,
    aeroporti: [
      { id: "a0", label: 100, tipo: "HUB" },
      { id: "a1", label: 120, tipo: "LOCALE" },
      { id: "a2", label: 121, tipo: "LOCALE" },
    ],
    tratte: [
      { id: "t0", da: 120, a: 100, daId: "a1", aId: "a0", anello: null, tipo: "LNA" },
      { id: "t1", da: 100, a: 121, daId: "a0", aId: "a2", anello: null, tipo: "LNA" },
    ].map((t, i) => ({ ...t, aggiunta: i === 1, origine: i === 1 ? "controllo" : "avvio" })),
    ragioni: [
      {
        sorgente: 120,
        lontano: 121,
        tratte: null,
        hub: 121,
        ancora: 100,
        sorte: "aggiunta",
        testo: "121 era irraggiungibile da 120",
      },
    ],
  });
  assert.equal(stato.NomeDi(121), "a2");
  assert.equal(stato.NomeDi(999), null);
});

test("with predictions on, a command's check waits for the guess, then is scored", () => {
  // (A command whose check did not run asks nothing.)
  {
    const { stato, avvisi, fatti } = Banco({ prevedi: true });
    stato.Collega(Accesso());
    avvisi.voce(0, true, "x", "", 0, false);
    assert.equal(fatti.filter(([n]) => n === "chiedi").length, 0);
  }
  const { stato, avvisi, fatti, orologio, disegni } = Banco({ prevedi: true });
  stato.Collega(Accesso([{ label: 121, id: "a2" }])); // the program: 121 was far
  avvisi.voce(0, true, "Avvio", "", 0, false); // no question at start-up
  avvisi.voce(1, true, "e", "", 1, true);
  orologio.avanza(0);
  // Asked, on the network before the check.
  assert.equal(fatti.filter(([n]) => n === "chiedi").length, 1);
  assert.deepEqual(disegni(), [[1, true]]);
  assert.deepEqual(stato.punteggio.DelPasso(1), { chieste: 1, risposte: 0, giuste: 0 });
  stato.chiesta.Segna("a2");
  stato.Conferma();
  assert.equal(stato.chiesta, null);
  assert.deepEqual(stato.punteggio.DelPasso(1), { chieste: 1, risposte: 1, giuste: 1 });
  const [, confronto, testo] = fatti.find(([n]) => n === "risposta");
  assert.deepEqual(confronto, { colpiti: ["a2"], mancati: [], falsi: [] });
  assert.equal(
    testo,
    "Esatto. Presi: 121. Mancati: nessuno. Falsi allarmi: nessuno. Segni giusti: 1 su 1.",
  );
  // Then the check's own network, its red link and reason.
  orologio.avanza(250);
  assert.deepEqual(disegni().at(-1), [1, false]);
  // The next command's question, left when one more comes first.
  avvisi.voce(2, true, "e", "", 1, true);
  avvisi.voce(3, true, "e", "", 1, true);
  assert.deepEqual(stato.punteggio.DelPasso(2), { chieste: 1, risposte: 0, giuste: 0 });
  assert.equal(stato.chiesta.indice, 3);
  assert.ok(fatti.some(([n]) => n === "nascondiDomanda"));
});

test("a state whose session was replaced takes no more notices", () => {
  const { stato, avvisi, fatti, orologio } = Banco();
  stato.Collega(Accesso());
  avvisi.voce(0, true, "Avvio", "", 0);
  stato.attivo = false;
  avvisi.voce(1, true, "e", "", 0);
  orologio.avanza(1000);
  assert.equal(stato.voci.length, 1);
  assert.equal(fatti.filter(([n]) => n === "disegna").length, 0);
});
