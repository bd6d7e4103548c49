// A Dijkstra run in the page, against the tests' own oracles: a model of the
// computation and a replay of every event on a heap of the test's own
// (tests/pagina/modello.mjs), a breadth-first search; and the player driven
// by keys as a person does.
import assert from "node:assert/strict";
import { describe, test } from "node:test";

import AxeBuilder from "@axe-core/playwright";

import { AttendiDisegno, PaginaDisegnataDeiTest, Scrivi, Uscita } from "./pagina.mjs";
import { Ampiezza, HeapDopo, ListeDelListato, ModelloCorsa, VerificaReplay } from "./modello.mjs";

const kFrammento = "#seme=1";

const ConPagina = PaginaDisegnataDeiTest();

const Rete = (pagina) => pagina.evaluate(() => window.cielovia.rete());
const Dijkstra = (pagina, label) => pagina.evaluate((l) => window.cielovia.dijkstra(l), label);

// Runs one command with its answers and the key of its pause; answers the
// network shown once its picture is drawn.
async function Comando(pagina, righe) {
  const fatti = await pagina.evaluate(() => window.cielovia.disegni().fatti);
  for (const riga of righe) await Scrivi(pagina, riga + "\r");
  await AttendiDisegno(pagina, fatti);
  const rete = await Rete(pagina);
  await Scrivi(pagina, " ");
  return rete;
}

// The listing `s` writes of the network shown: each hub's list by labels.
async function Liste(pagina) {
  await Scrivi(pagina, "s\r");
  const liste = ListeDelListato(await Uscita(pagina));
  await Scrivi(pagina, " ");
  return liste;
}

// The network shown as the program keeps it: airports keyed by their names
// (the page's ids), each hub's list as the listing `liste` gives it, each
// local airport's as the hubs that list it (its one link); less the links in
// `senza` (label pairs).
function Grafo(rete, liste, senza = []) {
  const indice = new Map(rete.aeroporti.map((a) => [a.label, a.id]));
  const tipo = new Map(rete.aeroporti.map((a) => [a.label, a.tipo]));
  const nodi = rete.aeroporti.map((a) => ({ chiave: a.id, label: a.label, id: a.id }));
  const tolta = (x, y) => senza.some(([p, q]) => (p === x && q === y) || (p === y && q === x));
  const vicini = new Map(nodi.map((n) => [n.chiave, []]));
  for (const [hub, lista] of liste) {
    for (const verso of lista) {
      if (tolta(hub, verso)) continue;
      vicini.get(indice.get(hub)).push(indice.get(verso));
      if (tipo.get(verso) !== "HUB") vicini.get(indice.get(verso)).push(indice.get(hub));
    }
  }
  return { nodi, vicini, indice };
}

// Every run from `sorgenti` on the network shown: replayed on the test's
// heap, and equal event by event to the model's.
async function VerificaCorse(pagina, sorgenti, liste, senza = []) {
  const rete = await Rete(pagina);
  const { nodi, vicini, indice } = Grafo(rete, liste, senza);
  for (const label of sorgenti) {
    const corsa = await Dijkstra(pagina, label);
    assert.ok(corsa !== null, `no run from ${label}`);
    assert.equal(corsa.sorgente, label);
    VerificaReplay(corsa, vicini);
    const modello = ModelloCorsa(nodi, vicini, indice.get(label));
    assert.deepEqual(corsa.iniziale, modello.iniziale, `the entries from ${label}`);
    assert.deepEqual(corsa.eventi, modello.eventi, `the events from ${label}`);
    const bfs = Ampiezza(vicini, indice.get(label));
    assert.deepEqual(
      corsa.distanze,
      nodi.map((n) => ({ label: n.label, id: n.id, tratte: bfs.get(n.chiave) ?? null })),
    );
  }
  return rete;
}

// The acts a student makes to perform `corsa`, worked out here from its
// events: the root taken, each swap's partner (the child going down, the
// parent going up, the end of the heap after GetMin), the sift's end, each
// lookup's position, each new dist or none.
function AttiAttesi(corsa) {
  const atti = [];
  let sift = false;
  let vicino = null; // the entry of the neighbour just looked up, its done
  let ultimo = null;
  let estratto = null;
  corsa.eventi.forEach((ev, k) => {
    if (sift && ev.tipo !== "scambio") {
      atti.push({ k, tipo: "fermo" });
      sift = false;
    }
    if (vicino !== null && ev.tipo !== "abbassa") atti.push({ k, tipo: "nessuno", done: vicino });
    vicino = null;
    if (ev.tipo === "estratto") {
      atti.push({ k, tipo: "radice", pos: 0 });
      estratto = Chiave(ev);
    } else if (ev.tipo === "scambio") {
      const sali = ultimo === "abbassa";
      atti.push({
        k,
        tipo: "scambio",
        pos: sali ? Math.min(ev.i, ev.j) : Math.max(ev.i, ev.j),
        parcheggio: ultimo === "estratto",
        sift: ultimo !== null && ultimo !== "estratto",
      });
      if (ultimo !== null) sift = true;
    } else if (ev.tipo === "cerca") {
      atti.push({ k, tipo: "cerca", pos: ev.posizione });
      if (estratto !== null && Chiave(ev) !== estratto) {
        vicino = HeapDopo(corsa, k).voci[ev.posizione].done;
      }
    } else if (ev.tipo === "abbassa") {
      atti.push({ k, tipo: "dist", valore: ev.a });
      sift = true;
    }
    if (ev.tipo !== "scambio") ultimo = ev.tipo;
  });
  const fine = corsa.eventi.length;
  if (sift) atti.push({ k: fine, tipo: "fermo" });
  if (vicino !== null) atti.push({ k: fine, tipo: "nessuno", done: vicino });
  return atti;
}

const Chiave = (v) => (v.id !== undefined && v.id !== null ? v.id : v.label);

// What axe-core finds against WCAG 2.1 A and AA in the page as it is now,
// each rule with the elements it names.
async function Violazioni(pagina) {
  const esito = await new AxeBuilder({ page: pagina })
    .withTags(["wcag2a", "wcag2aa", "wcag21a", "wcag21aa"])
    .analyze();
  return esito.violations.map(
    (v) => v.id + ": " + v.nodes.map((x) => x.target.join(" ")).join(", "),
  );
}

describe("a Dijkstra run in the page", () => {
  test("every airport of the start-up network: the run is the model's on the lists `s` prints, event by event", () =>
    ConPagina({ frammento: kFrammento }, async (pagina) => {
      const liste = await Liste(pagina);
      const rete = await Rete(pagina);
      await VerificaCorse(
        pagina,
        rete.aeroporti.map((a) => a.label),
        liste,
      );
      assert.equal(await Dijkstra(pagina, 999), null);
    }));

  test("a source's neighbours are looked up in the order `s` prints, also once f then e move a link to the front", () =>
    ConPagina({ frammento: kFrammento }, async (pagina) => {
      // The lookups right after the source leaves the heap: its own entry,
      // then each link of its list.
      const Cercati = async (label) => {
        const eventi = (await Dijkstra(pagina, label)).eventi;
        const dopo = eventi.slice(eventi.findIndex((e) => e.tipo === "estratto") + 1);
        return dopo
          .slice(
            0,
            dopo.findIndex((e) => e.tipo === "estratto"),
          )
          .filter((e) => e.tipo === "cerca")
          .map((e) => e.label);
      };
      const avvio = await Liste(pagina);
      const [x, lista] = [...avvio].find(([, l]) => l.length >= 3);
      const y = lista.at(-1);
      assert.deepEqual(await Cercati(x), [x, ...lista]);
      await Comando(pagina, ["f", String(x), String(y)]);
      await Comando(pagina, ["e", String(x), String(y)]);
      const dopo = await Liste(pagina);
      assert.deepEqual(dopo.get(x), [y, ...lista.slice(0, -1)]);
      assert.deepEqual(await Cercati(x), [x, ...dopo.get(x)]);
      assert.deepEqual(await Cercati(y), [y, ...dopo.get(y)]);
    }));

  test("after f, a and d, from several sources, and before a check", () =>
    ConPagina({ frammento: kFrammento }, async (pagina) => {
      const avvio = await Rete(pagina);
      const listeAvvio = await Liste(pagina);
      const t = avvio.tratte.find((x) => x.tipo === "LDA" && x.da !== x.a);
      await Comando(pagina, ["f", String(t.da), String(t.a)]);
      await VerificaCorse(pagina, [100, t.da, t.a, 120, 159], await Liste(pagina));
      await Comando(pagina, ["a", "160"]);
      await VerificaCorse(pagina, [160, 100, 131], await Liste(pagina));
      await Comando(pagina, ["d", "121"]);
      await VerificaCorse(pagina, [100, 160, 122], await Liste(pagina));
      // The step before the start-up's check: islands, unreachable airports;
      // its lists those printed after the check less the links it added.
      await pagina.click("#lista-passi li:nth-child(1) button");
      await AttendiDisegno(
        pagina,
        await pagina.evaluate(() => window.cielovia.disegni().fatti - 1),
      );
      const rosse = avvio.tratte.filter((x) => x.aggiunta).map((x) => [x.da, x.a]);
      assert.ok(rosse.length > 0);
      const prima = await VerificaCorse(pagina, [100, 125], listeAvvio, rosse);
      assert.ok(prima.tratte.every((x) => !x.aggiunta));
    }));

  test("the player: forward then back gives the same cells, the end the distances, the keys drive it", () =>
    ConPagina({ frammento: kFrammento }, async (pagina) => {
      const liste = await Liste(pagina);
      const rete = await Rete(pagina);
      const { vicini, indice } = Grafo(rete, liste);
      await pagina.click("#disegno g.node:has(title:text-is('Locale 125'))");
      await pagina.click("#segui-da-qui");
      const Celle = () =>
        pagina.$$eval(".segui-cella", (c) => c.map((x) => x.textContent + "|" + x.className));
      const Contatore = () => pagina.textContent(".segui-contatore");
      const inizio = await Celle();
      const lunghezza = (await Dijkstra(pagina, 125)).eventi.length;
      assert.equal(await Contatore(), `0 / ${lunghezza}`);
      for (let k = 0; k < 40; ++k) await pagina.keyboard.press("ArrowRight");
      assert.equal(await Contatore(), `40 / ${lunghezza}`);
      const a40 = await Celle();
      assert.notDeepEqual(a40, inizio);
      for (let k = 0; k < 15; ++k) await pagina.keyboard.press("ArrowRight");
      for (let k = 0; k < 15; ++k) await pagina.keyboard.press("ArrowLeft");
      assert.deepEqual(await Celle(), a40);
      await pagina.keyboard.press("Home");
      assert.deepEqual(await Celle(), inizio);
      await pagina.keyboard.press("End");
      assert.equal(await Contatore(), `${lunghezza} / ${lunghezza}`);
      // The end: every cell settled, and the table the oracle's distances.
      const bfs = Ampiezza(vicini, indice.get(125));
      const tabella = await pagina.$$eval(".segui-tabella li", (l) =>
        l.map((x) => [
          Number(x.querySelector(".label").textContent),
          x.querySelector(".tratte").textContent,
        ]),
      );
      assert.deepEqual(
        tabella,
        rete.aeroporti.map((a) => [
          a.label,
          bfs.has(a.id) ? String(bfs.get(a.id)) : "irraggiungibile",
        ]),
      );
      // Space plays from the start and pauses again.
      await pagina.keyboard.press("Home");
      await pagina.keyboard.press(" ");
      await pagina.waitForFunction(
        () => !document.querySelector(".segui-contatore").textContent.startsWith("0 /"),
      );
      await pagina.keyboard.press(" ");
      const fermo = await Contatore();
      await pagina.waitForTimeout(300);
      assert.equal(await Contatore(), fermo);
      // The speed's buttons, down to the slowest, where slower is off.
      const Velocita = () => pagina.textContent(".segui-velocita");
      assert.equal(await Velocita(), "10 passi/s");
      await pagina.click(".segui button[aria-label='Più veloce']");
      assert.equal(await Velocita(), "30 passi/s");
      for (let k = 0; k < 4; ++k) await pagina.click(".segui button[aria-label='Più lento']");
      assert.equal(await Velocita(), "1 passi/s");
      assert.ok(await pagina.isDisabled(".segui button[aria-label='Più lento']"));
      // Every control is a button with a name.
      const senzaNome = await pagina.$$eval(
        ".segui button",
        (b) => b.filter((x) => !x.getAttribute("aria-label")).length,
      );
      assert.equal(senzaNome, 0);
      await pagina.click("text=Chiudi");
      assert.equal(await pagina.isVisible(".segui"), false);
      assert.equal(await pagina.isVisible("#lista-passi"), true);
    }));

  test("a reason's run: from its source, on the network as its scan began", () =>
    ConPagina({ frammento: kFrammento }, async (pagina) => {
      const rete = await Rete(pagina);
      const ragione = rete.ragioni[0];
      await pagina.click("#lista-ragioni li:first-child button.segui-ragione");
      const titolo = await pagina.textContent(".segui h2");
      assert.match(titolo, new RegExp("Dijkstra da " + ragione.sorgente + "\\b"));
      // The far airport of the reason is settled at its distance then.
      await pagina.keyboard.press("End");
      const tabella = await pagina.$$eval(".segui-tabella li", (l) =>
        l.map((x) => [
          Number(x.querySelector(".label").textContent),
          x.querySelector(".tratte").textContent,
        ]),
      );
      const lontano = tabella.find(([l]) => l === ragione.lontano);
      assert.equal(
        lontano[1],
        ragione.tratte === null ? "irraggiungibile" : String(ragione.tratte),
      );
    }));
  test("the link being relaxed is marked on the picture, whichever end lists it", () =>
    ConPagina({ frammento: kFrammento }, async (pagina) => {
      const rete = await Rete(pagina);
      await pagina.click("#disegno g.node:has(title:text-is('HUB 100'))");
      await pagina.click("#segui-da-qui");
      const corsa = await Dijkstra(pagina, 100);
      const listate = new Set(rete.tratte.map((t) => `${t.da} - ${t.a}`));
      const versi = new Set();
      let estratto = null;
      for (let k = 1; k <= corsa.eventi.length; ++k) {
        await pagina.keyboard.press("ArrowRight");
        const ev = corsa.eventi[k - 1];
        if (ev.tipo === "estratto") estratto = ev.label;
        if (ev.tipo !== "cerca" || ev.label === estratto) continue;
        const segnate = await pagina.$$eval("#disegno g.edge.corsa-tratta title", (t) =>
          t.map((x) => x.textContent),
        );
        const [avanti, indietro] = [`${estratto} - ${ev.label}`, `${ev.label} - ${estratto}`];
        assert.equal(segnate.length, 1, `event ${k - 1}`);
        assert.ok([avanti, indietro].includes(segnate[0]), `event ${k - 1}: ${segnate[0]}`);
        versi.add(listate.has(avanti) ? "da" : "a");
      }
      assert.deepEqual([...versi].sort(), ["a", "da"]);
    }));
  test("the keys stay with the player when the control they were on is disabled or closes the run", () =>
    ConPagina({ frammento: kFrammento }, async (pagina) => {
      await pagina.click("#disegno g.node:has(title:text-is('Locale 125'))");
      await pagina.focus("#segui-da-qui");
      await pagina.keyboard.press("Enter");
      const lunghezza = (await Dijkstra(pagina, 125)).eventi.length;
      const Qui = () =>
        pagina.evaluate(() => document.querySelector(".segui").contains(document.activeElement));
      const Scritto = () => pagina.evaluate(() => window.cielovia.uscita().length);
      const Contatore = () => pagina.textContent(".segui-contatore");
      const prima = await Scritto();
      // Each control by keys to the end where it is disabled; then Space and
      // s Enter are the player's, not the terminal's.
      for (const [etichetta, atteso] of [
        ["Alla fine", `${lunghezza} / ${lunghezza}`],
        ["All'inizio", `0 / ${lunghezza}`],
      ]) {
        await pagina.focus(`.segui button[aria-label="${etichetta}"]`);
        await pagina.keyboard.press("Enter");
        assert.equal(await Contatore(), atteso);
        assert.ok(await Qui(), `the focus left the player after ${etichetta}`);
      }
      await pagina.focus(".segui button[aria-label='Un passo avanti']");
      await pagina.keyboard.press("Enter");
      await pagina.focus(".segui button[aria-label='Un passo indietro']");
      await pagina.keyboard.press("Enter");
      assert.equal(await Contatore(), `0 / ${lunghezza}`);
      assert.ok(await Qui(), "the focus left the player at the start");
      await pagina.keyboard.press("End");
      for (let k = 0; k < 2; ++k) await pagina.keyboard.press("ArrowLeft");
      await pagina.focus(".segui button[aria-label='Un passo avanti']");
      for (let k = 0; k < 2; ++k) await pagina.keyboard.press("Enter");
      assert.ok(await Qui(), "the focus left the player at the end");
      await pagina.keyboard.press("s");
      await pagina.keyboard.press("Enter");
      assert.equal(await Scritto(), prima, "keys reached the terminal");
      // Closing gives the focus back to the button that opened the run.
      await pagina.focus(".segui button[aria-label='Chiudi Dijkstra']");
      await pagina.keyboard.press("Enter");
      assert.equal(await pagina.isVisible(".segui"), false);
      assert.equal(await pagina.evaluate(() => document.activeElement.id), "segui-da-qui");
    }));
  test("a click's distances as text: each airport's tooltip, and a table the keyboard opens, as the test's search counts", () =>
    ConPagina({ frammento: kFrammento }, async (pagina) => {
      const rete = await Rete(pagina);
      const indice = new Map(rete.aeroporti.map((a, i) => [a.label, i]));
      const vicini = new Map(rete.aeroporti.map((_, i) => [i, []]));
      for (const t of rete.tratte) {
        vicini.get(indice.get(t.da)).push(indice.get(t.a));
        vicini.get(indice.get(t.a)).push(indice.get(t.da));
      }
      const bfs = Ampiezza(vicini, indice.get(100));
      const Tratte = (i) =>
        !bfs.has(i) ? "irraggiungibile" : bfs.get(i) === 1 ? "1 tratta" : `${bfs.get(i)} tratte`;
      const Nome = (a) => (a.tipo === "HUB" ? "HUB " : "Locale ") + a.label;
      await pagina.click("#disegno g.node:has(title:text-is('HUB 100'))");
      const suggerimenti = await pagina.$$eval("#disegno g.node", (g) =>
        g.map((x) => x.querySelector("title.tratte")?.textContent ?? null),
      );
      const attesi = rete.aeroporti.map((a, i) => `${Nome(a)}: ${Tratte(i)} da 100`);
      assert.deepEqual([...suggerimenti].sort(), [...attesi].sort());
      await pagina.focus("#tabella-tratte summary");
      await pagina.keyboard.press("Enter");
      const righe = await pagina.$$eval("#tabella-tratte tbody tr", (r) =>
        r.map((x) => [...x.cells].map((c) => c.textContent)),
      );
      assert.ok(await pagina.isVisible("#tabella-tratte table"));
      assert.deepEqual(righe.sort(), rete.aeroporti.map((a, i) => [Nome(a), Tratte(i)]).sort());
      // Taken away with the colours.
      await pagina.click("#disegno g.node:has(title:text-is('HUB 100'))");
      assert.equal(await pagina.$$eval("#disegno title.tratte", (t) => t.length), 0);
    }));

  test("Simula tu: the student makes the run by mouse and by keys, wrong acts named and undone, the score", () =>
    ConPagina({ frammento: kFrammento, larghezza: 1366, altezza: 768 }, async (pagina) => {
      await pagina.click("#disegno g.node:has(title:text-is('Locale 125'))");
      await pagina.click("#segui-da-qui");
      const corsa = await Dijkstra(pagina, 125);
      const atti = AttiAttesi(corsa);
      await pagina.click(".segui button[aria-label='Simula tu']");
      const Testo = () => pagina.textContent(".segui-simula");
      const Contatore = () => pagina.textContent(".segui-contatore");
      const Cella = (pos) => `.segui-cella:nth-child(${pos + 1}) .segui-tasto`;
      const Fai = async (atto, tastiera) => {
        const premi = async (selettore) => {
          if (tastiera) {
            await pagina.focus(selettore);
            await pagina.keyboard.press("Enter");
          } else {
            await pagina.click(selettore);
          }
        };
        if (atto.pos !== undefined) await premi(Cella(atto.pos));
        if (atto.tipo === "fermo") await premi(".segui button[aria-label='Si ferma']");
        if (atto.tipo === "nessuno") await premi(".segui button[aria-label='Nessun cambio']");
        if (atto.tipo === "dist") {
          await pagina.fill(".segui input[aria-label='La nuova dist']", String(atto.valore));
          await pagina.press(".segui input[aria-label='La nuova dist']", "Enter");
        }
      };
      const nominati = new Set();
      // Once each, a known mistake before the right act: it is named, and
      // the run stays where it was.
      const Sbaglia = async (atto) => {
        let mossa = null;
        let nome = null;
        if (atto.tipo === "scambio" && atto.parcheggio && atto.pos !== corsa.iniziale.length - 1) {
          mossa = () => pagina.click(Cella(corsa.iniziale.length - 1));
          nome = "credere che la voce della radice esca dall'array";
        } else if (atto.tipo === "scambio" && atto.sift) {
          mossa = () => pagina.click(".segui button[aria-label='Si ferma']");
          nome = "fermare la discesa o la salita un livello prima";
        } else if (atto.tipo === "nessuno" && atto.done === 1) {
          mossa = async () => {
            await pagina.fill(".segui input[aria-label='La nuova dist']", "1");
            await pagina.press(".segui input[aria-label='La nuova dist']", "Enter");
          };
          nome = "abbassare la dist di una voce già estratta";
        }
        if (mossa === null || nominati.has(nome)) return false;
        const prima = await Contatore();
        await mossa();
        assert.ok((await Testo()).startsWith(`No, è l'errore di ${nome}`), await Testo());
        assert.equal(await Contatore(), prima);
        nominati.add(nome);
        return true;
      };
      const quanti = 90;
      let sbagliati = 0;
      for (const [n, atto] of atti.slice(0, quanti).entries()) {
        if (await Sbaglia(atto)) sbagliati += 1;
        await Fai(atto, n % 2 === 1);
        assert.match(await Testo(), /^Giusto/, `act ${n} ${JSON.stringify(atto)}`);
        assert.equal(
          await Contatore(),
          `${atto.tipo === "fermo" || atto.tipo === "nessuno" ? atto.k : atto.k + 1} / ${corsa.eventi.length}`,
          `act ${n}`,
        );
      }
      assert.equal(nominati.size, 3);
      assert.match(
        await pagina.textContent(".segui-conto-simula"),
        new RegExp(
          `^Simula tu: ${quanti - sbagliati} atti giusti al primo tentativo su ${quanti} \\(${atti.length} in tutto\\); errori: `,
        ),
      );
      await pagina.screenshot({ path: "build/web/simula-1366x768.png" });
      // Accessible while the student acts, and after a wrong act.
      const Axe = async (stato) => assert.deepEqual(await Violazioni(pagina), [], stato);
      await Axe("Simula tu half way");
      const atto = atti[quanti];
      await pagina.click(Cella(atto.pos === 0 ? 1 : 0));
      await Axe("Simula tu after a wrong act");
    }));

  test("Costruisci lo heap: the building alone from the run's first array, by mouse and by keys, a wrong act undone, its own score", () =>
    ConPagina({ frammento: kFrammento }, async (pagina) => {
      const liste = await Liste(pagina);
      const rete = await Rete(pagina);
      // The airport last in slot order: its entry climbs from the deepest level.
      const ultimo = rete.aeroporti[rete.aeroporti.length - 1];
      const { nodi, vicini, indice } = Grafo(rete, liste);
      const modello = ModelloCorsa(nodi, vicini, indice.get(ultimo.label));
      const fine = modello.eventi.findIndex((ev) => ev.tipo === "estratto");
      const scambi = modello.eventi.slice(0, fine);
      assert.ok(scambi.length >= 3 && scambi.every((ev) => ev.tipo === "scambio"));
      const costruito = HeapDopo(modello, fine).voci.map((v) => String(v.label));

      const nome = (ultimo.tipo === "HUB" ? "HUB " : "Locale ") + ultimo.label;
      await pagina.click(`#disegno g.node:has(title:text-is('${nome}'))`);
      await pagina.click("#segui-da-qui");
      await pagina.click(".segui button[aria-label='Costruisci lo heap']");
      const Testo = () => pagina.textContent(".segui-simula");
      const Contatore = () => pagina.textContent(".segui-contatore");
      const Etichette = () =>
        pagina.$$eval(".segui-cella .label", (e) => e.map((x) => x.textContent));
      const Cella = (pos) => `.segui-cella:nth-child(${pos + 1}) .segui-tasto`;
      const Fatto = ".segui button[aria-label='Lo heap è fatto']";
      const Premi = async (selettore, tastiera) => {
        if (tastiera) {
          await pagina.focus(selettore);
          await pagina.keyboard.press("Enter");
        } else {
          await pagina.click(selettore);
        }
      };
      assert.deepEqual(
        await Etichette(),
        modello.iniziale.map((v) => String(v.label)),
      );
      assert.equal(await Contatore(), `0 / ${modello.eventi.length}`);
      // A wrong act before the first swap: the heap said built too soon.
      await pagina.click(Fatto);
      assert.match(await Testo(), /^No: lo heap non è ancora fatto/);
      assert.equal(await Contatore(), `0 / ${modello.eventi.length}`);
      for (const [k, ev] of scambi.entries()) {
        await Premi(Cella(Math.max(ev.i, ev.j)), k % 2 === 1);
        assert.match(await Testo(), /^Giusto/, `swap ${k}`);
        assert.equal(await Contatore(), `${k + 1} / ${modello.eventi.length}`);
      }
      // Built: a click on a cell is wrong now, then the heap said built, by key.
      await pagina.click(Cella(0));
      assert.match(await Testo(), /^No: lo heap è già fatto/);
      await Premi(Fatto, true);
      assert.match(await Testo(), /^Giusto: .* Lo heap è costruito/);
      assert.deepEqual(await Etichette(), costruito);
      assert.equal(await Contatore(), `${fine} / ${modello.eventi.length}`);
      // Two wrong at their first try: the first swap's, the heap said built's.
      const tutti = scambi.length + 1;
      assert.equal(
        await pagina.textContent(".segui-conto-simula"),
        `Costruisci lo heap: ${tutti - 2} atti giusti al primo tentativo su ${tutti} (${tutti} in tutto).`,
      );
      assert.deepEqual(await Violazioni(pagina), []);
    }));

  // A projector's sizes: what a class reads from its seats.
  for (const [larghezza, altezza] of [
    [1366, 768],
    [1920, 1080],
  ]) {
    test(`at ${larghezza}x${altezza} a run's picture, cells and tree read at 12 px or more, the tree whole`, () =>
      ConPagina({ frammento: kFrammento, larghezza, altezza }, async (pagina) => {
        // 64 entries: a tree of seven levels.
        for (const hub of [160, 161, 162, 163]) await Comando(pagina, ["a", String(hub)]);
        await pagina.click("#disegno g.node:has(title:text-is('Locale 125'))");
        await pagina.click("#segui-da-qui");
        for (let k = 0; k < 120; ++k) await pagina.keyboard.press("ArrowRight");
        const m = await pagina.evaluate(() => {
          // The text's size on the screen, its drawing's scale included.
          const Minimo = (selettore) =>
            Math.min(
              ...[...document.querySelectorAll(selettore)]
                .filter((e) => e.getBoundingClientRect().height > 0)
                .map(
                  (e) =>
                    parseFloat(getComputedStyle(e).fontSize) *
                    (e instanceof SVGElement ? e.getScreenCTM().a : 1),
                ),
            );
          const albero = document.querySelector(".segui-albero").getBoundingClientRect();
          const segui = document.querySelector(".segui").getBoundingClientRect();
          const d = document.documentElement;
          return {
            disegno: Minimo("#disegno svg text"),
            celle: Minimo(".segui-cella .segui-tasto > span:not(.solo-lettori)"),
            albero: Minimo(".segui-albero text"),
            alberoDentro:
              albero.left >= segui.left &&
              albero.right <= segui.right &&
              albero.top >= segui.top &&
              albero.bottom <= segui.bottom,
            pagina: [d.scrollWidth <= innerWidth, d.scrollHeight <= innerHeight],
            nodi: document.querySelectorAll(".segui-albero g.segui-nodo").length,
          };
        });
        assert.equal(m.nodi, 64);
        for (const k of ["disegno", "celle", "albero"]) assert.ok(m[k] >= 12, `${k}: ${m[k]} px`);
        assert.ok(m.alberoDentro, "the tree does not show whole");
        assert.deepEqual(m.pagina, [true, true]);
        await pagina.screenshot({ path: `build/web/dijkstra-${larghezza}x${altezza}.png` });
      }));
  }
});
