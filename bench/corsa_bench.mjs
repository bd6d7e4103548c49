// A Dijkstra run followed in the panel at 240 airports: the start-up network
// grown through the page's test interface (hubs with a, each with two local
// airports with b, the pause of each command answered at once), then the run
// from its first airport opened, stepped through by keys and played at the
// highest speed. Prints how long opening took (the click to the player
// drawn), a step by key (the key to the next frame), and the longest task of
// the page while it played (the browser's long tasks, over 50 ms); a
// benchmark, not a test.
// With a number, the network is grown to that many airports instead of 240.
//   node bench/corsa_bench.mjs [airports]      (after cmake --workflow --preset web)
import { Scrivi } from "../tests/pagina/pagina.mjs";
import { ApriGrande, Crescita } from "./crescita.mjs";

const kObiettivo = Number(process.argv[2] ?? 240);

const { pagina, Attendi, chiudi } = await ApriGrande();
const Fatti = () => pagina.evaluate(() => window.cielovia.disegni().fatti);
try {
  await Attendi(0);
  for (const righe of Crescita(kObiettivo)) {
    for (const riga of righe) await Scrivi(pagina, riga + "\r");
    await Scrivi(pagina, " ");
  }
  const prima = await Fatti();
  await Scrivi(pagina, "s\r");
  await Scrivi(pagina, " ");
  await Attendi(prima);
  const rete = await pagina.evaluate(() => window.cielovia.rete());
  const corsa = await pagina.evaluate(() => window.cielovia.dijkstra(100));
  console.log(
    `airports: ${rete.aeroporti.length}, links: ${rete.tratte.length}, events of the run from 100: ${corsa.eventi.length}`,
  );
  await pagina.click("#disegno g.node:has(title:text-is('HUB 100'))");
  const apertura = await pagina.evaluate(
    () =>
      new Promise((risolvi) => {
        const inizio = performance.now();
        document.getElementById("segui-da-qui").click();
        requestAnimationFrame(() => risolvi(performance.now() - inizio));
      }),
  );
  console.log(`opening the run: ${apertura.toFixed(1)} ms (the click to the next frame)`);
  const passi = await pagina.evaluate(async () => {
    const radice = document.querySelector(".segui");
    const tempi = [];
    for (let k = 0; k < 200; ++k) {
      const inizio = performance.now();
      radice.dispatchEvent(new KeyboardEvent("keydown", { key: "ArrowRight", bubbles: true }));
      await new Promise((r) => requestAnimationFrame(r));
      tempi.push(performance.now() - inizio);
    }
    tempi.sort((a, b) => a - b);
    // The player's own work for a step, without the page's frame.
    const lavoro = [];
    for (let k = 0; k < 200; ++k) {
      const inizio = performance.now();
      radice.dispatchEvent(new KeyboardEvent("keydown", { key: "ArrowRight", bubbles: true }));
      lavoro.push(performance.now() - inizio);
    }
    lavoro.sort((a, b) => a - b);
    return {
      mediana: tempi[100],
      peggiore: tempi[199],
      lavoro: lavoro[100],
      lavoroPeggiore: lavoro[199],
    };
  });
  console.log(
    `a step by key, to the next frame: median ${passi.mediana.toFixed(1)} ms, slowest ${passi.peggiore.toFixed(1)} ms; ` +
      `the player's own work: median ${passi.lavoro.toFixed(1)} ms, slowest ${passi.lavoroPeggiore.toFixed(1)} ms`,
  );
  const gioco = await pagina.evaluate(
    (lunghezza) =>
      new Promise((risolvi) => {
        const lunghi = [];
        const osserva = new PerformanceObserver((l) => {
          for (const e of l.getEntries()) lunghi.push(e.duration);
        });
        osserva.observe({ type: "longtask", buffered: false });
        const veloce = document.querySelector(".segui button[aria-label='Più veloce']");
        while (!veloce.disabled) veloce.click();
        // From the run's start, so that every event is played.
        document.querySelector('.segui button[aria-label="All\'inizio"]').click();
        const inizio = performance.now();
        document.querySelector(".segui button[aria-label='Riproduci']").click();
        const guarda = () => {
          const [k] = document.querySelector(".segui-contatore").textContent.split(" / ");
          if (Number(k) >= lunghezza) {
            osserva.disconnect();
            risolvi({ ms: performance.now() - inizio, lunghi });
          } else {
            setTimeout(guarda, 50);
          }
        };
        guarda();
      }),
    corsa.eventi.length,
  );
  console.log(
    `played to the end at the highest speed in ${(gioco.ms / 1000).toFixed(1)} s ` +
      `(${Math.round(corsa.eventi.length / (gioco.ms / 1000))} events a second); ` +
      `long tasks: ${gioco.lunghi.length}, longest ${gioco.lunghi.length ? Math.max(...gioco.lunghi).toFixed(0) : 0} ms`,
  );
  await pagina.screenshot({ path: `build/web/corsa-${kObiettivo}.png` });
} finally {
  await chiudi();
}
