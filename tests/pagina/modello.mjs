// The tests' own oracles for a recorded run of the hop distances: a model of
// the computation written out plainly (a heap moved by whole swaps only, a
// lookup that scans from position 0), and a replay that checks each event
// against a heap the test keeps. Airports are keys (an identity, or a label
// where no two share one); `vicini` gives each key's links in list order.
import assert from "node:assert/strict";

const Chiave = (v) => (v.id !== undefined && v.id !== null ? v.id : v.label);

// The run the computation makes from `sorgente` over `nodi` ({chiave, label,
// id?}, in slot order), as events of the page's shape.
export function ModelloCorsa(nodi, vicini, sorgente) {
  const voci = nodi.map((v) => ({
    chiave: v.chiave,
    nome: v.id === undefined ? { label: v.label } : { label: v.label, id: v.id },
    dist: v.chiave === sorgente ? 0 : Infinity,
    done: v.chiave === sorgente ? 1 : 0,
  }));
  const nome = (e) => e.nome;
  const iniziale = voci.map((e) => ({
    ...nome(e),
    dist: e.dist === Infinity ? null : e.dist,
    done: e.done,
  }));
  const eventi = [];
  let size = voci.length;
  const scambia = (i, j) => {
    eventi.push({ tipo: "scambio", i, j });
    [voci[i], voci[j]] = [voci[j], voci[i]];
  };
  const scendi = (i) => {
    const l = 2 * i + 1;
    const r = 2 * i + 2;
    let s = l < size && voci[l].dist < voci[i].dist ? l : i;
    if (r < size && voci[r].dist < voci[s].dist) s = r;
    if (s !== i) {
      scambia(i, s);
      scendi(s);
    }
  };
  const cerca = (chiave) => {
    const k = voci.findIndex((e) => e.chiave === chiave);
    eventi.push({ tipo: "cerca", ...nome(voci[k]), posizione: k });
    return k;
  };
  for (let i = Math.floor(size / 2); i >= 0; --i) scendi(i);
  while (size > 0) {
    const u = voci[0];
    eventi.push({ tipo: "estratto", ...nome(u) });
    u.done = 1;
    size -= 1;
    scambia(0, size);
    scendi(0);
    const du = voci[cerca(u.chiave)].dist;
    if (du === Infinity) continue;
    for (const w of vicini.get(u.chiave)) {
      let k = cerca(w);
      const e = voci[k];
      if (e.done !== 0 || du + 1 >= e.dist) continue;
      eventi.push({
        tipo: "abbassa",
        ...nome(e),
        da: e.dist === Infinity ? null : e.dist,
        a: du + 1,
      });
      e.dist = du + 1;
      while (k > 0 && voci[k].dist < voci[Math.floor((k - 1) / 2)].dist) {
        scambia(k, Math.floor((k - 1) / 2));
        k = Math.floor((k - 1) / 2);
      }
    }
  }
  return { iniziale, eventi };
}

// Legs from `sorgente` to every key; unreachable ones are missing.
export function Ampiezza(vicini, sorgente) {
  const d = new Map([[sorgente, 0]]);
  const coda = [sorgente];
  for (let k = 0; k < coda.length; ++k) {
    for (const v of vicini.get(coda[k])) {
      if (!d.has(v)) {
        d.set(v, d.get(coda[k]) + 1);
        coda.push(v);
      }
    }
  }
  return d;
}

// Replays `corsa` (window.cielovia.dijkstra's answer) from its `iniziale` in
// a heap kept here: every extraction names the root; every swap is of a
// position and its parent inside the heap, or of the root and the end of the
// heap just after an extraction; every lookup finds the first position that
// holds its airport; every lowering is of an unsettled entry, from the dist
// the replay holds to the extracted airport's dist and one link, along a
// link of it. The final distances must be the breadth-first ones.
export function VerificaReplay(corsa, vicini) {
  const voci = corsa.iniziale.map((v) => ({
    chiave: Chiave(v),
    dist: v.dist ?? Infinity,
    done: v.done,
  }));
  let size = voci.length;
  let estratto = null;
  let parcheggio = false; // the swap that parks the extracted entry comes next
  let cercata = -1;
  corsa.eventi.forEach((ev, n) => {
    const dove = `event ${n} ${JSON.stringify(ev)}`;
    switch (ev.tipo) {
      case "estratto":
        assert.ok(size > 0, dove);
        assert.equal(Chiave(ev), voci[0].chiave, dove);
        estratto = voci[0];
        estratto.done = 1;
        size -= 1;
        parcheggio = true;
        break;
      case "scambio": {
        const { i, j } = ev;
        if (parcheggio) {
          assert.deepEqual([i, j], [0, size], dove);
          parcheggio = false;
        } else {
          const [figlio, padre] = i > j ? [i, j] : [j, i];
          assert.equal(Math.floor((figlio - 1) / 2), padre, dove);
          assert.ok(figlio < size, dove);
        }
        [voci[i], voci[j]] = [voci[j], voci[i]];
        break;
      }
      case "cerca": {
        const k = voci.findIndex((e) => e.chiave === Chiave(ev));
        assert.equal(ev.posizione, k, dove);
        if (estratto !== null && Chiave(ev) !== estratto.chiave) {
          assert.ok(vicini.get(estratto.chiave).includes(Chiave(ev)), dove);
        }
        cercata = k;
        break;
      }
      case "abbassa": {
        const e = voci[cercata];
        assert.equal(Chiave(ev), e.chiave, dove);
        assert.equal(e.done, 0, dove);
        assert.equal(ev.da ?? Infinity, e.dist, dove);
        assert.equal(ev.a, estratto.dist + 1, dove);
        e.dist = ev.a;
        break;
      }
      default:
        assert.fail(dove);
    }
  });
  assert.equal(size, 0);
  const sorgente = Chiave(corsa.iniziale.find((v) => v.done === 1));
  const bfs = Ampiezza(vicini, sorgente);
  for (const d of corsa.distanze) {
    assert.equal(
      d.tratte,
      bfs.has(Chiave(d)) ? bfs.get(Chiave(d)) : null,
      `distance of ${Chiave(d)}`,
    );
  }
  for (const e of voci)
    assert.equal(e.dist === Infinity ? null : e.dist, bfs.has(e.chiave) ? bfs.get(e.chiave) : null);
}

// The heap of the test's own replay of `corsa` once its first `k` events
// are made: the entries in position order ({ chiave, label, dist, done })
// and the heap's size.
export function HeapDopo(corsa, k) {
  const voci = corsa.iniziale.map((v) => ({
    chiave: Chiave(v),
    label: v.label,
    dist: v.dist ?? Infinity,
    done: v.done,
  }));
  let size = voci.length;
  let cercata = -1;
  for (const ev of corsa.eventi.slice(0, k)) {
    if (ev.tipo === "scambio") [voci[ev.i], voci[ev.j]] = [voci[ev.j], voci[ev.i]];
    if (ev.tipo === "estratto") {
      voci[0].done = 1;
      size -= 1;
    }
    if (ev.tipo === "cerca") cercata = ev.posizione;
    if (ev.tipo === "abbassa") voci[cercata].dist = ev.a;
  }
  return { voci, size };
}

// The right answer to a run's question of kind `tipo` asked once `k` events
// of `corsa` are made, from the test's own replay: the labels of the entries
// BuildHeap moves ("costruisci") or of those whose dist falls before the
// next extraction ("cadono"), the label at the root once the swaps that come
// are made ("radice"), the position where the entry just lowered stops
// ("sale"), the positions the next lookup scans ("scorre").
export function RispostaGiusta(corsa, k, tipo) {
  const ev = corsa.eventi;
  let f = k;
  while (f < ev.length && ev[f].tipo === "scambio") ++f;
  switch (tipo) {
    case "costruisci": {
      const mosse = new Set();
      const prima = HeapDopo(corsa, 0).voci;
      const dopo = HeapDopo(corsa, f).voci;
      prima.forEach((v, p) => {
        if (dopo[p].chiave !== v.chiave) mosse.add(v.label);
      });
      return [...mosse].sort((a, b) => a - b);
    }
    case "radice":
      return HeapDopo(corsa, f).voci[0].label;
    case "cadono": {
      const labels = [];
      for (let e = k; e < ev.length && ev[e].tipo !== "estratto"; ++e) {
        if (ev[e].tipo === "abbassa") labels.push(ev[e].label);
      }
      return labels.sort((a, b) => a - b);
    }
    case "sale": {
      const chiave = Chiave(ev[k - 1]);
      return HeapDopo(corsa, f).voci.findIndex((v) => v.chiave === chiave);
    }
    default:
      return ev[k].posizione === null ? corsa.iniziale.length : ev[k].posizione + 1;
  }
}

// Each hub's list as the last listing `s` wrote in `uscita` (the program's
// own bytes): its label, and the labels of its list's far ends in list order.
export function ListeDelListato(uscita) {
  const inizio = uscita.lastIndexOf("Sono stampati solo gli Aereoporti HUB.");
  assert.ok(inizio >= 0, "no listing in the output");
  const liste = new Map();
  for (const riga of uscita.slice(inizio).split(/\r?\n/)) {
    const hub = /^ *(\d+) ->(.*)$/.exec(riga);
    if (hub === null) {
      if (liste.size > 0) break;
      continue;
    }
    liste.set(
      Number(hub[1]),
      [...hub[2].matchAll(/(\d+)-\[\d\]/g)].map((x) => Number(x[1])),
    );
  }
  return liste;
}
