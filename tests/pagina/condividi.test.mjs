// Sharing a session: its link reopened, a page for a course in a host page's
// frame, the story downloaded and read with JavaScript off, and a page that
// axe-core finds nothing wrong with, driven by the keyboard alone.
import assert from "node:assert/strict";
import { copyFileSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { describe, test } from "node:test";

import AxeBuilder from "@axe-core/playwright";

import {
  AttendiAttesa,
  BrowserDeiTest,
  kCartellaBuild,
  kPagina,
  Scrivi,
  SessioneNativa,
  Uscita,
} from "./pagina.mjs";

const ConAperta = BrowserDeiTest();
const ConPagina = (opzioni, corpo) =>
  ConAperta(opzioni, async (aperta) => {
    await AttendiRiapertura(aperta.pagina);
    await corpo(aperta.pagina, aperta);
    assert.deepEqual(aperta.errori, []);
  });

// Waits until the keys of the address are all typed: the line the page shows.
const AttendiRiapertura = (pagina) => pagina.evaluate(() => window.cielovia.riaperta());

// A random session's writes, as a person types them (each answer when the
// program waits for one, each pause's key), from the native tests' helper;
// its last command, q, left out so that the session goes on.
function SessioneCasuale(seme, comandi) {
  const scritture = SessioneNativa(seme, comandi)
    // A line at a time, typed as the terminal sends it (Enter is CR).
    .passi.map(([, testo]) => testo.replace(/\n/g, "\r"));
  assert.equal(scritture.pop(), "q\r");
  return scritture;
}

// Types each write once the program waits, as the native side did.
const Digita = (pagina, scritture) =>
  pagina.evaluate(async (scritture) => {
    const c = window.cielovia;
    const attendi = () =>
      new Promise((risolvi) => {
        const guarda = () =>
          c.attesa() !== null || c.finita() ? risolvi() : setTimeout(guarda, 0);
        guarda();
      });
    for (const s of scritture) {
      await attendi();
      c.scrivi(s);
    }
    await attendi();
  }, scritture);

// Every step: its title and message, and the network it shows once chosen;
// with `disegni`, also how many airports and links its picture in the page
// draws (Graphviz's groups), once drawn.
const Passi = (pagina, disegni = false) =>
  pagina.evaluate(async (disegni) => {
    const c = window.cielovia;
    const Pausa = () => new Promise((r) => setTimeout(r, 5));
    // The drawings asked for before are done first.
    while (disegni && c.disegni().inCorso) await Pausa();
    const passi = [];
    for (const [i, passo] of c.passi().entries()) {
      const fatti = c.disegni().fatti;
      c.scegli(i);
      passo.rete = c.rete();
      if (disegni) {
        while (c.disegni().fatti === fatti || c.disegni().inCorso) await Pausa();
        passo.disegni = document.querySelectorAll("#disegno g.node, #disegno g.edge").length;
      }
      passi.push(passo);
    }
    return passi;
  }, disegni);

const Frammento = (collegamento) => collegamento.slice(collegamento.indexOf("#"));
const Stato = (pagina) => pagina.textContent("#stato");

describe("a link that holds the session", () => {
  test("a random session of 200 commands reopens from its link to the same bytes and steps", () =>
    ConPagina({ frammento: "#seme=31" }, async (pagina) => {
      await Digita(pagina, SessioneCasuale(31, 200));
      const collegamento = await pagina.evaluate(() => window.cielovia.collegamento());
      assert.match(collegamento, /^file:\/\/.*cielovia\.html#seme=31&tasti=[A-Za-z0-9_-]+$/);
      console.log(
        "200 commands: a link of " +
          collegamento.length +
          " characters, its fragment " +
          Frammento(collegamento).length,
      );
      assert.ok(Frammento(collegamento).length < 8192);
      const uscita = await Uscita(pagina);
      const passi = await Passi(pagina);
      assert.ok(passi.length > 200);
      await ConPagina({ frammento: Frammento(collegamento) }, async (riaperta) => {
        assert.equal(await Stato(riaperta), "");
        const riletta = await Uscita(riaperta);
        assert.ok(
          riletta === uscita,
          "the bytes differ from byte " + [...riletta].findIndex((c, i) => c !== uscita[i]),
        );
        // The last step shown, as the session that made the link showed it.
        assert.equal(
          (await riaperta.evaluate(() => window.cielovia.rete())).passo,
          passi.length - 1,
        );
        assert.deepEqual(await Passi(riaperta), passi);
        // And it goes on as a session does.
        assert.equal(await Scrivi(riaperta, "s\r"), "tasto");
      });
    }));

  test("&passo=K opens step K, and the link of a step chosen names it", () =>
    ConPagina({ frammento: "#seme=4" }, async (pagina) => {
      for (const s of ["a\r", "160\r", " ", "f\r", "100\r", "101\r", " "]) await Scrivi(pagina, s);
      await pagina.click("#lista-passi li:nth-child(3) button");
      assert.equal((await pagina.evaluate(() => window.cielovia.rete())).passo, 2);
      const collegamento = await pagina.evaluate(() => window.cielovia.collegamento());
      assert.match(collegamento, /&passo=2$/);
      const scelta = await pagina.evaluate(() => window.cielovia.rete());
      await ConPagina({ frammento: Frammento(collegamento) }, async (riaperta) => {
        assert.deepEqual(await riaperta.evaluate(() => window.cielovia.rete()), scelta);
        assert.equal(await riaperta.locator("#lista-passi li.scelto").count(), 1);
        assert.equal(await riaperta.locator("#lista-passi li:nth-child(3).scelto").count(), 1);
      });
    }));

  for (const [caso, frammento, riga, attesa] of [
    ["keys that do not decode", "#seme=5&tasti=%%%", /non si legge.*base64url/, "riga"],
    ["keys that are not deflated", "#seme=5&tasti=QUJDRA", /non si legge.*guasti/, "riga"],
    ["a seed that is not one", "#seme=abc", /seme «abc»/, "riga"],
    ["a step beyond the last", "#seme=5&passo=99", /passo 99/, "riga"],
  ]) {
    test(`${caso}: a clear line, and the session opens`, () =>
      ConPagina({ frammento }, async (pagina) => {
        assert.match(await Stato(pagina), riga);
        assert.equal(await AttendiAttesa(pagina), attesa);
        assert.equal(await Scrivi(pagina, "s\r"), "tasto");
        assert.match(await Uscita(pagina), /HUB/);
      }));
  }

  test("keys that end mid-answer, and keys of a session that ended", () =>
    ConPagina({ frammento: "#seme=5" }, async (pagina) => {
      await Scrivi(pagina, "a\r");
      await pagina.evaluate(() => window.cielovia.scrivi("16"));
      const aMeta = await pagina.evaluate(() => window.cielovia.collegamento());
      await Scrivi(pagina, "0\r");
      await Scrivi(pagina, " ");
      await Scrivi(pagina, "q\r");
      const finita = await pagina.evaluate(() => window.cielovia.collegamento());
      await ConPagina({ frammento: Frammento(aMeta) }, async (riaperta) => {
        assert.match(await Stato(riaperta), /a metà di una risposta.*«16»/);
        assert.equal(await Scrivi(riaperta, "0\r"), "tasto");
        assert.match(await Uscita(riaperta), /Inserimento Terminato/);
      });
      await ConPagina({ frammento: Frammento(finita) }, async (riaperta) => {
        assert.match(await Stato(riaperta), /terminata/);
        assert.ok(await riaperta.evaluate(() => window.cielovia.finita()));
        assert.ok(await riaperta.isVisible("#nuova"));
        assert.equal(await Uscita(riaperta), await Uscita(pagina));
      });
    }));
});

describe("a page for a course", () => {
  test("inside a host page's frame it fits, takes the keyboard on a click, and gives its snippet", async () => {
    await ConPagina({ frammento: "#seme=8" }, async (pagina) => {
      const codice = await pagina.evaluate(() => window.cielovia.incorpora());
      assert.match(
        codice,
        /^<iframe src="file:\/\/[^"]*cielovia\.html#seme=8" title="CIELOVIA" [^>]*><\/iframe>$/,
      );
      // The host page beside a copy of the page, the snippet in it.
      const cartella = mkdtempSync(join(tmpdir(), "cielovia-ospite-"));
      try {
        copyFileSync(kPagina, join(cartella, "cielovia.html"));
        const src = pathToFileURL(join(cartella, "cielovia.html")).href + "#seme=8";
        const html = codice
          .replace(/src="[^"]*"/, 'src="' + src + '"')
          .replace(/width="\d+" height="\d+"/, 'width="760" height="560"');
        writeFileSync(
          join(cartella, "corso.html"),
          '<!DOCTYPE html><html lang="it"><title>Corso</title><h1>Lezione</h1>' + html,
        );
        const browser = pagina.context().browser();
        const contesto = await browser.newContext({
          offline: true,
          viewport: { width: 1000, height: 800 },
        });
        try {
          const ospite = await contesto.newPage();
          await ospite.goto(pathToFileURL(join(cartella, "corso.html")).href);
          const frame = ospite.frames().find((f) => f !== ospite.mainFrame());
          await frame.waitForFunction(() => window.cielovia && window.cielovia.attesa() === "riga");
          const misure = await frame.evaluate(() => ({
            larghezza: document.documentElement.scrollWidth,
            vista: document.documentElement.clientWidth,
          }));
          assert.ok(misure.larghezza <= misure.vista, JSON.stringify(misure));
          await ospite.click("h1");
          await ospite.locator("iframe").contentFrame().locator(".xterm-screen").click();
          await ospite.keyboard.type("s");
          await ospite.keyboard.press("Enter");
          await frame.waitForFunction(() => window.cielovia.attesa() === "tasto");
          assert.match(await frame.evaluate(() => window.cielovia.uscita()), /HUB/);
          await ospite.screenshot({ path: join(kCartellaBuild, "condividi-iframe.png") });
        } finally {
          await contesto.close();
        }
      } finally {
        rmSync(cartella, { recursive: true, force: true });
      }
    });
  });
});

describe("the story of a session", () => {
  test("100 commands: one small file that reads whole with JavaScript off", () =>
    ConPagina({ frammento: "#seme=12" }, async (pagina) => {
      await Digita(pagina, SessioneCasuale(12, 100));
      const passi = await Passi(pagina, true);
      const storia = await pagina.evaluate(() => window.cielovia.storia());
      console.log(
        "100 commands: a story of " + storia.length + " bytes for " + passi.length + " steps",
      );
      assert.ok(storia.length < 2_000_000, String(storia.length));
      assert.doesNotMatch(storia, /WebAssembly|wasm/i);
      const cartella = mkdtempSync(join(tmpdir(), "cielovia-storia-"));
      try {
        writeFileSync(join(cartella, "storia.html"), storia);
        const browser = pagina.context().browser();
        const contesto = await browser.newContext({ offline: true, javaScriptEnabled: false });
        try {
          const letta = await contesto.newPage();
          await letta.goto(pathToFileURL(join(cartella, "storia.html")).href);
          const vista = await letta.evaluate(() =>
            [...document.querySelectorAll("section.passo")].map((s) => ({
              visibile: s.getBoundingClientRect().height > 0,
              titolo: s.querySelector("h2").textContent,
              disegni: [...s.querySelectorAll("svg use")].filter((u) =>
                document.getElementById(u.getAttribute("href").slice(1)),
              ).length,
              ragioni: [...s.querySelectorAll("ol li")].map((li) => li.textContent),
              nome: s
                .querySelector("svg")
                .getAttribute("aria-labelledby")
                .split(" ")
                .map((id) => document.getElementById(id).textContent)
                .join(" "),
              schermo: s.querySelector("pre").textContent,
            })),
          );
          assert.equal(vista.length, passi.length);
          for (let i = 0; i < passi.length; ++i) {
            const { rete, disegni } = passi[i];
            assert.ok(vista[i].visibile, String(i));
            // Every airport and link the page drew for the step.
            assert.equal(vista[i].disegni, disegni, "step " + i);
            const aggiunte = rete.ragioni.filter((r) => r.sorte === "aggiunta").map((r) => r.testo);
            assert.deepEqual(vista[i].ragioni, aggiunte, "step " + i);
            for (const r of aggiunte) assert.ok(vista[i].nome.includes(r), "step " + i);
          }
          assert.match(vista[passi.length - 1].schermo, /Premere un tasto per continuare|Scegli:/);
        } finally {
          await contesto.close();
        }
        // With JavaScript on, one step at a time: axe-core finds nothing.
        const contesto2 = await browser.newContext({
          offline: true,
          viewport: { width: 1200, height: 900 },
        });
        try {
          const letta = await contesto2.newPage();
          await letta.goto(pathToFileURL(join(cartella, "storia.html")).href + "#passo-2");
          assert.equal(await letta.locator("section.passo:visible").count(), 1);
          assert.equal(await letta.locator("section#passo-2:visible").count(), 1);
          await letta.keyboard.press("ArrowLeft");
          assert.equal(await letta.locator("section#passo-1:visible").count(), 1);
          const axe = await new AxeBuilder({ page: letta }).withTags(kWcag).analyze();
          assert.deepEqual(axe.violations.map(Violazione), []);
          await letta.screenshot({ path: join(kCartellaBuild, "condividi-storia.png") });
        } finally {
          await contesto2.close();
        }
      } finally {
        rmSync(cartella, { recursive: true, force: true });
      }
    }));
});

const kWcag = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa"];
const Violazione = (v) => v.id + ": " + v.nodes.map((n) => n.target.join(" ")).join(", ");

describe("a page everyone can use", () => {
  test("axe-core finds nothing at start, after a command, with a step chosen and with a click's distances", () =>
    ConPagina({ frammento: "#seme=1" }, async (pagina) => {
      const Axe = async (stato) => {
        const esito = await new AxeBuilder({ page: pagina }).withTags(kWcag).analyze();
        assert.deepEqual(esito.violations.map(Violazione), [], stato);
      };
      await pagina.waitForSelector("#disegno svg g.node");
      await Axe("at start");
      for (const s of ["f\r", "100\r", "101\r"]) await Scrivi(pagina, s);
      await Axe("after a command");
      await Scrivi(pagina, " ");
      await pagina.click("#lista-passi li:nth-child(1) button");
      await Axe("with a step chosen");
      await pagina.click("#disegno g.node");
      await pagina.waitForSelector("#disegno g.node.sorgente");
      await Axe("with a click's distances");
      // A reason's Dijkstra run open, half way.
      await pagina.click("#lista-passi li:nth-child(3) button");
      await pagina.waitForSelector("#lista-ragioni li button.segui-ragione");
      await pagina.click("#lista-ragioni li:first-child button.segui-ragione");
      await pagina.waitForSelector(".segui h2");
      for (let i = 0; i < 20; ++i) await pagina.keyboard.press("ArrowRight");
      await Axe("with a Dijkstra run open");
    }));

  test("axe-core finds nothing while predicting, and the link holds the predictions", () =>
    ConPagina({ frammento: "#seme=1&prevedi=1" }, async (pagina) => {
      for (const s of ["f\r", "100\r", "101\r"]) await Scrivi(pagina, s);
      await pagina.waitForFunction(() =>
        /più di 4 tratte/.test(document.querySelector("#domanda").textContent),
      );
      const esito = await new AxeBuilder({ page: pagina }).withTags(kWcag).analyze();
      assert.deepEqual(esito.violations.map(Violazione), []);
      assert.match(await pagina.evaluate(() => window.cielovia.collegamento()), /&prevedi=1$/);
    }));

  test("the keyboard alone: F6 leaves the terminal for the panel, Tab walks it in order, Enter chooses a step", () =>
    ConPagina({ frammento: "#seme=1" }, async (pagina) => {
      for (const s of ["f\r", "100\r", "101\r", " "]) await Scrivi(pagina, s);
      const Attivo = () =>
        pagina.evaluate(() => {
          const e = document.activeElement;
          const stile = getComputedStyle(e);
          // Each stop after the one before in the page.
          const prima = window.cieloviaUltimo;
          if (e === document.body) {
            // the page's end
          } else if (
            prima &&
            prima !== e &&
            !(prima.compareDocumentPosition(e) & Node.DOCUMENT_POSITION_FOLLOWING)
          ) {
            window.cieloviaOrdine = false;
          } else if (window.cieloviaOrdine === undefined) {
            window.cieloviaOrdine = true;
          }
          window.cieloviaUltimo = e;
          return {
            chi: e.id || e.className || e.tagName,
            testo: e.textContent.slice(0, 40),
            segno: stile.outlineStyle !== "none" && parseFloat(stile.outlineWidth) >= 2,
            y: e.getBoundingClientRect().top,
          };
        });
      assert.match((await Attivo()).chi, /xterm-helper-textarea/);
      await pagina.keyboard.press("F6");
      // Tab after Tab to the page's end: every stop shows its focus, in the
      // page's order, and none is the terminal's.
      const visti = [];
      for (;;) {
        const a = await Attivo();
        if (a.chi === "BODY" || visti.length > 40) break;
        assert.ok(a.segno, "no visible focus on " + JSON.stringify(a));
        visti.push(a);
        await pagina.keyboard.press("Tab");
      }
      const chi = visti.map((v) => v.chi).join(" ");
      assert.match(chi, /^copia-collegamento copia-codice scarica-storia copia-risultato /);
      assert.doesNotMatch(chi, /xterm/);
      assert.ok(
        await pagina.evaluate(() => window.cieloviaOrdine),
        "not in the page's order: " + chi,
      );
      // The steps' buttons, reached in the list's order; Enter on the first.
      await pagina.focus("#lista-passi li:nth-child(1) button");
      await pagina.keyboard.press("Enter");
      assert.equal((await pagina.evaluate(() => window.cielovia.rete())).passo, 0);
      // A click's distances from the keyboard: an airport chosen in the list.
      await pagina.focus("#distanze-da");
      await pagina.keyboard.press("ArrowDown");
      await pagina.waitForSelector("#disegno g.node.sorgente");
      assert.match(await pagina.textContent("#didascalia"), /^Tratte da 100/);
      // F6 again: back to the terminal, whose keys are the program's.
      await pagina.keyboard.press("F6");
      assert.match((await Attivo()).chi, /xterm-helper-textarea/);
      await pagina.keyboard.type("s");
      await pagina.keyboard.press("Enter");
      assert.equal(await AttendiAttesa(pagina), "tasto");
    }));
});
