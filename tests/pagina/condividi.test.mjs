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
  Frammento,
  FrammentoDi,
  kCartellaBuild,
  kPagina,
  Scrivi,
  SessioneCasuale,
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

const Stato = (pagina) => pagina.textContent("#stato");

// The story's steps as its HTML reads: each one's title and the terminal's
// screen at its end.
function PassiDellaStoria(storia) {
  const passi = [];
  const passo = /<h2 id="titolo-\d+">([^<]*)<\/h2>[\s\S]*?<pre tabindex="0">([^<]*)<\/pre>/g;
  const Testo = (html) =>
    html.replace(/&#(\d+);/g, (_, n) => String.fromCharCode(Number(n))).replace(/&amp;/g, "&");
  for (const [, titolo, schermo] of storia.matchAll(passo)) {
    passi.push({ titolo: Testo(titolo), schermo: Testo(schermo) });
  }
  return passi;
}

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
          (await riaperta.evaluate(() => window.cielovia.rete())).voce,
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
      assert.equal((await pagina.evaluate(() => window.cielovia.rete())).voce, 2);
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

describe("a link's keys, at their edges", () => {
  test("writes of exactly 127 and 128 bytes (a length of one byte and of two) come back whole", () =>
    ConPagina({ frammento: "#seme=6" }, async (pagina) => {
      // Each a command on one line: blanks before a label are skipped.
      const scritture = [
        "b" + " ".repeat(127 - 9) + "300 105\r",
        " ",
        "a" + " ".repeat(128 - 5) + "301\r",
        " ",
      ];
      assert.deepEqual(
        scritture.map((s) => s.length),
        [127, 1, 128, 1],
      );
      for (const s of scritture) await Scrivi(pagina, s);
      const collegamento = await pagina.evaluate(() => window.cielovia.collegamento());
      // The keys as the page made them are the ones written here.
      assert.equal(Frammento(collegamento), FrammentoDi(6, scritture));
      const uscita = await Uscita(pagina);
      await ConPagina({ frammento: Frammento(collegamento) }, async (riaperta) => {
        assert.equal(await Stato(riaperta), "");
        assert.equal(await Uscita(riaperta), uscita);
        const rete = await riaperta.evaluate(() => window.cielovia.rete());
        const label = rete.aeroporti.map((a) => a.label);
        assert.ok(label.includes(300) && label.includes(301), JSON.stringify(label));
      });
    }));

  for (const [caso, scritture, riga] of [
    [
      "a link ending in q",
      ["s\r", " ", "q\r"],
      "La sessione di questo collegamento è terminata: «Nuova sessione» ne apre un'altra.",
    ],
    [
      "a link with keys after its q",
      ["s\r", " ", "q\r", "s\r", " "],
      "La sessione di questo collegamento è terminata (il resto dei tasti non è stato usato): " +
        "«Nuova sessione» ne apre un'altra.",
    ],
  ]) {
    test(`${caso}: reopened, it says that the session has ended`, () =>
      ConPagina({ frammento: FrammentoDi(3, scritture) }, async (pagina) => {
        assert.equal(await Stato(pagina), riga);
        assert.ok(await pagina.evaluate(() => window.cielovia.finita()));
        assert.ok(await pagina.isVisible("#nuova"));
        assert.match(await Uscita(pagina), /HUB[\s\S]*Scegli: $/);
      }));
  }

  test("keys typed after the session's end stay out of its link", () =>
    ConPagina({ frammento: "#seme=7" }, async (pagina) => {
      for (const s of ["s\r", " ", "q\r"]) await Scrivi(pagina, s);
      assert.ok(await pagina.evaluate(() => window.cielovia.finita()));
      const finita = await pagina.evaluate(() => window.cielovia.collegamento());
      assert.equal(Frammento(finita), FrammentoDi(7, ["s\r", " ", "q\r"]));
      // Typed through the interface and on the terminal itself.
      await pagina.evaluate(() => window.cielovia.scrivi("a\r500\r"));
      await pagina.locator(".xterm-screen").click();
      await pagina.keyboard.type("b");
      await pagina.keyboard.press("Enter");
      assert.equal(await pagina.evaluate(() => window.cielovia.collegamento()), finita);
    }));

  test("after Nuova sessione the line under the terminal is the new session's", () =>
    ConPagina({ frammento: "#seme=abc&passo=x" }, async (pagina) => {
      assert.match(await Stato(pagina), /seme «abc»/);
      await pagina.evaluate(() => window.cielovia.nuova());
      await AttendiAttesa(pagina);
      assert.equal(await Stato(pagina), "");
      assert.equal(await pagina.evaluate(() => window.cielovia.riaperta()), "");
      assert.ok(await pagina.isHidden("#nuova"));
      // A session that ended, then a new one: nothing of the end stays.
      await Scrivi(pagina, "q\r");
      assert.equal(await Stato(pagina), "Sessione terminata.");
      await pagina.click("#nuova");
      await AttendiAttesa(pagina);
      assert.equal(await Stato(pagina), "");
    }));
});

// A link of `n` commands `s` with their pause's keys: many writes, no
// growth.
const Lunghi = (n) => Array.from({ length: n }, (_, i) => (i % 2 === 0 ? "s\r" : " "));
// What the page's `espressione` promises, waited for 20 s at most: a hang
// is then a failure with its name.
const Entro = (pagina, espressione) =>
  pagina.evaluate(
    (espressione) =>
      Promise.race([
        new Function("return " + espressione)(),
        new Promise((_, no) => setTimeout(() => no(new Error("still waiting")), 20000)),
      ]),
    espressione,
  );

describe("a long link, and links one after another", () => {
  test("while it is typed the page says how far it is; stopped, the session goes on from there, its link the keys typed", () =>
    ConAperta({ frammento: FrammentoDi(9, Lunghi(4000)) }, async ({ pagina, errori }) => {
      await pagina.waitForSelector("#riapertura:not([hidden])");
      assert.match(await pagina.textContent("#riapertura-testo"), /tasto \d+ di 4000\./);
      // A person's keys meanwhile are not taken: they would fall among the link's.
      await pagina.evaluate(() => window.cielovia.scrivi("q\r"));
      await pagina.click("#ferma");
      const riga = await pagina.evaluate(() => window.cielovia.riaperta());
      const [, fatti] = /^Ridigitati (\d+) tasti del collegamento su 4000, poi fermati/.exec(riga);
      const k = Number(fatti);
      assert.ok(k > 0 && k < 4000, riga);
      assert.equal(await Stato(pagina), riga);
      assert.ok(await pagina.isHidden("#riapertura"));
      assert.ok(!(await pagina.evaluate(() => window.cielovia.finita())));
      const collegamento = await pagina.evaluate(() => window.cielovia.collegamento());
      assert.equal(Frammento(collegamento), FrammentoDi(9, Lunghi(4000).slice(0, k)));
      // And the person types on.
      assert.match(await AttendiAttesa(pagina), /riga|tasto/);
      assert.deepEqual(errori, []);
    }));

  test("keys that could add hundreds of airports: the page asks first, and says the count", () =>
    ConAperta(
      { frammento: FrammentoDi(9, Array(300).fill(["a\r", "500\r", " "]).flat()) },
      async ({ pagina, errori }) => {
        await pagina.waitForSelector("#chiedi:not([hidden])");
        assert.match(
          await pagina.textContent("#chiedi-testo"),
          /fino a 300 aeroporti ai 60 di partenza .*Oltre 240/,
        );
        // Nothing typed while it asks.
        assert.equal(await pagina.evaluate(() => window.cielovia.passi().length), 2);
        await pagina.click("#chiedi-no");
        assert.match(
          await pagina.evaluate(() => window.cielovia.riaperta()),
          /non sono stati ridigitati: la sessione parte dal suo seme/,
        );
        assert.ok(await pagina.isHidden("#chiedi"));
        assert.equal(
          Frammento(await pagina.evaluate(() => window.cielovia.collegamento())),
          "#seme=9",
        );
        assert.equal(await Scrivi(pagina, "s\r"), "tasto");
        assert.deepEqual(errori, []);
      },
    ));

  test("in the teacher's register, where no one is asked, such a hand-in is not typed and says why", () =>
    ConPagina({ frammento: "#docente" }, async (pagina) => {
      const consegna =
        "CIELOVIA: consegna\nNome: X\nData: 2027-01-04 10:00\nCollegamento: file:///x/cielovia.html" +
        FrammentoDi(9, Array(300).fill(["a\r", "500\r", " "]).flat()) +
        "\nPunteggio: 0 risposte su 0, 0 giuste\n";
      const [riga] = await Entro(
        pagina,
        "window.cielovia.registro([" + JSON.stringify(consegna) + "])",
      );
      assert.equal(riga.valido, false);
      assert.match(
        await pagina.textContent("#registro-tabella"),
        /non sono stati ridigitati: la sessione parte dal suo seme/,
      );
    }));

  test("keys that could add 240 airports, or their letters in other answers, are typed without asking", () =>
    ConPagina(
      { frammento: FrammentoDi(9, [...Array(240).fill(["a\r", "500\r", " "]).flat(), "s\r", " "]) },
      async (pagina) => {
        assert.equal(await Stato(pagina), "");
        assert.ok(await pagina.isHidden("#chiedi"));
        assert.equal((await pagina.evaluate(() => window.cielovia.rete())).aeroporti.length, 300);
      },
    ));

  test("Nuova sessione while a link is typed: the link's typing ends, and nothing of it reaches the new session", () =>
    ConAperta({ frammento: FrammentoDi(9, Lunghi(4000)) }, async ({ pagina, errori }) => {
      await pagina.waitForSelector("#riapertura:not([hidden])");
      await pagina.evaluate(() => {
        window.vecchia = window.cielovia.riaperta();
        window.cielovia.nuova();
      });
      // The old typing has stopped: its promise is kept.
      assert.equal(await Entro(pagina, "window.vecchia"), "");
      assert.equal(await AttendiAttesa(pagina), "riga");
      assert.ok(await pagina.isHidden("#riapertura"));
      assert.equal(await Stato(pagina), "");
      const passi = await pagina.evaluate(() => window.cielovia.passi().length);
      assert.equal(passi, 2);
      assert.match(await pagina.evaluate(() => window.cielovia.collegamento()), /#seme=\d+$/);
      assert.deepEqual(errori, []);
    }));

  test("a second link in the same tab opens; with keys typed here, only once the person says so", () =>
    ConPagina({ frammento: "#seme=5" }, async (pagina) => {
      const Seme = async () =>
        /#seme=(\d+)/.exec(await pagina.evaluate(() => window.cielovia.collegamento()))[1];
      // No keys of its own: the new link opens at once.
      await pagina.evaluate((f) => (window.location.hash = f), FrammentoDi(6, ["s\r", " "]));
      assert.equal(await Entro(pagina, "window.cielovia.riaperta()"), "");
      assert.equal(await Seme(), "6");
      assert.match(await Uscita(pagina), /Sono stampati/);
      // Keys typed here: the page asks.
      await Scrivi(pagina, "s\r");
      await pagina.evaluate(() => (window.location.hash = "#seme=7"));
      await pagina.waitForSelector("#chiedi:not([hidden])");
      assert.match(await pagina.textContent("#chiedi-testo"), /con il tasto digitato qui/);
      await pagina.click("#chiedi-no");
      assert.ok(await pagina.isHidden("#chiedi"));
      assert.equal(await Seme(), "6");
      // The address is this session's again.
      assert.equal(await pagina.evaluate(() => window.location.hash), FrammentoDi(6, ["s\r", " "]));
      // Navigated to another link: asked again, and opened.
      const indirizzo = await pagina.evaluate(() => window.location.href.split("#")[0]);
      await pagina.goto(indirizzo + "#seme=8&prevedi=1");
      await pagina.waitForSelector("#chiedi:not([hidden])");
      await pagina.click("#chiedi-si");
      assert.equal(await Entro(pagina, "window.cielovia.riaperta()"), "");
      await AttendiAttesa(pagina);
      assert.equal(await Seme(), "8");
      assert.ok(await pagina.evaluate(() => window.cielovia.prevedi()));
      assert.equal(await pagina.evaluate(() => window.cielovia.passi().length), 2);
    }));
});

describe("links the page could not open again, and what someone else's link shows", () => {
  // Text that deflates poorly, the same on every run: letters and digits
  // from a fixed linear congruential sequence (modulo 2^32).
  function Rumore(n) {
    const cifre = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    let x = 12345;
    let testo = "";
    for (let i = 0; i < n; ++i) {
      x = (Math.imul(x, 1103515245) + 12345) >>> 0;
      testo += cifre[x >>> 26];
    }
    return testo;
  }

  for (const [caso, incolla, perche] of [
    ["keys past 8 MiB", "x".repeat(9_000_000), /tasti sono 9000\d{3} byte, oltre gli 8388608/],
    ["an address past 2 MiB", Rumore(3_000_000), /è di \d{7} caratteri, oltre i 2097152/],
  ]) {
    test(`${caso}: the page says so where the link would be copied, and offers the story`, () =>
      ConPagina({ frammento: "#seme=3" }, async (pagina) => {
        await Scrivi(pagina, "s\r");
        // A paste with a pause's key: what follows the key is typed ahead.
        await pagina.evaluate((testo) => window.cielovia.scrivi(" " + testo), incolla);
        await AttendiAttesa(pagina);
        for (const bottone of ["#copia-collegamento", "#copia-codice"]) {
          await pagina.click(bottone);
          await pagina.waitForFunction(() =>
            /non si riaprirebbe/.test(document.querySelector("#condividi-testo").textContent),
          );
          const testo = await pagina.textContent("#condividi-testo");
          assert.match(testo, perche);
          assert.match(testo, /Scarica la storia/);
          assert.equal(await pagina.evaluate(() => document.activeElement.id), "scarica-storia");
          await pagina.evaluate(
            () => (document.querySelector("#condividi-testo").textContent = ""),
          );
        }
      }));
  }

  test("a long value in the link is quoted by its start, and the page stays as wide as the window", () =>
    ConPagina({ frammento: "#seme=-1&passo=" + "7".repeat(300) }, async (pagina) => {
      const stato = await Stato(pagina);
      assert.match(stato, /il seme «-1» è negativo .*seme estratto a caso/);
      assert.match(stato, /il passo «7{24}…» \(300 caratteri\) è oltre/);
      const misure = await pagina.evaluate(() => ({
        larghezza: document.documentElement.scrollWidth,
        vista: document.documentElement.clientWidth,
      }));
      assert.ok(misure.larghezza <= misure.vista, JSON.stringify(misure));
      await pagina.screenshot({ path: join(kCartellaBuild, "condividi-valore-lungo.png") });
    }));

  test("controls of the text's direction in an answer turn nothing round: shown by their code", () =>
    ConPagina({ frammento: "#seme=3" }, async (pagina) => {
      // In the story's screen of the step.
      for (const s of ["a\r", "\u202e777 b\r", " ", " "]) await Scrivi(pagina, s);
      const storia = await pagina.evaluate(() => window.cielovia.storia());
      assert.ok(!storia.includes("\u202e"));
      assert.match(storia, /inserire: ‹U\+202E›777 b\n/);
      // In the line under the terminal of a link that ends mid-answer.
      await ConPagina({ frammento: FrammentoDi(3, ["a\r", "\u202e77"]) }, async (riaperta) => {
        const stato = await Stato(riaperta);
        assert.ok(!stato.includes("\u202e"), stato);
        assert.match(stato, /a metà di una risposta: «‹U\+202E›77» attende/);
      });
    }));

  test("Nuova sessione while a prediction waits: its question and its score go", () =>
    ConPagina({ frammento: "#seme=1&prevedi=1" }, async (pagina) => {
      for (const r of ["f\r", "100\r", "101\r"]) await Scrivi(pagina, r);
      await pagina.waitForFunction(() =>
        /più di 4 tratte/.test(document.querySelector("#domanda").textContent),
      );
      for (const r of [" ", "e\r", "100\r", "101\r"]) await Scrivi(pagina, r);
      await pagina.waitForFunction(() =>
        /0 risposte su 2/.test(document.querySelector("#punteggio").textContent),
      );
      await pagina.evaluate(() => window.cielovia.nuova());
      await AttendiAttesa(pagina);
      assert.equal(await pagina.textContent("#punteggio"), "");
      assert.ok(await pagina.isHidden("#domanda"));
      assert.deepEqual(await pagina.evaluate(() => window.cielovia.risultato()), []);
    }));
});

describe("the story's screens, against the page's terminal", () => {
  // Types each command's answers, reads the terminal at its pause, then
  // presses the pause's key: the screens, one a command.
  const Comandi = (pagina, comandi) =>
    pagina.evaluate(async (comandi) => {
      const c = window.cielovia;
      const t = c.terminale();
      // A turn of the page, without a timer's clamped delay.
      const turno = () =>
        new Promise((risolvi) => {
          const canale = new MessageChannel();
          canale.port1.onmessage = () => risolvi(canale.port1.close());
          canale.port2.postMessage(0);
        });
      const attendi = async () => {
        while (c.attesa() === null && !c.finita()) await turno();
      };
      const Schermo = async () => {
        await new Promise((fatto) => t.write("", fatto));
        const b = t.buffer.active;
        const righe = [];
        for (let r = 0; r < t.rows; ++r) {
          righe.push(
            b
              .getLine(b.viewportY + r)
              .translateToString()
              .trimEnd(),
          );
        }
        while (righe.length > 0 && righe[righe.length - 1] === "") righe.pop();
        return righe.join("\n");
      };
      const schermi = [];
      for (const risposte of comandi) {
        for (const r of risposte) {
          await attendi();
          c.scrivi(r);
        }
        await attendi();
        schermi.push(await Schermo());
        c.scrivi(" ");
      }
      await attendi();
      return schermi;
    }, comandi);

  test("3,000 steps: each step's screen is the terminal's at its pause", () =>
    ConPagina({ frammento: "#seme=2" }, async (pagina) => {
      const comandi = [];
      for (let i = 0; i < 3000; ++i) {
        comandi.push([i % 2 === 0 ? "e\r100\r101\r" : "f\r100\r101\r"]);
      }
      const schermi = await Comandi(pagina, comandi);
      const passi = PassiDellaStoria(await pagina.evaluate(() => window.cielovia.storia()));
      // The start-up's two steps, then one a command.
      assert.equal(passi.length, 2 + comandi.length);
      for (let i = 0; i < comandi.length; ++i) {
        if (passi[2 + i].schermo !== schermi[i]) {
          assert.equal(
            passi[2 + i].schermo,
            schermi[i],
            "step " + (2 + i) + " " + passi[2 + i].titolo,
          );
        }
      }
    }));

  test("a row filled to its 80th column, then Backspace over it and over the wrap", () =>
    ConPagina({ frammento: "#seme=2" }, async (pagina) => {
      await Scrivi(pagina, "a\r");
      const colonna = await pagina.evaluate(
        () => window.cielovia.terminale().buffer.active.cursorX,
      );
      // Blanks before a label are skipped: each answer a label of a new hub.
      const piena = " ".repeat(80 - colonna - 3) + "623";
      const comandi = [
        [piena, "\x7f", "4\r"],
        ["a\r", piena + "56", "\x7f\x7f\x7f", "7\r"],
        ["a\r", piena + "5", "\x7f".repeat(6), "8\r"],
      ];
      const schermi = await Comandi(pagina, comandi);
      const rete = await pagina.evaluate(() => window.cielovia.rete());
      const hub = rete.aeroporti.map((a) => a.label).filter((l) => l < 100 || l > 159);
      assert.deepEqual(
        hub.sort((x, y) => x - y),
        [8, 624, 627],
      );
      const passi = PassiDellaStoria(await pagina.evaluate(() => window.cielovia.storia()));
      assert.equal(passi.length, 5);
      for (let i = 0; i < 3; ++i) assert.equal(passi[2 + i].schermo, schermi[i], "step " + (2 + i));
      await pagina.screenshot({ path: join(kCartellaBuild, "condividi-riga-piena.png") });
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
          locale: "it-IT",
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
          locale: "it-IT",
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
      assert.equal((await pagina.evaluate(() => window.cielovia.rete())).voce, 0);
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
