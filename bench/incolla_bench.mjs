// A long paste in the page: N commands with their pause keys typed in one
// go ("s", Enter, and a space for the listing's pause), in Chromium. Prints,
// for each N, how long the page took to work through the paste, the time per
// command, the page's longest task meanwhile (from the browser's own record
// of long tasks) and the longest gap between the ticks of a 10 ms timer; a
// benchmark, not a test.
//   node bench/incolla_bench.mjs [N ...]     (after cmake --workflow --preset web)
import { ApriBrowser, ApriPagina } from "../tests/pagina/pagina.mjs";
import { OsservaLunghi } from "./lunghi.mjs";

const kComando = "s\r ";
const quante = process.argv.slice(2).map(Number);
if (quante.length === 0) quante.push(2000, 20000);

const browser = await ApriBrowser();
try {
  console.log("| Commands | Total | Per command | Longest task | Longest timer gap |");
  console.log("|---:|---:|---:|---:|---:|");
  for (const n of quante) {
    const { pagina, chiudi } = await ApriPagina(browser, { frammento: "#seme=1" });
    try {
      await OsservaLunghi(pagina);
      // A moment for the page to settle, then the clock starts at the paste.
      await pagina.waitForTimeout(1500);
      await pagina.evaluate(() => window.misura.azzera());
      const inizio = await pagina.evaluate(
        ([testo, volte]) => {
          const t = performance.now();
          window.cielovia.scrivi(testo.repeat(volte));
          return t;
        },
        [kComando, n],
      );
      // Done once the program waits for an answer: while it works through
      // what was typed ahead it waits for nothing.
      await pagina.waitForFunction(() => window.cielovia.attesa() === "riga", null, {
        polling: 10,
        timeout: 0,
      });
      const esito = await pagina.evaluate(
        (t) => ({
          fine: performance.now() - t,
          lunghi: window.misura.lunghi,
          intervallo: window.misura.intervallo,
        }),
        inizio,
      );
      const menu = await pagina.evaluate(
        () => window.cielovia.uscita().split("Scegli: ").length - 1,
      );
      if (menu !== n + 1) throw new Error(`${n} commands: ${menu} menus shown, not ${n + 1}`);
      console.log(
        `| ${n} | ${(esito.fine / 1000).toFixed(2)} s | ${((esito.fine * 1000) / n).toFixed(0)} µs | ` +
          `${esito.lunghi.toFixed(0)} ms | ${esito.intervallo.toFixed(0)} ms |`,
      );
    } finally {
      await chiudi();
    }
  }
} finally {
  await browser.close();
}
