// The steady route check at 60 and 240 airports in the page's build, run in
// Chromium as the page runs: bench/misura_controllo.cpp built with the
// page's flags (the web preset's cielovia_misura), loaded into a blank page.
// Prints what the program prints, one line per size: airports and its best
// microseconds per check over 15 rounds; a benchmark, not a test.
//   node bench/misura_chromium.mjs   (after cmake --build --preset web --target cielovia_misura)
import { readFileSync } from "node:fs";
import { join } from "node:path";

import { ApriBrowser, kRadice } from "../tests/pagina/pagina.mjs";

const programma = readFileSync(join(kRadice, "build/web/bench/cielovia_misura.js"), "utf8");
const browser = await ApriBrowser();
try {
  const pagina = await browser.newPage();
  const righe = [];
  const finito = new Promise((fatto) => {
    pagina.on("console", (messaggio) => {
      righe.push(messaggio.text());
      if (righe.length === 2) fatto();
    });
  });
  await pagina.addScriptTag({ content: programma });
  await finito;
  for (const riga of righe) console.log(riga);
} finally {
  await browser.close();
}
