// "Simula tu", with no page: the acts a student makes to perform a recorded
// run (web/corsa.js) by hand, each read from the run's events, and whether
// an act the student made is the run's, with the known mistakes named.
//
// An act is { k, tipo, ... }: made once `k` events are made. Its kinds:
//   "radice": GetMin takes the root (a click on position 0);
//   "scambio": the partner of a swap (a click on the position the moving
//     entry goes to: the child down the heap, the parent up it, the end of
//     the heap for GetMin's swap);
//   "fermo": the sift ends here (no swap is due);
//   "cerca": where TrovaCorr stops (a click on that position);
//   "dist": the new dist of the entry just found (a number);
//   "nessuno": the entry just found keeps its dist.

// The acts of the run, in order.
export function Atti(corsa) {
  const atti = [];
  const eventi = corsa.eventi;
  let inSift = false; // a sift is under way: after GetMin's swap, or a lowering
  let mobile = -1; // the position of the entry that sifts
  let verso = ""; // "giu" or "su"
  let vicino = false; // the last lookup was of a neighbour
  corsa.scorri((k, s) => {
    const ev = k < eventi.length ? eventi[k] : null;
    if (inSift && ev?.tipo !== "scambio") {
      atti.push({ k, tipo: "fermo", pos: mobile, verso });
      inSift = false;
    }
    if (vicino && ev?.tipo !== "abbassa") {
      const e = s.vicino;
      atti.push({ k, tipo: "nessuno", done: s.done[e], dist: s.dist[e], du: s.dist[s.corrente] });
    }
    vicino = false;
    if (ev === null) return;
    const cella = (p) => ({
      pos: p,
      dist: s.dist[s.ordine[p]],
      label: corsa.voci[s.ordine[p]].label,
    });
    switch (ev.tipo) {
      case "estratto":
        atti.push({ k, tipo: "radice", pos: 0 });
        break;
      case "scambio": {
        let fase = "scendi";
        if (s.sospeso) fase = "parcheggio";
        else if (s.passo <= 1) fase = "costruisci";
        else if (s.ultimo === "abbassa") fase = "sali";
        const su = Math.min(ev.i, ev.j);
        const giu = Math.max(ev.i, ev.j);
        const da = fase === "sali" ? giu : su;
        const a = fase === "sali" ? su : giu;
        // The other child, where going down: the one not taken.
        const fratello =
          fase === "scendi" || fase === "costruisci" ? (a % 2 === 1 ? a + 1 : a - 1) : -1;
        atti.push({
          k,
          tipo: "scambio",
          fase,
          pos: a,
          da: cella(da),
          a: cella(a),
          fratello: fratello >= 0 && fratello < s.size ? cella(fratello) : null,
          size: s.size,
        });
        inSift = fase === "parcheggio" || fase === "scendi" || fase === "sali";
        mobile = fase === "parcheggio" ? 0 : a;
        verso = fase === "sali" ? "su" : "giu";
        break;
      }
      case "cerca":
        atti.push({ k, tipo: "cerca", pos: ev.posizione, label: ev.label });
        vicino = s.corrente >= 0 && corsa.entrata(ev) !== s.corrente;
        break;
      case "abbassa":
        atti.push({ k, tipo: "dist", valore: ev.a, label: ev.label });
        inSift = true;
        mobile = s.cercata;
        verso = "su";
        break;
      default:
        break;
    }
  });
  return atti;
}

// The mistakes "Simula tu" knows by name.
export const ERRORI = {
  figlioMaggiore: "scendere al figlio con dist maggiore",
  sinistroSenzaConfronto: "scendere al figlio sinistro senza confrontare",
  pariMuove: "muovere una voce a pari dist",
  fermoPresto: "fermare la discesa o la salita un livello prima",
  estrattaAbbassata: "abbassare la dist di una voce già estratta",
  radiceSparita: "credere che la voce della radice esca dall'array",
};

// Whether `mossa` ({ pos } a click on a position, { fermo: true }, { dist:
// n }, { nessuno: true }) is the act `atto`, given `vista` (the state shown,
// web/corsa.js): { giusta, errore (a key of ERRORI, or null), testo }.
export function Valuta(atto, mossa, vista) {
  const cella = (p) => vista.celle[p];
  const dist = (c) => (c.dist === null ? Infinity : c.dist);
  const No = (testo, errore = null) => ({
    giusta: false,
    errore,
    testo: (errore === null ? "No: " : `No, è l'errore di ${ERRORI[errore]}: `) + testo,
  });
  const Si = (testo) => ({ giusta: true, errore: null, testo: "Giusto: " + testo });
  switch (atto.tipo) {
    case "radice":
      if (mossa.pos === 0) return Si("GetMin prende la radice, alla posizione 0.");
      return No("GetMin prende sempre la radice, la posizione 0.");
    case "fermo":
      if (mossa.fermo) return Si("nessun confronto chiede un altro scambio: la voce resta lì.");
      if (mossa.pos !== undefined) {
        return No(
          "nessun confronto chiede un altro scambio: la voce resta dov'è.",
          Pari(atto, mossa.pos, vista) ? "pariMuove" : null,
        );
      }
      return No("la voce si ferma qui: premi «Si ferma».");
    case "scambio": {
      if (mossa.pos === atto.pos) {
        const perche = {
          parcheggio: `la radice estratta va alla posizione ${atto.pos}, subito dopo lo heap, e l'ultima voce dello heap va alla radice.`,
          sali: `${atto.da.label} sale al posto del padre ${atto.a.label}, che ha dist maggiore.`,
        };
        return Si(
          perche[atto.fase] ??
            `${atto.da.label} scende al posto di ${atto.a.label}, il figlio di dist minore.`,
        );
      }
      if (mossa.fermo)
        return No(`serve ancora uno scambio, con la posizione ${atto.pos}.`, "fermoPresto");
      if (atto.fase === "parcheggio") {
        return No(
          `la voce estratta resta nell'array: si scambia con la posizione ${atto.pos}, subito dopo lo heap.`,
          "radiceSparita",
        );
      }
      if (atto.fratello !== null && mossa.pos === atto.fratello.pos) {
        const preso = `${atto.a.label} (dist ${Scritta(atto.a.dist)}), alla posizione ${atto.pos}`;
        if (dist(cella(mossa.pos)) === dist(cella(atto.pos))) {
          return No(`tra due figli a pari dist si prende il sinistro: ${preso}.`);
        }
        return No(
          `tra i due figli si prende quello di dist minore: ${preso}.`,
          atto.fratello.pos < atto.pos ? "sinistroSenzaConfronto" : "figlioMaggiore",
        );
      }
      return No(`lo scambio è con la posizione ${atto.pos}.`);
    }
    case "cerca":
      if (mossa.pos === atto.pos)
        return Si(
          `TrovaCorr scorre da 0 e si ferma alla posizione ${atto.pos}, dove sta ${atto.label}.`,
        );
      return No(
        `TrovaCorr scorre da 0 e si ferma alla prima posizione che ha ${atto.label}: la ${atto.pos}.`,
      );
    case "dist":
      if (mossa.dist === atto.valore)
        return Si(`la dist di ${atto.label} diventa du + 1 = ${atto.valore}.`);
      if (mossa.nessuno)
        return No(`${atto.label} ha done 0 e dist maggiore di du + 1: scende a ${atto.valore}.`);
      return No(`la nuova dist è du + 1 = ${atto.valore}.`);
    case "nessuno":
      if (mossa.nessuno) {
        return Si(
          atto.done === 1
            ? "la voce è già estratta: la sua dist non cambia."
            : "la sua dist non supera du + 1: nulla cambia.",
        );
      }
      if (atto.done === 1)
        return No(
          "la voce ha done 1: la sua dist è definitiva e non cambia mai.",
          "estrattaAbbassata",
        );
      return No(
        `la sua dist ${Scritta(atto.dist)} non supera du + 1 = ${atto.du + 1}: nulla cambia.`,
      );
    default:
      return No("");
  }
}

const Scritta = (d) => (d === Infinity || d === null ? "∞" : String(d));

// Whether a click on `pos` would move the sifting entry of `atto` past one
// at the same dist: its child going down, its parent going up.
function Pari(atto, pos, vista) {
  const vicini =
    atto.verso === "su" ? [Math.floor((atto.pos - 1) / 2)] : [2 * atto.pos + 1, 2 * atto.pos + 2];
  const c = vista.celle[pos];
  return vicini.includes(pos) && pos !== atto.pos && c.dist === vista.celle[atto.pos].dist;
}
