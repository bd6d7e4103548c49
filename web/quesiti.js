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
import { Chiave, Dist, PASSO_CERCA_ESTRATTO } from "./corsa.js";

// The setting of how many questions a run asks: its choices, and the first one.
export const QUANTE = [
  { valore: 0, nome: "nessuna" },
  { valore: 10, nome: "poche (10)" },
  { valore: 25, nome: "alcune (25)" },
  { valore: 50, nome: "molte (50)" },
  { valore: Infinity, nome: "tutte" },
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
    if (prima?.tipo === "cerca" && s.passo === PASSO_CERCA_ESTRATTO) {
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
    d.testo = Testo(d);
  }
  return domande;
}

// The question in words.
function Testo(d) {
  switch (d.tipo) {
    case "costruisci":
      return "Quali voci sposterà BuildHeap? Segna le celle (o gli aeroporti sull'immagine), poi Conferma.";
    case "radice":
      return (
        `${d.estratta.label} è uscita e ${d.ultima.label} è salita alla radice: quale voce sarà ` +
        `alla radice quando lo heap sarà di nuovo in ordine? Un clic sulla cella.`
      );
    case "cadono":
      return (
        `Si guardano ora le tratte di ${d.estratta.label} (du = ${d.du}): quali dist ` +
        `scenderanno? Segna le celle (anche nessuna), poi Conferma.`
      );
    case "sale":
      return (
        `La dist di ${d.voce.label}, alla posizione ${d.da}, è scesa a ${d.dist}: a quale ` +
        `posizione si fermerà salendo? Un clic sulla cella.`
      );
    default:
      return `Quante posizioni scorrerà TrovaCorr per trovare ${d.voce.label}? Scrivi il numero, poi Conferma.`;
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

const Elenco = (voci) => (voci.length === 0 ? "nessuna" : voci.map((x) => x.label).join(", "));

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
      const conto =
        `Prese: ${Elenco(c.prese)}. Mancate: ${Elenco(c.mancate)}. ` +
        `In più: ${c.inPiu.length === 0 ? "nessuna" : c.inPiu.map(label).join(", ")}.`;
      const perche =
        d.tipo === "costruisci" ? PercheCostruisci(d) : PercheCadono(d, c.inPiu, cella);
      return {
        giusta,
        testo: `${giusta ? "Giusto" : "No"}. ${conto} ${perche}`,
        scritta: risposta.length === 0 ? "nessuna" : risposta.map(label).join(", "),
      };
    }
    case "radice": {
      const r = d.risposta;
      const scelta = cella(risposta);
      const giusta = risposta === r.chiave;
      let perche;
      if (giusta && r.chiave === d.ultima.chiave) {
        perche = `${r.label} resta alla radice: nessun figlio ha dist strettamente minore.`;
      } else if (giusta) {
        perche = `${d.ultima.label} scende, scambiata ogni volta con il figlio di dist minore, e ${r.label} (dist ${Dist(r.dist)}) sale.`;
      } else if (scelta !== undefined && !scelta.nelloHeap) {
        perche = `${scelta.label} è già estratta, oltre size: non è più nello heap.`;
      } else if (scelta !== undefined && scelta.dist === r.dist) {
        perche = `${scelta.label} ha la stessa dist di ${r.label}, ma a pari dist Heapify non sposta una voce, e tra due figli pari prende il sinistro.`;
      } else {
        perche = `Alla radice va la voce che Heapify trova seguendo i figli di dist minore: ${r.label}, dist ${Dist(r.dist)}.`;
      }
      return {
        giusta,
        testo: `${giusta ? "Giusto" : "No"}: alla radice va ${r.label}. ${perche}`,
        scritta: label(risposta),
      };
    }
    case "sale": {
      const giusta = risposta === d.risposta;
      const ferma =
        d.padre === null
          ? "arriva alla radice"
          : `si ferma lì: il padre ${d.padre.label} ha dist ${Dist(d.padre.dist)}, non maggiore di ${d.dist}`;
      return {
        giusta,
        testo: `${giusta ? "Giusto" : "No"}: ${d.voce.label} sale fino alla posizione ${d.risposta} e ${ferma}.`,
        scritta: `posizione ${risposta}`,
      };
    }
    default: {
      const giusta = risposta === d.risposta;
      const dove =
        d.posizione === null
          ? `non trova ${d.voce.label}: scorre tutte le ${d.risposta} posizioni`
          : `scorre dalla posizione 0 alla ${d.posizione}, dove sta ${d.voce.label}: ${d.risposta} posizioni, quelle oltre size comprese`;
      return {
        giusta,
        testo: `${giusta ? "Giusto" : "No"}: TrovaCorr ${dove}.`,
        scritta: String(risposta),
      };
    }
  }
}

function PercheCostruisci(d) {
  if (d.mosse.length === 0)
    return "BuildHeap non sposta nessuna voce: la sorgente è già alla radice.";
  return (
    "BuildHeap fa scendere ogni voce che ha un figlio di dist minore: solo la sorgente ha dist 0, " +
    "così sale alla radice e chi stava sul suo cammino scende di un livello; le altre restano."
  );
}

function PercheCadono(d, inPiu, cella) {
  const piu = d.du + 1;
  const parti = [];
  for (const x of d.vicini.filter((v) => !v.cade)) {
    parti.push(
      x.done === 1
        ? `${x.label} ha done 1: una voce già estratta non cambia mai.`
        : `${x.label} ha dist ${Dist(x.dist)}, non maggiore di du + 1 = ${piu}.`,
    );
  }
  for (const c of inPiu) {
    if (!d.vicini.some((x) => x.chiave === c))
      parti.push(`${cella(c)?.label ?? c} non è un vicino di ${d.estratta.label}.`);
  }
  const cadono = d.vicini.filter((x) => x.cade);
  const testa =
    cadono.length === 0
      ? `Nessuna dist scende.`
      : `Scende a ${piu} la dist di ${cadono.map((x) => `${x.label} (era ${Dist(x.dist)})`).join(", ")}.`;
  return [testa, ...parti].join(" ");
}
