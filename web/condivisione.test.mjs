// The session's record and a link's keys typed again, against a model of a
// program written here: it waits for lines and for a pause's key in turn,
// and the test sees when each write came.
import assert from "node:assert/strict";
import { test } from "node:test";

import { Ricordo, Riapri } from "./condivisione.js";
import { Ricevuto } from "./ricevuto.js";

const Testo = (s) => new TextEncoder().encode(s);

// A program that, for each of `attese` ("riga" or "tasto"), waits for it
// and then works a while (a turn of the page) before the next; "fine" ends
// it. A line is whole at CR; a key is any write.
function Modello(attese) {
  const modello = { scritte: [], inCorso: "", esito: null, attesa: null };
  let n = 0;
  const Prossima = () => {
    modello.attesa = null;
    setTimeout(() => {
      const a = attese[n++];
      if (a === "fine") modello.esito = 0;
      else modello.attesa = a;
    }, 1);
  };
  modello.digita = (testo) => {
    modello.scritte.push([modello.attesa, testo]);
    if (modello.attesa === null) return;
    if (modello.attesa === "tasto" || (modello.inCorso + testo).includes("\r")) {
      modello.inCorso = "";
      Prossima();
    } else {
      modello.inCorso += testo;
    }
  };
  modello.sessione = {
    digita: modello.digita,
    attesa: () => modello.attesa,
    finita: () => modello.esito !== null,
  };
  Prossima();
  return modello;
}

test("each write is typed once the program waits, in order, up to the session's end", async () => {
  const scritture = ["f", "\r", "100\r", "101\r", " ", "s\r", "x", "q\r", "a\r"].map(Testo);
  const modello = Modello(["riga", "riga", "riga", "tasto", "riga", "tasto", "riga", "fine"]);
  assert.equal(await Riapri(scritture, modello.sessione), 8);
  assert.deepEqual(modello.scritte, [
    ["riga", "f"],
    ["riga", "\r"],
    ["riga", "100\r"],
    ["riga", "101\r"],
    ["tasto", " "],
    ["riga", "s\r"],
    ["tasto", "x"],
    ["riga", "q\r"],
  ]);
  // Keys that end with the session still going: it waits again.
  const aperto = Modello(["riga", "riga", "riga"]);
  assert.equal(await Riapri(["a\r", "12"].map(Testo), aperto.sessione), 2);
  assert.deepEqual(aperto.scritte, [
    ["riga", "a\r"],
    ["riga", "12"],
  ]);
  assert.equal(aperto.sessione.attesa(), "riga");
});

// A program that waits again as soon as it is given anything.
function Pronto() {
  const pronto = { scritte: 0 };
  pronto.sessione = {
    digita: () => (pronto.scritte += 1),
    attesa: () => "riga",
    finita: () => false,
  };
  return pronto;
}

test("a program that waits again at once still leaves the page a turn between writes", async () => {
  const pronto = Pronto();
  let turni = 0;
  let guarda = true;
  const Conta = () => {
    turni += 1;
    if (guarda) setImmediate(Conta);
  };
  setImmediate(Conta);
  const avanzate = [];
  const scritture = Array.from({ length: 200 }, () => Testo("s\r"));
  const n = await Riapri(scritture, pronto.sessione, { avanza: (k, n) => avanzate.push([k, n]) });
  guarda = false;
  assert.equal(n, 200);
  assert.equal(pronto.scritte, 200);
  assert.ok(turni >= 100, turni + " turns of the page for 200 writes");
  assert.deepEqual(
    avanzate,
    scritture.map((_, i) => [i + 1, 200]),
  );
});

test("a stop ends the typing at once, on a program that waits or that never will", async () => {
  const pronto = Pronto();
  const fermo = new AbortController();
  const scritture = Array.from({ length: 100 }, () => Testo("s\r"));
  const avanza = (k) => k === 30 && fermo.abort();
  assert.equal(await Riapri(scritture, pronto.sessione, { segnale: fermo.signal, avanza }), 30);
  assert.equal(pronto.scritte, 30);
  // A session that was closed meanwhile waits for nothing and never ends.
  const chiusa = { digita: () => {}, attesa: () => null, finita: () => false };
  const via = new AbortController();
  const riaperta = Riapri(scritture, chiusa, { segnale: via.signal });
  via.abort();
  assert.equal(await riaperta, 0);
});

test("the record keeps the writes and each step's screen", async () => {
  const ricevuto = new Ricevuto();
  const r = new Ricordo(7, ricevuto);
  // Bytes the terminal was given.
  r.Mostrato = (byte) => ricevuto.Aggiungi(byte, true);
  // The start-up's entries come before the menu is drawn.
  r.FineVoce(0);
  r.FineVoce(1);
  r.Mostrato(Testo("\x1b[H\x1b[2Jmenu\nScegli: "));
  r.Digitato("");
  r.Digitato("s");
  r.Mostrato(Testo("s"));
  r.Digitato("\r");
  r.Mostrato("\r\n");
  r.Mostrato(Testo("\x1b[H\x1b[2J  100 HUB è\n"));
  r.Mostrato(Testo("Premere un tasto per continuare . . . "));
  r.FineVoce(2);
  r.Digitato(" ");
  r.Mostrato(Testo("\x1b[H\x1b[2Jmenu\nScegli: "));
  r.Digitato("a\r16");
  r.Digitato("0");
  assert.deepEqual(r.scritture, ["s", "\r", " ", "a\r16", "0"].map(Testo));
  assert.equal(r.Schermo(0), "menu\nScegli:");
  assert.equal(r.Schermo(1), "menu\nScegli:");
  assert.equal(r.Schermo(2), "  100 HUB è\nPremere un tasto per continuare . . .");
  assert.equal(r.Schermo(3), "menu\nScegli:");
  assert.match(await r.Frammento({ voce: 1 }), /^#seme=7&tasti=[A-Za-z0-9_-]+&passo=1$/);
  const vuoto = new Ricordo(0, new Ricevuto());
  assert.equal(vuoto.Schermo(0), "");
  assert.equal(await vuoto.Frammento(), "#seme=0");
});
