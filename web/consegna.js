// A student's hand-in, with no page: a short text to paste (or a file to
// send) that holds the name, the date, the link of the whole session and the
// score as the page computed it; and the same read back by the teacher's
// register (web/registro.js), many texts pasted together. The score in it is
// only what the student's page said: the register computes it again from
// the link. Its fields are named the same in every language of the page
// ("Nome:", "Punteggio: ..."), so that any register reads any hand-in; the
// predictions' lines after them are for a person, in the page's words.
import { t } from "./parole.js";

const kTesta = "CIELOVIA: consegna";
const kMassimoNome = 80;

// The lines of a hand-in. `punteggio` is { chieste, risposte, giuste };
// `righe` the predictions' lines that follow, for a person to read.
export function TestoConsegna({ nome, data, collegamento, punteggio, compito = "", righe = [] }) {
  const testo = [
    kTesta,
    "Nome: " + PulisciNome(nome),
    "Data: " + data,
    ...(compito ? ["Compito: " + compito] : []),
    `Punteggio: ${punteggio.risposte} risposte su ${punteggio.chieste}, ${punteggio.giuste} giuste`,
    "Collegamento: " + collegamento,
    ...righe,
  ];
  return testo.join("\n") + "\n";
}

// A name as a hand-in keeps it: on one line, no longer than kMassimoNome.
export function PulisciNome(nome) {
  return String(nome)
    .replace(/[\p{Cc}\p{Zl}\p{Zp}\s]+/gu, " ")
    .trim()
    .slice(0, kMassimoNome);
}

// The name of the hand-in's file: cielovia-<name>.txt, the name in letters,
// digits and dashes only (accents taken off), "studente" when none is left.
export function NomeFile(nome) {
  const parte = PulisciNome(nome)
    .normalize("NFKD")
    .replace(/[\u0300-\u036f]/g, "")
    .replace(/[^A-Za-z0-9]+/g, "-")
    .replace(/^-+|-+$/g, "")
    .slice(0, 60)
    .replace(/-+$/, "");
  return "cielovia-" + (parte || "studente") + ".txt";
}

// Every hand-in in `testo` (one or many pasted together, or their files'
// texts): { nome, data, compito, dichiarato: { chieste, risposte, giuste }
// or null, collegamento, errore } each, `errore` saying in words what is
// missing ("" when nothing is).
export function LeggiConsegne(testo) {
  const righe = String(testo).replace(/\r\n?/g, "\n").split("\n");
  const consegne = [];
  let ora = null;
  for (const riga of righe) {
    if (riga.trim() === kTesta) {
      ora = { nome: "", data: "", compito: "", dichiarato: null, collegamento: "", errore: "" };
      consegne.push(ora);
      continue;
    }
    if (ora === null) continue;
    const due = riga.indexOf(": ");
    if (due < 0) continue;
    const campo = riga.slice(0, due).trim();
    const valore = riga.slice(due + 2).trim();
    if (campo === "Nome" && !ora.nome) ora.nome = valore;
    else if (campo === "Data" && !ora.data) ora.data = valore;
    else if (campo === "Compito" && !ora.compito) ora.compito = valore;
    else if (campo === "Collegamento" && !ora.collegamento) ora.collegamento = valore;
    else if (campo === "Punteggio" && ora.dichiarato === null) {
      const m = /^(\d+) risposte su (\d+), (\d+) giuste$/.exec(valore);
      if (m !== null) {
        ora.dichiarato = { risposte: Number(m[1]), chieste: Number(m[2]), giuste: Number(m[3]) };
      }
    }
  }
  for (const c of consegne) {
    const mancano = [];
    if (!c.nome) mancano.push(t("consegna.ilNome"));
    if (c.dichiarato === null) mancano.push(t("consegna.ilPunteggio"));
    if (!c.collegamento.includes("#")) mancano.push(t("consegna.ilCollegamento"));
    if (mancano.length > 0) c.errore = t("consegna.manca", { campi: mancano.join(", ") });
  }
  return consegne;
}
