// The life of the page's sessions, one after another on one terminal: a
// session of the program is a new instance of it (a new random network),
// from a seed the page draws or that a link names, with the keys of the
// link typed into it again as a person would (web/condivisione.js); it ends
// when the program ends, or when a new session takes its place. What is
// typed into a session goes to its bridge (web/ponte.js) and is kept for its
// link; the line under the terminal says how it ended or what went wrong.
import { ScorniciaAtti, kMassimoAtti } from "./atti.js";
import { DecodificaTasti, Decomprimi } from "./collegamento.js";
import { Riapri, Ricordo } from "./condivisione.js";
import { Ponte } from "./ponte.js";
import { AvviaProgramma } from "./programma.js";
import { Ricevuto } from "./ricevuto.js";

// A seed drawn by the page, for a new session and for an address that names
// none: drawn afresh each time (the clock's seconds would repeat a
// network), and known, so that the session's link holds it.
const NuovoSeme = () => crypto.getRandomValues(new Uint32Array(1))[0];

export class Sessioni {
  // `terminale` is the page's terminal (@xterm/xterm), `pannello` the panel
  // (web/pannello.js), `riga` the line under the terminal, `nuova` the
  // button of a new session, `fabbrica` the program's module factory.
  constructor({ terminale, pannello, riga, nuova, fabbrica }) {
    this.fabbrica = fabbrica;
    this.terminale = terminale;
    this.pannello = pannello;
    this.riga = riga;
    this.nuova = nuova;
    /** @type {Ponte} */
    this.ponte = null; // the session's bridge
    /** @type {Ricordo} */
    this.ricordo = null; // what is kept of the session to share it
    this.riapertura = Promise.resolve(""); // the keys of the address being typed
    /** @type {import("./programma.js").Programma} */
    this.programma = null; // the calls of the session's program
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
    this.Avvia({ seme: null, tasti: null, passo: null, prevedi: false, atti: null, errori: [] });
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
    // Every byte the terminal is given, kept once, for the story and uscita().
    const ricevuto = new Ricevuto();
    const ricordo = new Ricordo(seme, ricevuto);
    const questo = new Ponte(
      terminale,
      (riga) => this.Mostra(riga.trim(), true),
      (stato) => {
        if (this.ponte === questo) this.Fine(stato);
      },
      ricevuto,
    );
    this.ponte = questo;
    this.ricordo = ricordo;
    const stato = this.pannello.NuovaSessione(ricordo.atti);
    const avvisi = stato.Avvisi();
    terminale.write(new Uint8Array(0), () => {
      if (this.ponte !== questo) return;
      terminale.reset();
      AvviaProgramma(this.fabbrica, {
        ponte: questo,
        avvisi: {
          voce: (j, nuova, ...resto) => {
            ricordo.FineVoce(j);
            avvisi.voce(j, nuova, ...resto);
          },
        },
        seme,
        // Before the program starts: the panel draws as it decides.
        pronto: (programma) => {
          if (this.ponte !== questo) return;
          this.programma = programma;
          this.pannello.Aspetto(programma.aspetto());
          stato.Collega(programma);
        },
        guasto: (testo) => this.Guasto(testo),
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
    const registro = this.ricordo.atti;
    if (campi.tasti !== null || campi.atti !== null) {
      try {
        const scritture = campi.tasti === null ? [] : await DecodificaTasti(campi.tasti);
        const atti = await this.Atti(campi.atti, righe);
        const sessione = {
          digita: (testo) => this.Digita(testo),
          attesa: () => questo.inAttesa(),
          finita: () => questo.stato !== null,
        };
        // The panel's acts, each once the program waits where it was made.
        let fatti = 0;
        const prima = (n) => {
          if (this.ponte !== questo) return;
          for (; fatti < atti.length && atti[fatti].dopo <= n; ++fatti) {
            this.pannello.Ripeti(atti[fatti]);
          }
        };
        registro.Ripresi(atti);
        registro.ripetendo = true;
        let scritte;
        try {
          scritte = await Riapri(scritture, sessione, prima);
        } finally {
          registro.ripetendo = false;
        }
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
          "Il collegamento non si legge (" +
            (errore instanceof Error ? errore.message : String(errore)) +
            "): la sessione parte dal suo seme.",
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

  // The panel's acts of a link's text `testo` (null: none); what cannot be
  // read is said in `righe`, and the session goes on without them.
  async Atti(testo, righe) {
    if (testo === null) return [];
    try {
      // An act takes three bytes at least, and seldom more than ten.
      return ScorniciaAtti(await Decomprimi(testo, 16 * kMassimoAtti, "gli atti"));
    } catch (errore) {
      righe.push(
        "Il collegamento non dice cosa è stato fatto nel pannello (" +
          (errore instanceof Error ? errore.message : String(errore)) +
          "): il punteggio riparte da zero.",
      );
      return [];
    }
  }

  // What is typed into the session, by a person or by a link: kept for the
  // session's link.
  Digita(testo) {
    if (this.ponte === null || this.ponte.stato !== null) return;
    this.ricordo.Digitato(testo);
    this.ponte.digita(testo);
  }
}
