// The bridge between the program and the page's terminal: what the program
// writes, and what is typed, as the line discipline (web/disciplina.js)
// takes it. The program reads a line at a time (riga), or a byte (byte);
// each answers a promise, that resolves when there is something to hand over.
// While the program works through what was typed ahead it never waits, and
// the page gets its turn when it asks whether one is owed (turnoDovuto,
// turno).
import { Disciplina } from "./disciplina.js";
import { Ricevuto } from "./ricevuto.js";

const kTurnoMs = 20;
// Flow control: past this many bytes written and not yet shown by the
// terminal, the page's turn lasts until the terminal has caught up to kBasso
// (the terminal drops what it is given beyond 50 MB).
const kAlto = 1 << 20;
const kBasso = 1 << 18;

export class Ponte {
  // `terminale` shows bytes on the page's terminal (its write method, with
  // a function called once they are shown); `suErrore` is told a line the
  // program wrote on standard error; `suFine` is told the program's status
  // when the session ends; `ricevuto` keeps every byte the terminal is
  // given (web/ricevuto.js).
  constructor(terminale, suErrore, suFine, ricevuto = new Ricevuto()) {
    this.terminale = terminale;
    this.suErrore = suErrore;
    this.suFine = suFine;
    this.codificatore = new TextEncoder();
    this.disciplina = new Disciplina();
    this.ricevuto = ricevuto;
    this.attesa = null; // the program's wait: { tipo, risolvi, n, timer }
    this.esito = null; // the program's status once ended
    this.ultimoTurno = 0; // when the page last had a turn, the program waiting or set aside
    this.chiuso = false; // the program was ended by chiudi()
    this.inSospeso = 0; // bytes given to the terminal and not yet shown
    this.alPari = null; // the page's turn, waiting for the terminal to catch up
    this.trattenuti = []; // what is to be shown while Ctrl-S holds the output: [byte, uscita]
  }

  // --- The program's side (src/comune/web/) ---

  // A write on descriptor `fd`, shown on the terminal; an exception says
  // that it could not be, and the program then ends with its error. Nothing
  // of a program ended by chiudi() reaches the page.
  scrivi(fd, byte) {
    if (this.chiuso) return;
    if (fd !== 1) this.suErrore(new TextDecoder().decode(byte));
    this.Mostra(byte, fd === 1);
  }

  modoTasto(acceso) {
    this.disciplina.modoTasto(acceso);
  }

  byte(attesaMs) {
    const d = this.disciplina;
    if (d.haByte()) return this.Subito(() => d.prendiByte());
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

  // At most `n` of the bytes typed in key mode and not yet taken, at once.
  resto(n) {
    return this.disciplina.prendiResto(n);
  }

  riga(n) {
    const d = this.disciplina;
    if (d.haRiga()) return this.Subito(() => d.prendiRiga(n));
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

  // Whether the program has kept the page for kTurnoMs without waiting, or
  // has written more than the terminal has yet shown, or the output is held.
  turnoDovuto() {
    return (
      performance.now() - this.ultimoTurno >= kTurnoMs ||
      this.inSospeso > kAlto ||
      this.disciplina.fermo
    );
  }

  // The page's turn: resolves once the page has had one (a task of its own,
  // after which it draws), the terminal has caught up and the output is not
  // held. A program ended by chiudi() is never taken up again.
  turno() {
    return new Promise((risolvi) => {
      setTimeout(() => {
        this.alPari = () => {
          if (this.chiuso) return;
          this.ultimoTurno = performance.now();
          risolvi();
        };
        this.Riprendi();
      }, 0);
    });
  }

  // Takes up the program if its turn waits and nothing holds it back.
  Riprendi() {
    if (this.alPari === null || this.inSospeso > kBasso || this.disciplina.fermo) return;
    const alPari = this.alPari;
    this.alPari = null;
    alPari();
  }

  // Ends the session's program where it waits: it is never answered again,
  // and nothing more it writes reaches the page.
  chiudi() {
    this.chiuso = true;
    if (this.attesa !== null && this.attesa.timer !== null) clearTimeout(this.attesa.timer);
    this.attesa = null;
    this.alPari = null;
  }

  finita(stato) {
    if (this.esito !== null || this.chiuso) return;
    this.esito = stato;
    this.attesa = null;
    this.suFine(stato);
  }

  // --- The page's side ---

  // Everything the program has written on standard output and the terminal
  // has been given so far, one character a byte.
  uscita() {
    return this.ricevuto.Uscita();
  }

  // The line being edited in line mode, not yet handed over, as text.
  rigaInCorso() {
    return new TextDecoder().decode(this.disciplina.ingresso.riga);
  }

  // What the program waits for: "riga", "tasto", or null while it runs
  // or once it has ended.
  inAttesa() {
    return this.attesa === null ? null : this.attesa.tipo;
  }

  // Text typed at the terminal (what the terminal sends for the keys); the
  // echo is shown once it is all taken.
  digita(testo) {
    if (this.esito !== null || this.chiuso) return;
    const eco = this.disciplina.digita(this.codificatore.encode(testo));
    if (eco.length > 0) this.Mostra(Uint8Array.from(eco));
    if (!this.disciplina.fermo && this.trattenuti.length > 0) {
      const trattenuti = this.trattenuti;
      this.trattenuti = [];
      for (const [byte, uscita] of trattenuti) this.Mostra(byte, uscita);
    }
    this.Riprendi();
    this.Servi();
  }

  // Bytes for the terminal (with `uscita`, the program's standard output),
  // held while Ctrl-S holds the output; kept as the terminal is given them.
  Mostra(byte, uscita = false) {
    if (this.disciplina.fermo) {
      this.trattenuti.push([byte, uscita]);
      return;
    }
    this.inSospeso += byte.length;
    this.terminale.write(byte, () => {
      this.inSospeso -= byte.length;
      this.Riprendi();
    });
    this.ricevuto.Aggiungi(byte, uscita);
  }

  // Answers the program's wait, if what it waits for is there.
  Servi() {
    const attesa = this.attesa;
    if (attesa === null) return;
    this.ultimoTurno = performance.now();
    const d = this.disciplina;
    if (attesa.tipo === "tasto" && d.haByte()) {
      if (attesa.timer !== null) clearTimeout(attesa.timer);
      this.attesa = null;
      attesa.risolvi(d.prendiByte());
    } else if (attesa.tipo === "riga" && d.haRiga()) {
      this.attesa = null;
      attesa.risolvi(d.prendiRiga(attesa.n));
    }
  }
}
