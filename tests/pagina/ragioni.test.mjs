// The reasons beside the picture, and the picture before and after a check,
// against the tests' own oracles: a replay of the route check on a
// breadth-first search, and the listing `s` the program itself prints.
import assert from "node:assert/strict";
import { describe, test } from "node:test";

import { AttendiDisegno, PaginaDisegnataDeiTest, Scrivi, Uscita } from "./pagina.mjs";
import { Ampiezza, ListeDelListato } from "./modello.mjs";

const ConPagina = PaginaDisegnataDeiTest();

const Rete = (pagina) => pagina.evaluate(() => window.cielovia.rete());
const Fatti = (pagina) => pagina.evaluate(() => window.cielovia.disegni().fatti);
const Chiave = (a, b) => (a < b ? a + "-" + b : b + "-" + a);

// The links of the listing `s` prints now, by key; the pause's key after it.
async function TratteDelListato(pagina) {
  await Scrivi(pagina, "s\r");
  const liste = ListeDelListato(await Uscita(pagina));
  await Scrivi(pagina, " ");
  const tratte = new Set();
  for (const [hub, lista] of liste) for (const verso of lista) tratte.add(Chiave(hub, verso));
  return tratte;
}

// The stroke of a link the step's check added.
const ROSSO = "#d62728";

// The links drawn, by key, as their tooltips name them, and the red ones.
const Disegnate = (pagina) =>
  pagina.evaluate((rosso) => {
    const tutte = [];
    const rosse = [];
    for (const g of document.querySelectorAll("#disegno g.edge")) {
      const [da, a] = g.querySelector("title").textContent.split(" - ").map(Number);
      const chiave = da < a ? da + "-" + a : a + "-" + da;
      tutte.push(chiave);
      if (g.querySelector("path").getAttribute("stroke") === rosso) rosse.push(chiave);
    }
    return { tutte: tutte.sort(), rosse: rosse.sort() };
  }, ROSSO);

// Checks every line of the reasons shown against a replay: the network less
// the check's red links, each airport in slot order a source, its far
// airports in slot order, each one's hub linked to the anchor (the first
// airport, a hub) unless it is linked already. Answers the lines.
async function VerificaRighe(pagina) {
  const rete = await Rete(pagina);
  const righe = await pagina.$$eval("#lista-ragioni li", (l) =>
    l.map((x) => ({
      testo: x.firstChild.textContent.trim(),
      bottone: x.querySelector("button").getAttribute("aria-label"),
    })),
  );
  const tipo = new Map(rete.aeroporti.map((a) => [a.label, a.tipo]));
  const collegate = rete.tratte.filter((t) => !t.aggiunta).map((t) => [t.da, t.a]);
  const HubDi = (l) => {
    if (tipo.get(l) === "HUB") return l;
    const t = collegate.find(([x, y]) => (x === l || y === l) && tipo.get(x) !== tipo.get(y));
    return t[0] === l ? t[1] : t[0];
  };
  const ancora = rete.aeroporti[0].label;
  assert.equal(tipo.get(ancora), "HUB");
  const attese = [];
  for (const { label: sorgente } of rete.aeroporti) {
    const vicini = new Map(rete.aeroporti.map((a) => [a.label, []]));
    for (const [x, y] of collegate) {
      vicini.get(x).push(y);
      vicini.get(y).push(x);
    }
    const d = Ampiezza(vicini, sorgente);
    const fatte = new Map(); // key -> the far airport it was made for, in this scan
    for (const { label: lontano } of rete.aeroporti) {
      if (d.has(lontano) && d.get(lontano) <= 4) continue;
      let testo = d.has(lontano)
        ? `${lontano} era a ${d.get(lontano)} tratte da ${sorgente} (più di 4): `
        : `${lontano} era irraggiungibile da ${sorgente}: `;
      const hub = HubDi(lontano);
      const chiave = Chiave(ancora, hub);
      if (hub === ancora) {
        testo += `il suo HUB è l'ancora ${ancora}, nulla da collegare`;
      } else if (fatte.has(chiave)) {
        testo +=
          `l'HUB ${hub} era già stato collegato all'ancora ${ancora} per ` +
          `${fatte.get(chiave)}, in questa scansione, dopo che le distanze da ${sorgente} ` +
          `erano state calcolate; nulla da aggiungere`;
      } else if (collegate.some(([x, y]) => Chiave(x, y) === chiave)) {
        testo += `l'HUB ${hub} era già collegato all'ancora ${ancora} prima di questa scansione; nulla da aggiungere`;
      } else {
        testo += `collegato l'HUB ${hub} all'ancora ${ancora}`;
        collegate.push([ancora, hub]);
        fatte.set(chiave, lontano);
      }
      attese.push({ testo, bottone: `Segui Dijkstra da ${sorgente}`, sorgente });
    }
  }
  assert.deepEqual(
    righe,
    attese.map(({ testo, bottone }) => ({ testo, bottone })),
  );
  return attese;
}

describe("the reasons and the pictures of a check", () => {
  test("every far airport met has its line, from its source, in words that read right", () =>
    ConPagina({ frammento: "#seme=1" }, async (pagina) => {
      const righe = await VerificaRighe(pagina);
      // And a command's check: a hub with no link, unreachable from all.
      const f0 = await Fatti(pagina);
      for (const riga of ["a\r", "170\r"]) await Scrivi(pagina, riga);
      await AttendiDisegno(pagina, f0);
      righe.push(...(await VerificaRighe(pagina)));
      await Scrivi(pagina, " ");
      // Lines whose source is not the anchor, and lines of each kind.
      assert.ok(righe.some((r) => r.sorgente !== 100));
      // (A link there as the scan began: the native tests' networks.)
      for (const parole of ["collegato l'HUB", "in questa scansione", "irraggiungibile"]) {
        assert.ok(
          righe.some((r) => r.testo.includes(parole)),
          parole,
        );
      }
    }));

  test("the picture before a command's check and after it, each of its own network", () =>
    ConPagina({ frammento: "#seme=1&prevedi=1" }, async (pagina) => {
      const prima = await TratteDelListato(pagina);
      // A hub with no link: the check links it to the anchor, 100, alone.
      const f0 = await Fatti(pagina);
      for (const riga of ["a\r", "170\r"]) await Scrivi(pagina, riga);
      await AttendiDisegno(pagina, f0);
      assert.deepEqual(await Disegnate(pagina), { tutte: [...prima].sort(), rosse: [] });
      const f1 = await Fatti(pagina);
      await pagina.click("#conferma");
      await AttendiDisegno(pagina, f1);
      // A drawing of the step before its check may still end after the
      // click, and count as one: the one after it is the one with a red link
      // (a page that never draws it fails here, by the wait's deadline).
      await pagina.waitForFunction(
        (rosso) => document.querySelector(`#disegno g.edge path[stroke="${rosso}"]`) !== null,
        ROSSO,
        { polling: 10, timeout: 30000 },
      );
      const disegnata = await Disegnate(pagina);
      await Scrivi(pagina, " ");
      const dopo = await TratteDelListato(pagina);
      assert.deepEqual(
        [...dopo].filter((t) => !prima.has(t)),
        ["100-170"],
      );
      assert.deepEqual(disegnata, { tutte: [...dopo].sort(), rosse: ["100-170"] });
    }));
});
