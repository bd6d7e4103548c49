// The life of the page's sessions, one after another on one terminal: a
// session of the program is a new instance of it (a new random network),
// from a seed the page draws or that a link names, with the keys of the
// link typed into it again as a person would (web/condivisione.js); it ends
// when the program ends, or when a new session takes its place. What is
// typed into a session goes to its bridge (web/ponte.js) and is kept for its
// link; the line under the terminal says how it ended or what went wrong.
import CieloviaProgramma from "cielovia";

import { LeggiAspetto } from "./aspetto.js";
import { DecodificaTasti } from "./collegamento.js";
import { Registro, Riapri } from "./condivisione.js";
import { Ponte } from "./ponte.js";

// The runtime ends a program by throwing its status: not a failure.
export const Uscito = (cosa) =>
  cosa !== null && typeof cosa === "object" && cosa.name === "ExitStatus";

// A seed drawn by the page, for a new session and for an address that names
// none: drawn afresh each time (the clock's seconds would repeat a
// network), and known, so that the session's link holds it.
const NuovoSeme = () => crypto.getRandomValues(new Uint32Array(1))[0];

export class Sessioni {
  // `terminale` is the page's terminal (@xterm/xterm), `pannello` the panel
  // (web/pannello.js), `riga` the line under the terminal, `nuova` the
  // button of a new session.
  constructor({ terminale, pannello, riga, nuova }) {
    this.terminale = terminale;
    this.pannello = pannello;
    this.riga = riga;
    this.nuova = nuova;
    this.ponte = null; // the session's bridge
    this.registro = null; // what is kept of the session to share it
    this.riapertura = Promise.resolve(""); // the keys of the address being typed
    this.programma = null; // the Module of the session's program
    nuova.addEventListener("click", () => this.Nuova());
  }

  Mostra(testo, errore) {
    this.riga.textContent = testo;
    this.riga.classList.toggle("errore", Boolean(errore));
  }

  Fine(stato) {
    this.nuova.hidden = false;
    if (stato === 0) {
      this.Mostra("Sessione terminata.");
    } else if (!this.riga.classList.contains("errore")) {
      this.Mostra("Sessione terminata con un errore (stato " + stato + ").", true);
    }
    this.nuova.focus();
  }

  Guasto(testo) {
    this.Mostra("Il programma si è fermato: " + testo, true);
    if (this.ponte !== null) this.ponte.finita(1);
  }

  // A new session from the button or nuova(): a fresh seed each time, drawn
  // by the page (the program alone would take the clock's second, the same
  // for every session started within it).
  Nuova() {
    this.Avvia({ seme: null, tasti: null, passo: null, prevedi: false, errori: [] });
  }

  // A session of the fields `campi` of a fragment (web/collegamento.js's
  // LeggiFrammento): its seed, or one drawn, and its keys typed again.
  Avvia(campi) {
    // The session before ends first: its program is never taken up again,
    // and the terminal is reset once it has shown all that program wrote, so
    // that none of it reaches the new session.
    if (this.ponte !== null) this.ponte.chiudi();
    this.nuova.hidden = true;
    this.Mostra("");
    const terminale = this.terminale;
    const seme = campi.seme ?? NuovoSeme();
    const registrato = new Registro(seme);
    // The terminal as the bridge writes on it, every byte kept for the story.
    const scritto = Object.create(terminale);
    scritto.write = (dati, fatto) => {
      registrato.Mostrato(dati);
      terminale.write(dati, fatto);
    };
    const questo = new Ponte(
      scritto,
      (riga) => this.Mostra(riga.trim(), true),
      (stato) => {
        if (this.ponte === questo) this.Fine(stato);
      },
    );
    this.ponte = questo;
    this.registro = registrato;
    const vista = this.pannello.NuovaSessione();
    const programma = {
      ponte: questo,
      vista: {
        ...vista,
        voce: (j, nuova, ...resto) => {
          registrato.FineVoce(j);
          vista.voce(j, nuova, ...resto);
        },
      },
      arguments: ["#seme=" + seme],
      print: (riga) => console.log(riga),
      printErr: (riga) => console.error(riga),
      onAbort: (cosa) => this.Guasto(String(cosa)),
      onExit: (stato) => questo.finita(stato),
      // Before the program starts: the panel draws as it decides.
      onRuntimeInitialized: () => this.pannello.Aspetto(LeggiAspetto(programma)),
    };
    terminale.write(new Uint8Array(0), () => {
      if (this.ponte !== questo) return;
      terminale.reset();
      this.programma = programma;
      CieloviaProgramma(programma).catch((errore) => {
        if (!Uscito(errore)) this.Guasto(String(errore));
      });
    });
    terminale.focus();
    this.riapertura = this.Riapertura(campi, questo);
  }

  // Types the keys of the address into the new session on `questo`, shows
  // the step it names, and says in the page what could not be done: answers
  // that line ("" when all went well).
  async Riapertura(campi, questo) {
    const righe = campi.errori.map((e) => "Nel collegamento " + e + ".");
    if (campi.tasti !== null) {
      try {
        const scritture = await DecodificaTasti(campi.tasti);
        const sessione = {
          digita: (testo) => this.Digita(testo),
          attesa: () => questo.inAttesa(),
          finita: () => questo.stato !== null,
        };
        const scritte = await Riapri(scritture, sessione);
        if (this.ponte !== questo) return "";
        if (questo.stato !== null) {
          righe.push(
            "La sessione di questo collegamento è terminata" +
              (scritte < scritture.length ? " (il resto dei tasti non è stato usato)" : "") +
              ": «Nuova sessione» ne apre un'altra.",
          );
        } else if (questo.inAttesa() === "riga" && questo.rigaInCorso() !== "") {
          righe.push(
            "Il collegamento finisce a metà di una risposta: «" +
              questo.rigaInCorso() +
              "» attende il resto e Invio.",
          );
        }
      } catch (errore) {
        righe.push(
          "Il collegamento non si legge (" + errore.message + "): la sessione parte dal suo seme.",
        );
      }
    }
    if (this.ponte !== questo) return "";
    if (campi.passo !== null && !this.pannello.Scegli(campi.passo)) {
      righe.push(
        "Nel collegamento il passo " +
          campi.passo +
          " non c'è: la sessione ne ha " +
          this.pannello.Passi().length +
          ", dallo 0; si vede l'ultimo.",
      );
    }
    const riga = righe.join(" ");
    if (riga) this.Mostra(riga, true);
    return riga;
  }

  // What is typed into the session, by a person or by a link: kept for the
  // session's link.
  Digita(testo) {
    if (this.ponte === null || this.ponte.stato !== null) return;
    this.registro.Digitato(testo);
    this.ponte.digita(testo);
  }
}
