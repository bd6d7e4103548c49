// The record of what a student did in the panel, beside the keys typed into
// the terminal: each prediction's marks and confirmation, each run opened,
// each answer to a run's question (or a question passed), each act of
// "Simula tu", in the order made. Each act knows how many of the session's
// writes had been typed when it was made, so that a link typed again makes
// it again at the same point, and the score is computed again by the page's
// own code, never read from the link.
//
// An act is { tipo, dopo, valori }: `tipo` one of kTipi's names, `dopo` the
// writes typed before it, `valori` whole numbers (airports by their
// identity's number, steps, positions). Framed, an act is its length
// (LEB128, as the keys' writes are) and then, each as a zigzag LEB128
// number, its type's code, how many writes were typed since the act before,
// and its values; the whole is one version byte and the acts.
import { t } from "./parole.js";

export const kVersioneAtti = 1;

// The kinds of act, and their codes in the link (never reused).
export const kTipi = {
  segna: 1, // [aeroporto]: a mark of the open network question, or its mark taken off
  conferma: 2, // [voce]: the marks confirmed
  segui: 3, // [voce, prima, aeroporto]: the run from an airport opened on entry voce
  ragione: 4, // [voce, indice]: the run of a step's reason opened
  quesito: 5, // [tipo, k, ...risposta]: a run's question answered
  lascia: 6, // [tipo, k]: a run's question passed unanswered
  simula: 7, // [...]: an act of "Simula tu", as the player defines it
  chiudi: 8, // []: the run closed
  finita: 9, // []: the open run followed to its end
  chiedi: 10, // [voce]: the far-airports question of entry voce asked (a task's part)
  prevedi: 11, // [si]: the predictions turned on (1) or off (0)
};
const kNomi = new Map(Object.entries(kTipi).map(([nome, codice]) => [codice, nome]));

// Acts beyond this many are not read back (a link's few kilobytes could
// otherwise name millions).
export const kMassimoAtti = 1 << 20;
// Values in an act at most.
const kMassimoValori = 4096;

export class ErroreAtti extends Error {
  constructor(messaggio) {
    super(messaggio);
    this.name = "ErroreAtti";
  }
}

// A whole number as zigzag LEB128, onto `byte` (an array of numbers).
function Scrivi(byte, n) {
  if (!Number.isSafeInteger(n) || Math.abs(n) > 2 ** 31) {
    throw new RangeError("un atto tiene numeri interi a 32 bit: " + n);
  }
  let z = n < 0 ? -2 * n - 1 : 2 * n;
  do {
    byte.push((z % 128) | (z >= 128 ? 0x80 : 0));
    z = Math.floor(z / 128);
  } while (z > 0);
}

// The acts `atti` framed as above.
export function IncorniciaAtti(atti) {
  const byte = [kVersioneAtti];
  let dopo = 0;
  for (const atto of atti) {
    const codice = kTipi[atto.tipo];
    if (codice === undefined) throw new RangeError("atto sconosciuto: " + atto.tipo);
    if (atto.dopo < dopo) throw new RangeError("atti non in ordine");
    const corpo = [];
    Scrivi(corpo, codice);
    Scrivi(corpo, atto.dopo - dopo);
    for (const v of atto.valori) Scrivi(corpo, v);
    dopo = atto.dopo;
    let lunghezza = corpo.length;
    do {
      byte.push((lunghezza & 0x7f) | (lunghezza > 0x7f ? 0x80 : 0));
      lunghezza >>>= 7;
    } while (lunghezza > 0);
    byte.push(...corpo);
  }
  return Uint8Array.from(byte);
}

// The acts that IncorniciaAtti framed as `byte`; an ErroreAtti, in the
// page's words, for anything else. An act of a kind this page does not know
// (from a newer page) is kept with its code as `tipo`, for the replay to
// pass over.
export function ScorniciaAtti(byte) {
  if (byte.length === 0 || byte[0] !== kVersioneAtti) {
    throw new ErroreAtti(t("atti.versione"));
  }
  const troncati = () => new ErroreAtti(t("atti.troncati"));
  const atti = [];
  let n = 1;
  let dopo = 0;
  // One LEB128 number from `n`, not past `fine`.
  const Numero = (fine) => {
    let valore = 0;
    let peso = 1;
    for (;;) {
      if (n >= fine || peso > 2 ** 35) throw troncati();
      const b = byte[n++];
      valore += (b & 0x7f) * peso;
      peso *= 128;
      if ((b & 0x80) === 0) return valore;
    }
  };
  const Zigzag = (z) => (z % 2 === 0 ? z / 2 : -(z + 1) / 2);
  while (n < byte.length) {
    if (atti.length >= kMassimoAtti) {
      throw new ErroreAtti(t("atti.troppi", { massimo: kMassimoAtti }));
    }
    const lunghezza = Numero(byte.length);
    const fine = n + lunghezza;
    if (lunghezza === 0 || fine > byte.length) throw troncati();
    const codice = Zigzag(Numero(fine));
    const passati = Zigzag(Numero(fine));
    if (passati < 0) throw new ErroreAtti(t("atti.ordine"));
    dopo += passati;
    const valori = [];
    while (n < fine) {
      if (valori.length >= kMassimoValori) throw troncati();
      valori.push(Zigzag(Numero(fine)));
    }
    atti.push({ tipo: kNomi.get(codice) ?? codice, dopo, valori });
  }
  return atti;
}

// The acts of one session as they are made. `scritte()` answers how many
// writes the session has had typed so far. While a link's acts are made
// again (`ripetendo`), what they do is not recorded a second time: the acts
// of the link are already here.
export class DiarioAtti {
  constructor(scritte = () => 0) {
    this.scritte = scritte;
    /** @type {{ tipo: string|number, dopo: number, valori: number[] }[]} */
    this.lista = [];
    this.ripetendo = false;
  }

  // Records the act of kind `tipo` with its values (whole numbers).
  registra(tipo, valori = []) {
    if (this.ripetendo) return;
    if (kTipi[tipo] === undefined) throw new RangeError("atto sconosciuto: " + tipo);
    this.lista.push({ tipo, dopo: this.scritte(), valori: valori.map(Number) });
  }

  // The acts of a link, kept as the session's own before they are made again.
  Ripresi(atti) {
    this.lista = atti.slice();
  }

  atti() {
    return this.lista.slice();
  }
}

// The number of an airport's identity ("a12" -> 12), as an act keeps it.
export const NumeroAeroporto = (id) => Number(String(id).slice(1));
export const IdAeroporto = (n) => "a" + n;
