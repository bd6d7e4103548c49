// Predictions in the panel, against the tests' own search: the check's red
// links stay hidden until the student answers; the marks are set against
// the airports that really were more than four legs from some other; a run's
// question before an extraction.
import assert from "node:assert/strict";
import { describe, test } from "node:test";

import AxeBuilder from "@axe-core/playwright";

import { AttendiDisegno, Fatti, PaginaDisegnataDeiTest, Scrivi, Tipo } from "./pagina.mjs";
import { Ampiezza, HeapDopo, RispostaGiusta } from "./modello.mjs";

const ConPagina = PaginaDisegnataDeiTest();

const Rosse = (pagina) => pagina.$$eval("#disegno g.edge path[stroke='#d62728']", (e) => e.length);

// The hubs the route check links to the anchor on the network of
// `aeroporti` (in slot order) and `tratte`, by label, in the order it links
// them: from each airport in turn, by a breadth-first search on the network
// as that source's scan begins, every airport more than four legs away or
// unreachable has its hub linked to the anchor (the first airport, or its
// hub), unless the two are one or already linked.
function Collegati(aeroporti, tratte) {
  const indice = new Map(aeroporti.map((a, i) => [a.label, i]));
  const vicini = new Map(aeroporti.map((_, i) => [i, new Set()]));
  for (const t of tratte) {
    vicini.get(indice.get(t.da)).add(indice.get(t.a));
    vicini.get(indice.get(t.a)).add(indice.get(t.da));
  }
  const Hub = (i) =>
    aeroporti[i].tipo === "HUB"
      ? i
      : ([...vicini.get(i)].find((j) => aeroporti[j].tipo === "HUB") ?? -1);
  let ancora = -1;
  const collegati = [];
  aeroporti.forEach((_, i) => {
    const d = Ampiezza(vicini, i);
    if (ancora === -1) ancora = i;
    aeroporti.forEach((__, j) => {
      if (d.has(j) && d.get(j) <= 4) return;
      if (aeroporti[ancora].tipo !== "HUB") ancora = Hub(ancora);
      const b = Hub(j);
      if (b < 0 || b === ancora || vicini.get(ancora).has(b)) return;
      vicini.get(ancora).add(b);
      vicini.get(b).add(ancora);
      collegati.push(aeroporti[b].label);
    });
  });
  return collegati;
}

// An airport's tooltip in the picture, as the tests name it to click it.
const Nome = (rete, label) =>
  (rete.aeroporti.find((a) => a.label === label).tipo === "HUB" ? "HUB " : "Locale ") + label;

const Domanda = (pagina) => pagina.textContent(".segui-domanda");
const Passo = async (pagina) =>
  Number((await pagina.textContent(".segui-contatore")).split(" / ")[0]);

// Steps on by keys until a question is open; answers its kind and the
// events made so far, or null at the end of the run.
async function ProssimaDomanda(pagina, lunghezza) {
  for (;;) {
    const k = await Passo(pagina);
    const tipo =
      (await pagina.$(".segui.in-domanda")) === null ? null : Tipo(await Domanda(pagina));
    if (tipo !== null) return { tipo, k };
    if (k >= lunghezza) return null;
    await pagina.keyboard.press("ArrowRight");
  }
}

// Answers the open question with `risposta`: by mouse, or with `tastiera`
// by keys alone (Tab's place taken by focusing the cell, as the keys would).
async function Rispondi(pagina, tipo, risposta, tastiera) {
  const Cella = (label) => `.segui-cella:has(.label:text-is('${label}')) .segui-tasto`;
  const Premi = async (selettore) => {
    if (tastiera) {
      await pagina.focus(selettore);
      await pagina.keyboard.press(tastiera === "spazio" ? " " : "Enter");
    } else {
      await pagina.click(selettore);
    }
  };
  if (tipo === "radice") await Premi(Cella(risposta));
  if (tipo === "sale") await Premi(`.segui-cella:nth-child(${risposta + 1}) .segui-tasto`);
  if (tipo === "costruisci" || tipo === "cadono") {
    for (const l of risposta) await Premi(Cella(l));
    await Premi(".segui button[aria-label='Conferma la risposta']");
  }
  if (tipo === "scorre") {
    await pagina.fill(".segui-risposta input", String(risposta));
    if (tastiera) await pagina.press(".segui-risposta input", "Enter");
    else await pagina.click(".segui button[aria-label='Conferma la risposta']");
  }
}

// A wrong answer of the same form as `giusta`, the entry at the root's dist
// already extracted where there is one (`heap`: the test's replay then).
function Sbagliata(tipo, giusta, heap) {
  if (tipo === "radice") {
    const radice = heap.voci.find((v) => v.label === giusta);
    const estratta = heap.voci.slice(heap.size).find((v) => v.dist === radice?.dist);
    return estratta?.label ?? heap.voci.find((v) => v.label !== giusta).label;
  }
  if (tipo === "sale") return giusta + 1;
  if (tipo === "scorre") return giusta + 1;
  return giusta.length > 0 ? giusta.slice(1) : [heap.voci[0].label];
}

// Opens the run from `label` and answers its first `quante` questions
// rightly by keys alone.
async function RispondiGiuste(pagina, rete, label, quante) {
  await pagina.click(`#disegno g.node:has(title:text-is('${Nome(rete, label)}'))`);
  await pagina.focus("#segui-da-qui");
  await pagina.keyboard.press("Enter");
  const corsa = await pagina.evaluate((l) => window.cielovia.dijkstra(l), label);
  for (let volte = 0; volte < quante; ++volte) {
    const { tipo, k } = await ProssimaDomanda(pagina, corsa.eventi.length);
    await Rispondi(pagina, tipo, RispostaGiusta(corsa, k, tipo), "invio");
    assert.match(await Domanda(pagina), /^Giusto/, `${tipo} at ${k}`);
    await pagina.focus(".segui");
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
      // Nor does the step's row or what a screen reader is told.
      assert.doesNotMatch(await pagina.textContent("#lista-passi li:last-child"), /in rosso/);
      assert.doesNotMatch(await pagina.textContent("#annuncio"), /^Passo 2: .*tratte aggiunte/);
      const rete = await pagina.evaluate(() => window.cielovia.rete());
      const prima = rete.tratte.filter((t) => !t.aggiunta);
      assert.ok(
        rete.tratte.some((t) => t.aggiunta),
        "the check added no link",
      );
      const collegati = Collegati(rete.aeroporti, prima);
      // The test's search against the links the program added.
      const ancora = rete.aeroporti[0].label;
      assert.deepEqual(
        [...collegati].sort(),
        rete.tratte
          .filter((t) => t.aggiunta)
          .map((t) => (t.da === ancora ? t.a : t.da))
          .sort(),
      );
      const altri = rete.aeroporti
        .filter((a) => a.tipo === "HUB" && a.label !== ancora && !collegati.includes(a.label))
        .map((a) => a.label);
      assert.ok(collegati.length >= 1 && altri.length >= 2);
      // Hits, one false alarm; the rest missed. A mark clicked twice is taken back.
      const presi = collegati.slice(0, 2);
      const marcati = [...presi, altri[0]];
      for (const l of [...marcati, altri[1]]) {
        await pagina.click(`#disegno g.node:has(title:text-is('${Nome(rete, l)}'))`);
      }
      await pagina.click(`#disegno g.node:has(title:text-is('${Nome(rete, altri[1])}'))`);
      assert.equal(
        await pagina.$$eval("#disegno g.node.previsto", (n) => n.length),
        marcati.length,
      );
      assert.equal(await Rosse(pagina), 0);
      const f1 = await Fatti(pagina);
      await pagina.click("#conferma");
      await AttendiDisegno(pagina, f1);
      const elenco = (l) => (l.length === 0 ? "nessuno" : l.join(", "));
      // The answer lists airports in slot order.
      const InOrdine = (l) => rete.aeroporti.map((a) => a.label).filter((x) => l.includes(x));
      assert.equal(
        (await pagina.textContent("#domanda")).split(". Contorno")[0],
        `Risposta: Presi: ${elenco(InOrdine(presi))}. Mancati: ${elenco(InOrdine(collegati.slice(2)))}. ` +
          `Falsi allarmi: ${altri[0]}. Segni giusti: ${presi.length} su ${collegati.length + 1}`,
      );
      const Segnati = (classe) =>
        pagina.$$eval(`#disegno g.node.${classe} title`, (t) =>
          t.map((x) => Number(x.textContent.replace(/^(HUB|Locale) /, ""))).sort(),
        );
      assert.deepEqual(await Segnati("colpito"), [...presi].sort());
      assert.deepEqual(await Segnati("mancato"), collegati.slice(2).sort());
      assert.deepEqual(await Segnati("falso"), [altri[0]]);
      // Now the check's answer: its links in red, its reasons, its count.
      assert.match(await pagina.textContent("#lista-passi li:last-child"), /in rosso/);
      assert.equal(await Rosse(pagina), rete.tratte.filter((t) => t.aggiunta).length);
      assert.ok((await pagina.$$eval("#lista-ragioni li", (l) => l.length)) > 0);
      assert.match(await pagina.textContent("#punteggio"), /1 risposta su 1, 0 giuste/);
      await RispondiGiuste(pagina, rete, 100, 2);
      assert.match(await pagina.textContent("#punteggio"), /3 risposte su 3, 2 giuste/);
      assert.match(
        await pagina.textContent("#lista-passi li:last-child"),
        /2 giuste su 3 risposte/,
      );
      await Scrivi(pagina, " ");
    }));

  test("after a 170, a hub with no links: the check links it alone, and marking it alone is right", () =>
    ConPagina({ frammento: "#seme=1&prevedi=1" }, async (pagina) => {
      const f0 = await Fatti(pagina);
      for (const r of ["a\r", "170\r"]) await Scrivi(pagina, r);
      await AttendiDisegno(pagina, f0);
      const rete = await pagina.evaluate(() => window.cielovia.rete());
      assert.deepEqual(
        Collegati(
          rete.aeroporti,
          rete.tratte.filter((t) => !t.aggiunta),
        ),
        [170],
      );
      await pagina.click(`#disegno g.node:has(title:text-is('${Nome(rete, 170)}'))`);
      const f1 = await Fatti(pagina);
      await pagina.click("#conferma");
      await AttendiDisegno(pagina, f1);
      assert.match(await pagina.textContent("#domanda"), /^Risposta: Esatto\. Presi: 170\./);
      assert.match(await pagina.textContent("#punteggio"), /1 risposta su 1, 1 giusta/);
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

  test("a run's questions: every kind right and wrong, by mouse and by keys, against the test's replay; each scored once", () =>
    ConPagina({ frammento: "#seme=1&prevedi=1" }, async (pagina) => {
      const rete = await pagina.evaluate(() => window.cielovia.rete());
      await pagina.click(`#disegno g.node:has(title:text-is('${Nome(rete, 125)}'))`);
      await pagina.click("#segui-da-qui");
      const corsa = await pagina.evaluate(() => window.cielovia.dijkstra(125));
      const n = corsa.eventi.length;
      // Answered in turn right by mouse, wrong by mouse, right by keys,
      // wrong by keys, per kind.
      const modi = [
        [true, null],
        [false, null],
        [true, "invio"],
        [false, "spazio"],
      ];
      const volte = new Map();
      let giuste = 0;
      let chieste = 0;
      let estrattaPari = false;
      for (
        let q = await ProssimaDomanda(pagina, n);
        q !== null;
        q = await ProssimaDomanda(pagina, n)
      ) {
        const { tipo, k } = q;
        const [giusta, tastiera] = modi[(volte.get(tipo) ?? 0) % modi.length];
        volte.set(tipo, (volte.get(tipo) ?? 0) + 1);
        // Nothing marks the next event's cells while the question is open.
        assert.equal(
          await pagina.$$eval(".segui-cella.prossima", (c) => c.length),
          0,
          `${tipo} at ${k}`,
        );
        const heap = HeapDopo(corsa, k);
        const vera = RispostaGiusta(corsa, k, tipo);
        const data = giusta ? vera : Sbagliata(tipo, vera, heap);
        await Rispondi(pagina, tipo, data, tastiera);
        const esito = await Domanda(pagina);
        assert.match(esito, giusta ? /^Giusto/ : /^No/, `${tipo} at ${k}: ${data} (${vera})`);
        if (
          tipo === "radice" &&
          !giusta &&
          heap.voci.slice(heap.size).some((v) => v.label === data)
        ) {
          assert.match(esito, new RegExp(`${data} è già estratta`));
          estrattaPari = true;
        }
        chieste += 1;
        if (giusta) giuste += 1;
        // Back over the answered question and on again: asked no more, scored once.
        await pagina.focus(".segui");
        if (k > 0) {
          await pagina.keyboard.press("ArrowLeft");
          await pagina.keyboard.press("ArrowRight");
        }
        await pagina.keyboard.press("ArrowRight");
        assert.equal(await Passo(pagina), k + 1, `${tipo} at ${k} asked again`);
      }
      assert.deepEqual([...volte.keys()].sort(), [
        "cadono",
        "costruisci",
        "radice",
        "sale",
        "scorre",
      ]);
      assert.ok(chieste >= 10 && chieste <= 30, `${chieste} questions`);
      assert.ok(estrattaPari, "no question with an extracted entry at the root's dist");
      assert.match(
        await pagina.textContent("#punteggio"),
        new RegExp(`${chieste} risposte su ${chieste}, ${giuste} giuste`),
      );
    }));

  test("a run's questions passed by Fine or by a command are counted unanswered, and shown so", () =>
    ConPagina({ frammento: "#seme=1&prevedi=1" }, async (pagina) => {
      const rete = await pagina.evaluate(() => window.cielovia.rete());
      await pagina.click(`#disegno g.node:has(title:text-is('${Nome(rete, 100)}'))`);
      await pagina.click("#segui-da-qui");
      const corsa = await pagina.evaluate(() => window.cielovia.dijkstra(100));
      const { tipo } = await ProssimaDomanda(pagina, corsa.eventi.length);
      await Rispondi(pagina, tipo, RispostaGiusta(corsa, 0, tipo), null);
      const [, tutte] = (await pagina.textContent(".segui-conto")).match(/corsa: (\d+);/);
      await pagina.click(".segui button[aria-label='Alla fine']");
      assert.match(await pagina.textContent(".segui-domanda"), /^Senza risposta: /);
      assert.match(
        await pagina.textContent(".segui-conto"),
        new RegExp(`1 con risposta, 1 giusta, ${tutte - 1} senza risposta`),
      );
      assert.match(
        await pagina.textContent("#punteggio"),
        new RegExp(`1 risposta su ${tutte}, 1 giusta`),
      );
      // A question open when a command comes stays unanswered.
      await pagina.click(".segui button:has-text('Inizio')");
      await pagina.click(".segui button[aria-label='Chiudi Dijkstra']");
      await pagina.click(`#disegno g.node:has(title:text-is('${Nome(rete, 101)}'))`);
      await pagina.click("#segui-da-qui");
      await ProssimaDomanda(pagina, 1);
      const f0 = await Fatti(pagina);
      for (const r of ["e\r", "100\r", "101\r"]) await Scrivi(pagina, r);
      await AttendiDisegno(pagina, f0);
      assert.equal(await pagina.isVisible(".segui"), false);
      assert.match(
        await pagina.textContent("#punteggio"),
        new RegExp(`1 risposta su ${Number(tutte) + 2}, 1 giusta`),
      );
      await Scrivi(pagina, " ");
    }));

  test("from the keyboard alone: marks by the airports' buttons", () =>
    ConPagina({ frammento: "#seme=1&prevedi=1" }, async (pagina) => {
      const f0 = await Fatti(pagina);
      for (const r of ["f\r", "100\r", "101\r"]) await Scrivi(pagina, r);
      await AttendiDisegno(pagina, f0);
      const rete = await pagina.evaluate(() => window.cielovia.rete());
      // The hubs the check links, by the test's own search.
      const lontani = Collegati(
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
      // "Conferma" gone, the keys stay in the panel: s reaches no terminal.
      const scritto = await pagina.evaluate(() => window.cielovia.uscita().length);
      assert.equal(await pagina.evaluate(() => document.activeElement.id), "domanda");
      await pagina.keyboard.press("s");
      assert.equal(await pagina.evaluate(() => window.cielovia.uscita().length), scritto);
      assert.match(await pagina.textContent("#domanda"), new RegExp(`Presi: ${lontani[0]}\\.`));
      // Right when that hub is the only one the check links.
      const esatta = lontani.length === 1 ? 1 : 0;
      assert.match(
        await pagina.textContent("#punteggio"),
        esatta ? /1 risposta su 1, 1 giusta/ : /1 risposta su 1, 0 giuste/,
      );
      await RispondiGiuste(pagina, rete, 100, 2);
      assert.match(
        await pagina.textContent("#punteggio"),
        new RegExp(`3 risposte su 3, ${2 + esatta} giuste`),
      );
    }));
  test("axe-core finds nothing in the player: each kind of question open, each answered, at the end", () =>
    ConPagina({ frammento: "#seme=1&prevedi=1" }, async (pagina) => {
      const Axe = async (stato) => {
        const esito = await new AxeBuilder({ page: pagina })
          .withTags(["wcag2a", "wcag2aa", "wcag21a", "wcag21aa"])
          .analyze();
        const violazioni = esito.violations.map(
          (v) => v.id + ": " + v.nodes.map((n) => n.target.join(" ")).join(", "),
        );
        assert.deepEqual(violazioni, [], stato);
      };
      const rete = await pagina.evaluate(() => window.cielovia.rete());
      await pagina.click(`#disegno g.node:has(title:text-is('${Nome(rete, 125)}'))`);
      await pagina.click("#tabella-tratte summary");
      await Axe("a click's distances as a table");
      await pagina.screenshot({ path: "build/web/tratte-tabella.png" });
      await pagina.click("#segui-da-qui");
      const corsa = await pagina.evaluate(() => window.cielovia.dijkstra(125));
      const visti = new Set();
      for (
        let q = await ProssimaDomanda(pagina, corsa.eventi.length);
        q !== null && visti.size < 5;
        q = await ProssimaDomanda(pagina, corsa.eventi.length)
      ) {
        const nuovo = !visti.has(q.tipo);
        if (nuovo) await Axe(`a question ${q.tipo} open`);
        await Rispondi(pagina, q.tipo, RispostaGiusta(corsa, q.k, q.tipo), null);
        if (nuovo) await Axe(`a question ${q.tipo} answered`);
        visti.add(q.tipo);
        await pagina.focus(".segui");
        await pagina.keyboard.press("ArrowRight");
      }
      assert.equal(visti.size, 5);
      await pagina.keyboard.press("End");
      await Axe("at the end");
    }));
});
