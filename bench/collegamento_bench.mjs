// A link typed again in the page: a link of N writes (commands `s` and their
// pause's keys, the network staying as it starts), and one whose commands
// add 240 hubs (as many as a link may add without the page asking), in
// Chromium. Prints, for each, how long the typing took, the page's longest
// task meanwhile (from the browser's own record of long tasks) and the
// longest gap between the ticks of a 10 ms timer; a benchmark, not a test.
//   node bench/collegamento_bench.mjs [N ...]     (after cmake --workflow --preset web)
import { deflateRawSync } from "node:zlib";

import { ApriBrowser, ApriPagina } from "../tests/pagina/pagina.mjs";

// The fragment of `scritture` as the page writes one: a version byte, each
// write's LEB128 length and bytes, deflated, in base64url.
function Frammento(scritture) {
  const pezzi = [Buffer.from([1])];
  for (const s of scritture) {
    const byte = Buffer.from(s, "utf8");
    const lunghezza = [];
    for (let l = byte.length; l > 0; l = Math.floor(l / 128)) {
      lunghezza.push((l % 128) | (l >= 128 ? 0x80 : 0));
    }
    pezzi.push(Buffer.from(lunghezza), byte);
  }
  return "#seme=1&tasti=" + deflateRawSync(Buffer.concat(pezzi)).toString("base64url");
}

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
      await pagina.evaluate(() => {
        const m = { lunghi: 0, intervallo: 0, ultimo: performance.now() };
        new PerformanceObserver((lista) => {
          for (const voce of lista.getEntries()) m.lunghi = Math.max(m.lunghi, voce.duration);
        }).observe({ type: "longtask" });
        setInterval(() => {
          const ora = performance.now();
          m.intervallo = Math.max(m.intervallo, ora - m.ultimo);
          m.ultimo = ora;
        }, 10);
        window.misuraLink = m;
      });
      await pagina.waitForTimeout(1500);
      const esito = await pagina.evaluate(async (frammento) => {
        const m = window.misuraLink;
        m.lunghi = 0;
        m.intervallo = 0;
        m.ultimo = performance.now();
        const t = performance.now();
        window.location.hash = frammento;
        // The new session's typing, once the hashchange has started it.
        await new Promise((r) => setTimeout(r, 0));
        const riga = await window.cielovia.riaperta();
        return { fine: performance.now() - t, riga, lunghi: m.lunghi, intervallo: m.intervallo };
      }, Frammento(scritture));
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
