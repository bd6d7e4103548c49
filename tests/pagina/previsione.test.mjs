// Predictions in the panel, against the tests' own search: the check's red
// links stay hidden until the student answers; the marks are set against
// the airports that really were more than four legs from some other; a run's
// question before an extraction.
import assert from "node:assert/strict";
import { describe, test } from "node:test";

import { AttendiDisegno, PaginaDisegnataDeiTest, Scrivi } from "./pagina.mjs";
import { Ampiezza } from "./modello.mjs";

const ConPagina = PaginaDisegnataDeiTest();

const Fatti = (pagina) => pagina.evaluate(() => window.cielovia.disegni().fatti);
const Rosse = (pagina) => pagina.$$eval("#disegno g.edge path[stroke='#d62728']", (e) => e.length);

// The airports more than four legs from some other (or unreachable from
// one) on the links `tratte`, by label.
function Lontani(aeroporti, tratte) {
  const vicini = new Map(aeroporti.map((a) => [a.label, []]));
  for (const t of tratte) {
    vicini.get(t.da).push(t.a);
    vicini.get(t.a).push(t.da);
  }
  const lontani = new Set();
  for (const a of aeroporti) {
    const d = Ampiezza(vicini, a.label);
    for (const b of aeroporti) {
      if (!d.has(b.label) || d.get(b.label) > 4) lontani.add(a.label).add(b.label);
    }
  }
  return aeroporti.map((a) => a.label).filter((l) => lontani.has(l));
}

// An airport's tooltip in the picture, as the tests name it to click it.
const Nome = (rete, label) =>
  (rete.aeroporti.find((a) => a.label === label).tipo === "HUB" ? "HUB " : "Locale ") + label;

// Opens the first reason's run and answers its first two questions by keys
// alone, each with the root: a cell of the heap takes the focus at the
// question, and the keys go on after it.
async function RispondiAllaRadice(pagina) {
  await pagina.focus("#lista-ragioni li:first-child button.segui-ragione");
  await pagina.keyboard.press("Enter");
  const Domanda = () => pagina.textContent(".segui-domanda");
  for (let volte = 0; volte < 2; ++volte) {
    for (let k = 0; k < 300 && !(await Domanda()).startsWith("Quale"); ++k) {
      await pagina.keyboard.press("ArrowRight");
    }
    assert.match(await Domanda(), /Quale aeroporto esce ora/);
    await pagina.focus(".segui-cella[tabindex='0']");
    await pagina.keyboard.press("Enter");
    assert.match(await Domanda(), /^Giusto: esce \d+, la radice\.$/);
    await pagina.keyboard.press("ArrowRight");
  }
}

describe("predictions", () => {
  test("after f: red links hidden until the answer, marks set against the test's search; a reason's run answered by keys", () =>
    ConPagina({ frammento: "#seme=1&prevedi=1" }, async (pagina) => {
      const f0 = await Fatti(pagina);
      for (const r of ["f\r", "100\r", "101\r"]) await Scrivi(pagina, r);
      await AttendiDisegno(pagina, f0);
      // The question: the network before the check, no red link, no reason.
      assert.match(await pagina.textContent("#domanda"), /più di 4 tratte/);
      assert.equal(await Rosse(pagina), 0);
      assert.equal(await pagina.$$eval("#lista-ragioni li", (l) => l.length), 0);
      const rete = await pagina.evaluate(() => window.cielovia.rete());
      const prima = rete.tratte.filter((t) => !t.aggiunta);
      assert.ok(
        rete.tratte.some((t) => t.aggiunta),
        "the check added no link",
      );
      const lontani = Lontani(rete.aeroporti, prima);
      const vicini = rete.aeroporti.map((a) => a.label).filter((l) => !lontani.includes(l));
      assert.ok(lontani.length >= 2 && vicini.length >= 1);
      // Two hits, one false alarm; the rest of the far ones missed. A mark
      // clicked twice is taken back.
      const marcati = [lontani[0], lontani[1], vicini[0]];
      for (const l of [...marcati, vicini[vicini.length - 1]]) {
        await pagina.click(`#disegno g.node:has(title:text-is('${Nome(rete, l)}'))`);
      }
      if (vicini.length > 1) {
        await pagina.click(
          `#disegno g.node:has(title:text-is('${Nome(rete, vicini[vicini.length - 1])}'))`,
        );
      }
      assert.equal(await pagina.$$eval("#disegno g.node.previsto", (n) => n.length), 3);
      assert.equal(await Rosse(pagina), 0);
      const f1 = await Fatti(pagina);
      await pagina.click("#conferma");
      await AttendiDisegno(pagina, f1);
      const elenco = (l) => (l.length === 0 ? "nessuno" : l.join(", "));
      assert.equal(
        (await pagina.textContent("#domanda")).split(". Contorno")[0],
        `Risposta: Presi: ${elenco(lontani.slice(0, 2))}. Mancati: ${elenco(lontani.slice(2))}. ` +
          `Falsi allarmi: ${vicini[0]}`,
      );
      const Segnati = (classe) =>
        pagina.$$eval(`#disegno g.node.${classe} title`, (t) =>
          t.map((x) => Number(x.textContent.replace(/^(HUB|Locale) /, ""))).sort(),
        );
      assert.deepEqual(await Segnati("colpito"), lontani.slice(0, 2).sort());
      assert.deepEqual(await Segnati("mancato"), lontani.slice(2).sort());
      assert.deepEqual(await Segnati("falso"), [vicini[0]]);
      // Now the check's answer: its links in red, its reasons.
      assert.equal(await Rosse(pagina), rete.tratte.filter((t) => t.aggiunta).length);
      assert.ok((await pagina.$$eval("#lista-ragioni li", (l) => l.length)) > 0);
      assert.match(await pagina.textContent("#punteggio"), /1 risposta su 1, 0 giuste/);
      await RispondiAllaRadice(pagina);
      assert.match(await pagina.textContent("#punteggio"), /3 risposte su 3, 2 giuste/);
      assert.match(
        await pagina.textContent("#lista-passi li:last-child"),
        /2 giuste su 3 risposte/,
      );
      await Scrivi(pagina, " ");
    }));

  test("a question left unanswered when the next command comes", () =>
    ConPagina({ frammento: "#seme=1&prevedi=1" }, async (pagina) => {
      const f0 = await Fatti(pagina);
      for (const r of ["f\r", "100\r", "101\r", " "]) await Scrivi(pagina, r);
      await AttendiDisegno(pagina, f0);
      const f1 = await Fatti(pagina);
      for (const r of ["e\r", "100\r", "101\r"]) await Scrivi(pagina, r);
      await AttendiDisegno(pagina, f1);
      assert.match(await pagina.textContent("#punteggio"), /0 risposte su 2, 0 giuste/);
      assert.match(
        await pagina.textContent("#lista-passi li:nth-last-child(2)"),
        /1 senza risposta/,
      );
    }));

  test("a run's question: the root is right, an entry at the root's distance too, another wrong", () =>
    ConPagina({ frammento: "#seme=1&prevedi=1" }, async (pagina) => {
      await pagina.click("#prevedi");
      await pagina.click("#disegno g.node:has(title:text-is('HUB 100'))");
      await pagina.click("#segui-da-qui");
      await pagina.click("#prevedi");
      assert.equal(await pagina.getAttribute("#prevedi", "aria-pressed"), "true");
      // Predictions turned on after the run opened leave the run as it was:
      // close it and open it again.
      await pagina.click(".segui button:has-text('Chiudi')");
      await pagina.click("#disegno g.node:has(title:text-is('HUB 100'))");
      await pagina.click("#segui-da-qui");
      const corsa = await pagina.evaluate(() => window.cielovia.dijkstra(100));
      // Steps forward stop before the first extraction with the question.
      const prima = corsa.eventi.findIndex((e) => e.tipo === "estratto");
      for (let k = 0; k <= prima; ++k) await pagina.keyboard.press("ArrowRight");
      const Contatore = () => pagina.textContent(".segui-contatore");
      assert.equal(await Contatore(), `${prima} / ${corsa.eventi.length}`);
      assert.match(
        await pagina.textContent(".segui-domanda"),
        /Quale aeroporto esce ora dallo heap/,
      );
      // The source, at the root, is the one: a cell of another airport is wrong.
      const Cella = (label) => pagina.click(`.segui-cella:has(.label:text-is('${label}'))`);
      await Cella(101);
      assert.match(await pagina.textContent(".segui-domanda"), /No: esce 100/);
      assert.equal(await Contatore(), `${prima + 1} / ${corsa.eventi.length}`);
      // The next extraction: find an entry in the heap at the root's
      // distance, from the test's replay of the events.
      const seconda = corsa.eventi.findIndex((e, i) => i > prima && e.tipo === "estratto");
      const voci = corsa.iniziale.map((v) => ({ ...v }));
      let size = voci.length;
      let cercata = -1;
      for (const e of corsa.eventi.slice(0, seconda)) {
        if (e.tipo === "scambio") [voci[e.i], voci[e.j]] = [voci[e.j], voci[e.i]];
        if (e.tipo === "estratto") size -= 1;
        if (e.tipo === "cerca") cercata = e.posizione;
        if (e.tipo === "abbassa") voci[cercata].dist = e.a;
      }
      const pari = voci.slice(1, size).find((v) => v.dist === voci[0].dist);
      assert.ok(pari !== undefined, "no entry at the root's distance");
      for (let k = prima + 1; k <= seconda; ++k) await pagina.keyboard.press("ArrowRight");
      await Cella(pari.label);
      assert.match(
        await pagina.textContent(".segui-domanda"),
        new RegExp(`Giusto anche ${pari.label}`),
      );
      assert.match(await pagina.textContent("#punteggio"), /2 risposte su 2, 1 giusta/);
    }));
  test("from the keyboard alone: marks by the airports' buttons", () =>
    ConPagina({ frammento: "#seme=1&prevedi=1" }, async (pagina) => {
      const f0 = await Fatti(pagina);
      for (const r of ["f\r", "100\r", "101\r"]) await Scrivi(pagina, r);
      await AttendiDisegno(pagina, f0);
      const rete = await pagina.evaluate(() => window.cielovia.rete());
      const lontani = Lontani(
        rete.aeroporti,
        rete.tratte.filter((t) => !t.aggiunta),
      );
      await pagina.focus(`#domanda button[aria-label='Segna ${lontani[0]}']`);
      await pagina.keyboard.press("Enter");
      assert.equal(
        await pagina.getAttribute(
          `#domanda button[aria-label='Segna ${lontani[0]}']`,
          "aria-pressed",
        ),
        "true",
      );
      assert.equal(await pagina.$$eval("#disegno g.node.previsto", (n) => n.length), 1);
      const f1 = await Fatti(pagina);
      await pagina.focus("#conferma");
      await pagina.keyboard.press("Enter");
      await AttendiDisegno(pagina, f1);
      assert.match(await pagina.textContent("#domanda"), new RegExp(`Presi: ${lontani[0]}\\.`));
      assert.match(await pagina.textContent("#punteggio"), /1 risposta su 1, 0 giuste/);
      await RispondiAllaRadice(pagina);
      assert.match(await pagina.textContent("#punteggio"), /3 risposte su 3, 2 giuste/);
    }));
});
