// What the page benchmarks measure while the page works: the page's longest
// task (from the browser's own record of long tasks) and the longest gap
// between the ticks of a 10 ms timer, kept in `window.misura`.

// Starts the record in `pagina`; `window.misura.azzera()` starts it again
// from now, and `lunghi` and `intervallo` hold the two figures.
export async function OsservaLunghi(pagina) {
  await pagina.evaluate(() => {
    const m = {
      lunghi: 0,
      intervallo: 0,
      ultimo: performance.now(),
      azzera() {
        m.lunghi = 0;
        m.intervallo = 0;
        m.ultimo = performance.now();
      },
    };
    new PerformanceObserver((lista) => {
      for (const voce of lista.getEntries()) m.lunghi = Math.max(m.lunghi, voce.duration);
    }).observe({ type: "longtask" });
    setInterval(() => {
      const ora = performance.now();
      m.intervallo = Math.max(m.intervallo, ora - m.ultimo);
      m.ultimo = ora;
    }, 10);
    window.misura = m;
  });
}
