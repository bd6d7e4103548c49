// The words the panel adds, against the sentences written out in full.
import assert from "node:assert/strict";
import { test } from "node:test";

import {
  ContoAggiunte,
  DidascaliaDistanze,
  DidascaliaRagione,
  Messaggio,
  NotaRagioni,
} from "./parole.js";

test("the note above a step's reasons", () => {
  // [the step, the limit, the note]
  const kCasi = [
    [
      { prima: true, controllo: true, aggiunte: 3, lontani: 5 },
      4,
      "La rete come l'hanno fatta i collegamenti casuali, prima del controllo.",
    ],
    [
      { prima: false, controllo: false, aggiunte: 0, lontani: 0 },
      4,
      "Nessun controllo dei percorsi in questo passo.",
    ],
    [
      { prima: false, controllo: true, aggiunte: 0, lontani: 0 },
      4,
      "Il controllo non ha trovato aeroporti oltre le 4 tratte: nessuna tratta aggiunta.",
    ],
    [
      { prima: false, controllo: true, aggiunte: 0, lontani: 0 },
      6,
      "Il controllo non ha trovato aeroporti oltre le 6 tratte: nessuna tratta aggiunta.",
    ],
    [
      { prima: false, controllo: true, aggiunte: 0, lontani: 1 },
      4,
      "Il controllo ha incontrato 1 aeroporto lontano, senza aggiungere tratte.",
    ],
    [
      { prima: false, controllo: true, aggiunte: 0, lontani: 7 },
      4,
      "Il controllo ha incontrato 7 aeroporti lontani, senza aggiungere tratte.",
    ],
    [
      { prima: false, controllo: true, aggiunte: 1, lontani: 1 },
      4,
      "1 tratta aggiunta (in rosso), su 1 aeroporto lontano incontrato. Puntare una riga per vederla.",
    ],
    [
      { prima: false, controllo: true, aggiunte: 18, lontani: 40 },
      4,
      "18 tratte aggiunte (in rosso), su 40 aeroporti lontani incontrati. Puntare una riga per vederla.",
    ],
  ];
  for (const [passo, limite, nota] of kCasi) assert.equal(NotaRagioni(passo, limite), nota);
});

test("the caption of a reason pointed at", () => {
  assert.equal(
    DidascaliaRagione(120, 157, 5, [120, 100, 101, 111, 131, 157]),
    "Il percorso piu' breve da 120 a 157 era di 5 tratte: 120 - 100 - 101 - 111 - 131 - 157.",
  );
  assert.equal(DidascaliaRagione(120, 300, -1, null), "Nessun percorso univa 120 e 300.");
});

test("the caption of a click's distances", () => {
  // [the airport, how many beyond the limit, the limit, the caption]
  const kCasi = [
    [
      100,
      47,
      4,
      "Tratte da 100: giallo 0, poi dal verde chiaro (1) all'azzurro (4); 47 oltre le 4 tratte " +
        "(rosa, bordo spesso). Un altro clic su 100, o Esc fuori dal terminale, per togliere.",
    ],
    [
      105,
      0,
      4,
      "Tratte da 105: giallo 0, poi dal verde chiaro (1) all'azzurro (4); nessuno oltre le 4 " +
        "tratte. Un altro clic su 105, o Esc fuori dal terminale, per togliere.",
    ],
    [
      7,
      1,
      3,
      "Tratte da 7: giallo 0, poi dal verde chiaro (1) all'azzurro (3); 1 oltre le 3 tratte " +
        "(rosa, bordo spesso). Un altro clic su 7, o Esc fuori dal terminale, per togliere.",
    ],
  ];
  for (const [da, oltre, limite, testo] of kCasi) {
    assert.equal(DidascaliaDistanze(da, oltre, limite), testo);
  }
});

test("the count of a step's red links", () => {
  for (const [aggiunte, conto] of [
    [0, ""],
    [1, " (+1 in rosso)"],
    [18, " (+18 in rosso)"],
  ]) {
    assert.equal(ContoAggiunte(aggiunte), conto);
  }
});

test("the message a command ended with, out of what it wrote", () => {
  const kStampa = "Utilizzare la funzione di Stampa\n";
  const kPausa = "Premere un tasto per continuare . . .";
  // [what the command wrote, its message]
  const kCasi = [
    ["Inserire label: \nInserimento Terminato.\n" + kStampa + kPausa, "Inserimento Terminato."],
    ["a\r\n   Scollegamento Terminato.  \r\n" + kStampa, "Scollegamento Terminato."],
    // The last of two commands typed ahead.
    ["Primo.\n" + kStampa + kPausa + "\nSecondo.\n" + kStampa, "Secondo."],
    ["ERRORE: prima\nERRORE: label non valida\n\nScegli: ", "ERRORE: label non valida"],
    ["Ci sono 60 Aereoporti ( HUB e Locali )\n" + kPausa, ""],
    // The request alone, with no line before it.
    [kStampa, ""],
    ["", ""],
  ];
  for (const [scritto, messaggio] of kCasi) assert.equal(Messaggio(scritto), messaggio, scritto);
});
