// The panel beside the terminal: the picture of the network, the links each
// route check added with their reasons, the distances of a click and the
// steps of the session, driven as a person drives them and checked against a
// breadth-first search of the tests' own, never against the page's code.
import assert from "node:assert/strict";
import { join } from "node:path";
import { describe, test } from "node:test";

import {
  AttendiDisegno,
  PaginaDisegnataDeiTest,
  kCartellaBuild,
  Scrivi,
  Uscita,
} from "./pagina.mjs";
import { Ampiezza } from "./modello.mjs";

const kRosso = "#d62728";
const kBlu = "#1f77b4";
// An earlier check's links: violet, dark enough for its word in the legend to read (4.5:1).
const kViola = "#7b4fa6";
// A colour "#rrggbb" as the browser computes a style's: "rgb(r, g, b)".
const Rgb = (colore) =>
  "rgb(" + [1, 3, 5].map((i) => parseInt(colore.slice(i, i + 2), 16)).join(", ") + ")";
// The start-up network of seed 1 anchors its repairs on hub 100.
const kFrammento = "#seme=1";

const ConPagina = PaginaDisegnataDeiTest();

// Chooses the n-th step of the list (from 1) and waits for its picture.
async function Scegli(pagina, n) {
  const fatti = await Disegnate(pagina);
  await pagina.click(`#lista-passi li:nth-child(${n}) button`);
  await AttendiDisegno(pagina, fatti);
}

const Disegnate = (pagina) => pagina.evaluate(() => window.cielovia.disegni().fatti);
const Rete = (pagina) => pagina.evaluate(() => window.cielovia.rete());

// Runs one command: its answers, then the key of its pause; answers the
// network shown once its picture is drawn: when its check ends, before the
// pause, or, for a command that runs none, once it has ended.
async function Comando(pagina, righe, { controllo = true } = {}) {
  const fatti = await Disegnate(pagina);
  for (const riga of righe) await Scrivi(pagina, riga + "\r");
  if (!controllo) await Scrivi(pagina, " ");
  await AttendiDisegno(pagina, fatti);
  const rete = await Rete(pagina);
  if (controllo) await Scrivi(pagina, " ");
  return rete;
}

// --- The oracle -------------------------------------------------------------

const Chiave = (a, b) => (a < b ? a + "-" + b : b + "-" + a);

function Adiacenze(aeroporti, tratte) {
  const vicini = new Map(aeroporti.map((a) => [a.label, []]));
  for (const t of tratte) {
    vicini.get(t.da).push(t.a);
    vicini.get(t.a).push(t.da);
  }
  return vicini;
}

// Checks every reason of the shown network against a replay: from the
// network less its red links, each source's reasons in turn, its distances
// searched breadth-first on the replay as the earlier sources' links left
// it; every red link must be one whose pair was more than four legs apart
// then, and the replay must end on the network shown.
function VerificaRagioni(rete) {
  const rosse = rete.tratte.filter((t) => t.aggiunta);
  const replay = rete.tratte.filter((t) => !t.aggiunta).map((t) => ({ da: t.da, a: t.a }));
  const sorgenti = [...new Set(rete.ragioni.map((r) => r.sorgente))];
  for (const sorgente of sorgenti) {
    const d = Ampiezza(Adiacenze(rete.aeroporti, replay), sorgente);
    for (const r of rete.ragioni.filter((x) => x.sorgente === sorgente)) {
      const legs = d.has(r.lontano) ? d.get(r.lontano) : null;
      assert.equal(r.tratte, legs, `${r.testo}: the oracle says ${legs}`);
      assert.ok(legs === null || legs > 4, r.testo);
      if (r.sorte === "aggiunta") {
        assert.ok(
          !replay.some((t) => Chiave(t.da, t.a) === Chiave(r.ancora, r.hub)),
          `${r.testo}: the link was there`,
        );
        replay.push({ da: r.ancora, a: r.hub });
      }
    }
  }
  const attese = new Set(rete.tratte.map((t) => Chiave(t.da, t.a)));
  assert.deepEqual(new Set(replay.map((t) => Chiave(t.da, t.a))), attese);
  assert.equal(replay.length, rete.tratte.length);
  return rosse;
}

// The route check as the tests' own breadth-first search makes it, on the
// network of `aeroporti` (in slot order) and `tratte`: from each airport in
// turn, every airport more than four legs away (or unreachable) gets its hub
// linked to the anchor, the first airport's hub. Answers the links it adds,
// in order, by key, and the network it leaves.
function Ripara(aeroporti, tratte) {
  const collegate = tratte.map((t) => ({ da: t.da, a: t.a, tipo: t.tipo }));
  const tipo = new Map(aeroporti.map((a) => [a.label, a.tipo]));
  const HubDi = (l) => {
    if (tipo.get(l) === "HUB") return l;
    const t = collegate.find((x) => x.tipo === "LNA" && (x.da === l || x.a === l));
    return t === undefined ? null : t.da === l ? t.a : t.da;
  };
  const primoHub = aeroporti.find((a) => a.tipo === "HUB");
  const aggiunte = [];
  let ancora = null;
  for (const sorgente of aeroporti) {
    const d = Ampiezza(Adiacenze(aeroporti, collegate), sorgente.label);
    if (ancora === null) ancora = sorgente.label;
    for (const lontano of aeroporti) {
      if (d.has(lontano.label) && d.get(lontano.label) <= 4) continue;
      if (tipo.get(ancora) !== "HUB") ancora = HubDi(ancora) ?? primoHub?.label ?? ancora;
      if (tipo.get(ancora) !== "HUB") continue;
      const hub = HubDi(lontano.label);
      if (hub === null || hub === ancora) continue;
      if (collegate.some((t) => Chiave(t.da, t.a) === Chiave(ancora, hub))) continue;
      collegate.push({ da: ancora, a: hub, tipo: "LDA" });
      aggiunte.push(Chiave(ancora, hub));
    }
  }
  return { aggiunte, tratte: collegate };
}

const Chiavi = (tratte) => tratte.map((t) => Chiave(t.da, t.a)).sort();

// The network as the program itself lists it at `s`, from the terminal:
// its count of airports and its links, by key.
async function ListatoDelTerminale(pagina) {
  const prima = (await Uscita(pagina)).length;
  await Comando(pagina, ["s"], { controllo: false });
  const testo = (await Uscita(pagina)).slice(prima);
  const conto = Number(/Ci sono (\d+) Aereoporti/.exec(testo)[1]);
  const tratte = new Set();
  for (const riga of testo.split(/\r?\n/)) {
    const m = /^\s*(\d+) ->(.*)$/.exec(riga);
    if (m === null) continue;
    for (const [, altro] of m[2].matchAll(/(\d+)-\[[12]\]/g))
      tratte.add(Chiave(Number(m[1]), Number(altro)));
  }
  return { conto, tratte: [...tratte].sort() };
}

// The tests' own names for what the picture draws, from the network shown
// and the ids its elements carry: "H100" or "L120" for an airport,
// "H100~anello" for the ring of its loop, "H100--L120" for a link; set on
// the elements as data-nome and data-capi.
const kNomina = () => {
  const rete = window.cielovia.rete();
  const nome = new Map(rete.aeroporti.map((a) => [a.id, (a.tipo === "HUB" ? "H" : "L") + a.label]));
  for (const t of rete.tratte) if (t.anello) nome.set(t.anello, nome.get(t.daId) + "~anello");
  const tratte = new Map(rete.tratte.map((t) => [t.id, t]));
  for (const g of document.querySelectorAll("#disegno g.node")) g.dataset.nome = nome.get(g.id);
  for (const g of document.querySelectorAll("#disegno g.edge")) {
    const t = tratte.get(g.id);
    g.dataset.capi = nome.get(t.daId) + "--" + nome.get(t.anello ?? t.aId);
  }
};
const Nomina = (pagina) => pagina.evaluate(kNomina);

// The links the picture draws in red, by labels.
const RosseDisegnate = async (pagina) => {
  await Nomina(pagina);
  return pagina.evaluate((rosso) => {
    const rosse = [];
    for (const g of document.querySelectorAll("#disegno g.edge")) {
      if (g.querySelector("path").getAttribute("stroke") !== rosso) continue;
      const [da, a] = g.dataset.capi
        .split("--")
        .map((n) => Number(n.replace(/^[HL]/, "").replace("~anello", "")));
      rosse.push(da < a ? da + "-" + a : a + "-" + da);
    }
    return rosse.sort();
  }, kRosso);
};

const Nodi = async (pagina) => {
  await Nomina(pagina);
  return pagina.evaluate(() =>
    [...document.querySelectorAll("#disegno g.node")]
      .map((g) => g.dataset.nome)
      .filter((n) => !n.endsWith("~anello"))
      .sort(),
  );
};

// Where the picture puts things, in its own units (points): for every link
// between two airports, how much of the straight line between their centres
// lies outside both outlines; for every link, the airports other than its
// own that its drawn path goes through; the pairs of airports whose outlines
// overlap; and for every ring, how far it is from its own airport and from
// the nearest other one.
const Geometria = async (pagina) => {
  await Nomina(pagina);
  return pagina.evaluate(() => {
    const forme = new Map();
    for (const g of document.querySelectorAll("#disegno g.node")) {
      const b = g.getBBox();
      forme.set(g.dataset.nome, {
        x: b.x + b.width / 2,
        y: b.y + b.height / 2,
        mx: b.width / 2,
        my: b.height / 2,
        ellisse: g.querySelector("ellipse") !== null,
      });
    }
    // From the centre of p, how far along the unit direction (ux, uy) its outline lies.
    const Raggio = (p, ux, uy) =>
      p.ellisse
        ? 1 / Math.hypot(ux / p.mx, uy / p.my)
        : Math.min(ux > 0 ? p.mx / ux : 1e9, uy > 0 ? p.my / uy : 1e9);
    const Dentro = (p, x, y, margine) =>
      Math.abs(x - p.x) < p.mx - margine && Math.abs(y - p.y) < p.my - margine;
    const scoperti = [];
    const attraversati = [];
    for (const g of document.querySelectorAll("#disegno g.edge")) {
      const [da, a] = g.dataset.capi.split("--");
      const p = forme.get(da);
      const q = forme.get(a);
      if (!a.endsWith("~anello")) {
        const d = Math.hypot(q.x - p.x, q.y - p.y);
        const ux = Math.abs(q.x - p.x) / d;
        const uy = Math.abs(q.y - p.y) / d;
        scoperti.push({
          tratta: da + "--" + a,
          scoperto: d - Raggio(p, ux, uy) - Raggio(q, ux, uy),
        });
      }
      const linea = g.querySelector("path");
      const lunghezza = linea.getTotalLength();
      for (const [nome, r] of forme) {
        if (nome === da || nome === a) continue;
        for (let s = 0; s <= lunghezza; s += 2) {
          const punto = linea.getPointAtLength(s);
          if (Dentro(r, punto.x, punto.y, 1)) {
            attraversati.push(da + "--" + a + " across " + nome);
            break;
          }
        }
      }
    }
    const sovrapposti = [];
    const nomi = [...forme.keys()];
    for (let i = 0; i < nomi.length; ++i) {
      for (let j = i + 1; j < nomi.length; ++j) {
        const p = forme.get(nomi[i]);
        const q = forme.get(nomi[j]);
        if (Math.abs(p.x - q.x) < p.mx + q.mx && Math.abs(p.y - q.y) < p.my + q.my)
          sovrapposti.push(nomi[i] + " " + nomi[j]);
      }
    }
    const anelli = nomi
      .filter((n) => n.endsWith("~anello"))
      .map((n) => {
        const r = forme.get(n);
        const proprio = n.replace("~anello", "");
        const lontananza = (altro) => {
          const p = forme.get(altro);
          return Math.max(Math.abs(p.x - r.x) - p.mx - r.mx, Math.abs(p.y - r.y) - p.my - r.my, 0);
        };
        const altri = nomi.filter((m) => m !== n && m !== proprio).map(lontananza);
        return { anello: n, proprio: lontananza(proprio), altri: Math.min(...altri) };
      });
    return { scoperti, attraversati, sovrapposti, anelli };
  });
};

// A dash of a local airport's link and its gap take 7 points.
const kTratteggio = 7.2;

describe("the panel beside the terminal", () => {
  test("start-up: every link of the first check is red, and each reason's pair was more than four legs apart", () =>
    ConPagina({ frammento: kFrammento }, async (pagina) => {
      const rete = await Rete(pagina);
      assert.equal(rete.aeroporti.length, 60);
      const rosse = VerificaRagioni(rete);
      assert.ok(rosse.length > 0);
      assert.ok(
        rosse.every((t) => t.da === 100 || t.a === 100),
        "the check anchors on hub 100",
      );
      assert.deepEqual(await RosseDisegnate(pagina), rosse.map((t) => Chiave(t.da, t.a)).sort());
      assert.equal((await Nodi(pagina)).length, 60);
      // The legend and the step's count name the picture's colours.
      const colori = await pagina.evaluate(() =>
        ["#legenda .rossa", "#legenda .blu", "#legenda .viola", "#lista-passi .conto"].map(
          (scelto) => getComputedStyle(document.querySelector(scelto)).color,
        ),
      );
      assert.deepEqual(colori, [kRosso, kBlu, kViola, kRosso].map(Rgb));
      // Every link the check added is red: the random network, the step
      // before, is the one shown less exactly its red links.
      await Scegli(pagina, 1);
      const casuale = await Rete(pagina);
      assert.deepEqual(
        new Set(casuale.tratte.map((t) => Chiave(t.da, t.a))),
        new Set(rete.tratte.filter((t) => !t.aggiunta).map((t) => Chiave(t.da, t.a))),
      );
      assert.ok(casuale.tratte.every((t) => !t.aggiunta && t.origine === "avvio"));
      assert.deepEqual(await RosseDisegnate(pagina), []);
      await pagina.screenshot({ path: join(kCartellaBuild, "vista-avvio-casuale.png") });
      await Scegli(pagina, 2);
      // Pointing at a reason marks its two airports and its path.
      const conPercorso = rete.ragioni.findIndex(
        (r) => r.sorte === "aggiunta" && r.tratte !== null,
      );
      if (conPercorso >= 0) {
        const r = rete.ragioni[conPercorso];
        await pagina.hover(`#lista-ragioni li:nth-child(${conPercorso + 1})`);
        assert.equal(await pagina.locator("#disegno g.edge.evidenziata").count(), r.tratte);
        assert.equal(await pagina.locator("#disegno g.node.evidenziato").count(), 2);
        assert.match(
          await pagina.textContent("#didascalia"),
          new RegExp(`era di ${r.tratte} tratte`),
        );
      }
      await pagina.screenshot({ path: join(kCartellaBuild, "vista-avvio.png") });
      // What the panel shows is the program's network, as its own listing has it.
      const listato = await ListatoDelTerminale(pagina);
      assert.equal(listato.conto, rete.aeroporti.length);
      assert.deepEqual(listato.tratte, Chiavi(rete.tratte));
    }));

  test("a with a new label: one more airport, a red link from the anchor to it, unreachable in its reason", () =>
    ConPagina({ frammento: kFrammento }, async (pagina) => {
      const prima = await Rete(pagina);
      const dopo = await Comando(pagina, ["a", "160"]);
      assert.equal(dopo.aeroporti.length, prima.aeroporti.length + 1);
      assert.deepEqual(
        await Nodi(pagina),
        [...prima.aeroporti.map((a) => (a.tipo === "HUB" ? "H" : "L") + a.label), "H160"].sort(),
      );
      const rosse = VerificaRagioni(dopo);
      assert.deepEqual(
        rosse.map((t) => Chiave(t.da, t.a)),
        ["100-160"],
      );
      const attesa = Ripara(dopo.aeroporti, prima.tratte);
      assert.deepEqual(attesa.aggiunte, ["100-160"]);
      assert.deepEqual(Chiavi(attesa.tratte), Chiavi(dopo.tratte));
      assert.deepEqual(await RosseDisegnate(pagina), ["100-160"]);
      const ragione = dopo.ragioni.find((r) => r.sorte === "aggiunta");
      assert.equal(ragione.lontano, 160);
      assert.equal(ragione.tratte, null);
      assert.equal(ragione.ancora, 100);
      assert.match(await pagina.textContent("#lista-ragioni"), /160 era irraggiungibile da 100/);
      await pagina.screenshot({ path: join(kCartellaBuild, "vista-dopo-a.png") });
      // The step's title is its letter and answers, with its message.
      assert.match(
        await pagina.textContent("#lista-passi li:last-child"),
        /a 160 Inserimento Terminato\./,
      );
      // The links the start-up check made keep their origin, no longer red.
      assert.ok(
        dopo.tratte
          .filter((t) => !t.aggiunta)
          .every((t) => t.origine === "avvio" || t.origine === "controllo"),
      );
    }));

  // Typed ahead in one block: the pause of s takes the x, and the program
  // reads the rest together; each step still has the answers its command took.
  test("a block typed ahead: each step is titled with the letter and answers its command took", () =>
    ConPagina({ frammento: kFrammento }, async (pagina) => {
      assert.equal(await Scrivi(pagina, "s extra\rxa\r  160  \r"), "tasto");
      assert.equal(await Scrivi(pagina, " "), "riga");
      const titoli = await pagina.$$eval("#lista-passi li", (voci) =>
        voci.map((v) => v.textContent),
      );
      assert.deepEqual(titoli.slice(-2), ["s", "a 160 Inserimento Terminato. (+1 in rosso)"]);
    }));

  test("f on a hub's only short path: the check's links are red, the user's own e links never", () =>
    ConPagina({ frammento: kFrammento }, async (pagina) => {
      const avvio = await Rete(pagina);
      const hub = avvio.aeroporti.filter((a) => a.tipo === "HUB").map((a) => a.label);
      const linked = new Set(avvio.tratte.map((t) => Chiave(t.da, t.a)));
      // The user's own link between two hubs that the check did not link.
      const [x, y] = hub
        .flatMap((a) => hub.map((b) => [a, b]))
        .find(([a, b]) => a < b && a !== 100 && !linked.has(Chiave(a, b)));
      const conE = await Comando(pagina, ["e", String(x), String(y)]);
      assert.deepEqual(await RosseDisegnate(pagina), []);
      VerificaRagioni(conE);
      // A hub whose link to the anchor is the only short path between some
      // pair: without it, the oracle finds them more than four legs apart.
      const Lontane = (tratte) =>
        conE.aeroporti.some((a) => {
          const d = Ampiezza(Adiacenze(conE.aeroporti, tratte), a.label);
          return conE.aeroporti.some((b) => !d.has(b.label) || d.get(b.label) > 4);
        });
      const h = hub.find(
        (l) =>
          ![100, x, y].includes(l) &&
          linked.has(Chiave(100, l)) &&
          Lontane(conE.tratte.filter((t) => Chiave(t.da, t.a) !== Chiave(100, l))),
      );
      assert.ok(h !== undefined, "no hub whose link to the anchor is the only short path");
      // Unlinked, the check puts links back, in red; the user's x-y, unlinked
      // and made again, stays the user's through it all.
      const nostre = new Set([Chiave(x, y)]);
      let prima = conE;
      const passi = [
        ["f", 100, h],
        ["f", x, y],
        ["e", x, y],
        ["f", 100, h],
      ];
      for (const [lettera, da, a] of passi) {
        const comando = `${lettera} ${da} ${a}`;
        const rete = await Comando(pagina, [lettera, String(da), String(a)]);
        // The oracle's own repair of the network before the command, as the command changed it.
        const prime = prima.tratte.filter(
          (t) => lettera !== "f" || Chiave(t.da, t.a) !== Chiave(da, a),
        );
        if (lettera === "e" && !prime.some((t) => Chiave(t.da, t.a) === Chiave(da, a)))
          prime.push({ da, a, tipo: "LDA" });
        if (lettera === "e") nostre.add(Chiave(da, a));
        if (lettera === "f") nostre.delete(Chiave(da, a));
        const attesa = Ripara(rete.aeroporti, prime);
        const rosse = VerificaRagioni(rete);
        assert.deepEqual(Chiavi(rosse), [...attesa.aggiunte].sort(), comando);
        assert.deepEqual(Chiavi(rete.tratte), Chiavi(attesa.tratte), comando);
        assert.deepEqual(await RosseDisegnate(pagina), Chiavi(rosse), comando);
        if (lettera === "f" && da === 100)
          assert.ok(rosse.length > 0, comando + ": the check added nothing");
        for (const t of rete.tratte.filter((t) => nostre.has(Chiave(t.da, t.a)))) {
          assert.ok(
            !t.aggiunta && t.origine === "utente",
            `${comando}: the user's ${Chiave(t.da, t.a)} is ${t.origine}`,
          );
        }
        if (prima === conE)
          await pagina.screenshot({ path: join(kCartellaBuild, "vista-dopo-f.png") });
        prima = rete;
      }
    }));

  test("new airports start beside their neighbour with their links in view; a ring sits on its own airport", () =>
    ConPagina({ frammento: kFrammento }, async (pagina) => {
      const Verifica = async (quando) => {
        const g = await Geometria(pagina);
        const corte = g.scoperti
          .filter((s) => s.scoperto < kTratteggio)
          .map((s) => s.tratta + " " + s.scoperto.toFixed(1));
        assert.deepEqual(corte, [], quando + ": links hidden by their airports");
        assert.deepEqual(g.sovrapposti, [], quando + ": airports on one another");
        assert.deepEqual(g.attraversati, [], quando + ": links drawn across an airport");
        for (const a of g.anelli) {
          // On a short stalk of its own (which crosses nothing, as above),
          // clear of every other airport.
          assert.ok(
            a.proprio < 20,
            `${quando}: ${a.anello} is ${a.proprio} points off its airport`,
          );
          assert.ok(
            a.altri >= 6,
            `${quando}: ${a.anello} lies against another airport, ${a.altri} points off`,
          );
        }
        return g;
      };
      await Verifica("start-up");
      await Comando(pagina, ["a", "160"]);
      await Verifica("a 160");
      await Comando(pagina, ["b", "161", "160"]);
      await Verifica("b 161 160");
      await Comando(pagina, ["b", "162", "100"]);
      await Verifica("b 162 100");
      await Comando(pagina, ["e", "160", "160"]);
      await Comando(pagina, ["e", "100", "100"]);
      await Comando(pagina, ["e", "105", "105"]);
      const g = await Verifica("rings on 160, 100 and 105");
      assert.equal(g.anelli.length, 3);
      await pagina.screenshot({ path: join(kCartellaBuild, "vista-anelli.png") });
    }));

  test("a click on an airport colours every airport by the oracle's legs; a second click or Escape clears", () =>
    ConPagina({ frammento: kFrammento }, async (pagina) => {
      await Comando(pagina, ["f", "100", "101"]);
      // On the network now, and on the random one of start-up, where some
      // airports lie beyond four legs and some out of reach.
      for (const voce of [null, 1]) {
        if (voce !== null) {
          await pagina.keyboard.press("Escape");
          await Scegli(pagina, voce);
        }
        const rete = await Rete(pagina);
        const vicini = Adiacenze(rete.aeroporti, rete.tratte);
        // On the random network, first an airport with others at four legs, beyond and out of reach.
        const lontana = rete.aeroporti.find((a) => {
          const d = [...Ampiezza(vicini, a.label).values()];
          return d.includes(4) && d.some((x) => x > 4) && d.length < rete.aeroporti.length;
        });
        const sorgenti = voce === null ? [120, 100] : [...new Set([lontana.label, 100])];
        await Nomina(pagina);
        for (const sorgente of sorgenti) {
          const nome = (sorgente >= 120 ? "L" : "H") + sorgente;
          await pagina.click(`#disegno g.node[data-nome="${nome}"]`);
          const viste = await pagina.evaluate(() =>
            Object.fromEntries(
              [...document.querySelectorAll("#disegno g.node")]
                .filter((g) => !g.dataset.nome.endsWith("~anello"))
                .map((g) => [g.dataset.nome, g.dataset.tratte ?? "nessuna"]),
            ),
          );
          const d = Ampiezza(vicini, sorgente);
          for (const a of rete.aeroporti) {
            const n = (a.tipo === "HUB" ? "H" : "L") + a.label;
            assert.equal(viste[n], d.has(a.label) ? String(d.get(a.label)) : "irraggiungibile", n);
          }
          // Beyond four legs, and out of reach, each counted apart.
          const oltre = rete.aeroporti.filter((a) => d.get(a.label) > 4).length;
          const fuori = rete.aeroporti.filter((a) => !d.has(a.label)).length;
          assert.equal(await pagina.locator("#disegno g.node.oltre").count(), oltre);
          assert.equal(await pagina.locator("#disegno g.node.irraggiungibile").count(), fuori);
          const didascalia = await pagina.textContent("#didascalia");
          assert.equal(didascalia.includes(`${oltre} oltre le 4 tratte`), oltre > 0, didascalia);
          const parola = fuori === 1 ? "irraggiungibile (grigio" : "irraggiungibili (grigio";
          assert.equal(didascalia.includes(`${fuori} ${parola}`), fuori > 0, didascalia);
          // The fill of each airport is its number of legs': one colour for
          // each of 0 to 4, one beyond four, one for none, each its own.
          const riempimenti = await pagina.evaluate(() =>
            Object.fromEntries(
              [...document.querySelectorAll("#disegno g.node")]
                .filter((g) => !g.dataset.nome.endsWith("~anello"))
                .map((g) => [
                  g.dataset.nome,
                  g.querySelector("polygon, ellipse").getAttribute("fill"),
                ]),
            ),
          );
          const perClasse = new Map();
          for (const a of rete.aeroporti) {
            const legs = d.get(a.label);
            const classe = legs === undefined ? "nessuna" : legs > 4 ? "oltre" : String(legs);
            if (!perClasse.has(classe)) perClasse.set(classe, new Set());
            perClasse.get(classe).add(riempimenti[(a.tipo === "HUB" ? "H" : "L") + a.label]);
          }
          for (const [classe, colori] of perClasse)
            assert.equal(colori.size, 1, `${classe} legs drawn in ${[...colori]}`);
          const colori = [...perClasse.values()].map((c) => [...c][0]);
          assert.equal(new Set(colori).size, colori.length, "two numbers of legs share a colour");
          if (sorgente === lontana?.label)
            assert.ok(perClasse.has("4") && perClasse.has("oltre") && perClasse.has("nessuna"));
        }
      }
      await pagina.screenshot({ path: join(kCartellaBuild, "vista-distanze.png") });
      await Nomina(pagina);
      await pagina.click(`#disegno g.node[data-nome="H100"]`);
      assert.equal(await pagina.locator("#disegno g.node.con-distanza").count(), 0);
      await pagina.click(`#disegno g.node[data-nome="L120"]`);
      assert.ok((await pagina.locator("#disegno g.node.con-distanza").count()) > 0);
      await pagina.keyboard.press("Escape");
      assert.equal(await pagina.locator("#disegno g.node.con-distanza").count(), 0);
    }));

  // Two airports may carry one label: a new hub 105 beside the start-up's.
  test("a with the label of an existing hub: an airport of its own in the picture, the reasons and the steps", () =>
    ConPagina({ frammento: kFrammento }, async (pagina) => {
      const prima = await Rete(pagina);
      const vecchio = prima.aeroporti.find((a) => a.label === 105 && a.tipo === "HUB");
      const dopo = await Comando(pagina, ["a", "105"]);
      assert.equal(dopo.aeroporti.length, 61);
      const nuovo = dopo.aeroporti.find((a) => a.label === 105 && a.id !== vecchio.id);
      assert.ok(nuovo !== undefined, "no second airport 105");
      assert.equal(await pagina.locator("#disegno g.node[data-aeroporto]").count(), 61);
      // Red: only the link the check made to the new hub, never the old one's.
      const rosse = dopo.tratte.filter((t) => t.aggiunta);
      assert.deepEqual(
        rosse.map((t) => [t.daId, t.aId].sort()),
        [[dopo.aeroporti.find((a) => a.label === 100).id, nuovo.id].sort()],
      );
      const rosseDisegnate = await pagina.evaluate(
        (rosso) =>
          [...document.querySelectorAll("#disegno g.edge")]
            .filter((g) => g.querySelector("path").getAttribute("stroke") === rosso)
            .map((g) => g.id),
        kRosso,
      );
      assert.deepEqual(
        rosseDisegnate,
        rosse.map((t) => t.id),
      );
      const fatte = dopo.ragioni.filter((r) => r.sorte === "aggiunta");
      assert.equal(fatte.length, 1);
      assert.match(await pagina.textContent("#lista-passi li:last-child"), /\(\+1 in rosso\)/);
      // Tooltips name airports and links by their labels.
      const titoli = await pagina.evaluate(() => ({
        nodi: [...document.querySelectorAll("#disegno g.node[data-aeroporto] > title")].map(
          (t) => t.textContent,
        ),
        tratte: [...document.querySelectorAll("#disegno g.edge > title")].map((t) => t.textContent),
      }));
      assert.equal(titoli.nodi.filter((t) => t === "HUB 105").length, 2);
      assert.ok(
        titoli.nodi.every((t) => /^(HUB|Locale) \d+$/.test(t)),
        titoli.nodi.join(),
      );
      assert.ok(
        titoli.tratte.every((t) => /^\d+ - \d+$/.test(t)),
        titoli.tratte.join(),
      );
      assert.ok(titoli.tratte.includes("100 - 105"));
    }));

  test("choosing an earlier step shows its network while the terminal stays live", () =>
    ConPagina({ frammento: kFrammento }, async (pagina) => {
      const avvio = await Rete(pagina);
      await Comando(pagina, ["a", "160"]);
      await Comando(pagina, ["b", "161", "160"]);
      await Scegli(pagina, 3);
      const terzo = await Rete(pagina);
      assert.equal(terzo.aeroporti.length, 61);
      assert.deepEqual(
        await Nodi(pagina),
        [...avvio.aeroporti.map((a) => (a.tipo === "HUB" ? "H" : "L") + a.label), "H160"].sort(),
      );
      await Scegli(pagina, 2);
      assert.deepEqual(await Rete(pagina), { ...avvio, voce: 1 });
      // The terminal goes on, and the next step is shown as it comes.
      const dopo = await Comando(pagina, ["s"], { controllo: false });
      assert.equal(dopo.aeroporti.length, 62);
      assert.equal(dopo.ragioni.length, 0);
      assert.match(await pagina.textContent("#ragioni .nota"), /Nessun controllo/);
    }));

  // Where each airport is drawn on the page, and how it is filled.
  const Disegnati = async (pagina) => {
    await Nomina(pagina);
    return pagina.evaluate(() =>
      Object.fromEntries(
        [...document.querySelectorAll("#disegno g.node")].map((g) => {
          const r = g.querySelector("polygon, ellipse").getBoundingClientRect();
          const forma = g.querySelector("polygon, ellipse");
          return [
            g.dataset.nome,
            { x: r.x + r.width / 2, y: r.y + r.height / 2, fill: forma.getAttribute("fill") },
          ];
        }),
      ),
    );
  };

  test("once the session has ended, its steps are still chosen and drawn", () =>
    ConPagina({ frammento: kFrammento }, async (pagina) => {
      await Comando(pagina, ["f", "100", "101"], { controllo: true });
      await pagina.evaluate(() => window.cielovia.scrivi("q\r"));
      await pagina.waitForFunction(() => window.cielovia.finita());
      const fatti = (await pagina.evaluate(() => window.cielovia.disegni())).fatti;
      assert.ok(await pagina.evaluate(() => window.cielovia.scegli(0)));
      await AttendiDisegno(pagina, fatti);
      const rete = await Rete(pagina);
      assert.equal(rete.voce, 0);
      // The start-up's random network: 20 hubs and 40 local airports.
      assert.equal(rete.aeroporti.length, 60);
    }));

  test("a command that changes nothing draws every airport where it was, and a click's colours stay", () =>
    ConPagina({ frammento: kFrammento }, async (pagina) => {
      const Riquadri = () =>
        pagina.evaluate(() =>
          ["disegno", "didascalia"].map((id) =>
            document.getElementById(id).getBoundingClientRect().toJSON(),
          ),
        );
      const [riquadro] = await Riquadri();
      await Nomina(pagina);
      await pagina.click('#disegno g.node[data-nome="L120"]');
      // The caption, now of two lines, moves nothing.
      const [dopoClic, didascaliaClic] = await Riquadri();
      assert.deepEqual(dopoClic, riquadro);
      assert.ok(didascaliaClic.height > 25, JSON.stringify(didascaliaClic));
      const prima = await Disegnati(pagina);
      const didascalia = await pagina.textContent("#didascalia");
      for (let volta = 0; volta < 2; ++volta) {
        await Comando(pagina, ["s"], { controllo: false });
        const dopo = await Disegnati(pagina);
        assert.deepEqual(Object.keys(dopo).sort(), Object.keys(prima).sort());
        for (const [nome, p] of Object.entries(prima)) {
          assert.ok(Math.abs(dopo[nome].x - p.x) < 1 && Math.abs(dopo[nome].y - p.y) < 1, nome);
          // The airport clicked is still the source, its colours drawn again.
          assert.equal(dopo[nome].fill, p.fill, nome);
        }
        assert.equal(await pagina.textContent("#didascalia"), didascalia);
      }
      // Still chosen: a second click on it takes the colours away.
      await Nomina(pagina);
      await pagina.click('#disegno g.node[data-nome="L120"]');
      assert.equal(await pagina.locator("#disegno g.node.con-distanza").count(), 0);
    }));

  test("after a click on the picture or a step, keys go to the program; Esc there clears, in the terminal it does not", () =>
    ConPagina({ frammento: kFrammento }, async (pagina) => {
      const Attesa = () => pagina.evaluate(() => window.cielovia.attesa());
      await Nomina(pagina);
      await pagina.click('#disegno g.node[data-nome="H100"]');
      // A letter and Enter typed with the focus on the picture: the listing.
      await pagina.keyboard.type("s");
      await pagina.keyboard.press("Enter");
      await pagina.waitForFunction(() => window.cielovia.attesa() === "tasto");
      // A pause's key with the focus on a step: the pause ends, the step is not pressed again.
      await pagina.click("#lista-passi li:nth-child(1) button");
      await pagina.waitForFunction(() => window.cielovia.rete().voce === 0);
      await pagina.keyboard.press("ArrowUp");
      await pagina.waitForFunction(() => window.cielovia.attesa() === "riga");
      await pagina.click("#lista-passi li:nth-child(1) button");
      await pagina.keyboard.press("Enter");
      await pagina.waitForFunction(() => window.cielovia.uscita().split("Scegli: ").length === 4);
      assert.equal(await Attesa(), "riga");
      // Enter went to the program as an empty answer, and the focus to the terminal.
      assert.ok(
        await pagina.evaluate(() =>
          document.activeElement.classList.contains("xterm-helper-textarea"),
        ),
      );
      // Esc with the terminal focused is the program's: the colours stay.
      await Scegli(pagina, 3);
      await Nomina(pagina);
      await pagina.click('#disegno g.node[data-nome="L120"]');
      assert.match(await pagina.textContent("#didascalia"), /Esc fuori dal terminale/);
      await pagina.focus(".xterm-helper-textarea");
      await pagina.keyboard.press("Escape");
      assert.ok((await pagina.locator("#disegno g.node.con-distanza").count()) > 0);
      await pagina.keyboard.press("Backspace");
      // In the panel, Esc takes them away.
      await pagina.click("#disegno", { position: { x: 2, y: 2 } });
      await pagina.keyboard.press("Escape");
      assert.equal(await pagina.locator("#disegno g.node.con-distanza").count(), 0);
      assert.equal(await Attesa(), "riga");
      await pagina.keyboard.type("s");
      await pagina.keyboard.press("Enter");
      await pagina.waitForFunction(() => window.cielovia.attesa() === "tasto");
      assert.ok((await Uscita(pagina)).endsWith("Premere un tasto per continuare . . . "));
    }));

  test("past 10,000 steps the list draws the rows in view, the newest whole at its foot, its number whole", () =>
    ConPagina({ frammento: kFrammento }, async (pagina) => {
      await pagina.evaluate(() => window.cielovia.scrivi("x\r".repeat(10050)));
      await pagina.waitForFunction(
        () =>
          window.cielovia.attesa() === "riga" &&
          document.querySelector("#lista-passi li:last-child")?.dataset.voce === "10051",
        null,
        { polling: 100, timeout: 120000 },
      );
      const m = await pagina.evaluate(() => {
        const righe = document.querySelectorAll("#lista-passi li");
        const ultima = righe[righe.length - 1].getBoundingClientRect();
        const sezione = document.getElementById("passi").getBoundingClientRect();
        const ol = document.getElementById("lista-passi");
        // The marker's room: the width of "10052." in the list's font.
        const prova = document.createElement("span");
        prova.textContent = "10052.";
        ol.append(prova);
        const numero = prova.getBoundingClientRect().width;
        prova.remove();
        return {
          righe: righe.length,
          ultima: ultima.bottom,
          fondo: sezione.bottom,
          margine: parseFloat(getComputedStyle(ol).paddingLeft),
          numero,
          scelta: document.querySelector("#lista-passi li.scelto")?.dataset.voce,
        };
      });
      assert.ok(m.righe < 100, JSON.stringify(m));
      assert.ok(m.ultima <= m.fondo + 0.5, JSON.stringify(m));
      assert.ok(m.margine >= m.numero, JSON.stringify(m));
      assert.equal(m.scelta, "10051");
      assert.equal(await pagina.textContent("#lista-passi li:last-child"), "x");
    }));
});
