// A class's work through links: a session with predictions answered and a
// run's questions answered reopens from its link with the same score, the
// same marks and the same pictures; its link stays small.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { describe, test } from "node:test";
import { pathToFileURL } from "node:url";

import AxeBuilder from "@axe-core/playwright";

import {
  AttendiDisegno,
  Fatti,
  Frammento,
  PaginaDisegnataDeiTest,
  Scrivi,
  SessioneCasuale,
  Tipo,
  kCartellaBuild,
} from "./pagina.mjs";
import { RispostaGiusta } from "./modello.mjs";

const ConPagina = PaginaDisegnataDeiTest();

const Nodo = (rete, label) => `#disegno g.node#${rete.aeroporti.find((a) => a.label === label).id}`;

// Steps the open run on by keys to its next question: its kind and k.
async function ProssimaDomanda(pagina) {
  for (;;) {
    const [k, n] = (await pagina.textContent(".segui-contatore")).split(" / ").map(Number);
    if ((await pagina.$(".segui.in-domanda")) !== null) {
      return { tipo: Tipo(await pagina.textContent(".segui-domanda")), k };
    }
    if (k >= n) return null;
    await pagina.keyboard.press("ArrowRight");
  }
}

// Answers the open question of kind `tipo` with `risposta`, by mouse.
async function Rispondi(pagina, tipo, risposta) {
  const Cella = (label) => `.segui-cella:has(.label:text-is('${label}')) .segui-tasto`;
  if (tipo === "radice") await pagina.click(Cella(risposta));
  if (tipo === "sale") await pagina.click(`.segui-cella:nth-child(${risposta + 1}) .segui-tasto`);
  if (tipo === "costruisci" || tipo === "cadono") {
    for (const l of risposta) await pagina.click(Cella(l));
    await pagina.click(".segui button[aria-label='Conferma la risposta']");
  }
  if (tipo === "scorre") {
    await pagina.fill(".segui-risposta input", String(risposta));
    await pagina.click(".segui button[aria-label='Conferma la risposta']");
  }
}

// Waits until the picture is of the step shown: every airport of it drawn,
// no drawing under way or waiting for its turn.
const Disegnato = (pagina) =>
  pagina.waitForFunction(
    async () => {
      const c = window.cielovia;
      await new Promise((r) => setTimeout(r, 300));
      return (
        !c.disegni().inCorso &&
        document.querySelectorAll("#disegno g.node[id]").length === c.rete().aeroporti.length
      );
    },
    null,
    { polling: 50 },
  );

// What the panel shows of the session's score, and of the step shown: its
// marks, and where its picture put each airport.
const Mostrato = (pagina) =>
  pagina.evaluate(() => {
    const centri = {};
    for (const g of document.querySelectorAll("#disegno g.node[id]")) {
      const f = g.querySelector("ellipse, polygon");
      const r = f.getBBox();
      centri[g.id] = [Math.round(r.x + r.width / 2), Math.round(r.y + r.height / 2)];
    }
    const segni = {};
    for (const c of ["colpito", "mancato", "falso"]) {
      segni[c] = [...document.querySelectorAll(`#disegno g.node.${c}`)].map((g) => g.id).sort();
    }
    return {
      punteggio: document.querySelector("#punteggio").textContent,
      risultato: window.cielovia.risultato(),
      domanda: document.querySelector("#domanda").textContent,
      simula: document.querySelector(".segui-conto-simula")?.textContent ?? null,
      atto: document.querySelector(".segui-simula")?.textContent ?? null,
      contatore: document.querySelector(".segui-contatore")?.textContent ?? null,
      passo: window.cielovia.rete().voce,
      centri,
      segni,
    };
  });

describe("a session's link holds what was done in the panel", () => {
  test("predictions marked and confirmed and a run's questions answered reopen with the same score, marks and pictures", () =>
    ConPagina({ frammento: "#seme=42&prevedi=1" }, async (pagina) => {
      // f 100 101: marks on two airports, one taken back, then confirmed.
      let f = await Fatti(pagina);
      for (const r of ["f\r", "100\r", "101\r"]) await Scrivi(pagina, r);
      await AttendiDisegno(pagina, f);
      let rete = await pagina.evaluate(() => window.cielovia.rete());
      for (const l of [101, 120, 141, 120]) await pagina.click(Nodo(rete, l));
      f = await Fatti(pagina);
      await pagina.click("#conferma");
      await AttendiDisegno(pagina, f);
      // a 170: a hub with no links, marked alone, confirmed.
      f = await Fatti(pagina);
      for (const r of [" ", "a\r", "170\r"]) await Scrivi(pagina, r);
      await AttendiDisegno(pagina, f);
      rete = await pagina.evaluate(() => window.cielovia.rete());
      await pagina.click(Nodo(rete, 170));
      f = await Fatti(pagina);
      await pagina.click("#conferma");
      await AttendiDisegno(pagina, f);
      // The run from 100 on that step: two questions answered, one right
      // and one wrong, then one passed by Fine.
      await pagina.click(Nodo(rete, 100));
      await pagina.click("#segui-da-qui");
      const corsa = await pagina.evaluate(() => window.cielovia.dijkstra(100));
      await pagina.focus(".segui");
      const prima = await ProssimaDomanda(pagina);
      await Rispondi(pagina, prima.tipo, RispostaGiusta(corsa, prima.k, prima.tipo));
      assert.match(await pagina.textContent(".segui-domanda"), /^Giusto/);
      await pagina.focus(".segui");
      const seconda = await ProssimaDomanda(pagina);
      const giusta = RispostaGiusta(corsa, seconda.k, seconda.tipo);
      const sbagliata = {
        radice: () => corsa.iniziale.find((v) => v.label !== giusta).label,
        sale: () => giusta + 1,
        scorre: () => giusta + 1,
        costruisci: () => [],
        cadono: () => [],
      }[seconda.tipo]();
      await Rispondi(pagina, seconda.tipo, sbagliata);
      assert.match(await pagina.textContent(".segui-domanda"), /^No/);
      await pagina.click(".segui button[aria-label='Alla fine']");
      // "Simula tu": a few acts, right and wrong as they come.
      await pagina.click(".segui button[aria-label='Simula tu']");
      const Cella = (pos) => `.segui-cella:nth-child(${pos + 1}) .segui-tasto`;
      for (const pos of [0, 3, 1, 0, 2, 5, 4, 1]) await pagina.click(Cella(pos));
      assert.match(
        await pagina.textContent(".segui-conto-simula"),
        /^Simula tu: \d+ att[io] giust[io] al primo tentativo su [1-9]/,
      );
      // The building of the heap alone: a cell, then the heap said built.
      await pagina.click(".segui button[aria-label='Costruisci lo heap']");
      await pagina.click(Cella(1));
      await pagina.click(".segui button[aria-label='Lo heap è fatto']");
      const sessione = await Mostrato(pagina);
      assert.match(
        sessione.simula,
        /^Costruisci lo heap: \d+ att[io] giust[io] al primo tentativo su [1-9]/,
      );
      assert.match(sessione.atto, /Lo heap è costruito/);
      // Right: the prediction of a 170 (the check links that hub alone), and
      // the run's first question.
      assert.match(sessione.punteggio, /4 risposte su \d+, 2 giuste/);
      const collegamento = await pagina.evaluate(() => window.cielovia.collegamento());
      assert.match(collegamento, /&atti=[A-Za-z0-9_-]+&prevedi=1$/);

      await ConPagina({ frammento: Frammento(collegamento) }, async (riaperta) => {
        assert.equal(await riaperta.evaluate(() => window.cielovia.riaperta()), "");
        await Disegnato(riaperta);
        assert.deepEqual(await Mostrato(riaperta), sessione);
        // Each step's picture as the session drew it: the step of f too.
        for (const p of [sessione.passo - 1, sessione.passo]) {
          for (const q of [pagina, riaperta]) {
            const fatti = await Fatti(q);
            await q.evaluate((i) => window.cielovia.scegli(i), p);
            await AttendiDisegno(q, fatti);
          }
          assert.deepEqual((await Mostrato(riaperta)).centri, (await Mostrato(pagina)).centri);
        }
      });
    }));

  test("a random session of 200 commands with every prediction answered: a link under 4 kB that gives the same score", () =>
    ConPagina({ frammento: "#seme=77&prevedi=1" }, async (pagina) => {
      const scritture = SessioneCasuale(77, 200);
      // Each write once the program waits; each question open then answered
      // first: the first airport and every seventh marked, one taken back.
      await pagina.evaluate(async (scritture) => {
        const c = window.cielovia;
        const attendi = () =>
          new Promise((risolvi) => {
            const guarda = () =>
              c.attesa() !== null || c.finita() ? risolvi() : setTimeout(guarda, 0);
            guarda();
          });
        for (const s of scritture) {
          await attendi();
          const conferma = document.querySelector("#domanda:not([hidden]) #conferma");
          if (conferma !== null) {
            const bottoni = [...document.querySelectorAll("#domanda .scelte button")];
            bottoni.filter((_, i) => i % 7 === 0).forEach((b) => b.click());
            bottoni[0]?.click();
            bottoni[1]?.click();
            conferma.click();
          }
          c.scrivi(s);
        }
        await attendi();
      }, scritture);
      const risultato = await pagina.evaluate(() => window.cielovia.risultato());
      const [, risposte, chieste] = /(\d+) rispost[ae] su (\d+)/.exec(risultato[0]).map(Number);
      assert.ok(risposte > 20 && risposte === chieste, risultato[0]);
      const collegamento = await pagina.evaluate(() => window.cielovia.collegamento());
      console.log(
        "200 commands with predictions: " +
          Frammento(collegamento)
            .split("&")
            .map((c) => c.split("=")[0] + " " + c.length)
            .join(", "),
      );
      assert.ok(Frammento(collegamento).length < 4096, String(Frammento(collegamento).length));
      await ConPagina({ frammento: Frammento(collegamento) }, async (riaperta) => {
        assert.equal(await riaperta.evaluate(() => window.cielovia.riaperta()), "");
        assert.deepEqual(await riaperta.evaluate(() => window.cielovia.risultato()), risultato);
      });
    }));
});

const kWcag = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa"];
const Violazione = (v) => v.id + ": " + v.nodes.map((n) => n.target.join(" ")).join(", ");

// A CSV's rows as a spreadsheet reads them (fields quoted or not, quotes
// doubled, CRLF or LF between rows), its byte-order mark taken off.
function LeggiCsv(testo) {
  const righe = [];
  let riga = [];
  let campo = "";
  let tra = false;
  const t = testo.replace(/^\ufeff/, "");
  for (let i = 0; i < t.length; ++i) {
    const c = t[i];
    if (tra) {
      if (c === '"' && t[i + 1] === '"') {
        campo += '"';
        ++i;
      } else if (c === '"') tra = false;
      else campo += c;
    } else if (c === '"') tra = true;
    else if (c === ",") {
      riga.push(campo);
      campo = "";
    } else if (c === "\n" || c === "\r") {
      if (c === "\r" && t[i + 1] === "\n") ++i;
      riga.push(campo);
      righe.push(riga);
      riga = [];
      campo = "";
    } else campo += c;
  }
  if (campo !== "" || riga.length > 0) righe.push([...riga, campo]);
  return righe;
}

// A student's session: f 100 101 with predictions on, the airports labelled
// `marcati` marked and confirmed; its score as the page shows it.
async function Studente(pagina, marcati) {
  const f = await Fatti(pagina);
  for (const r of ["f\r", "100\r", "101\r"]) await Scrivi(pagina, r);
  await AttendiDisegno(pagina, f);
  const rete = await pagina.evaluate(() => window.cielovia.rete());
  for (const l of marcati) await pagina.click(Nodo(rete, l));
  await pagina.click("#conferma");
  return pagina.textContent("#punteggio");
}

describe("handing in, and the teacher's register", () => {
  test("two hand-ins, one with its score edited by hand: rows computed again, the edited one not valid; the CSV as a spreadsheet reads it", () =>
    ConPagina({ frammento: "#seme=5&prevedi=1" }, async (anna) => {
      // Anna hands in through the panel, with a name a CSV must quote.
      const punteggioAnna = await Studente(anna, [101, 120]);
      const nomeAnna = 'Rossi, Anna "Nina"';
      // An earlier step shown: the hand-in's link still opens at the last.
      await anna.evaluate(() => window.cielovia.scegli(0));
      await anna.click("#consegna");
      await anna.fill("#consegna-nome", nomeAnna);
      const scaricato = anna.waitForEvent("download");
      await anna.click("#consegna-modulo button[type=submit]");
      assert.equal((await scaricato).suggestedFilename(), "cielovia-Rossi-Anna-Nina.txt");
      await anna.waitForFunction(() => document.querySelector("#consegna-testo").value !== "");
      const consegnaAnna = await anna.inputValue("#consegna-testo");
      assert.match(consegnaAnna, /^CIELOVIA: consegna\nNome: Rossi, Anna "Nina"\nData: \d{4}-/);
      assert.match(
        consegnaAnna,
        /\nCollegamento: file:\/\/\S+#seme=5&tasti=\S+&atti=\S+&prevedi=1\n/,
      );
      assert.doesNotMatch(consegnaAnna, /&passo=/);
      const [, r, c, g] = /(\d+) rispost[ae] su (\d+), (\d+) giust[ae]/.exec(punteggioAnna);
      assert.ok(consegnaAnna.includes(`Punteggio: ${r} risposte su ${c}, ${g} giuste\n`));
      await ConPagina({ frammento: "#seme=6&prevedi=1" }, async (bruno) => {
        const punteggioBruno = await Studente(bruno, [100]);
        const consegnaBruno = await bruno.evaluate(() => window.cielovia.consegna("Bruno"));
        assert.match(punteggioBruno, /1 risposta su 1, 0 giuste/);
        // Bruno's score raised by hand.
        const falsa = consegnaBruno.replace(
          "Punteggio: 1 risposte su 1, 0 giuste",
          "Punteggio: 1 risposte su 1, 1 giuste",
        );
        assert.notEqual(falsa, consegnaBruno);
        await ConPagina({ frammento: "#docente" }, async (docente) => {
          const righe = await docente.evaluate(
            (testi) => window.cielovia.registro(testi),
            [consegnaAnna + "\n" + falsa],
          );
          assert.deepEqual(
            righe.map(({ data, ...resto }) => (assert.match(data, /^\d{4}-/), resto)),
            [
              {
                nome: nomeAnna,
                passi: 3,
                risposte: Number(r),
                giuste: Number(g),
                atti: 0,
                giustiAlPrimo: 0,
                errori: "",
                parti: "",
                valido: true,
              },
              {
                nome: "Bruno",
                passi: 3,
                risposte: 1,
                giuste: 0,
                atti: 0,
                giustiAlPrimo: 0,
                errori: "",
                parti: "",
                valido: false,
              },
            ],
          );
          assert.match(await docente.textContent("#registro-tabella"), /non corrisponde/);
          assert.match(await docente.textContent("#registro-sommario"), /2 consegne, 1 con/);
          const axe = await new AxeBuilder({ page: docente }).withTags(kWcag).analyze();
          assert.deepEqual(axe.violations.map(Violazione), []);
          await docente.screenshot({ path: join(kCartellaBuild, "registro.png") });
          // Sorted by name, down: Bruno first then... R comes after B, so Rossi first.
          await docente.click("#registro-tabella thead th:first-child button");
          assert.equal(
            await docente.textContent("#registro-tabella tbody tr:first-child th"),
            nomeAnna,
          );
          const download = docente.waitForEvent("download");
          await docente.click("#registro-csv");
          const csv = LeggiCsv(readFileSync(await (await download).path(), "utf8"));
          assert.equal(csv.length, 3);
          assert.deepEqual(csv[0].slice(0, 5), ["Nome", "Data", "Passi", "Risposte", "Giuste"]);
          assert.deepEqual(
            csv.slice(1).map((x) => [x[0], x[3], x[4]]),
            [
              [nomeAnna, r, g],
              ["Bruno", "1", "0"],
            ],
          );
        });
      });
    }));

  test("a task made by link in the register, done by a student, handed in and read back with its parts", () =>
    ConPagina({ frammento: "#seme=9" }, async (maestra) => {
      // The task's commands, typed in a session of its own: f 100 101.
      for (const r of ["f\r", "100\r", "101\r", " "]) await Scrivi(maestra, r);
      const sessione = await maestra.evaluate(() => window.cielovia.collegamento());
      await ConPagina({ frammento: "#docente" }, async (docente) => {
        await docente.fill("#compito-nome", "Compito 1");
        await docente.fill("#compito-sessione", sessione);
        await docente.selectOption("#compito-tipo", "lontani");
        await docente.fill("#compito-passo", "2");
        await docente.click("#compito-aggiungi");
        await docente.selectOption("#compito-tipo", "corsa");
        await docente.fill("#compito-aeroporto", "100");
        await docente.click("#compito-aggiungi");
        await docente.click("#compito-copia");
        await docente.waitForFunction(() =>
          /#seme=9&tasti=/.test(document.querySelector("#compito-collegamento").textContent),
        );
        const compito = await docente.textContent("#compito-collegamento");
        assert.match(compito, /#seme=9&tasti=[A-Za-z0-9_-]+&compito=[A-Za-z0-9_-]+$/);
        await ConPagina({ frammento: Frammento(compito) }, async (studente) => {
          assert.equal(await studente.evaluate(() => window.cielovia.riaperta()), "");
          assert.equal(
            await studente.textContent("#compito"),
            "Compito: Compito 1" +
              "○ Rispondi alla domanda sugli aeroporti lontani del passo 2 (da fare) Vai" +
              "○ Segui fino alla fine la corsa di Dijkstra da 100 al passo 2 (da fare) Vai",
          );
          assert.deepEqual(await studente.evaluate(() => window.cielovia.parti()), [false, false]);
          const axe = await new AxeBuilder({ page: studente }).withTags(kWcag).analyze();
          assert.deepEqual(axe.violations.map(Violazione), []);
          // The question of step 2, marked and confirmed; the run from 100
          // to its end.
          await studente.click("#compito li:nth-child(1) button");
          await studente.waitForSelector("#conferma");
          await studente.click("#domanda .scelte button:nth-child(1)");
          await studente.click("#conferma");
          assert.deepEqual(await studente.evaluate(() => window.cielovia.parti()), [true, false]);
          await studente.click("#compito li:nth-child(2) button");
          await studente.click(".segui button[aria-label='Alla fine']");
          assert.deepEqual(await studente.evaluate(() => window.cielovia.parti()), [true, true]);
          assert.equal(await studente.locator("#compito li.fatta").count(), 2);
          await studente.screenshot({ path: join(kCartellaBuild, "compito.png") });
          const consegna = await studente.evaluate(() => window.cielovia.consegna("Carla"));
          assert.match(consegna, /\nCompito: Compito 1\n/);
          const [riga] = await docente.evaluate((t) => window.cielovia.registro(t), [consegna]);
          assert.equal(riga.nome, "Carla");
          assert.equal(riga.parti, "2 di 2");
          assert.equal(riga.valido, true);
          assert.match(
            await docente.textContent("#registro-sommario"),
            /parte 1, 1 su 1; parte 2, 1 su 1/,
          );
        });
      });
    }));

  test("the story holds the runs followed and the legend, prints a step a page dark on white, and its address follows the step", () =>
    ConPagina({ frammento: "#seme=42&prevedi=1" }, async (pagina) => {
      let f = await Fatti(pagina);
      for (const r of ["f\r", "100\r", "101\r"]) await Scrivi(pagina, r);
      await AttendiDisegno(pagina, f);
      const rete = await pagina.evaluate(() => window.cielovia.rete());
      await pagina.click(Nodo(rete, 101));
      f = await Fatti(pagina);
      await pagina.click("#conferma");
      await AttendiDisegno(pagina, f);
      await pagina.click(Nodo(rete, 100));
      await pagina.click("#segui-da-qui");
      // No questions in this run: the story's steps each keep to a page.
      await pagina.selectOption(".segui-quante", "0");
      await pagina.click(".segui button[aria-label='Alla fine']");
      await Scrivi(pagina, " ");
      for (const r of ["e\r", "100\r", "101\r", " "]) await Scrivi(pagina, r);
      const passi = (await pagina.evaluate(() => window.cielovia.passi())).length;
      const storia = await pagina.evaluate(() => window.cielovia.storia());
      assert.match(storia, /<h2>Legenda delle immagini<\/h2>/);
      assert.match(
        storia,
        /<h3>Corse di Dijkstra seguite<\/h3><ul><li>Dijkstra da 100, seguita fino alla fine<\/li>/,
      );
      const cartella = mkdtempSync(join(tmpdir(), "cielovia-storia-"));
      try {
        const file = join(cartella, "storia.html");
        writeFileSync(file, storia);
        const letta = await pagina.context().newPage();
        await letta.goto(pathToFileURL(file).href);
        // The address follows the step shown.
        await letta.click("nav button:last-of-type");
        assert.equal(await letta.evaluate(() => location.hash), "#passo-1");
        await letta.keyboard.press("ArrowRight");
        assert.equal(await letta.evaluate(() => location.hash), "#passo-2");
        // Printed, with no background graphics: the header, then a page a
        // step, the terminal's text black on white.
        await letta.emulateMedia({ media: "print" });
        assert.deepEqual(
          await letta.evaluate(() => {
            const s = getComputedStyle(document.querySelector("pre"));
            return [s.color, s.backgroundColor];
          }),
          ["rgb(0, 0, 0)", "rgb(255, 255, 255)"],
        );
        const pdf = join(cartella, "storia.pdf");
        await letta.pdf({ path: pdf, format: "A4" });
        execFileSync("pdftoppm", ["-png", "-r", "50", pdf, join(kCartellaBuild, "storia-stampa")]);
        const info = execFileSync("pdfinfo", [pdf], { encoding: "utf8" });
        // Each step on a page of its own, after the header's pages: a page
        // holds one step's heading, and its terminal whole.
        const pagine = Number(/^Pages:\s+(\d+)/m.exec(info)[1]);
        const Pagina = (i) =>
          execFileSync("pdftotext", ["-layout", "-f", String(i), "-l", String(i), pdf, "-"], {
            encoding: "utf8",
          });
        const prima = [...Array(pagine).keys()].find((i) => /Passo 0: /.test(Pagina(i + 1))) + 1;
        assert.equal(pagine - prima + 1, passi, `${pagine} pages, the first step on page ${prima}`);
        for (let k = 0; k < passi; ++k) {
          const testo = Pagina(prima + k);
          assert.match(testo, new RegExp(`Passo ${k}: `), `page ${prima + k}`);
          assert.match(testo, /Il terminale alla fine del passo/, `page ${prima + k}`);
        }
        execFileSync("pdftoppm", [
          "-png",
          "-r",
          "60",
          "-f",
          "2",
          "-l",
          "2",
          pdf,
          join(kCartellaBuild, "storia-stampa"),
        ]);
      } finally {
        rmSync(cartella, { recursive: true, force: true });
      }
    }));
});
