// The page in Debian's Chromium: opened from a file:// address with the
// network off, it runs the program's sessions as a terminal does.
import assert from "node:assert/strict";
import { join } from "node:path";
import { describe, test } from "node:test";

import {
  AttendiAttesa,
  AttendiRiga,
  BrowserDeiTest,
  kCartellaBuild,
  Scrivi,
  SessioneNativa,
  Uscita,
} from "./pagina.mjs";

const kPausa = "Premere un tasto per continuare . . . ";
const kMenu = "Scegli: ";
const Conta = (testo, parte) => testo.split(parte).length - 1;

// Opens the page for one test and closes it after, whatever happens.
const ConAperta = BrowserDeiTest();
const ConPagina = (opzioni, corpo) => ConAperta(opzioni, (aperta) => corpo(aperta.pagina, aperta));

describe("the page opened from a file", () => {
  test("draws the menu offline, in Italian, with the terminal focused and nothing fetched", () =>
    ConPagina({}, async (pagina, { richieste, errori }) => {
      assert.equal(await AttendiAttesa(pagina), "riga");
      const uscita = await Uscita(pagina);
      assert.ok(uscita.startsWith("\x1b[H\x1b[2J****"), JSON.stringify(uscita.slice(0, 40)));
      assert.ok(uscita.endsWith("q: Quit\n------------------------------\n" + kMenu));
      assert.equal(await pagina.getAttribute("html", "lang"), "it");
      assert.match(await pagina.title(), /CIELOVIA/);
      assert.ok(
        await pagina.evaluate(() =>
          document.activeElement.classList.contains("xterm-helper-textarea"),
        ),
      );
      assert.equal(await pagina.locator("#pannello").count(), 1);
      assert.deepEqual(richieste, []);
      assert.deepEqual(errori, []);
    }));

  for (const [larghezza, altezza] of [
    [1280, 800],
    [1920, 1080],
  ]) {
    test(`at ${larghezza}x${altezza}: 80 columns, the listing of "s" whole on screen, the panel beside`, () =>
      ConPagina({ frammento: "#seme=1", larghezza, altezza }, async (pagina) => {
        assert.equal(await Scrivi(pagina, "s\r"), "tasto");
        // The whole listing on screen at once, from its first line to the pause.
        const righe = await AttendiRiga(pagina, kPausa.trimEnd());
        assert.equal(righe[0], "Sono stampati solo gli Aereoporti HUB.", righe.join("\n"));
        assert.ok(righe.includes("Ci sono 60 Aereoporti ( HUB e Locali )"), righe.join("\n"));
        assert.ok(
          righe.some((riga) => riga.startsWith("  119 ->")),
          righe.join("\n"),
        );
        const colonne = await pagina.evaluate(() => {
          const riga = document.querySelector(".xterm-rows > div");
          const misura = document.querySelector(".xterm-char-measure-element");
          const carattere = misura.getBoundingClientRect().width / misura.textContent.length;
          return Math.round(riga.getBoundingClientRect().width / carattere);
        });
        assert.equal(colonne, 80);
        const terminale = await pagina.locator("#terminale").boundingBox();
        const pannello = await pagina.locator("#pannello").boundingBox();
        assert.ok(terminale.y + terminale.height <= altezza, JSON.stringify(terminale));
        assert.ok(pannello.x >= terminale.x + terminale.width, JSON.stringify(pannello));
        assert.ok(
          pannello.width >= 400 && pannello.x + pannello.width <= larghezza,
          JSON.stringify(pannello),
        );
        await pagina.screenshot({
          path: join(kCartellaBuild, `cielovia-${larghezza}x${altezza}.png`),
        });
      }));
  }
});

// Where the page's parts are, and what scrolls, as the window shows them.
const Misure = (pagina) =>
  pagina.evaluate(() => {
    const Rett = (e) => e.getBoundingClientRect().toJSON();
    return {
      larghezza: document.documentElement.clientWidth,
      altezza: window.innerHeight,
      scorreDiLato: document.scrollingElement.scrollWidth > document.documentElement.clientWidth,
      scorreInGiu: document.scrollingElement.scrollHeight > window.innerHeight,
      terminale: Rett(document.getElementById("terminale")),
      schermo: Rett(document.querySelector(".xterm-screen")),
      colonne: window.cielovia.terminale().cols,
      pannello: Rett(document.getElementById("pannello")),
      disegno: Rett(document.getElementById("disegno")),
      carattere: window.cielovia.terminale().options.fontSize,
    };
  });
const Dentro = (a, b) =>
  a.left >= b.left - 0.5 &&
  a.right <= b.right + 0.5 &&
  a.top >= b.top - 0.5 &&
  a.bottom <= b.bottom + 0.5;
const Sovrapposti = (a, b) =>
  a.left < b.right - 0.5 &&
  b.left < a.right - 0.5 &&
  a.top < b.bottom - 0.5 &&
  b.top < a.bottom - 0.5;

describe("the page on every screen", () => {
  // [width, height, the panel below the terminal]: a laptop, a phone, 200 % zoom.
  for (const [larghezza, altezza, sotto] of [
    [1366, 768, false],
    [390, 844, true],
    [640, 400, true],
  ]) {
    test(`at ${larghezza}x${altezza}: 80 columns in the width, no sideways scroll, nothing overlapping`, () =>
      ConPagina({ frammento: "#seme=1", larghezza, altezza }, async (pagina) => {
        assert.equal(await Scrivi(pagina, "s\r"), "tasto");
        await pagina.waitForFunction(() => window.cielovia.disegni().fatti > 0);
        const m = await Misure(pagina);
        assert.equal(m.colonne, 80);
        assert.equal(m.scorreDiLato, false);
        assert.ok(m.schermo.left >= 0 && m.schermo.right <= m.larghezza, JSON.stringify(m));
        assert.ok(Dentro(m.schermo, m.terminale), JSON.stringify(m));
        assert.equal(Sovrapposti(m.terminale, m.pannello), false, JSON.stringify(m));
        assert.ok(m.pannello.right <= m.larghezza + 0.5, JSON.stringify(m));
        assert.ok(m.disegno.width > 200 && m.disegno.height > 200, JSON.stringify(m.disegno));
        if (sotto) {
          assert.ok(m.pannello.top >= m.terminale.bottom, JSON.stringify(m));
        } else {
          // Beside the panel the whole terminal is in the window, nothing scrolls.
          assert.ok(m.pannello.left >= m.terminale.right, JSON.stringify(m));
          assert.ok(m.terminale.bottom <= m.altezza, JSON.stringify(m));
          assert.equal(m.scorreInGiu, false);
        }
        await pagina.screenshot({
          path: join(kCartellaBuild, `pagina-${larghezza}x${altezza}.png`),
        });
      }));
  }

  test("the terminal follows the window: grown, its font grows; shrunk, it fits again", () =>
    ConPagina({ frammento: "#seme=1", larghezza: 1280, altezza: 800 }, async (pagina) => {
      const prima = await Misure(pagina);
      await pagina.setViewportSize({ width: 1920, height: 1080 });
      await pagina.waitForFunction(
        (c) => window.cielovia.terminale().options.fontSize > c,
        prima.carattere,
      );
      const grande = await Misure(pagina);
      assert.ok(
        grande.terminale.bottom <= grande.altezza && !grande.scorreInGiu,
        JSON.stringify(grande),
      );
      await pagina.setViewportSize({ width: 1280, height: 800 });
      await pagina.waitForFunction(
        (c) => window.cielovia.terminale().options.fontSize < c,
        grande.carattere,
      );
      const dopo = await Misure(pagina);
      assert.equal(dopo.carattere, prima.carattere);
      assert.ok(dopo.terminale.bottom <= dopo.altezza, JSON.stringify(dopo));
      assert.equal(dopo.scorreInGiu || dopo.scorreDiLato, false);
    }));
});

describe("the console in the page", () => {
  // U+009D raw would start a control string in the terminal, which would
  // swallow all the program writes after it, the pause's prompt too.
  test("a C1 control typed into an answer is echoed visibly, and the terminal goes on", () =>
    ConPagina({ frammento: "#seme=1" }, async (pagina) => {
      await pagina.evaluate(() => window.cielovia.scrivi("\u009d\u0085"));
      assert.ok((await AttendiRiga(pagina, kMenu + "^\u00dd^\u00c5")).length > 0);
      assert.equal(await Scrivi(pagina, "\x7f\x7fs\r"), "tasto");
      const righe = await AttendiRiga(pagina, kPausa.trimEnd());
      assert.equal(righe[0], "Sono stampati solo gli Aereoporti HUB.", righe.join("\n"));
    }));

  test("a line is echoed and edited with Backspace, and given at Enter; the echo is not output", () =>
    ConPagina({ frammento: "#seme=1" }, async (pagina) => {
      const prima = (await Uscita(pagina)).length;
      await pagina.keyboard.type("xè");
      await pagina.keyboard.press("Backspace");
      await pagina.keyboard.press("Backspace");
      assert.equal(await AttendiAttesa(pagina), "riga");
      assert.equal((await Uscita(pagina)).length, prima, "nothing is given before Enter");
      await pagina.keyboard.type("s");
      await AttendiRiga(pagina, kMenu + "s"); // the line as edited is echoed
      await pagina.keyboard.press("Enter");
      assert.equal(await AttendiAttesa(pagina), "tasto");
      const uscita = (await Uscita(pagina)).slice(prima);
      assert.ok(
        uscita.startsWith("\x1b[H\x1b[2JSono stampati solo gli Aereoporti HUB."),
        JSON.stringify(uscita.slice(0, 60)),
      );
    }));

  test("a pause takes one key, an arrow, a function key or an accented letter, and a modifier alone is none", () =>
    ConPagina({ frammento: "#seme=1" }, async (pagina) => {
      for (const tasto of ["ArrowUp", "F1", "F5", "è", "Control+ArrowLeft"]) {
        assert.equal(await Scrivi(pagina, "s\r"), "tasto");
        const prima = await Uscita(pagina);
        assert.ok(prima.endsWith(kPausa));
        for (const modificatore of ["Shift", "Control", "Alt"])
          await pagina.keyboard.press(modificatore);
        assert.equal(await AttendiAttesa(pagina), "tasto", "a modifier alone is no key");
        assert.equal(await Uscita(pagina), prima);
        if (tasto.length === 1) {
          await pagina.keyboard.type(tasto);
        } else {
          await pagina.keyboard.press(tasto);
        }
        assert.equal(await AttendiAttesa(pagina), "riga", tasto);
        // The whole key was taken: the menu reads the next line as it is.
        const dopo = (await Uscita(pagina)).slice(prima.length);
        assert.ok(
          dopo.startsWith("\n\x1b[H\x1b[2J") && dopo.endsWith(kMenu),
          tasto + ": " + JSON.stringify(dopo),
        );
        assert.equal(Conta(dopo, kMenu), 1, tasto);
      }
    }));

  // Pasted at a pause: the first key ends it, and what follows is typed
  // ahead, where the next pause finds its key, as on a Linux terminal.
  test("a block pasted at a pause is typed ahead, and the next pause takes its key from it", () =>
    ConPagina({ frammento: "#seme=1" }, async (pagina) => {
      assert.equal(await Scrivi(pagina, "s\r"), "tasto");
      const prima = (await Uscita(pagina)).length;
      assert.equal(await Scrivi(pagina, " s\r q\r"), null);
      assert.ok(await pagina.evaluate(() => window.cielovia.finita()));
      const uscita = (await Uscita(pagina)).slice(prima);
      assert.equal(Conta(uscita, "Ci sono 60 Aereoporti ( HUB e Locali )"), 1, uscita);
      assert.equal(Conta(uscita, kPausa), 1, uscita);
      assert.ok(uscita.endsWith(kMenu), JSON.stringify(uscita.slice(-80)));
    }));

  // Edits typed with a pause's key, in one write: edited as the line mode
  // would have edited them after the pause. "k" ends the pause; the line
  // left lists the network again instead of quitting, and Ctrl-D on the line
  // after the next key ends the input instead of reaching the menu.
  test("edits typed with a pause's key are made as after the pause", () =>
    ConPagina({ frammento: "#seme=1" }, async (pagina) => {
      assert.equal(await Scrivi(pagina, "s\r"), "tasto");
      const prima = (await Uscita(pagina)).length;
      assert.equal(await Scrivi(pagina, "kq\x7fs\r"), "tasto");
      assert.equal(await Scrivi(pagina, "kqq\x15s\r"), "tasto");
      assert.equal(await Scrivi(pagina, "k\x04"), null);
      assert.ok(await pagina.evaluate(() => window.cielovia.finita()));
      const uscita = (await Uscita(pagina)).slice(prima);
      assert.equal(Conta(uscita, "Ci sono 60 Aereoporti ( HUB e Locali )"), 2, uscita);
      assert.equal(Conta(uscita, kMenu), 3, uscita);
      assert.ok(uscita.endsWith(kMenu + "\n"), JSON.stringify(uscita.slice(-80)));
    }));

  // More than a piece of the bridge pasted with a pause's key, a line ending
  // where the first piece does: the rest is edited too, and "q" erased. A
  // letter of two bytes erased whole with the key; a literal next the last
  // byte with a key; a line begun with the key and ended by the next write,
  // which erases its "s", so that "q" quits.
  test("what comes with a pause's key is edited whole, UTF-8 and past 4,096 bytes, and with what comes next", () =>
    ConPagina({ frammento: "#seme=1" }, async (pagina) => {
      assert.equal(await Scrivi(pagina, "s\r"), "tasto");
      const prima = (await Uscita(pagina)).length;
      assert.equal(await Scrivi(pagina, "k" + " ".repeat(4095) + "\rq\x7fs\r"), "tasto");
      assert.equal(await Scrivi(pagina, "kqè\x7f\x7fs\r"), "tasto");
      // A literal next as the last byte with the key: the Ctrl-D after it is a byte.
      assert.equal(await Scrivi(pagina, "k\x16"), "tasto");
      assert.equal(await Scrivi(pagina, "\x04\r"), "riga");
      assert.equal(await Scrivi(pagina, "s\r"), "tasto");
      assert.equal(await Scrivi(pagina, "ks"), "tasto");
      assert.equal(await Scrivi(pagina, "\x7fq\r"), null);
      assert.ok(await pagina.evaluate(() => window.cielovia.finita()));
      const uscita = (await Uscita(pagina)).slice(prima);
      assert.equal(Conta(uscita, "Ci sono 60 Aereoporti ( HUB e Locali )"), 3, uscita);
      assert.ok(uscita.endsWith(kMenu), JSON.stringify(uscita.slice(-80)));
    }));

  // Each command through the page, on the network of seed 1.
  const kComandi = [
    ["a", ["a\r", "500\r"], "Inserimento Terminato."],
    ["b", ["b\r", "501\r", "500\r"], "Inserimento Terminato."],
    ["e", ["e\r", "500\r", "101\r"], "Collegamento Terminato."],
    ["f", ["f\r", "500\r", "101\r"], "Scollegamento Terminato."],
    ["d", ["d\r", "501\r"], "Eliminazione Terminata."],
    ["c", ["c\r", "500\r"], "Eliminazione Terminata."],
  ];
  test("the commands a to f", () =>
    ConPagina({ frammento: "#seme=1" }, async (pagina) => {
      for (const [nome, righe, esito] of kComandi) {
        const prima = (await Uscita(pagina)).length;
        assert.equal(await AttendiAttesa(pagina), "riga", nome);
        let attesa = null;
        for (const riga of righe) attesa = await Scrivi(pagina, riga);
        assert.equal(attesa, "tasto", nome);
        const uscita = (await Uscita(pagina)).slice(prima);
        assert.ok(
          uscita.endsWith(esito + "\nUtilizzare la funzione di Stampa\n" + kPausa),
          nome + ": " + uscita,
        );
        assert.equal(await Scrivi(pagina, " "), "riga", nome);
      }
      assert.equal(await Scrivi(pagina, "s\r"), "tasto");
      assert.ok((await Uscita(pagina)).includes("Ci sono 60 Aereoporti ( HUB e Locali )"));
    }));

  test("a block of 10,000 pasted lines is taken whole, and the session goes on", () =>
    ConPagina({ frammento: "#seme=1" }, async (pagina) => {
      const righe = [];
      for (let i = 0; i < 10000; ++i) righe.push(i % 7 === 0 ? "è" + "x".repeat(i % 300) : "x" + i);
      await pagina.evaluate((testo) => window.cielovia.scrivi(testo), righe.join("\r") + "\r");
      assert.equal(await AttendiAttesa(pagina), "riga");
      const uscita = await Uscita(pagina);
      // One menu at the start, and one again for each line (none is a command).
      assert.equal(Conta(uscita, kMenu), 10001);
      assert.equal(await Scrivi(pagina, "s\r"), "tasto");
      assert.ok((await Uscita(pagina)).endsWith("\n" + kPausa));
    }));

  test("a write that fails ends the session with its error shown in the page", () =>
    ConPagina({}, async (pagina) => {
      await pagina.evaluate(() => {
        window.cielovia.scrivi("s\r"); // echoed now; the program writes once it goes on
        Object.getPrototypeOf(window.cielovia.terminale()).write = () => {
          throw new Error("terminal gone");
        };
      });
      await pagina.waitForFunction(() => window.cielovia.finita());
      assert.equal(await pagina.textContent("#stato"), "cielovia: errore di scrittura: I/O error");
      assert.ok(await pagina.isVisible("#nuova"));
    }));
});

describe("sessions", () => {
  test("after q the page says the session ended and offers a new one, which works", () =>
    ConPagina({ frammento: "#seme=3" }, async (pagina) => {
      assert.equal(await pagina.isVisible("#nuova"), false);
      assert.equal(await Scrivi(pagina, "q\r"), null);
      assert.ok(await pagina.evaluate(() => window.cielovia.finita()));
      assert.equal(await pagina.textContent("#stato"), "Sessione terminata.");
      await pagina.click("#nuova");
      assert.equal(await AttendiAttesa(pagina), "riga");
      assert.equal(await pagina.evaluate(() => window.cielovia.finita()), false);
      assert.equal(Conta(await Uscita(pagina), kMenu), 1);
      assert.equal(await Scrivi(pagina, "s\r"), "tasto");
      assert.ok((await Uscita(pagina)).includes("Ci sono 60 Aereoporti ( HUB e Locali )"));
      assert.equal(await Scrivi(pagina, " "), "riga");
    }));

  // The seeds the page draws for its new sessions, set by the test: 7, 8, ...
  const SemiDelTest = (pagina, primo) =>
    pagina.evaluate((n) => {
      crypto.getRandomValues = (a) => {
        a[0] = n++;
        return a;
      };
    }, primo);
  // The listing of "s" in a session, and the session back at its menu.
  async function Elenco(pagina) {
    const prima = (await Uscita(pagina)).length;
    assert.equal(await Scrivi(pagina, "s\r"), "tasto");
    const elenco = (await Uscita(pagina)).slice(prima);
    assert.equal(await Scrivi(pagina, " "), "riga");
    return elenco;
  }
  // Every row the terminal holds, its scrollback too.
  const Righe = (pagina) =>
    pagina.evaluate(() => {
      const schermo = window.cielovia.terminale().buffer.active;
      const righe = [];
      for (let i = 0; i < schermo.length; ++i)
        righe.push(schermo.getLine(i).translateToString(true));
      return righe.join("\n").trimEnd();
    });

  test("each new session takes a seed of its own from the page, as #seme=N would", async () => {
    const elenchi = [];
    await ConPagina({}, async (pagina) => {
      await SemiDelTest(pagina, 7);
      for (let i = 0; i < 2; ++i) {
        await pagina.evaluate(() => window.cielovia.nuova());
        assert.equal(await AttendiAttesa(pagina), "riga");
        elenchi.push(await Elenco(pagina));
      }
    });
    for (const [i, seme] of [7, 8].entries()) {
      await ConPagina({ frammento: "#seme=" + seme }, async (pagina) =>
        assert.equal(await Elenco(pagina), elenchi[i]),
      );
    }
    assert.notEqual(elenchi[0], elenchi[1]);
  });

  test("a new session during a paste ends the old program: nothing of it reaches the new one", async () => {
    let atteso;
    await ConPagina({ frammento: "#seme=5" }, async (pagina) => {
      await Elenco(pagina);
      atteso = { uscita: await Uscita(pagina), righe: await Righe(pagina) };
    });
    await ConPagina({ frammento: "#seme=1" }, async (pagina) => {
      await SemiDelTest(pagina, 5);
      await pagina.evaluate(() => window.cielovia.scrivi("a 900\r \rs\r ".repeat(3000)));
      // Well into the paste, a new session.
      await pagina.waitForFunction(() => window.cielovia.uscita().length > 100000, null, {
        polling: 20,
      });
      await pagina.evaluate(() => window.cielovia.nuova());
      assert.equal(await AttendiAttesa(pagina), "riga");
      await Elenco(pagina);
      assert.equal(await Uscita(pagina), atteso.uscita);
      // The terminal shows the new session alone, and the panel its network.
      assert.equal(await Righe(pagina), atteso.righe);
      const rete = await pagina.evaluate(() => window.cielovia.rete());
      assert.equal(rete.aeroporti.length, 60);
      assert.equal(
        await pagina.locator("#lista-passi li").count(),
        3,
        await pagina.textContent("#lista-passi"),
      );
    });
  });

  test("end of input (Ctrl-D on an empty line) ends the session as q does", () =>
    ConPagina({}, async (pagina) => {
      assert.equal(await Scrivi(pagina, "\x04"), null);
      assert.ok(await pagina.evaluate(() => window.cielovia.finita()));
      assert.ok((await Uscita(pagina)).endsWith(kMenu + "\n"));
      assert.ok(await pagina.isVisible("#nuova"));
    }));

  // The native program on a pseudo-terminal, typed into as a person types:
  // each line of the script when it waits for an answer, a key at a pause.
  // With predictions on, every command's question is left unanswered: the
  // next command goes through all the same.
  for (const [seme, comandi, altro] of [
    [7, 300, ""],
    [2026, 300, ""],
    [7, 100, "&prevedi=1"],
  ]) {
    test(`#seme=${seme}${altro}: a random session of ${comandi} commands gives the native program's bytes`, () =>
      ConPagina({ frammento: `#seme=${seme}${altro}` }, async (pagina) => {
        const { passi, uscita: attesa } = SessioneNativa(seme, comandi);
        assert.ok(passi.length > comandi);
        const diverso = await pagina.evaluate(async (passi) => {
          const c = window.cielovia;
          const attendi = () =>
            new Promise((risolvi) => {
              const guarda = () =>
                c.attesa() !== null || c.finita() ? risolvi(c.attesa()) : setTimeout(guarda, 0);
              guarda();
            });
          for (let i = 0; i < passi.length; ++i) {
            const ora = await attendi();
            if (ora !== passi[i][0]) return { passo: i, pagina: ora, nativo: passi[i][0] };
            c.scrivi(passi[i][1]);
          }
          await attendi();
          return c.finita() ? null : { fine: "the session did not end" };
        }, passi);
        assert.equal(diverso, null, JSON.stringify(diverso));
        const uscita = await Uscita(pagina);
        let i = 0;
        while (i < uscita.length && uscita[i] === attesa[i]) ++i;
        assert.ok(
          uscita.length === attesa.length && i === uscita.length,
          `first difference at byte ${i} of ${attesa.length}: page ${JSON.stringify(uscita.slice(i - 40, i + 40))}, ` +
            `native ${JSON.stringify(attesa.slice(i - 40, i + 40))}`,
        );
      }));
  }
});
