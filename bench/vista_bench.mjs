// The picture beside the terminal on a growing network: from the 60 airports
// of start-up to 240, one command at a time through the page's test
// interface (hubs with a, each followed by two local airports with b), each
// command's drawing waited for before the next. Prints how long the drawings
// took (from the end of the route check to the picture in the page) at each
// size; a benchmark, not a test.
//   node bench/vista_bench.mjs      (after cmake --workflow --preset web)
import { Scrivi } from "../tests/pagina/pagina.mjs";
import { ApriGrande, Crescita } from "./crescita.mjs";

const kObiettivo = 240;

const { pagina, Attendi, chiudi } = await ApriGrande();
const Disegni = () => pagina.evaluate(() => window.cielovia.disegni());
try {
  await Attendi(0);
  let fatti = (await Disegni()).tempi.length;
  const misure = []; // [airports, ms]
  let aeroporti = 60;
  for (const righe of Crescita(kObiettivo)) {
    const prima = (await Disegni()).fatti;
    for (const riga of righe) await Scrivi(pagina, riga + "\r");
    await Attendi(prima);
    aeroporti += 1;
    // Every drawing the command made, the step of its check's end included.
    const { tempi } = await Disegni();
    for (const ms of tempi.slice(fatti)) misure.push([aeroporti, ms]);
    fatti = tempi.length;
    await Scrivi(pagina, " ");
  }
  const rete = await pagina.evaluate(() => window.cielovia.rete());
  console.log(`airports at the end: ${rete.aeroporti.length}, links: ${rete.tratte.length}`);
  for (const [da, a] of [
    [61, 120],
    [121, 180],
    [181, 240],
  ]) {
    const t = misure
      .filter(([n]) => n >= da && n <= a)
      .map(([, ms]) => ms)
      .sort((x, y) => x - y);
    const mediana = t[Math.floor(t.length / 2)];
    console.log(
      `${da}-${a} airports: ${t.length} drawings, median ${mediana.toFixed(0)} ms, slowest ${t[t.length - 1].toFixed(0)} ms`,
    );
  }
  await pagina.screenshot({ path: "build/web/vista-240.png" });
} finally {
  await chiudi();
}
