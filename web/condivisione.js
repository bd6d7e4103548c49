// What the page keeps of a session to share it: its seed, every write typed
// into its terminal (the keys of its link), and where in what the terminal
// received (web/ricevuto.js) each step's command ended, for the screen of
// the story. And the session of a link typed again, as a person would have
// typed it.
import { IncorniciaAtti, DiarioAtti } from "./atti.js";
import { ByteDeiTasti, CodificaTasti, Comprimi, Frammento } from "./collegamento.js";
import { Schermo } from "./storia.js";

export class Ricordo {
  // `ricevuto` is the record of what the session's terminal received.
  constructor(seme, ricevuto) {
    this.seme = seme;
    this.ricevuto = ricevuto;
    this.codifica = new TextEncoder();
    this.scritture = []; // what was typed, one Uint8Array a write
    this.propri = 0; // how many of them a person typed here (the others came with a link)
    this.primaScrittura = null; // bytes shown before anything was typed
    this.fini = new Map(); // entry j -> { pulito, fine }: where it last came or ended
    // What the student did in the panel, each act after the writes before it.
    this.atti = new DiarioAtti(() => this.scritture.length);
    this.compito = ""; // the exercise of the session's link, as its text
    this.prevedi = false; // whether the predictions were on as it began (its acts say when they changed)
  }

  // Where the terminal's record is now: the last clearing of the screen, and its end.
  Punto() {
    return { pulito: this.ricevuto.pulito, fine: this.ricevuto.totale };
  }

  // Text typed into the terminal (what the terminal sends for keys), by a
  // person here (`proprio`) or by a link.
  Digitato(testo, proprio = true) {
    const byte = this.codifica.encode(testo);
    if (byte.length === 0) return;
    if (proprio) this.propri += 1;
    if (this.primaScrittura === null) this.primaScrittura = this.Punto();
    this.scritture.push(byte);
  }

  // Entry j of the steps has come, or its command has ended (its pause
  // included).
  FineVoce(j) {
    this.fini.set(j, this.Punto());
  }

  // The terminal's screen at the end of entry j, as text. The start-up's
  // entries, which come before the first menu is drawn, show that menu as it
  // waited for the first key; an entry not told of, the screen now.
  Schermo(j) {
    const ora = this.Punto();
    let fine = this.fini.get(j) ?? ora;
    if (this.primaScrittura === null) fine = ora;
    if (this.primaScrittura !== null && fine.fine <= this.primaScrittura.fine) {
      fine = this.primaScrittura;
    }
    return Schermo(this.ricevuto.Testo(fine.pulito, fine.fine));
  }

  // How many bytes the session's keys take framed, as its link holds them.
  ByteDeiTasti() {
    return ByteDeiTasti(this.scritture);
  }

  // The fragment of the session so far, and of entry `voce` when given;
  // `lingua`, the page's language when one was chosen.
  async Frammento({ voce = null, lingua = null } = {}) {
    return Frammento({
      seme: this.seme,
      tasti: this.scritture.length > 0 ? await CodificaTasti(this.scritture) : "",
      atti: this.atti.lista.length > 0 ? await Comprimi(IncorniciaAtti(this.atti.lista)) : "",
      voce,
      prevedi: this.prevedi,
      compito: this.compito,
      lingua,
    });
  }
}

// A turn of the page, with no timer's delay: what the program waits on, and
// the page's own drawing, go on meanwhile.
function Turno() {
  return new Promise((risolvi) => {
    const canale = new MessageChannel();
    canale.port1.onmessage = () => {
      canale.port1.close();
      risolvi();
    };
    canale.port2.postMessage(0);
  });
}

// Types the writes `scritture` into a session as a person would: each one
// once the program waits for input (an answer or a pause's key), in order,
// until they are all typed, the session has ended or `segnale` (an
// AbortSignal) stops it. `sessione` is { digita(testo), attesa(), finita() }
// (window.cielovia's calls). Between two writes the page has a turn of its
// own, however soon the program waits again, so that one task holds one
// command at most; `avanza(k, n)` is told after the k-th of n writes.
// `prima(n)` is called once the program waits before write n is typed (n
// from 0), and once more with n the number of writes typed at the end: the
// panel's acts made at that point are made again then. Answers how many
// writes were typed, once the program waits again, has ended or the typing
// was stopped.
/**
 * @param {Uint8Array[]} scritture
 * @param {{ digita: (testo: string) => void, attesa: () => string | null, finita: () => boolean }} sessione
 * @param {{ segnale?: AbortSignal | null, avanza?: (k: number, n: number) => void,
 *   prima?: (n: number) => void }} [opzioni]
 */
export async function Riapri(
  scritture,
  sessione,
  { segnale = null, avanza = () => {}, prima = () => {} } = {},
) {
  const decodifica = new TextDecoder();
  const Fermato = () => segnale !== null && segnale.aborted;
  const Fermo = async () => {
    await Turno();
    while (sessione.attesa() === null && !sessione.finita() && !Fermato()) await Turno();
  };
  let n = 0;
  for (; n < scritture.length; ++n) {
    await Fermo();
    if (sessione.finita() || Fermato()) break;
    prima(n);
    sessione.digita(decodifica.decode(scritture[n]));
    avanza(n + 1, scritture.length);
  }
  await Fermo();
  prima(n);
  return n;
}
