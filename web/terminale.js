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
// The program reads a line at a time (riga), or in key mode all there is
// (tasti); each answers a promise, that resolves when there is something to
// hand over.
(function () {
  "use strict";

  const CR = 0x0d;
  const LF = 0x0a;
  const kTurnoMs = 50;
  // Flow control: past this many bytes written and not yet shown by the
  // terminal, the page's turn lasts until the terminal has caught up to
  // kBasso (the terminal drops what it is given beyond 50 MB).
  const kAlto = 1 << 20;
  const kBasso = 1 << 18;

  // Bytes as a string of one character each (0 to 255).
  function TestoDeiByte(byte) {
    let testo = "";
    for (let i = 0; i < byte.length; i += 8192) {
      testo += String.fromCharCode.apply(null, byte.subarray(i, i + 8192));
    }
    return testo;
  }

  // What was typed and not yet taken, in one queue of bytes: the answers
  // ready (each ends where an entry of `limiti` says), then the line being
  // edited, from `inizioRiga` on. Positions count every byte ever added, so
  // that taking from the front, ending a line or switching modes moves
  // nothing: each byte is copied once in and once out.
  class Ingresso {
    constructor() {
      this.byte = new Uint8Array(1024);
      this.base = 0; // the position of byte[0]
      this.testa = 0; // the next byte to take
      this.fine = 0; // past the last byte added
      this.limiti = []; // where each answer ready ends, from limiti[primo] on
      this.primo = 0;
      this.inizioRiga = 0; // where the line being edited begins
    }

    get lunghezza() {
      return this.fine - this.testa;
    }

    Aggiungi(b) {
      if (this.fine - this.base === this.byte.length) this.FaiPosto();
      this.byte[this.fine - this.base] = b;
      ++this.fine;
    }

    // Room for one more byte: what was taken goes, and the array doubles
    // when what is left fills half of it.
    FaiPosto() {
      const da = this.testa - this.base;
      const a = this.fine - this.base;
      if ((a - da) * 2 > this.byte.length) {
        const nuovo = new Uint8Array(this.byte.length * 2);
        nuovo.set(this.byte.subarray(da, a));
        this.byte = nuovo;
      } else {
        this.byte.copyWithin(0, da, a);
      }
      this.base = this.testa;
    }

    // The byte at the end of the line being edited, taken back; -1 when the
    // line is empty.
    Togli() {
      if (this.fine === this.inizioRiga) return -1;
      --this.fine;
      return this.byte[this.fine - this.base];
    }

    // The line being edited becomes an answer ready (empty: end of input).
    Consegna() {
      this.limiti.push(this.fine);
      this.inizioRiga = this.fine;
    }

    haRiga() {
      return this.primo < this.limiti.length;
    }

    // The next answer ready, at most `n` bytes of it (the rest stays the
    // next answer).
    PrendiRiga(n) {
      const limite = this.limiti[this.primo];
      const quanti = Math.min(n, limite - this.testa);
      const riga = this.Prendi(quanti);
      if (this.testa === limite) this.TogliLimite();
      return riga;
    }

    // At most `n` bytes from the front, whatever answers they belong to.
    PrendiTutti(n) {
      const riga = this.Prendi(Math.min(n, this.lunghezza));
      while (this.haRiga() && this.limiti[this.primo] <= this.testa) this.TogliLimite();
      if (this.inizioRiga < this.testa) this.inizioRiga = this.testa;
      return riga;
    }

    Prendi(quanti) {
      const da = this.testa - this.base;
      const riga = this.byte.slice(da, da + quanti);
      this.testa += quanti;
      return riga;
    }

    TogliLimite() {
      ++this.primo;
      if (this.primo * 2 > this.limiti.length && this.primo > 64) {
        this.limiti = this.limiti.slice(this.primo);
        this.primo = 0;
      }
    }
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
      this.ingresso = new Ingresso();
      this.attesa = null; // the program's wait: { tipo, risolvi, n, timer }
      this.stato = null; // the program's status once ended
      this.eco = []; // the echo of what is being typed, shown once it is all taken
      this.ultimoTurno = 0; // when the page last had a turn, the program waiting or set aside
      this.chiuso = false; // the program was ended by chiudi()
      this.inSospeso = 0; // bytes written that the terminal has not yet shown
      this.alPari = null; // the page's turn, waiting for the terminal to catch up
    }

    // --- The program's side (comune/web/) ---

    // A write on descriptor `fd`, shown on the terminal; an exception says
    // that it could not be, and the program then ends with its error.
    scrivi(fd, byte) {
      if (this.chiuso) return;
      if (fd !== 1) this.suErrore(new TextDecoder().decode(byte));
      this.inSospeso += byte.length;
      this.terminale.write(byte, () => {
        this.inSospeso -= byte.length;
        if (this.alPari !== null && this.inSospeso <= kBasso) {
          const alPari = this.alPari;
          this.alPari = null;
          alPari();
        }
      });
      if (fd === 1) {
        const testo = TestoDeiByte(byte);
        this.scritto.push(testo);
        this.recenti.push(testo);
      }
    }

    modoTasto(acceso) {
      if (acceso === this.tasto) return;
      this.tasto = acceso;
      // Key mode reads everything pending as it is; back in line mode,
      // what is left after the last answer is one answer.
      if (!acceso && this.ingresso.inizioRiga < this.ingresso.fine) this.ingresso.Consegna();
    }

    // What was typed in key mode and not yet taken, at most `n` bytes: a
    // pause takes all there is, as a raw read does; none after `attesaMs`
    // (-1: waits for ever) is an empty array.
    tasti(n, attesaMs) {
      if (this.ingresso.lunghezza > 0) return this.Subito(() => this.ingresso.PrendiTutti(n));
      return new Promise((risolvi) => {
        const attesa = { tipo: "tasto", risolvi, n, timer: null };
        if (attesaMs >= 0) {
          attesa.timer = setTimeout(() => {
            this.attesa = null;
            risolvi(new Uint8Array(0));
          }, attesaMs);
        }
        this.attesa = attesa;
      });
    }

    riga(n) {
      if (this.ingresso.haRiga()) return this.Subito(() => this.ingresso.PrendiRiga(n));
      return new Promise((risolvi) => {
        this.attesa = { tipo: "riga", risolvi, n };
      });
    }

    // What was typed ahead is handed over at once; but while the program
    // works through it the page gets a turn every kTurnoMs, to draw the
    // terminal and the panel and to take keys.
    Subito(prendi) {
      if (!this.turnoDovuto()) return Promise.resolve(prendi());
      return this.turno().then(prendi);
    }

    // Whether the program has kept the page for kTurnoMs without waiting,
    // or has written more than the terminal has yet shown.
    turnoDovuto() {
      return performance.now() - this.ultimoTurno >= kTurnoMs || this.inSospeso > kAlto;
    }

    // The page's turn: resolves once the page has had one (a task of its
    // own, after which it draws), and the terminal has caught up. A program
    // ended by chiudi() is never taken up again.
    turno() {
      return new Promise((risolvi) => {
        const riprendi = () => {
          if (this.chiuso) return;
          this.ultimoTurno = performance.now();
          risolvi();
        };
        setTimeout(() => {
          if (this.inSospeso > kAlto) {
            this.alPari = riprendi;
          } else {
            riprendi();
          }
        }, 0);
      });
    }

    // Ends the session's program where it waits: it is never answered
    // again, and nothing more it writes reaches the page.
    chiudi() {
      this.chiuso = true;
      if (this.attesa !== null && this.attesa.timer !== null) clearTimeout(this.attesa.timer);
      this.attesa = null;
    }

    finita(stato) {
      if (this.stato !== null || this.chiuso) return;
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
      if (this.stato !== null || this.chiuso) return;
      for (const b of this.codificatore.encode(testo)) {
        if (this.tasto) {
          this.ingresso.Aggiungi(b === CR ? LF : b);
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

    // One byte typed in line mode.
    Disciplina(b) {
      if (b === LF) {
        this.ingresso.Aggiungi(LF);
        this.ingresso.Consegna();
        this.eco.push(CR, LF);
      } else if (b === 0x7f || b === 0x08) {
        this.Cancella();
      } else if (b === 0x15) {
        while (this.Cancella());
      } else if (b === 0x04) {
        this.ingresso.Consegna();
      } else if (b < 0x20 && b !== 0x09) {
        this.ingresso.Aggiungi(b);
        this.eco.push(0x5e, b + 0x40); // ^X
      } else {
        this.ingresso.Aggiungi(b);
        this.eco.push(b);
      }
    }

    // Takes back the last character of the line being edited, on the page too.
    Cancella() {
      let b = this.ingresso.Togli();
      if (b < 0) return false;
      while ((b & 0xc0) === 0x80) {
        const prima = this.ingresso.Togli();
        if (prima < 0) break;
        b = prima;
      }
      const colonne = b < 0x20 && b !== 0x09 ? 2 : 1;
      for (let i = 0; i < colonne; ++i) this.eco.push(0x08, 0x20, 0x08);
      return true;
    }

    // Answers the program's wait, if what it waits for is there.
    Servi() {
      const attesa = this.attesa;
      if (attesa === null) return;
      this.ultimoTurno = performance.now();
      if (attesa.tipo === "tasto" && this.ingresso.lunghezza > 0) {
        if (attesa.timer !== null) clearTimeout(attesa.timer);
        this.attesa = null;
        attesa.risolvi(this.ingresso.PrendiTutti(attesa.n));
      } else if (attesa.tipo === "riga" && this.ingresso.haRiga()) {
        this.attesa = null;
        attesa.risolvi(this.ingresso.PrendiRiga(attesa.n));
      }
    }
  }

  window.CieloviaTerminale = { Ponte };
})();
