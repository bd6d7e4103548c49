// The questions a run asks, with no page: each at the moment before the run
// shows its answer, each answer read from the run the program recorded
// (web/corsa.js replays its events; nothing here decides what the heap
// does), and the words that say whether an answer is right and why.
//
// A question is { tipo, k, chiave, testo, ... }: asked once `k` events are
// made; `chiave` names it in a run. Its kinds:
//   "costruisci": which entries BuildHeap moves (a set of airports);
//   "radice": after GetMin's swap, which entry is at the root once the heap
//     is put right (an airport);
//   "cadono": before the extracted airport's links are looked at, which
//     dists fall (a set of airports);
//   "sale": after a lowering, at which position the entry stops climbing;
//   "scorre": how many positions TrovaCorr scans to find an entry.
import { Chiave, Dist, ISTRUZIONE_CERCA_ESTRATTO } from "./corsa.js";
import { t } from "./parole.js";

// The setting of how many questions a run asks: its choices (each named in
// the page's words by `nome()`), and the first one.
export const QUANTE = [
  { valore: 0, nome: () => t("quante.nessuna") },
  { valore: 10, nome: () => t("quante.poche") },
  { valore: 25, nome: () => t("quante.alcune") },
  { valore: 50, nome: () => t("quante.molte") },
  { valore: Infinity, nome: () => t("quante.tutte") },
];
export const QUANTE_INIZIO = 2;

// Whether the answer to a question of kind `tipo` is a set of airports, an
// airport, a position or a number.
export const FORMA = {
  costruisci: "insieme",
  radice: "aeroporto",
  cadono: "insieme",
  sale: "posizione",
  scorre: "numero",
};

// Every question the run `corsa` allows, in the order they come.
export function Domande(corsa) {
  const eventi = corsa.eventi;
  const voce = (e) => corsa.voci[e];
  const nome = (e) => ({ chiave: Chiave(voce(e)), label: voce(e).label });
  // At each k, the questions whose answer the state after k events gives.
  const attese = new Map();
  let ora = 0;
  let stato = null;
  const attendi = (k, fai) => {
    if (k === ora) return fai(stato);
    if (!attese.has(k)) attese.set(k, []);
    attese.get(k).push(fai);
  };
  // The first event from `k` on that is not a swap (or the end).
  const finoAScambi = (k) => {
    let f = k;
    while (f < eventi.length && eventi[f].tipo === "scambio") ++f;
    return f;
  };
  const domande = [];
  let costruisci = null;
  let cadono = null;
  corsa.scorri((k, s) => {
    ora = k;
    stato = s;
    for (const fai of attese.get(k) ?? []) fai(s);
    const ev = k < eventi.length ? eventi[k] : null;
    const prima = k > 0 ? eventi[k - 1] : null;
    if (k === 0) {
      costruisci = { tipo: "costruisci", k, mosse: [] };
      domande.push(costruisci);
    }
    if (costruisci !== null && (ev === null || ev.tipo === "estratto")) costruisci = null;
    if (costruisci !== null && ev.tipo === "scambio" && ev.i !== ev.j) {
      for (const p of [ev.i, ev.j]) {
        const n = nome(s.ordine[p]);
        if (!costruisci.mosse.some((x) => x.chiave === n.chiave)) costruisci.mosse.push(n);
      }
    }
    if (cadono !== null && (ev === null || ev.tipo === "estratto")) cadono = null;
    if (prima?.tipo === "cerca" && s.istruzione === ISTRUZIONE_CERCA_ESTRATTO) {
      cadono = {
        tipo: "cadono",
        k,
        estratta: nome(s.corrente),
        du: s.dist[s.corrente],
        vicini: [],
      };
      domande.push(cadono);
    }
    if (cadono !== null && ev.tipo === "cerca" && ev.posizione !== null) {
      const e = s.ordine[ev.posizione];
      if (!cadono.vicini.some((x) => x.chiave === Chiave(voce(e)))) {
        cadono.vicini.push({
          ...nome(e),
          dist: s.dist[e] === Infinity ? null : s.dist[e],
          done: s.done[e],
          cade: eventi[k + 1]?.tipo === "abbassa",
        });
      }
    }
    if (ev?.tipo === "estratto" && s.size - 1 >= 2) {
      // Asked once the root's swap is made; answered once the sift ends.
      const d = {
        tipo: "radice",
        k: k + 2,
        estratta: nome(s.ordine[0]),
        ultima: nome(s.ordine[s.size - 1]),
      };
      domande.push(d);
      attendi(finoAScambi(k + 2), (t) => {
        d.risposta = { ...nome(t.ordine[0]), dist: t.dist[t.ordine[0]] };
      });
    }
    if (prima?.tipo === "abbassa") {
      const e = corsa.entrata(prima);
      const da = s.ordine.indexOf(e);
      if (da > 0) {
        const d = { tipo: "sale", k, voce: nome(e), dist: prima.a, da };
        domande.push(d);
        attendi(finoAScambi(k), (t) => {
          d.risposta = t.ordine.indexOf(e);
          const p = Math.floor((d.risposta - 1) / 2);
          d.padre = d.risposta === 0 ? null : { ...nome(t.ordine[p]), dist: t.dist[t.ordine[p]] };
        });
      }
    }
    if (ev?.tipo === "cerca") {
      domande.push({
        tipo: "scorre",
        k,
        voce: { chiave: Chiave(ev), label: ev.label },
        posizione: ev.posizione,
        risposta: ev.posizione === null ? corsa.n : ev.posizione + 1,
      });
    }
  });
  for (const d of domande) {
    d.chiave = `${d.tipo}@${d.k}`;
    d.testo = TestoDomanda(d);
  }
  return domande;
}

// Question `d` in words, in the page's language.
export function TestoDomanda(d) {
  switch (d.tipo) {
    case "costruisci":
      return t("quesito.costruisci");
    case "radice":
      return t("quesito.radice", { estratta: d.estratta.label, ultima: d.ultima.label });
    case "cadono":
      return t("quesito.cadono", { estratta: d.estratta.label, du: d.du });
    case "sale":
      return t("quesito.sale", { voce: d.voce.label, da: d.da, dist: d.dist });
    default:
      return t("quesito.scorre", { voce: d.voce.label });
  }
}

// Of `domande`, about `quante`: BuildHeap's question first, the rest shared
// among the other kinds and spread evenly over each kind's, at most one at
// each moment of the run. Always the same for the same run and number.
export function Scegli(domande, quante) {
  if (quante <= 0) return [];
  if (quante >= domande.length) return UnaPerMomento([...domande]);
  const tipi = ["radice", "cadono", "sale", "scorre"];
  const perTipo = new Map(tipi.map((t) => [t, domande.filter((d) => d.tipo === t)]));
  const scelte = domande.filter((d) => d.tipo === "costruisci").slice(0, 1);
  // Each kind its share; what a kind lacks goes to the others.
  const quota = new Map(tipi.map((t) => [t, 0]));
  let resto = quante - scelte.length;
  while (resto > 0) {
    const aperti = tipi.filter((t) => quota.get(t) < perTipo.get(t).length);
    if (aperti.length === 0) break;
    for (const t of aperti) {
      if (resto === 0) break;
      quota.set(t, quota.get(t) + 1);
      resto -= 1;
    }
  }
  for (const t of tipi) {
    const tutte = perTipo.get(t);
    const m = quota.get(t);
    for (let i = 0; i < m; ++i) scelte.push(tutte[Math.floor(((i + 0.5) * tutte.length) / m)]);
  }
  return UnaPerMomento(scelte);
}

function UnaPerMomento(scelte) {
  scelte.sort((a, b) => a.k - b.k);
  return scelte.filter((d, i) => i === 0 || d.k !== scelte[i - 1].k);
}

const Elenco = (voci) =>
  voci.length === 0 ? t("quesito.nessuna") : voci.map((x) => x.label).join(", ");
const Giusto = (giusta) => t(giusta ? "quesito.giusto" : "quesito.no");

// An answer set against the right set, airport by airport.
function Insieme(marcate, giuste) {
  const m = new Set(marcate);
  const g = new Set(giuste.map((x) => x.chiave));
  return {
    prese: giuste.filter((x) => m.has(x.chiave)),
    mancate: giuste.filter((x) => !m.has(x.chiave)),
    inPiu: [...m].filter((c) => !g.has(c)),
  };
}

// Whether `risposta` answers question `d` rightly, and the words that say
// so and why: { giusta, testo, scritta (the answer in words) }. `vista` is
// the state the question was asked at (web/corsa.js), to name what the
// student chose.
export function Valuta(d, risposta, vista) {
  const cella = (chiave) => vista.celle.find((c) => c.chiave === chiave);
  const label = (chiave) => cella(chiave)?.label ?? String(chiave);
  switch (d.tipo) {
    case "costruisci":
    case "cadono": {
      const giuste = d.tipo === "costruisci" ? d.mosse : d.vicini.filter((x) => x.cade);
      const c = Insieme(risposta, giuste);
      const giusta = c.mancate.length === 0 && c.inPiu.length === 0;
      const conto = t("quesito.conto", {
        prese: Elenco(c.prese),
        mancate: Elenco(c.mancate),
        inPiu: c.inPiu.length === 0 ? t("quesito.nessuna") : c.inPiu.map(label).join(", "),
      });
      const perche =
        d.tipo === "costruisci" ? PercheCostruisci(d) : PercheCadono(d, c.inPiu, cella);
      return {
        giusta,
        testo: `${Giusto(giusta)}. ${conto} ${perche}`,
        scritta: risposta.length === 0 ? t("quesito.nessuna") : risposta.map(label).join(", "),
      };
    }
    case "radice": {
      const r = d.risposta;
      const scelta = cella(risposta);
      const giusta = risposta === r.chiave;
      let perche;
      if (giusta && r.chiave === d.ultima.chiave) {
        perche = t("quesito.radiceResta", { r: r.label });
      } else if (giusta) {
        perche = t("quesito.radiceSale", {
          ultima: d.ultima.label,
          r: r.label,
          dist: Dist(r.dist),
        });
      } else if (scelta !== undefined && !scelta.nelloHeap) {
        perche = t("quesito.radiceEstratta", { scelta: scelta.label });
      } else if (scelta !== undefined && scelta.dist === r.dist) {
        perche = t("quesito.radicePari", { scelta: scelta.label, r: r.label });
      } else {
        perche = t("quesito.radiceVa", { r: r.label, dist: Dist(r.dist) });
      }
      return {
        giusta,
        testo: t("quesito.radice.esito", { giusto: Giusto(giusta), r: r.label, perche }),
        scritta: label(risposta),
      };
    }
    case "sale": {
      const giusta = risposta === d.risposta;
      const ferma =
        d.padre === null
          ? t("quesito.saleRadice")
          : t("quesito.saleFerma", { padre: d.padre.label, dist: Dist(d.padre.dist), sua: d.dist });
      return {
        giusta,
        testo: t("quesito.sale.esito", {
          giusto: Giusto(giusta),
          voce: d.voce.label,
          posizione: d.risposta,
          ferma,
        }),
        scritta: t("quesito.posizione", { posizione: risposta }),
      };
    }
    default: {
      const giusta = risposta === d.risposta;
      const dove =
        d.posizione === null
          ? t("quesito.scorreTutte", { voce: d.voce.label, n: d.risposta })
          : t("quesito.scorreFino", { posizione: d.posizione, voce: d.voce.label, n: d.risposta });
      return {
        giusta,
        testo: t("quesito.scorre.esito", { giusto: Giusto(giusta), dove }),
        scritta: String(risposta),
      };
    }
  }
}

function PercheCostruisci(d) {
  return t(d.mosse.length === 0 ? "quesito.costruisciNessuna" : "quesito.costruisciPerche");
}

function PercheCadono(d, inPiu, cella) {
  const piu = d.du + 1;
  const parti = [];
  for (const x of d.vicini.filter((v) => !v.cade)) {
    parti.push(
      x.done === 1
        ? t("quesito.cadonoDone", { voce: x.label })
        : t("quesito.cadonoDist", { voce: x.label, dist: Dist(x.dist), piu }),
    );
  }
  for (const c of inPiu) {
    if (!d.vicini.some((x) => x.chiave === c))
      parti.push(
        t("quesito.nonVicino", { voce: cella(c)?.label ?? c, estratta: d.estratta.label }),
      );
  }
  const cadono = d.vicini.filter((x) => x.cade);
  const testa =
    cadono.length === 0
      ? t("quesito.nessunaScende")
      : t("quesito.scende", {
          piu,
          voci: cadono
            .map((x) => t("quesito.era", { voce: x.label, dist: Dist(x.dist) }))
            .join(", "),
        });
  return [testa, ...parti].join(" ");
}
