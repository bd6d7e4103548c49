// The page's two tables of words: every key in both, with the same
// placeholders, plural forms the language has, no markup; the choice of a
// language; and words filled in, against sentences written out.
import assert from "node:assert/strict";
import { test } from "node:test";

import { TestoRagione, Sommario, DidascaliaRagione, TitoloPasso } from "./frasi.js";
import { DomandaRete, Punteggio } from "./previsione.js";
import {
  kLingue,
  kSegnaposto,
  kTavole,
  Lingua,
  LinguaDelBrowser,
  LinguaScelta,
  ScegliLingua,
  AlCambioLingua,
  t,
} from "./parole.js";

// A key's forms: one text, or one per plural category.
const Forme = (voce) => (typeof voce === "string" ? [voce] : Object.values(voce));
const Segnaposti = (testo) => [...testo.matchAll(kSegnaposto)].map((m) => m[1]).sort();

test("every key has both languages, with the same placeholders", () => {
  const chiavi = new Set(kLingue.flatMap((l) => Object.keys(kTavole[l])));
  for (const chiave of chiavi) {
    const attesi = new Set();
    for (const lingua of kLingue) {
      const voce = kTavole[lingua][chiave];
      assert.ok(voce !== undefined, `${chiave} has no ${lingua}`);
      for (const forma of Forme(voce)) {
        assert.equal(typeof forma, "string", `${chiave} (${lingua})`);
        assert.ok(!/<[A-Za-z/!]/.test(forma), `${chiave} (${lingua}) holds markup: ${forma}`);
        for (const s of Segnaposti(forma)) attesi.add(s);
      }
    }
    // Every placeholder in every form of every language, but "n", which a
    // plural form may leave out ("con il tasto digitato qui").
    for (const lingua of kLingue) {
      for (const forma of Forme(kTavole[lingua][chiave])) {
        const qui = new Set(Segnaposti(forma));
        for (const s of attesi) {
          if (s !== "n" || typeof kTavole[lingua][chiave] === "string") {
            assert.ok(qui.has(s), `${chiave} (${lingua}) lacks {${s}}: ${forma}`);
          }
        }
      }
    }
  }
});

test("plural forms are the language's own, and always with 'other'", () => {
  for (const lingua of kLingue) {
    const categorie = new Intl.PluralRules(lingua).resolvedOptions().pluralCategories;
    for (const [chiave, voce] of Object.entries(kTavole[lingua])) {
      if (typeof voce === "string") continue;
      assert.ok("other" in voce, `${chiave} (${lingua})`);
      for (const c of Object.keys(voce)) assert.ok(categorie.includes(c), `${chiave}: ${c}`);
    }
  }
});

test("the browser's language chooses Italian or English", () => {
  const kCasi = [
    [["it-IT", "en"], "it"],
    [["it"], "it"],
    [["IT-ch"], "it"],
    [["en-US", "it-IT"], "en"],
    [["de"], "en"],
    [["ita"], "en"],
    [[], "it"],
    [undefined, "it"],
  ];
  for (const [lingue, attesa] of kCasi) assert.equal(LinguaDelBrowser(lingue), attesa, lingue);
});

test("the language is one piece of state, told to whoever listens", () => {
  const detti = [];
  const togli = AlCambioLingua((l) => detti.push(l));
  ScegliLingua("en", false);
  assert.equal(Lingua(), "en");
  assert.equal(LinguaScelta(), false);
  ScegliLingua("en");
  ScegliLingua("xx");
  assert.equal(LinguaScelta(), true);
  ScegliLingua("it");
  togli();
  ScegliLingua("en");
  assert.deepEqual(detti, ["en", "it"]);
  ScegliLingua("it", false);
});

test("words filled in, with each language's plurals", () => {
  // [key, values, Italian, English]
  const kCasi = [
    ["passi.aggiunte", { n: 3 }, " (+3 in rosso)", " (+3 in red)"],
    ["conto.risposte", { n: 1 }, "1 risposta", "1 answered"],
    ["conto.risposte", { n: 0 }, "0 risposte", "0 answered"],
    ["conto.lontani", { n: 1 }, "1 aeroporto lontano", "1 far airport"],
    ["conto.lontani", { n: 0 }, "0 aeroporti lontani", "0 far airports"],
    ["conto.lontani", { n: 2 }, "2 aeroporti lontani", "2 far airports"],
    ["sessione.tasti", { n: 1 }, "con il tasto digitato qui", "with the key typed here"],
    ["sessione.tasti", { n: 12 }, "con i 12 tasti digitati qui", "with the 12 keys typed here"],
    ["pannello.hub", { label: 101 }, "HUB 101", "HUB 101"],
    ["conto.giuste", { n: 1 }, "1 giusta", "1 right"],
    ["conto.consegne", { n: 1 }, "1 consegna", "1 hand-in"],
    ["conto.attiGiusti", { n: 2 }, "2 atti giusti", "2 acts right"],
  ];
  for (const [chiave, valori, it, en] of kCasi) {
    assert.equal(t(chiave, valori, "it"), it);
    assert.equal(t(chiave, valori, "en"), en);
  }
  // A key no table has shows its name, for a test to see.
  assert.equal(t("non.esiste"), "⟨non.esiste⟩");
});

// An entry of the steps as the program answers it: airports a0..a4
// labelled 100..104, a0 and a1 HUBs.
const kVoce = {
  voce: 5,
  passo: 4,
  prima: false,
  controllo: true,
  aeroporti: [100, 101, 102, 103, 104].map((label, i) => ({
    id: "a" + i,
    label,
    tipo: i < 2 ? "HUB" : "LOCALE",
  })),
  tratte: [],
  ragioni: [],
};
const Ragione = (campi) => ({
  sorgente: "a2",
  lontano: "a4",
  tratte: 6,
  hub: "a1",
  ancora: "a0",
  sorte: "aggiunta",
  giaPer: null,
  percorso: null,
  ...campi,
});

test("a check's reasons and summary in each language, as the program words them in Italian", () => {
  // [the reason, Italian, English]
  const kCasi = [
    [
      {},
      "104 era a 6 tratte da 102 (più di 4): collegato l'HUB 101 all'ancora 100",
      "104 was 6 legs from 102 (more than 4): linked HUB 101 to anchor 100",
    ],
    [
      { tratte: null, sorte: "presente" },
      "104 era irraggiungibile da 102: l'HUB 101 era già collegato all'ancora 100 prima di questa scansione; nulla da aggiungere",
      "104 was unreachable from 102: HUB 101 was already linked to anchor 100 before this scan; nothing to add",
    ],
    [
      { sorte: "presente", giaPer: "a3" },
      "104 era a 6 tratte da 102 (più di 4): l'HUB 101 era già stato collegato all'ancora 100 per 103, in questa scansione, dopo che le distanze da 102 erano state calcolate; nulla da aggiungere",
      "104 was 6 legs from 102 (more than 4): HUB 101 had already been linked to anchor 100 for 103, in this scan, after the distances from 102 were computed; nothing to add",
    ],
    [
      { sorte: "rifiutata" },
      "104 era a 6 tratte da 102 (più di 4): collegamento dell'HUB 101 all'ancora 100 rifiutato",
      "104 was 6 legs from 102 (more than 4): link of HUB 101 to anchor 100 refused",
    ],
    [
      { sorte: "rifiutata", hub: null },
      "104 era a 6 tratte da 102 (più di 4): non ha un HUB da collegare (rifiutato)",
      "104 was 6 legs from 102 (more than 4): it has no HUB to link (refused)",
    ],
    [
      { sorte: "nessuna", hub: null, ancora: null },
      "104 era a 6 tratte da 102 (più di 4): nessun HUB nella rete, nulla da collegare",
      "104 was 6 legs from 102 (more than 4): no HUB in the network, nothing to link",
    ],
    [
      { sorte: "nessuna", hub: null },
      "104 era a 6 tratte da 102 (più di 4): il suo HUB è l'ancora 100, nulla da collegare",
      "104 was 6 legs from 102 (more than 4): its HUB is anchor 100, nothing to link",
    ],
  ];
  for (const [campi, it, en] of kCasi) {
    for (const [lingua, atteso] of [
      ["it", it],
      ["en", en],
    ]) {
      ScegliLingua(lingua, false);
      assert.equal(TestoRagione(kVoce, Ragione(campi), 4), atteso);
    }
  }
  ScegliLingua("it", false);
  const percorso = Ragione({ tratte: 1, percorso: ["a2", "a4"] });
  assert.equal(
    DidascaliaRagione(kVoce, percorso),
    "Il percorso più breve da 102 a 104 era di 1 tratta: 102 - 104.",
  );
  assert.equal(DidascaliaRagione(kVoce, Ragione({})), "Nessun percorso univa 102 e 104.");
  // [the reasons' fates, before the check, Italian, English]
  const kSommari = [
    [
      [],
      false,
      "Il controllo non ha trovato aeroporti oltre le 4 tratte: nessuna tratta aggiunta.",
      "The check found no airport beyond 4 legs: no link added.",
    ],
    [
      ["presente"],
      false,
      "Il controllo ha incontrato 1 aeroporto lontano, senza aggiungere tratte.",
      "The check met 1 far airport, without adding links.",
    ],
    [
      ["aggiunta", "presente"],
      false,
      "1 tratta aggiunta (in rosso), su 2 aeroporti lontani incontrati.",
      "1 link added (in red), out of 2 far airports met.",
    ],
    [
      ["aggiunta"],
      true,
      "La rete come l'ha lasciata il comando, prima del controllo.",
      "The network as the command left it, before the check.",
    ],
  ];
  for (const [sorti, prima, it, en] of kSommari) {
    const dati = { ...kVoce, ragioni: sorti.map((sorte) => Ragione({ sorte })) };
    assert.equal(Sommario(dati, 4, prima), it);
    ScegliLingua("en", false);
    assert.equal(Sommario(dati, 4, prima), en);
    assert.equal(TitoloPasso(0, "Avvio: la rete casuale"), "Start-up: the random network");
    assert.equal(TitoloPasso(7, "(riga vuota)"), "(empty line)");
    assert.equal(TitoloPasso(7, "a 7 100"), "a 7 100");
    ScegliLingua("it", false);
  }
});

test("a question's lines follow the language the page speaks when they are read", () => {
  ScegliLingua("it", false);
  const p = new Punteggio();
  new DomandaRete(p, 2, 4);
  const d = new DomandaRete(p, 3, 4);
  d.Segna("a1");
  d.Conferma(["a1"], ["a1", "a2"], (k) => k.slice(1));
  assert.deepEqual(
    [...p.Righe(2), ...p.Righe(3)],
    [
      "Quali HUB collegherà il controllo all'ancora, per gli aeroporti a più di 4 tratte?: senza risposta",
      "Esatto. Presi: 1. Mancati: nessuno. Falsi allarmi: nessuno. Segni giusti: 1 su 1.",
    ],
  );
  ScegliLingua("en", false);
  assert.deepEqual(
    [...p.Righe(2), ...p.Righe(3)],
    [
      "Which HUBs will the check link to the anchor, for the airports more than 4 legs away?: unanswered",
      "Exactly. Hits: 1. Misses: none. False alarms: none. Right marks: 1 of 1.",
    ],
  );
  ScegliLingua("it", false);
});
