// The address that holds a session: "#seme=N&tasti=...&passo=K&prevedi=1".
// The seed gives the start-up network; the keys are every write the page's
// terminal made into the session (what a person typed, or pasted), in order,
// each kept whole so that the session can be typed again as it was: a lone
// Esc at a pause stays a key of its own, not the start of the next one. They
// travel compressed (deflate, by the browser's own CompressionStream) and in
// base64url, which an address carries as it is.
//
// Before compression the keys are one version byte, then every write as its
// length (LEB128: seven bits a byte, low first) and its bytes.

import { TestoDeiByte } from "./ricevuto.js";

const kVersione = 1;
// Keys beyond this are not read back: a few kilobytes of a link could
// otherwise inflate to gigabytes.
export const kMassimoTasti = 8 * 1024 * 1024;
const kSemeMassimo = 4294967295;

// A link that cannot be read: its message says why, in the page's words.
export class ErroreCollegamento extends Error {
  constructor(messaggio) {
    super(messaggio);
    this.name = "ErroreCollegamento";
  }
}

// The bytes of every write, framed as above.
function Incornicia(scritture) {
  let totale = 1;
  for (const s of scritture) totale += s.length + 5;
  const byte = new Uint8Array(totale);
  let n = 0;
  byte[n++] = kVersione;
  for (const s of scritture) {
    let lunghezza = s.length;
    do {
      byte[n++] = (lunghezza & 0x7f) | (lunghezza > 0x7f ? 0x80 : 0);
      lunghezza >>>= 7;
    } while (lunghezza > 0);
    byte.set(s, n);
    n += s.length;
  }
  return byte.subarray(0, n);
}

function Scornicia(byte) {
  if (byte.length === 0 || byte[0] !== kVersione) {
    throw new ErroreCollegamento("i tasti del collegamento sono di una versione sconosciuta");
  }
  const scritture = [];
  let n = 1;
  while (n < byte.length) {
    let lunghezza = 0;
    let peso = 1;
    for (;;) {
      if (n >= byte.length || peso > 2 ** 28) {
        throw new ErroreCollegamento("i tasti del collegamento sono troncati");
      }
      const b = byte[n++];
      lunghezza += (b & 0x7f) * peso;
      peso *= 128;
      if ((b & 0x80) === 0) break;
    }
    if (lunghezza === 0 || n + lunghezza > byte.length) {
      throw new ErroreCollegamento("i tasti del collegamento sono troncati");
    }
    scritture.push(byte.slice(n, n + lunghezza));
    n += lunghezza;
  }
  return scritture;
}

async function Tutto(flusso, limite) {
  const pezzi = [];
  let totale = 0;
  const lettore = flusso.getReader();
  for (;;) {
    const { done, value } = await lettore.read();
    if (done) break;
    totale += value.length;
    if (totale > limite) {
      await lettore.cancel();
      throw new ErroreCollegamento(
        "i tasti del collegamento sono troppi (oltre " + limite + " byte)",
      );
    }
    pezzi.push(value);
  }
  const byte = new Uint8Array(totale);
  let n = 0;
  for (const p of pezzi) {
    byte.set(p, n);
    n += p.length;
  }
  return byte;
}

function Base64url(byte) {
  return btoa(TestoDeiByte(byte)).replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, "");
}

function DaBase64url(testo) {
  if (!/^[A-Za-z0-9_-]*$/.test(testo) || testo.length % 4 === 1) {
    throw new ErroreCollegamento("i tasti del collegamento non sono in base64url");
  }
  const binario = atob(testo.replace(/-/g, "+").replace(/_/g, "/"));
  const byte = new Uint8Array(binario.length);
  for (let i = 0; i < binario.length; ++i) byte[i] = binario.charCodeAt(i);
  return byte;
}

// `byte` compressed, as base64url text: how a link carries its fields.
export async function Comprimi(byte) {
  const flusso = new Blob([byte]).stream().pipeThrough(new CompressionStream("deflate-raw"));
  return Base64url(await Tutto(flusso, Infinity));
}

// The bytes that Comprimi made `testo` of, at most `limite` of them; an
// ErroreCollegamento, whose words name `cosa` (what the field holds), when
// it is not such a text.
export async function Decomprimi(testo, limite, cosa) {
  if (!/^[A-Za-z0-9_-]*$/.test(testo) || testo.length % 4 === 1) {
    throw new ErroreCollegamento(cosa + " del collegamento non sono in base64url");
  }
  try {
    const flusso = new Blob([DaBase64url(testo)])
      .stream()
      .pipeThrough(new DecompressionStream("deflate-raw"));
    return await Tutto(flusso, limite);
  } catch (errore) {
    if (errore instanceof ErroreCollegamento) throw errore;
    throw new ErroreCollegamento(cosa + " del collegamento sono guasti (non si decomprimono)");
  }
}

// The writes `scritture` (Uint8Arrays, none empty) as the text of "tasti=".
export async function CodificaTasti(scritture) {
  return Comprimi(Incornicia(scritture.filter((s) => s.length > 0)));
}

// The writes that CodificaTasti made `testo` of; an ErroreCollegamento when
// it is not such a text.
export async function DecodificaTasti(testo) {
  const compressi = DaBase64url(testo);
  let byte;
  try {
    const flusso = new Blob([compressi])
      .stream()
      .pipeThrough(new DecompressionStream("deflate-raw"));
    byte = await Tutto(flusso, kMassimoTasti + 1);
  } catch (errore) {
    if (errore instanceof ErroreCollegamento) throw errore;
    throw new ErroreCollegamento("i tasti del collegamento sono guasti (non si decomprimono)");
  }
  return Scornicia(byte);
}

// The fields of an address's fragment ("#..." or without '#'). `seme` is the
// seed (0 to 4294967295) or null, `tasti` the text of the keys or null,
// `passo` the step asked for or null, `prevedi` whether predictions are on,
// `atti` the text of the panel's acts (web/atti.js) or null;
// `errori` says, in the page's words, what could not be read (and was left
// out). A field not named here is left alone.
export function LeggiFrammento(frammento) {
  const campi = { seme: null, tasti: null, passo: null, prevedi: false, atti: null, errori: [] };
  const testo = frammento.startsWith("#") ? frammento.slice(1) : frammento;
  for (const campo of testo.split("&")) {
    const uguale = campo.indexOf("=");
    const nome = uguale < 0 ? campo : campo.slice(0, uguale);
    const valore = uguale < 0 ? "" : campo.slice(uguale + 1);
    if (nome === "seme") {
      const n = /^[0-9]{1,10}$/.test(valore) ? Number(valore) : NaN;
      if (n <= kSemeMassimo) {
        campi.seme = n;
      } else {
        campi.errori.push("il seme «" + valore + "» non è un numero da 0 a " + kSemeMassimo);
      }
    } else if (nome === "tasti") {
      campi.tasti = valore;
    } else if (nome === "atti") {
      campi.atti = valore;
    } else if (nome === "passo") {
      if (/^[0-9]{1,9}$/.test(valore)) {
        campi.passo = Number(valore);
      } else {
        campi.errori.push("il passo «" + valore + "» non è un numero");
      }
    } else if (nome === "prevedi") {
      campi.prevedi = valore === "1";
    }
  }
  return campi;
}

// The fragment of a session: `seme` always; `tasti` (the text CodificaTasti
// made), `atti` (the panel's acts, compressed), `passo` and `prevedi` when
// given.
export function Frammento({ seme, tasti = "", atti = "", passo = null, prevedi = false }) {
  let testo = "#seme=" + seme;
  if (tasti) testo += "&tasti=" + tasti;
  if (atti) testo += "&atti=" + atti;
  if (passo !== null) testo += "&passo=" + passo;
  if (prevedi) testo += "&prevedi=1";
  return testo;
}
