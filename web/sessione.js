// The life of the page's sessions, one after another on one terminal: a
// session of the program is a new instance of it (a new random network),
// from a seed the page draws or that a link names, with the keys of the
// link typed into it again as a person would (web/condivisione.js); it ends
// when the program ends, or when a new session takes its place. What is
// typed into a session goes to its bridge (web/ponte.js) and is kept for its
// link; the line under the terminal says how it ended or what went wrong.
// Nothing of a session goes on once another has started: its link's typing
// stops, its question goes. A change of the address's fragment opens what
// it names, as a new session.
import {
  AeroportiPossibili,
  Cita,
  DecodificaTasti,
  Decomprimi,
  kAeroportiSenzaChiedere,
  LeggiFrammento,
} from "./collegamento.js";
import { ScorniciaAtti, kMassimoAtti } from "./atti.js";
import { ScorniciaCompito } from "./compito.js";
import { Riapri, Ricordo } from "./condivisione.js";
import { ScegliLingua, t } from "./parole.js";
import { Ponte } from "./ponte.js";
import { AvviaProgramma } from "./programma.js";
import { Ricevuto } from "./ricevuto.js";

// A seed drawn by the page, for a new session and for an address that names
// none: drawn afresh each time (the clock's seconds would repeat a
// network), and known, so that the session's link holds it.
const NuovoSeme = () => crypto.getRandomValues(new Uint32Array(1))[0];

const kAeroportiIniziali = 60;
const Numero = (n) => String(n);

export class Sessioni {
  // `terminale` is the page's terminal (@xterm/xterm), `pannello` the panel
  // (web/pannello.js), `riga` the line under the terminal, `nuova` the
  // button of a new session, `fabbrica` the program's module factory;
  // `documento` holds the few elements of a link being typed again (its
  // progress and its stop) and of a question.
  constructor({ terminale, pannello, riga, nuova, fabbrica, documento = document }) {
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
    this.nonRifatta = false; // the session opened is not all its link's (Riapertura)
    /** @type {import("./programma.js").Programma} */
    this.programma = null; // the calls of the session's program
    this.fermo = null; // stops the typing of the link's keys, while it goes on
    this.frammento = ""; // the fragment the session was opened from
    this.domanda = null; // the question asked: { risolvi }
    this.chiedere = true; // false where no one sees a question: each is answered no
    this.avanzamento = documento.getElementById("riapertura");
    this.testoAvanzamento = documento.getElementById("riapertura-testo");
    this.chiedi = documento.getElementById("chiedi");
    this.testoChiedi = documento.getElementById("chiedi-testo");
    this.si = documento.getElementById("chiedi-si");
    this.no = documento.getElementById("chiedi-no");
    nuova.addEventListener("click", () => this.Nuova());
    documento.getElementById("ferma").addEventListener("click", () => this.fermo?.abort());
    this.si.addEventListener("click", () => this.Risposta(true));
    this.no.addEventListener("click", () => this.Risposta(false));
  }

  // Asks `testo`, with the answers `si` and `no`: a promise of true or
  // false, false also when the session ends or another question comes, and
  // at once where no one is asked (chiedere false).
  Chiedi(testo, si, no) {
    this.Risposta(false);
    if (!this.chiedere) return Promise.resolve(false);
    this.testoChiedi.textContent = testo;
    this.si.textContent = si;
    this.no.textContent = no;
    this.chiedi.hidden = false;
    this.si.focus();
    return new Promise((risolvi) => (this.domanda = { risolvi }));
  }

  Risposta(si) {
    const domanda = this.domanda;
    this.domanda = null;
    this.chiedi.hidden = true;
    if (domanda !== null) {
      domanda.risolvi(si);
      this.terminale.focus();
    }
  }

  // The address's fragment changed to `frammento`: its session, once asked
  // whether to leave this one if keys were typed into it here.
  async Cambia(frammento) {
    if (frammento === this.frammento) return;
    const propri = this.ricordo?.propri ?? 0;
    if (propri > 0 && this.ponte !== null && this.ponte.esito === null) {
      const questo = this.ponte;
      const apri = await this.Chiedi(
        t("sessione.cambia", { tasti: t("sessione.tasti", { n: propri }) }),
        t("sessione.apri"),
        t("sessione.resta"),
      );
      if (this.ponte !== questo) return;
      if (!apri) {
        // The address goes back to this session's, with no new entry.
        history.replaceState(null, "", window.location.href.split("#")[0] + this.frammento);
        return;
      }
    }
    const campi = LeggiFrammento(frammento);
    if (campi.lingua !== null) ScegliLingua(campi.lingua);
    this.pannello.Prevedi(campi.prevedi);
    this.Avvia(campi, frammento);
  }

  Mostra(testo, errore) {
    this.riga.textContent = testo;
    this.riga.classList.toggle("errore", Boolean(errore));
  }

  Fine(stato) {
    this.nuova.hidden = false;
    if (stato === 0) {
      this.Mostra(t("sessione.terminata"));
    } else if (!this.riga.classList.contains("errore")) {
      this.Mostra(t("sessione.errore", { stato }), true);
    }
    this.nuova.focus();
  }

  Guasto(testo) {
    this.Mostra(t("sessione.guasto", { testo }), true);
    if (this.ponte !== null) this.ponte.finita(1);
  }

  // A new session from the button or nuova(): a fresh seed each time, drawn
  // by the page (the program alone would take the clock's second, the same
  // for every session started within it).
  Nuova() {
    this.Avvia(
      {
        seme: null,
        tasti: null,
        voce: null,
        prevedi: false,
        atti: null,
        compito: null,
        errori: [],
      },
      this.frammento,
    );
  }

  // A session of the fields `campi` of a fragment (web/collegamento.js's
  // LeggiFrammento) of `frammento`: its seed, or one drawn, and its keys
  // typed again.
  Avvia(campi, frammento = "") {
    // The session before ends first: its program is never taken up again,
    // its link's typing and its question stop, and the terminal is reset
    // once it has shown all that program wrote, so that none of it reaches
    // the new session.
    if (this.ponte !== null) this.ponte.chiudi();
    this.fermo?.abort();
    this.fermo = null;
    this.avanzamento.hidden = true;
    this.Risposta(false);
    this.frammento = frammento;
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
    ricordo.compito = campi.compito ?? "";
    ricordo.prevedi = this.pannello.prevedi;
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
  // that line ("" when all went well). Keys that could grow the network far
  // beyond the start-up's are typed only if the person says so; while they
  // are typed the page says how far it is, and the person may stop it, the
  // session going on from there.
  async Riapertura(campi, questo) {
    const righe = campi.errori.map((errore) => t("sessione.nelCollegamento", { errore }));
    // Whether the session is not the link's: its exercise, keys or acts
    // could not be read, or its keys were not typed again.
    this.nonRifatta = false;
    // The exercise of the link, shown before its keys are typed, so that
    // what they and the acts do is ticked.
    this.pannello.MostraCompito(null);
    if (campi.compito !== null) {
      try {
        const compito = ScorniciaCompito(
          await Decomprimi(campi.compito, 64 * 1024, t("collegamento.datiCompito")),
        );
        if (this.ponte !== questo) return "";
        this.pannello.MostraCompito(compito);
      } catch (errore) {
        this.nonRifatta = true;
        righe.push(
          t("sessione.compitoNonSiLegge", {
            errore: errore instanceof Error ? errore.message : String(errore),
          }),
        );
      }
    }
    if (campi.tasti !== null || campi.atti !== null) {
      try {
        const scritture = campi.tasti === null ? [] : await DecodificaTasti(campi.tasti);
        const atti = await this.Atti(campi.atti, righe);
        if (this.ponte !== questo) return "";
        const possibili = AeroportiPossibili(scritture);
        let apri = true;
        if (possibili > kAeroportiSenzaChiedere) {
          apri = await this.Chiedi(
            t("sessione.molti", {
              n: possibili,
              iniziali: kAeroportiIniziali,
              soglia: kAeroportiSenzaChiedere,
            }),
            t("sessione.ridigita"),
            t("sessione.soloSeme"),
          );
          if (this.ponte !== questo) return "";
        }
        if (apri) {
          righe.push(...(await this.Ridigita(scritture, questo, atti)));
        } else {
          this.nonRifatta = true;
          righe.push(t("sessione.nonRidigitati"));
        }
      } catch (errore) {
        this.nonRifatta = true;
        righe.push(
          t("sessione.nonSiLegge", {
            errore: errore instanceof Error ? errore.message : String(errore),
          }),
        );
      }
    }
    if (this.ponte !== questo) return "";
    if (campi.voce !== null && !this.pannello.Scegli(campi.voce)) {
      righe.push(
        t("sessione.passoAssente", { passo: campi.voce, n: this.pannello.Passi().length }),
      );
    }
    // An exercise is done with the predictions on, from where its own
    // commands end: turned on then, as a student would, so that the link
    // of the student's session turns them on there too.
    if (this.pannello.compito !== null && !this.pannello.prevedi) {
      this.ricordo.atti.registra("prevedi", [1]);
      this.pannello.Prevedi(true);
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
      return ScorniciaAtti(await Decomprimi(testo, 16 * kMassimoAtti, t("collegamento.atti")));
    } catch (errore) {
      this.nonRifatta = true;
      righe.push(
        t("sessione.attiNonSiLeggono", {
          errore: errore instanceof Error ? errore.message : String(errore),
        }),
      );
      return [];
    }
  }

  // Types `scritture` into the session on `questo`, with the progress shown
  // and the stop at hand, and makes the panel's acts `atti` again, each once
  // the program waits where it was made: answers the lines of how it ended.
  async Ridigita(scritture, questo, atti = []) {
    const fermo = new AbortController();
    this.fermo = fermo;
    this.avanzamento.hidden = false;
    const totale = Numero(scritture.length);
    const avanza = (k) => {
      this.testoAvanzamento.textContent = t("sessione.avanzamento", { k: Numero(k), totale });
    };
    avanza(0);
    const sessione = {
      digita: (testo) => this.Digita(testo, false),
      attesa: () => questo.inAttesa(),
      finita: () => questo.esito !== null,
    };
    // The picture waits while the keys are typed, unless the panel's acts
    // are made again with them (they may take the picture of their step).
    const trattieni = atti.length === 0;
    if (trattieni) this.pannello.Trattieni(true);
    let fatti = 0;
    const prima = (n) => {
      if (this.ponte !== questo) return;
      for (; fatti < atti.length && atti[fatti].dopo <= n; ++fatti) {
        this.pannello.Ripeti(atti[fatti]);
      }
    };
    const diario = this.ricordo.atti;
    diario.Ripresi(atti);
    diario.ripetendo = true;
    let scritte;
    try {
      scritte = await Riapri(scritture, sessione, { segnale: fermo.signal, avanza, prima });
    } finally {
      diario.ripetendo = false;
    }
    if (this.ponte !== questo) return [];
    if (trattieni) this.pannello.Trattieni(false);
    this.fermo = null;
    this.avanzamento.hidden = true;
    if (fermo.signal.aborted) {
      return [t("sessione.fermati", { n: scritte, totale })];
    }
    if (questo.esito !== null) {
      return [
        t("sessione.finita", {
          resto: scritte < scritture.length ? t("sessione.resto") : "",
        }),
      ];
    }
    if (questo.inAttesa() === "riga" && questo.rigaInCorso() !== "") {
      return [t("sessione.aMeta", { citato: Cita(questo.rigaInCorso()) })];
    }
    return [];
  }

  // What is typed into the session, by a person (`proprio`) or by a link:
  // kept for the session's link. While a link's keys are typed, or the page
  // asks whether to, a person's keys are not taken: they would fall among
  // the link's.
  Digita(testo, proprio = true) {
    if (this.ponte === null || this.ponte.esito !== null) return;
    if (proprio && (this.fermo !== null || this.domanda !== null)) return;
    this.ricordo.Digitato(testo, proprio);
    this.ponte.digita(testo);
  }
}
