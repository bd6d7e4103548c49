// The story of a long session: N commands (a link and an unlink of two hubs,
// in turn, each with its pause's key) pasted into the page in one go, then
// the story made of every step. Prints, for each N, how many steps the
// story holds, its size, how long it took to make and the time per step; a
// benchmark, not a test.
//   node bench/storia_bench.mjs [N ...]     (after cmake --workflow --preset web)
import { ApriBrowser, ApriPagina } from "../tests/pagina/pagina.mjs";

const kComandi = ["e\r100\r101\r ", "f\r100\r101\r "];
const quanti = process.argv.slice(2).map(Number);
if (quanti.length === 0) quanti.push(250, 500, 1000);

const browser = await ApriBrowser();
try {
  console.log("| Commands | Steps | Story | Made in | Per step |");
  console.log("|---:|---:|---:|---:|---:|");
  for (const n of quanti) {
    const { pagina, chiudi } = await ApriPagina(browser, { frammento: "#seme=1" });
    try {
      const testo = Array.from({ length: n }, (_, i) => kComandi[i % 2]).join("");
      await pagina.evaluate((t) => window.cielovia.scrivi(t), testo);
      await pagina.waitForFunction(
        (n) => window.cielovia.attesa() === "riga" && window.cielovia.passi().length > n,
        n,
        { polling: 20, timeout: 0 },
      );
      const esito = await pagina.evaluate(async () => {
        const t = performance.now();
        const storia = await window.cielovia.storia();
        return {
          ms: performance.now() - t,
          byte: storia.length,
          passi: storia.split('<section class="passo"').length - 1,
        };
      });
      console.log(
        `| ${n} | ${esito.passi} | ${(esito.byte / 1e6).toFixed(2)} MB | ` +
          `${(esito.ms / 1000).toFixed(2)} s | ${((esito.ms * 1000) / esito.passi).toFixed(0)} µs |`,
      );
    } finally {
      await chiudi();
    }
  }
} finally {
  await browser.close();
}
