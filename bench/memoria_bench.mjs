// The page's memory over a long session: N commands pasted in one go (a hub
// added with a, and taken away with c, each with its pause's key), in
// Chromium with precise memory figures and its garbage collector at hand.
// Prints, at start and once the paste is done (both after a collection):
// the JavaScript heap in use, the program's memory, and the page's
// elements; a benchmark, not a test.
//   node bench/memoria_bench.mjs [N]     (after cmake --workflow --preset web)
import { ApriBrowser, ApriPagina } from "../tests/pagina/pagina.mjs";

const kCoppia = "a\r900\r c\r900\r ";
const n = Number(process.argv[2] ?? 20000);

const browser = await ApriBrowser(["--enable-precise-memory-info", "--js-flags=--expose-gc"]);
const { pagina, chiudi } = await ApriPagina(browser, { frammento: "#seme=1" });
const Misura = () =>
  pagina.evaluate(async () => {
    // Two collections, with the page's turns between, so that nothing
    // waiting on a timer is counted.
    for (let i = 0; i < 2; ++i) {
      window.gc();
      await new Promise((r) => setTimeout(r, 200));
    }
    return {
      heap: performance.memory.usedJSHeapSize,
      programma: window.cielovia.memoria(),
      elementi: document.getElementsByTagName("*").length,
    };
  });
try {
  await pagina.waitForFunction(() => window.cielovia.disegni().fatti > 0);
  const inizio = await Misura();
  const t = Date.now();
  await pagina.evaluate(
    ([testo, volte]) => window.cielovia.scrivi(testo.repeat(volte)),
    [kCoppia, n / 2],
  );
  await pagina.waitForFunction(() => window.cielovia.attesa() === "riga", null, {
    polling: 100,
    timeout: 0,
  });
  const secondi = (Date.now() - t) / 1000;
  await pagina.waitForTimeout(1000);
  const fine = await Misura();
  const menu = await pagina.evaluate(() => window.cielovia.uscita().split("Scegli: ").length - 1);
  if (menu !== n + 1) throw new Error(`${n} commands: ${menu} menus shown, not ${n + 1}`);
  const MB = (b) => (b / 1e6).toFixed(1) + " MB";
  console.log(`${n} commands in ${secondi.toFixed(1)} s`);
  console.log("| | At start | After | Grown by |\n|---|---:|---:|---:|");
  console.log(
    `| JavaScript heap | ${MB(inizio.heap)} | ${MB(fine.heap)} | ${MB(fine.heap - inizio.heap)} |`,
  );
  console.log(
    `| Program's memory | ${MB(inizio.programma)} | ${MB(fine.programma)} | ${MB(fine.programma - inizio.programma)} |`,
  );
  console.log(
    `| Page's elements | ${inizio.elementi} | ${fine.elementi} | ${fine.elementi - inizio.elementi} |`,
  );
  const totale = fine.heap - inizio.heap + (fine.programma - inizio.programma);
  console.log(`Grown in all: ${MB(totale)}`);
} finally {
  await chiudi();
  await browser.close();
}
