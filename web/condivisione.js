// What the page keeps of a session to share it: its seed, every write typed
// into its terminal (the keys of its link), every byte the terminal was given
// to show (the program's output and the echo), and where in those each
// step's command ended, for the screen of the story. And the session of a
// link typed again, as a person would have typed it.
import { ByteDeiTasti, CodificaTasti, Frammento } from "./collegamento.js";
import { TestoDeiByte } from "./ponte.js";
import { Schermo } from "./storia.js";

const kPulisci = "\x1b[2J";

export class Registro {
  constructor(seme) {
    this.seme = seme;
    this.codifica = new TextEncoder();
    this.scritture = []; // what was typed, one Uint8Array a write
    this.propri = 0; // how many of them a person typed here (the others came with a link)
    this.mostrati = []; // what the terminal was given, a character a byte, joined when read
    this.totale = 0; // bytes given to the terminal so far
    this.pulito = 0; // where the last clearing of the screen began
    this.primaScrittura = null; // bytes shown before anything was typed
    this.fini = new Map(); // entry j -> { pulito, fine }: where it last came or ended
  }

  // Text typed into the terminal (what the terminal sends for keys), by a
  // person here (`proprio`) or by a link.
  Digitato(testo, proprio = true) {
    const byte = this.codifica.encode(testo);
    if (byte.length === 0) return;
    if (proprio) this.propri += 1;
    if (this.primaScrittura === null)
      this.primaScrittura = { pulito: this.pulito, fine: this.totale };
    this.scritture.push(byte);
  }

  // Bytes given to the terminal to show (kept as text, a character a byte:
  // the program's may be a view of its memory).
  Mostrato(byte) {
    if (byte.length === 0) return;
    const testo = TestoDeiByte(typeof byte === "string" ? this.codifica.encode(byte) : byte);
    const dove = testo.lastIndexOf(kPulisci);
    if (dove >= 0) this.pulito = this.totale + dove;
    this.mostrati.push(testo);
    this.totale += testo.length;
  }

  // Entry j of the steps has come, or its command has ended (its pause
  // included).
  FineVoce(j) {
    this.fini.set(j, { pulito: this.pulito, fine: this.totale });
  }

  // The terminal's screen at the end of entry j, as text. The start-up's
  // entries, which come before the first menu is drawn, show that menu as it
  // waited for the first key; an entry not told of, the screen now.
  Schermo(j) {
    const ora = { pulito: this.pulito, fine: this.totale };
    let fine = this.fini.get(j) ?? ora;
    if (this.primaScrittura === null) fine = ora;
    if (this.primaScrittura !== null && fine.fine <= this.primaScrittura.fine) {
      fine = this.primaScrittura;
    }
    return Schermo(this.Byte(fine.pulito, fine.fine));
  }

  // Bytes shown from `da` to `a`, one character each.
  Byte(da, a) {
    if (this.mostrati.length > 1) this.mostrati = [this.mostrati.join("")];
    return (this.mostrati[0] ?? "").slice(da, a);
  }

  // How many bytes the session's keys take framed, as its link holds them.
  ByteDeiTasti() {
    return ByteDeiTasti(this.scritture);
  }

  // The fragment of the session so far, and of step `passo` when given.
  async Frammento({ passo = null, prevedi = false } = {}) {
    return Frammento({
      seme: this.seme,
      tasti: this.scritture.length > 0 ? await CodificaTasti(this.scritture) : "",
      passo,
      prevedi,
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
// Answers how many writes were typed, once the program waits again, has
// ended or the typing was stopped.
export async function Riapri(scritture, sessione, { segnale = null, avanza = () => {} } = {}) {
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
    sessione.digita(decodifica.decode(scritture[n]));
    avanza(n + 1, scritture.length);
  }
  await Fermo();
  return n;
}
