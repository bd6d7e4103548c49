// A link typed again in the page: a link of N writes (commands `s` and their
// pause's keys, the network staying as it starts), and one whose commands
// add 240 hubs (as many as a link may add without the page asking), in
// Chromium. Prints, for each, how long the typing took, the page's longest
// task meanwhile (from the browser's own record of long tasks) and the
// longest gap between the ticks of a 10 ms timer; a benchmark, not a test.
//   node bench/collegamento_bench.mjs [N ...]     (after cmake --workflow --preset web)
import { ApriBrowser, ApriPagina, FrammentoDi } from "../tests/pagina/pagina.mjs";
import { OsservaLunghi } from "./lunghi.mjs";

const quante = process.argv.slice(2).map(Number);
if (quante.length === 0) quante.push(2000, 20000);
const casi = quante.map((n) => [
  `${n} writes of s and a pause's key`,
  Array.from({ length: n }, (_, i) => (i % 2 === 0 ? "s\r" : " ")),
]);
const hub = [];
for (let i = 0; i < 240; ++i) hub.push("a\r", 500 + i + "\r", " ");
casi.push(["240 hubs added (720 writes)", hub]);

const browser = await ApriBrowser();
try {
  console.log("| Link | Typed in | Longest task | Longest timer gap |");
  console.log("|---|---:|---:|---:|");
  for (const [nome, scritture] of casi) {
    const { pagina, chiudi } = await ApriPagina(browser, { frammento: "#seme=1" });
    try {
      // The link opened in the same tab, once the page is settled and measured.
      await OsservaLunghi(pagina);
      await pagina.waitForTimeout(1500);
      const esito = await pagina.evaluate(
        async (frammento) => {
          const m = window.misura;
          m.azzera();
          const t = performance.now();
          window.location.hash = frammento;
          // The new session's typing, once the hashchange has started it.
          await new Promise((r) => setTimeout(r, 0));
          const riga = await window.cielovia.riaperta();
          return { fine: performance.now() - t, riga, lunghi: m.lunghi, intervallo: m.intervallo };
        },
        FrammentoDi(1, scritture),
      );
      if (esito.riga !== "") throw new Error(nome + ": " + esito.riga);
      console.log(
        `| ${nome} | ${(esito.fine / 1000).toFixed(2)} s | ${esito.lunghi.toFixed(0)} ms | ` +
          `${esito.intervallo.toFixed(0)} ms |`,
      );
    } finally {
      await chiudi();
    }
  }
} finally {
  await browser.close();
}
