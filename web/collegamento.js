// The address that holds a session:
// "#seme=N&tasti=...&passo=K&prevedi=1&lingua=en".
// The seed gives the start-up network; the keys are every write the page's
// terminal made into the session (what a person typed, or pasted), in order,
// each kept whole so that the session can be typed again as it was: a lone
// Esc at a pause stays a key of its own, not the start of the next one. They
// travel compressed (deflate, by the browser's own CompressionStream) and in
// base64url, which an address carries as it is.
//
// Before compression the keys are one version byte, then every write as its
// length (LEB128: seven bits a byte, low first) and its bytes.

import { ControlliVisibili, EUnaLingua, kLingue, Lingua, t } from "./parole.js";
import { TestoDeiByte } from "./ricevuto.js";

const kVersione = 1;
// Keys beyond this are not read back: a few kilobytes of a link could
// otherwise inflate to gigabytes.
export const kMassimoTasti = 8 * 1024 * 1024;
const kSemeMassimo = 4294967295;
const kVoceMassima = 999999999;
// The longest address Chromium opens (2 MiB of characters); a longer link is
// refused before the page sees it.
export const kMassimoIndirizzo = 2 * 1024 * 1024;
// The compressed keys go into the inflater this much at a time, so that
// what one piece gives (at most about a thousand times its size, deflate's
// limit) stays small beside the cap, and the cap stops the inflating.
const kPezzoCompresso = 1024;
// How much of a field's value a message quotes.
const kCitazione = 24;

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
    throw new ErroreCollegamento(t("collegamento.versione"));
  }
  const scritture = [];
  let n = 1;
  while (n < byte.length) {
    let lunghezza = 0;
    let peso = 1;
    for (;;) {
      if (n >= byte.length || peso > 2 ** 28) {
        throw new ErroreCollegamento(t("collegamento.troncati"));
      }
      const b = byte[n++];
      lunghezza += (b & 0x7f) * peso;
      peso *= 128;
      if ((b & 0x80) === 0) break;
    }
    if (lunghezza === 0 || n + lunghezza > byte.length) {
      throw new ErroreCollegamento(t("collegamento.troncati"));
    }
    scritture.push(byte.slice(n, n + lunghezza));
    n += lunghezza;
  }
  return scritture;
}

function Unisci(pezzi, totale) {
  const byte = new Uint8Array(totale);
  let n = 0;
  for (const p of pezzi) {
    byte.set(p, n);
    n += p.length;
  }
  return byte;
}

async function Tutto(flusso) {
  const pezzi = [];
  let totale = 0;
  const lettore = flusso.getReader();
  for (;;) {
    const { done, value } = await lettore.read();
    if (done) break;
    totale += value.length;
    pezzi.push(value);
  }
  return Unisci(pezzi, totale);
}

// `compressi` inflated, at most `limite` bytes of it: the compressed bytes go
// in a piece at a time, each once the inflater has given all it made of the
// one before, so that no more than a piece's worth is ever made past the
// limit, however far the whole would inflate.
export async function Gonfia(compressi, limite) {
  const inflatore = new DecompressionStream("deflate-raw");
  const scrittore = inflatore.writable.getWriter();
  const lettore = inflatore.readable.getReader();
  let fermo = false;
  const scrivi = (async () => {
    for (let i = 0; i < compressi.length && !fermo; i += kPezzoCompresso) {
      // `ready` waits until what was made of the piece before has been read.
      await scrittore.ready;
      if (fermo) return;
      scrittore.write(compressi.subarray(i, i + kPezzoCompresso)).catch(() => {});
    }
    if (!fermo) await scrittore.close();
  })().catch(() => {});
  const pezzi = [];
  let totale = 0;
  try {
    for (;;) {
      const { done, value } = await lettore.read();
      if (done) break;
      totale += value.length;
      if (totale > limite) {
        fermo = true;
        throw new ErroreCollegamento(t("collegamento.troppi", { massimo: kMassimoTasti }));
      }
      pezzi.push(value);
    }
  } catch (errore) {
    fermo = true;
    lettore.cancel().catch(() => {});
    scrittore.abort().catch(() => {});
    throw errore;
  } finally {
    await scrivi;
  }
  return Unisci(pezzi, totale);
}

function Base64url(byte) {
  return btoa(TestoDeiByte(byte)).replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, "");
}

function DaBase64url(testo) {
  if (!/^[A-Za-z0-9_-]*$/.test(testo) || testo.length % 4 === 1) {
    throw new ErroreCollegamento(t("collegamento.base64"));
  }
  const binario = atob(testo.replace(/-/g, "+").replace(/_/g, "/"));
  const byte = new Uint8Array(binario.length);
  for (let i = 0; i < binario.length; ++i) byte[i] = binario.charCodeAt(i);
  return byte;
}

// How many bytes the writes `scritture` take framed as above: what a link's
// keys inflate to when it is opened.
export function ByteDeiTasti(scritture) {
  let totale = 1;
  for (const s of scritture) {
    if (s.length === 0) continue;
    totale += s.length;
    for (let n = s.length; n > 0; n >>>= 7) totale += 1;
  }
  return totale;
}

// Why a link of `lunghezza` characters, whose keys frame to `byte` bytes,
// could not be opened again, in the page's words; "" when it can.
export function NonRiapribile(lunghezza, byte) {
  if (byte > kMassimoTasti) {
    return t("collegamento.tastiOltre", { byte, massimo: kMassimoTasti });
  }
  if (lunghezza > kMassimoIndirizzo) {
    return t("collegamento.indirizzoOltre", { n: lunghezza, massimo: kMassimoIndirizzo });
  }
  return "";
}

// A link whose keys could add more airports than this to the start-up's 60
// asks before it is typed again: past a few hundred airports each route
// check takes longer than the one before, and such a link minutes.
export const kAeroportiSenzaChiedere = 240;

// How many airports the writes `scritture` could add at most, without
// running them: each one added is a command `a` or `b` (or `A`, `B`) chosen
// at the menu, so at most one for each of those letters in the keys.
export function AeroportiPossibili(scritture) {
  let n = 0;
  for (const s of scritture) {
    for (const b of s) if ((b | 0x20) === 0x61 || (b | 0x20) === 0x62) n += 1;
  }
  return n;
}

// `byte` compressed, as base64url text: how a link carries its fields.
export async function Comprimi(byte) {
  const flusso = new Blob([byte]).stream().pipeThrough(new CompressionStream("deflate-raw"));
  return Base64url(await Tutto(flusso));
}

// The bytes that Comprimi made `testo` of, at most `limite` of them; an
// ErroreCollegamento, whose words name `cosa` (what the field holds), when
// it is not such a text.
export async function Decomprimi(testo, limite, cosa) {
  if (!/^[A-Za-z0-9_-]*$/.test(testo) || testo.length % 4 === 1) {
    throw new ErroreCollegamento(t("collegamento.nonBase64", { cosa }));
  }
  try {
    return await Gonfia(DaBase64url(testo), limite);
  } catch (errore) {
    if (errore instanceof ErroreCollegamento) throw errore;
    throw new ErroreCollegamento(t("collegamento.guastiDi", { cosa }));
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
    byte = await Gonfia(compressi, kMassimoTasti);
  } catch (errore) {
    if (errore instanceof ErroreCollegamento) throw errore;
    throw new ErroreCollegamento(t("collegamento.guasti"));
  }
  return Scornicia(byte);
}

// A value from someone else as a message quotes it: whole when short, else
// its start and how long it is.
// Controls of the text's direction in it are shown by their code.
// In `lingua`, the page's unless given.
export function Cita(valore, lingua = Lingua()) {
  if (valore.length <= kCitazione) {
    return t("collegamento.cita", { valore: ControlliVisibili(valore) }, lingua);
  }
  const inizio = ControlliVisibili(valore.slice(0, kCitazione));
  return t("collegamento.citaLungo", { inizio, n: valore.length }, lingua);
}

// What is wrong with `valore` as a whole number from 0 to `massimo`, in
// `lingua`: "" when nothing is.
function ErroreNumero(valore, massimo, lingua) {
  if (!/^[+-]?[0-9]+$/.test(valore)) return t("numero.non", {}, lingua);
  if (valore.startsWith("-") && /[1-9]/.test(valore)) return t("numero.negativo", {}, lingua);
  if (valore.startsWith("+") || valore.startsWith("-")) return t("numero.segno", {}, lingua);
  if (valore.length > 12 || Number(valore) > massimo) return t("numero.oltre", { massimo }, lingua);
  return "";
}

// The fields of an address's fragment ("#..." or without '#'). `seme` is the
// seed (0 to 4294967295) or null, `tasti` the text of the keys or null,
// `voce` the entry asked for (its "passo") or null, `prevedi` whether
// predictions are on, `lingua` the page's language chosen ("it", "en") or
// null, `atti` the text of the panel's acts (web/atti.js) or null, `compito`
// the text of an exercise (web/compito.js) or null;
// `errori` says, in the page's words, what could not be read (and was left
// out), and what the page does instead. A field not named here is left
// alone.
export function LeggiFrammento(frammento) {
  const campi = {
    seme: null,
    tasti: null,
    voce: null,
    prevedi: false,
    lingua: null,
    atti: null,
    compito: null,
    errori: [],
  };
  const testo = frammento.startsWith("#") ? frammento.slice(1) : frammento;
  const letti = testo.split("&").map((campo) => {
    const uguale = campo.indexOf("=");
    return uguale < 0 ? [campo, ""] : [campo.slice(0, uguale), campo.slice(uguale + 1)];
  });
  // The language first: what could not be read is said in the one the page
  // will speak.
  for (const [nome, valore] of letti) {
    if (nome === "lingua" && EUnaLingua(valore)) campi.lingua = valore;
  }
  const lingua = campi.lingua ?? Lingua();
  const Di = (chiave, valore, errore, valori = {}) =>
    t(chiave, { citato: Cita(valore, lingua), errore, ...valori }, lingua);
  for (const [nome, valore] of letti) {
    if (nome === "seme") {
      const errore = ErroreNumero(valore, kSemeMassimo, lingua);
      if (errore === "") {
        campi.seme = Number(valore);
      } else {
        campi.errori.push(Di("collegamento.seme", valore, errore, { massimo: kSemeMassimo }));
      }
    } else if (nome === "tasti") {
      campi.tasti = valore;
    } else if (nome === "atti") {
      campi.atti = valore;
    } else if (nome === "compito") {
      campi.compito = valore;
    } else if (nome === "passo") {
      const errore = ErroreNumero(valore, kVoceMassima, lingua);
      if (errore === "") {
        campi.voce = Number(valore);
      } else {
        campi.errori.push(Di("collegamento.passo", valore, errore));
      }
    } else if (nome === "prevedi") {
      campi.prevedi = valore === "1";
    } else if (nome === "lingua" && !EUnaLingua(valore)) {
      campi.errori.push(Di("collegamento.lingua", valore, "", { lingue: kLingue.join(", ") }));
    }
  }
  return campi;
}

// The fragment of a session: `seme` always; `tasti` (the text CodificaTasti
// made), `atti` (the panel's acts, compressed), `voce` (the entry shown, as
// "passo"), `prevedi`, `compito` (an exercise, compressed) and `lingua` when
// given.
export function Frammento({
  seme,
  tasti = "",
  atti = "",
  voce = null,
  prevedi = false,
  compito = "",
  lingua = null,
}) {
  let testo = "#seme=" + seme;
  if (tasti) testo += "&tasti=" + tasti;
  if (atti) testo += "&atti=" + atti;
  if (voce !== null) testo += "&passo=" + voce;
  if (prevedi) testo += "&prevedi=1";
  if (compito) testo += "&compito=" + compito;
  if (lingua !== null) testo += "&lingua=" + lingua;
  return testo;
}
