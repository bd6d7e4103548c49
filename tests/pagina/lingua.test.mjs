// The page in Italian and in English: the browser's language chooses, the
// panel's switch changes it, the link holds the choice. In each, none of the
// page's own words (buttons, headings, notices, legend, reasons, tooltips)
// is in the other language, while the terminal's bytes, the program's, are
// the same in both.
import assert from "node:assert/strict";
import { test } from "node:test";

import { AttendiDisegno, PaginaDisegnataDeiTest, Scrivi, Uscita } from "./pagina.mjs";

const ConPagina = PaginaDisegnataDeiTest();

// Words that only the other language would use, written here for the test:
// Italian's articles, prepositions and the page's nouns, and English's.
const kParole = {
  it: /\b(il|lo|la|le|gli|della|delle|del|dei|di|da|su|tra|con|una|Copia|Scarica|Prevedi|Passi|Passo|Segui|Distanze|Tratte|tratta|aeroporti|aeroporto|Locale|Riquadri|Carattere|Nuova|Ferma|Terminale|Pannello|rete|controllo)\b/,
  en: /\b(the|of|and|from|to|with|Copy|Download|Predict|Steps?|Follow|Distances|links?|airports?|Local|Language|Stop|Terminal|Panel|network|Larger|check)\b/i,
};

// The page's own words outside the terminal: texts of its controls,
// headings, notices, legend, reasons and steps, its accessible names and
// the picture's tooltips. A command's message in the list of steps is the
// program's, in Italian as in the terminal, and is left out.
const Parole = (pagina) =>
  pagina.evaluate(() => {
    const fuori = (e) => !e.closest("#terminale");
    const testi = [document.title];
    const Testo = (e) => {
      const copia = e.cloneNode(true);
      for (const m of copia.querySelectorAll(".messaggio")) m.remove();
      return copia.textContent.trim();
    };
    for (const e of document.querySelectorAll(
      "button, h1, h2, h3, th, summary, label, option, caption, header p, #stato, #legenda li, " +
        "#nota-ragioni, #posto-segui p, #posto-segui li, #registro p, " +
        "#lista-ragioni li, #didascalia, #condividi-testo, #disegno title",
    )) {
      if (fuori(e) && Testo(e)) testi.push(Testo(e));
    }
    for (const e of document.querySelectorAll("[aria-label], [title], [placeholder]")) {
      if (!fuori(e)) continue;
      for (const nome of ["aria-label", "title", "placeholder"]) {
        if (e.hasAttribute(nome)) testi.push(e.getAttribute(nome));
      }
    }
    return testi;
  });

function NessunaDellAltra(testi, lingua) {
  const altra = lingua === "it" ? kParole.en : kParole.it;
  const sbagliati = testi.filter((t) => altra.test(t));
  assert.deepEqual(sbagliati, [], `in ${lingua}, words of the other language`);
}

// A session's keys: a link added and taken away, then the listing.
const kComandi = ["a\r", "300\r", "L\r", "101\r", " ", "s\r", " "];

async function Sessione(pagina) {
  for (const c of kComandi) await Scrivi(pagina, c);
  await AttendiDisegno(pagina, 0);
  // The start-up's check, whose reasons are the most, once drawn.
  const fatti = await pagina.evaluate(() => window.cielovia.disegni().fatti);
  await pagina.evaluate(() => window.cielovia.scegli(1));
  await AttendiDisegno(pagina, fatti);
  // A click on an airport: its distances' caption.
  await pagina.click("#disegno g.node");
}

test("each language by the browser's: its own words only, the same terminal", async () => {
  const uscite = {};
  for (const [browser, lingua] of [
    ["it-IT", "it"],
    ["en-GB", "en"],
  ]) {
    await ConPagina({ frammento: "#seme=31", lingua: browser }, async (pagina) => {
      assert.equal(await pagina.evaluate(() => window.cielovia.lingua()), lingua);
      assert.equal(await pagina.getAttribute("html", "lang"), lingua);
      await Sessione(pagina);
      const testi = await Parole(pagina);
      assert.ok(testi.length > 100, String(testi.length));
      NessunaDellAltra(testi, lingua);
      if (lingua === "it") {
        // The page's Italian reasons, of the start-up's check shown, are the
        // program's own words.
        const attese = (await pagina.evaluate(() => window.cielovia.rete())).ragioni;
        assert.ok(attese.length > 0);
        await pagina.waitForFunction(
          (n) => document.querySelectorAll("#lista-ragioni li").length === n,
          attese.length,
        );
        const righe = await pagina.$$eval("#lista-ragioni li", (l) =>
          l.map((x) => x.firstChild.textContent.trim()),
        );
        assert.deepEqual(
          righe,
          attese.map((r) => r.testo),
        );
      }
      // The session ended: the line under the terminal.
      await Scrivi(pagina, "q\r");
      NessunaDellAltra(await Parole(pagina), lingua);
      uscite[lingua] = await Uscita(pagina);
    });
  }
  assert.match(uscite.it, /Premere un tasto per continuare/, "the program's screens are Italian");
  assert.equal(uscite.en, uscite.it);
});

test("the panel's switch changes the language, and the link holds it", async () => {
  let collegamento = "";
  await ConPagina({ frammento: "#seme=31", lingua: "it-IT" }, async (pagina) => {
    // Chosen by the browser: the link does not hold it.
    assert.doesNotMatch(await pagina.evaluate(() => window.cielovia.collegamento()), /lingua/);
    await pagina.click("#lingua");
    assert.equal(await pagina.evaluate(() => window.cielovia.lingua()), "en");
    await Sessione(pagina);
    NessunaDellAltra(await Parole(pagina), "en");
    collegamento = await pagina.evaluate(() => window.cielovia.collegamento());
    assert.match(collegamento, /&lingua=en$/);
    await pagina.click("#lingua");
    NessunaDellAltra(await Parole(pagina), "it");
  });
  // Opened by an Italian browser, the link speaks English.
  const frammento = collegamento.slice(collegamento.indexOf("#"));
  await ConPagina({ frammento, lingua: "it-IT" }, async (pagina) => {
    await pagina.evaluate(() => window.cielovia.riaperta());
    assert.equal(await pagina.evaluate(() => window.cielovia.lingua()), "en");
    NessunaDellAltra(await Parole(pagina), "en");
  });
  // A language the page does not speak: said under the terminal, in the
  // browser's.
  await ConPagina({ frammento: "#seme=31&lingua=fr", lingua: "en-US" }, async (pagina) => {
    const riga = await pagina.evaluate(() => window.cielovia.riaperta());
    assert.equal(riga, "In the link, the language “fr” is not one of the page's (it, en).");
    NessunaDellAltra(await Parole(pagina), "en");
  });
});

test("the player of a run and the teacher's register, in each language", async () => {
  for (const [browser, lingua] of [
    ["it-IT", "it"],
    ["en-US", "en"],
  ]) {
    await ConPagina({ frammento: "#seme=31", lingua: browser }, async (pagina) => {
      await Sessione(pagina);
      await pagina.click("#segui-da-qui");
      await pagina.waitForSelector("#posto-segui .segui");
      // A few steps on, from the keyboard: a swap, a lookup, their words.
      await pagina.focus("#posto-segui .segui");
      for (let i = 0; i < 6; ++i) await pagina.keyboard.press("ArrowRight");
      const testi = await Parole(pagina);
      assert.ok(
        testi.some((t) => t.includes("TrovaCorr")),
        "the player's words were read",
      );
      NessunaDellAltra(testi, lingua);
    });
    await ConPagina({ frammento: "#docente", lingua: browser }, async (pagina) => {
      await pagina.waitForSelector("#registro-tabella");
      const testi = await Parole(pagina);
      assert.ok(testi.length > 20, String(testi.length));
      NessunaDellAltra(testi, lingua);
    });
  }
});
