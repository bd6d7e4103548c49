// An exercise set by a link, with no page: its title and its parts, each a
// thing to do on a step of the session the link opens (the teacher's own
// commands, typed again): follow the run from an airport to its end, answer
// the question on the far airports of a command's step, or say which
// entries the building of the heap moves in the run from an airport. It
// travels in "&compito=", framed as the keys are (one version byte, then
// each field as its length in LEB128 and its bytes: the title, then each
// part as the words "tipo passo label") and compressed with them.
import { ErroreCollegamento } from "./collegamento.js";
import { t } from "./parole.js";

const kVersioneCompito = 1;
export const kMassimoParti = 100;
const kMassimoTitolo = 200;

// The kinds of part, each with what the list says of it, in the page's words.
export const kTipiParte = {
  corsa: () => t("parte.corsa"),
  lontani: () => t("parte.lontani"),
  heap: () => t("parte.heap"),
};

// What part `p` asks, in words.
export function TestoParte(p) {
  if (p.tipo === "lontani") return t("parte.lontaniPasso", { passo: p.passo });
  return t(p.tipo === "heap" ? "parte.heapDa" : "parte.corsaDa", {
    label: p.label,
    passo: p.passo,
  });
}

function Lunghezza(byte, n) {
  do {
    byte.push((n & 0x7f) | (n > 0x7f ? 0x80 : 0));
    n >>>= 7;
  } while (n > 0);
}

// The exercise { titolo, parti: [{ tipo, passo, label }] } framed as above.
export function IncorniciaCompito({ titolo, parti }) {
  const codifica = new TextEncoder();
  const byte = [kVersioneCompito];
  for (const campo of [
    String(titolo).slice(0, kMassimoTitolo),
    ...parti.map((p) => `${p.tipo} ${p.passo} ${p.label ?? 0}`),
  ]) {
    const testo = codifica.encode(campo);
    Lunghezza(byte, testo.length);
    byte.push(...testo);
  }
  return Uint8Array.from(byte);
}

// The exercise that IncorniciaCompito framed as `byte`; an
// ErroreCollegamento, in the page's words, for anything else.
export function ScorniciaCompito(byte) {
  const guasto = (chiave, valori) => new ErroreCollegamento(t(chiave, valori));
  if (byte.length === 0 || byte[0] !== kVersioneCompito) throw guasto("compito.versione");
  const decodifica = new TextDecoder("utf-8", { fatal: true });
  const campi = [];
  let n = 1;
  while (n < byte.length) {
    let lunghezza = 0;
    let peso = 1;
    for (;;) {
      if (n >= byte.length || peso > 2 ** 21) throw guasto("compito.troncato");
      const b = byte[n++];
      lunghezza += (b & 0x7f) * peso;
      peso *= 128;
      if ((b & 0x80) === 0) break;
    }
    if (n + lunghezza > byte.length) throw guasto("compito.troncato");
    if (campi.length > kMassimoParti) throw guasto("compito.troppe", { n: kMassimoParti });
    try {
      campi.push(decodifica.decode(byte.subarray(n, n + lunghezza)));
    } catch {
      throw guasto("compito.nonTesto");
    }
    n += lunghezza;
  }
  if (campi.length === 0) throw guasto("compito.senzaTitolo");
  const parti = campi.slice(1).map((testo) => {
    const m = /^(corsa|lontani|heap) ([0-9]{1,9}) (-?[0-9]{1,10})$/.exec(testo);
    if (m === null) throw guasto("compito.parteIlleggibile");
    return { tipo: m[1], passo: Number(m[2]), label: Number(m[3]) };
  });
  return { titolo: campi[0].slice(0, kMassimoTitolo), parti };
}

// Which parts of `compito` are done, given what the session did: `fatto`
// is { risposteRete: Set of steps whose far-airports question was answered,
// corseFinite: Set of "passo label" of runs followed to their end,
// heapCostruiti: Set of "passo label" of runs whose BuildHeap question was
// answered }. Answers one boolean a part.
export function PartiFatte(compito, fatto) {
  return compito.parti.map((p) => {
    if (p.tipo === "lontani") return fatto.risposteRete.has(p.passo);
    const chiave = p.passo + " " + p.label;
    return p.tipo === "corsa" ? fatto.corseFinite.has(chiave) : fatto.heapCostruiti.has(chiave);
  });
}
