// What the benchmarks of a growing network share: the page at 1920x1080 from
// seed 1, with the wait for a drawing that the benchmarks give a minute, and
// the commands that grow its network from the 60 airports of start-up.
import { ApriBrowser, ApriPagina, AttendiDisegno } from "../tests/pagina/pagina.mjs";

// The page, `Attendi(fatti)` waiting for the drawing after the `fatti`
// done, and `chiudi()`, which closes the page and the browser.
export async function ApriGrande() {
  const browser = await ApriBrowser();
  const { pagina, chiudi } = await ApriPagina(browser, {
    frammento: "#seme=1",
    larghezza: 1920,
    altezza: 1080,
  });
  return {
    pagina,
    Attendi: (fatti) => AttendiDisegno(pagina, fatti, { polling: 5, timeout: 60000 }),
    chiudi: async () => {
      await chiudi();
      await browser.close();
    },
  };
}

// The answers of the commands that take the network from 60 airports to
// `obiettivo`, one airport a command: a hub with a (labels from 200), then
// two local airports on it with b (labels from 1000), and again.
export function* Crescita(obiettivo) {
  let hub = 200;
  let locale = 1000;
  for (let aeroporti = 60; aeroporti < obiettivo; ++aeroporti) {
    if ((aeroporti - 60) % 3 === 0) yield ["a", String(hub++)];
    else yield ["b", String(locale++), String(hub - 1)];
  }
}
