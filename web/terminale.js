// The bridge between the program and the page's terminal: what the program
// writes, and what is typed, as a Linux terminal's line discipline takes it.
//
// Line mode (an answer awaited): a byte typed is echoed and added to the line
// being edited; Backspace takes back its last character, Ctrl-U the whole
// line; Enter (CR, taken as LF) hands the line over with its line break;
// Ctrl-D hands over the line as it is, and on an empty line is the end of
// input. Other control bytes are echoed as ^X and kept in the line; Ctrl-C
// and Ctrl-Z are bytes like those (a page has no signals).
// Key mode (a pause): bytes are handed over one by one as they come, with no
// echo. Switching to key mode makes everything pending readable byte by byte,
// the line being edited too; switching back makes what is still pending one
// answer, as Linux does.
// The program reads a line at a time (riga), or a byte (byte); each answers a
// promise, that resolves when there is something to hand over.
(function () {
  "use strict";

  const CR = 0x0d;
  const LF = 0x0a;
  const kTurnoMs = 50;

  // Bytes as a string of one character each (0 to 255).
  function TestoDeiByte(byte) {
    let testo = "";
    for (let i = 0; i < byte.length; i += 8192) {
      testo += String.fromCharCode.apply(null, byte.subarray(i, i + 8192));
    }
    return testo;
  }

  class Ponte {
    // `terminale` shows bytes on the page's terminal (its write method);
    // `suErrore` is told a line the program wrote on standard error;
    // `suFine` is told the program's status when the session ends.
    constructor(terminale, suErrore, suFine) {
      this.terminale = terminale;
      this.suErrore = suErrore;
      this.suFine = suFine;
      this.codificatore = new TextEncoder();
      this.scritto = []; // the program's output, as strings of bytes
      this.recenti = []; // the same, since the last call of recente()
      this.tasto = false; // key mode
      this.pronte = []; // line mode: answers ready, each a Uint8Array (empty: end of input)
      this.inCorso = []; // line mode: the line being edited, its bytes
      this.grezzi = []; // key mode: the bytes not yet taken
      this.attesa = null; // the program's wait: { tipo, risolvi, n, timer }
      this.stato = null; // the program's status once ended
      this.eco = []; // the echo of what is being typed, shown once it is all taken
      this.turno = 0; // when the page last had a turn, the program waiting or set aside
    }

    // --- The program's side (comune/web/) ---

    // A write on descriptor `fd`, shown on the terminal; an exception says
    // that it could not be, and the program then ends with its error.
    scrivi(fd, byte) {
      if (fd !== 1) this.suErrore(new TextDecoder().decode(byte));
      this.terminale.write(byte);
      if (fd === 1) {
        const testo = TestoDeiByte(byte);
        this.scritto.push(testo);
        this.recenti.push(testo);
      }
    }

    modoTasto(acceso) {
      if (acceso === this.tasto) return;
      this.tasto = acceso;
      if (acceso) {
        const tutto = [];
        for (const pronta of this.pronte) tutto.push(...pronta);
        tutto.push(...this.inCorso);
        this.grezzi = tutto;
        this.pronte = [];
        this.inCorso = [];
      } else if (this.grezzi.length > 0) {
        this.pronte = [Uint8Array.from(this.grezzi)];
        this.grezzi = [];
      }
    }

    byte(attesaMs) {
      if (this.grezzi.length > 0) return this.Subito(() => this.grezzi.shift());
      return new Promise((risolvi) => {
        const attesa = { tipo: "tasto", risolvi, timer: null };
        if (attesaMs >= 0) {
          attesa.timer = setTimeout(() => {
            this.attesa = null;
            risolvi(-1);
          }, attesaMs);
        }
        this.attesa = attesa;
      });
    }

    // At most `n` of the bytes typed in key mode and not yet taken: the rest
    // of what came with a pause's key, which the program edits itself.
    resto(n) {
      return Uint8Array.from(this.grezzi.splice(0, n));
    }

    riga(n) {
      if (this.pronte.length > 0) return this.Subito(() => this.PrendiRiga(n));
      return new Promise((risolvi) => {
        this.attesa = { tipo: "riga", risolvi, n };
      });
    }

    // What was typed ahead is handed over at once; but while the program
    // works through it the page gets a turn every kTurnoMs, to draw the
    // terminal and the panel and to take keys.
    Subito(prendi) {
      if (performance.now() - this.turno < kTurnoMs) return Promise.resolve(prendi());
      return new Promise((risolvi) => {
        setTimeout(() => {
          this.turno = performance.now();
          risolvi(prendi());
        }, 0);
      });
    }

    finita(stato) {
      if (this.stato !== null) return;
      this.stato = stato;
      this.attesa = null;
      this.suFine(stato);
    }

    // --- The page's side ---

    // Everything the program has written on standard output so far.
    uscita() {
      if (this.scritto.length > 1) this.scritto = [this.scritto.join("")];
      return this.scritto.length > 0 ? this.scritto[0] : "";
    }

    // What the program has written on standard output since the last call,
    // without joining all it wrote before (the panel asks after every command).
    recente() {
      const testo = this.recenti.join("");
      this.recenti = [];
      return testo;
    }

    // What the program waits for: "riga", "tasto", or null while it runs
    // or once it has ended.
    inAttesa() {
      return this.attesa === null ? null : this.attesa.tipo;
    }

    // Text typed at the terminal (what the terminal sends for the keys).
    digita(testo) {
      if (this.stato !== null) return;
      for (const b of this.codificatore.encode(testo)) {
        if (this.tasto) {
          this.grezzi.push(b === CR ? LF : b);
        } else {
          this.Disciplina(b === CR ? LF : b);
        }
      }
      if (this.eco.length > 0) {
        this.terminale.write(Uint8Array.from(this.eco));
        this.eco = [];
      }
      this.Servi();
    }

    PrendiRiga(n) {
      const pronta = this.pronte[0];
      if (pronta.length <= n) {
        this.pronte.shift();
        return pronta;
      }
      this.pronte[0] = pronta.subarray(n);
      return pronta.subarray(0, n);
    }

    // One byte typed in line mode.
    Disciplina(b) {
      if (b === LF) {
        this.inCorso.push(LF);
        this.Consegna();
        this.eco.push(CR, LF);
      } else if (b === 0x7f || b === 0x08) {
        this.Cancella();
      } else if (b === 0x15) {
        while (this.inCorso.length > 0) this.Cancella();
      } else if (b === 0x04) {
        this.Consegna();
      } else if (b < 0x20 && b !== 0x09) {
        this.inCorso.push(b);
        this.eco.push(0x5e, b + 0x40); // ^X
      } else {
        this.inCorso.push(b);
        this.eco.push(b);
      }
    }

    Consegna() {
      this.pronte.push(Uint8Array.from(this.inCorso));
      this.inCorso = [];
    }

    // Takes back the last character of the line being edited, on the page too.
    Cancella() {
      if (this.inCorso.length === 0) return;
      let b = this.inCorso.pop();
      while ((b & 0xc0) === 0x80 && this.inCorso.length > 0) b = this.inCorso.pop();
      const colonne = b < 0x20 && b !== 0x09 ? 2 : 1;
      for (let i = 0; i < colonne; ++i) this.eco.push(0x08, 0x20, 0x08);
    }

    // Answers the program's wait, if what it waits for is there.
    Servi() {
      const attesa = this.attesa;
      if (attesa === null) return;
      this.turno = performance.now();
      if (attesa.tipo === "tasto" && this.grezzi.length > 0) {
        if (attesa.timer !== null) clearTimeout(attesa.timer);
        this.attesa = null;
        attesa.risolvi(this.grezzi.shift());
      } else if (attesa.tipo === "riga" && this.pronte.length > 0) {
        this.attesa = null;
        attesa.risolvi(this.PrendiRiga(attesa.n));
      }
    }
  }

  window.CieloviaTerminale = { Ponte };
})();
