// The page as a person uses it on the screens people have: the rows of the
// steps read whole, the window shrunk, a phone's terminal, the keyboard on
// the panel's controls. Checked by where things are and what shows, as the
// browser lays them out.
import assert from "node:assert/strict";
import { join } from "node:path";
import { describe, test } from "node:test";

import { kCartellaBuild, PaginaDisegnataDeiTest, Scrivi } from "./pagina.mjs";

const ConPagina = PaginaDisegnataDeiTest();

// The page's next frames drawn (the terminal and the list draw at a frame).
const Fotogrammi = (pagina, n = 3) =>
  pagina.evaluate(
    (k) =>
      new Promise((fatto) => {
        const Uno = (resto) =>
          resto === 0 ? fatto(null) : requestAnimationFrame(() => Uno(resto - 1));
        Uno(k);
      }),
    n,
  );

// Each row of the list of steps: its button's box and what of it shows, and
// the box of the section that scrolls the list.
const Righe = (pagina) =>
  pagina.evaluate(() => {
    const sezione = document.getElementById("passi");
    const s = sezione.getBoundingClientRect();
    return {
      sezione: { left: s.left, right: s.left + sezione.clientWidth },
      diLato: sezione.scrollWidth > sezione.clientWidth,
      righe: [...document.querySelectorAll("#lista-passi button")].map((b) => {
        const r = b.getBoundingClientRect();
        return {
          testo: b.textContent,
          left: r.left,
          right: r.right,
          intera: b.scrollWidth <= b.clientWidth && b.scrollHeight <= b.clientHeight,
        };
      }),
    };
  });

describe("the page as a person uses it", () => {
  for (const [larghezza, altezza] of [
    [1366, 768],
    [1920, 1080],
    [390, 844],
  ]) {
    test(`at ${larghezza}x${altezza} no step's row runs past the list, and a row pointed at or focused reads whole`, () =>
      ConPagina({ frammento: "#seme=1&prevedi=1", larghezza, altezza }, async (pagina) => {
        // A command whose row is long: its answers, its message, its red
        // link and a question left unanswered.
        for (const r of ["f\r", "100\r", "101\r", " ", "s\r"]) await Scrivi(pagina, r);
        const lunga = "#lista-passi li:nth-child(3) button";
        await pagina.waitForFunction(() =>
          /senza risposta/.test(document.querySelector("#lista-passi").textContent),
        );
        const prima = await Righe(pagina);
        assert.match(prima.righe[2].testo, /^f 100 101 .*senza risposta\]$/);
        assert.equal(prima.diLato, false);
        for (const r of prima.righe) {
          assert.ok(r.right <= prima.sezione.right + 0.5, JSON.stringify([prima.sezione, r]));
        }
        for (const Raggiungi of [
          () => pagina.hover(lunga),
          async () => {
            await pagina.mouse.move(0, 0);
            await pagina.focus(lunga);
          },
        ]) {
          await Raggiungi();
          const ora = await Righe(pagina);
          const riga = ora.righe[2];
          assert.ok(riga.intera, JSON.stringify(riga));
          assert.ok(
            riga.left >= ora.sezione.left - 0.5 && riga.right <= ora.sezione.right + 0.5,
            JSON.stringify([ora.sezione, riga]),
          );
        }
        await pagina.screenshot({
          path: join(kCartellaBuild, `uso-righe-${larghezza}x${altezza}.png`),
        });
      }));
  }

  test("opened at 1920x1080 and shrunk to 1280x800, the page is as tall as the window", () =>
    ConPagina({ frammento: "#seme=1", larghezza: 1920, altezza: 1080 }, async (pagina) => {
      const carattere = await pagina.evaluate(() => window.cielovia.terminale().options.fontSize);
      await pagina.setViewportSize({ width: 1280, height: 800 });
      await pagina.waitForFunction(
        (c) => window.cielovia.terminale().options.fontSize < c,
        carattere,
      );
      await Fotogrammi(pagina);
      const alta = await pagina.evaluate(() => document.scrollingElement.scrollHeight);
      assert.equal(alta, 800);
    }));

  test("on a phone the terminal's font can be made readable, the page still never scrolling sideways", () =>
    ConPagina({ frammento: "#seme=1", larghezza: 390, altezza: 844 }, async (pagina) => {
      const Stato = () =>
        pagina.evaluate(() => {
          const t = document.getElementById("terminale");
          return {
            carattere: window.cielovia.terminale().options.fontSize,
            colonne: window.cielovia.terminale().cols,
            pagina: document.scrollingElement.scrollWidth > document.documentElement.clientWidth,
            terminale: t.scrollWidth > t.clientWidth,
            premuto: document.getElementById("leggibile").getAttribute("aria-pressed"),
          };
        });
      const adattato = await Stato();
      assert.ok(adattato.carattere < 12, JSON.stringify(adattato));
      await pagina.click("#leggibile");
      await Fotogrammi(pagina);
      const leggibile = await Stato();
      assert.deepEqual(
        { ...leggibile, carattere: leggibile.carattere >= 12 },
        { carattere: true, colonne: 80, pagina: false, terminale: true, premuto: "true" },
      );
      // Typing goes on as before, and its answer shows.
      assert.equal(await Scrivi(pagina, "s\r"), "tasto");
      await pagina.screenshot({ path: join(kCartellaBuild, "uso-telefono-leggibile.png") });
      await pagina.click("#leggibile");
      await Fotogrammi(pagina);
      assert.deepEqual(await Stato(), { ...adattato, premuto: "false" });
    }));

  test("the readable font is offered only where the terminal is fitted to the width", () =>
    ConPagina({ frammento: "#seme=1", larghezza: 1366, altezza: 768 }, async (pagina) => {
      assert.equal(await pagina.isVisible("#leggibile"), false);
    }));

  test("Esc with the focus on «Distanze da» takes a click's colours away", () =>
    ConPagina({ frammento: "#seme=1" }, async (pagina) => {
      const rete = await pagina.evaluate(() => window.cielovia.rete());
      const Id = (label) => rete.aeroporti.find((a) => a.label === label).id;
      await pagina.click(`#disegno g.node[id="${Id(120)}"]`);
      assert.ok((await pagina.locator("#disegno g.node.con-distanza").count()) > 0);
      await pagina.focus("#distanze-da");
      assert.equal(await pagina.inputValue("#distanze-da"), Id(120));
      await pagina.keyboard.press("Escape");
      assert.equal(await pagina.locator("#disegno g.node.con-distanza").count(), 0);
      assert.equal(await pagina.inputValue("#distanze-da"), "");
      // From the list as well: an airport chosen, then Esc.
      await pagina.selectOption("#distanze-da", Id(100));
      assert.ok((await pagina.locator("#disegno g.node.con-distanza").count()) > 0);
      await pagina.keyboard.press("Escape");
      assert.equal(await pagina.locator("#disegno g.node.con-distanza").count(), 0);
      // Nothing went to the program meanwhile.
      assert.equal(await pagina.evaluate(() => window.cielovia.attesa()), "riga");
    }));
});
