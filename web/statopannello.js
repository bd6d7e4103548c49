// The panel's state for one session, with no page: its steps, the one
// chosen, the prediction asked at a step, and what the program answered for
// the entry last asked for. A step keeps only its title, message and how
// many links its check added; its network stays with the program, asked for
// when it is shown, and only the chosen one is held. What is to be drawn is
// told to the panel's view (web/pannello.js), through `vista`:
//
//   prevedi()                whether predictions are on
//   limite()                 a route's most legs, as the program decides
//   azzera(accesso)          the program's calls, for a new session
//   lista()                  the list of steps to be drawn again, at the next frame
//   riga(indice)             a step's row written again at once
//   annuncia(testo)          words for a screen reader
//   punteggio()              the score to be written again
//   chiudiSegui()            the run followed, if one is open, closed
//   chiedi(domanda, aeroporti)  the network question shown
//   risposta(confronto, testo)  its answer shown, and marked on the picture
//   togliSegni()             the question's marks taken off the picture
//   nascondiDomanda()        the question's place hidden
//   disegna(indice, prima, dati)  an entry's picture and reasons drawn
import { TitoloPasso } from "./frasi.js";
import { t } from "./parole.js";
import { DomandaRete, Punteggio } from "./previsione.js";

// The least time between two steps shown while commands come one after another.
const kIntervalloMs = 250;

// The page's clock and its timer, which a test may replace.
const kOrologio = {
  ora: () => performance.now(),
  dopo: (ms, fatto) => setTimeout(fatto, ms),
};

export class StatoPannello {
  constructor(vista, orologio = kOrologio) {
    this.vista = vista;
    this.orologio = orologio;
    this.attivo = true; // false once a new session's state has taken its place
    /** @type {import("./programma.js").Programma} */
    this.accesso = null; // the program's calls (web/programma.js)
    /** @type {{ titolo: string, messaggio: string, aggiunte: number }[]} */
    this.voci = []; // per entry, as the program tells them
    this.scelta = -1;
    this.primaScelta = false; // the chosen entry shown as before its check
    /** @type {{ indice: number, prima: boolean, dati: import("./tipi.js").Voce|null }} */
    this.datiScelti = null; // the entry last asked for
    this.mostra = null; // the chosen step's showing, waiting for the page's turn
    this.mostrato = -Infinity; // when a step was last shown
    this.inVista = false; // the chosen step is to be brought into view
    this.punteggio = new Punteggio();
    /** @type {DomandaRete} */
    this.chiesta = null; // the network question waiting for an answer
    this.conDomanda = -1; // the step whose question or answer the panel shows
  }

  // The program's calls (web/programma.js), once its runtime is up.
  Collega(accesso) {
    if (!this.attivo) return;
    this.accesso = accesso;
    this.vista.azzera(accesso);
  }

  /**
   * What the program tells the panel (src/pagina/pagina.js).
   * @returns {import("./tipi.js").Avvisi}
   */
  Avvisi() {
    return {
      voce: (j, nuova, titolo, messaggio, aggiunte, controllo) => {
        if (!this.attivo) return;
        if (nuova) {
          this.Aggiungi(j, { titolo, messaggio, aggiunte }, controllo);
        } else {
          Object.assign(this.voci[j], { titolo, messaggio, aggiunte });
          this.vista.riga(j);
          // Its command has ended: told to a screen reader.
          this.vista.annuncia(
            t("annuncio.passo", { j, titolo: TitoloPasso(j, titolo) }) +
              (messaggio ? t("annuncio.messaggio", { messaggio }) : "") +
              (aggiunte > 0 && this.chiesta?.indice !== j
                ? t("annuncio.aggiunte", { n: aggiunte })
                : "") +
              t("annuncio.fine"),
          );
        }
      },
    };
  }

  // Entry j has come; `controllo`: it is a command's step whose check ran.
  Aggiungi(j, voce, controllo) {
    this.voci[j] = voce;
    this.datiScelti = null;
    this.vista.lista();
    // A question still open when the next step comes stays unanswered: the
    // terminal never waits for the panel.
    if (this.chiesta !== null) this.Lascia();
    // A new entry is shown as it comes, whatever entry was chosen before;
    // with predictions on, a command's check waits for the student's guess.
    if (this.vista.prevedi() && controllo) {
      this.Chiedi(j);
    } else {
      this.Mostra(j);
    }
  }

  // Shows the network as the command left it, before its check, and asks
  // which hubs the check will link to the anchor.
  Chiedi(indice) {
    this.Mostra(indice, true);
    this.chiesta = new DomandaRete(this.punteggio, indice, this.vista.limite());
    this.vista.chiedi(this.chiesta, this.DatiDi(indice, true).aeroporti);
    this.ScriviVoce(indice);
  }

  // The student's marks against the hubs the check linked (the program's
  // answer), then the check's links and reasons.
  Conferma() {
    const chiesta = this.chiesta;
    if (chiesta === null) return;
    const indice = chiesta.indice;
    const nomi = this.DatiDi(indice, true).aeroporti.map((a) => a.id);
    // The hubs the check linked to the anchor, as the program tells its
    // reasons, in the order met.
    const collegati = (this.DatiDi(indice, false)?.ragioni ?? [])
      .filter((r) => r.sorte === "aggiunta" && r.hub !== null)
      .map((r) => r.hub);
    const label = new Map(this.DatiDi(indice, true).aeroporti.map((a) => [a.id, a.label]));
    const { confronto, testo } = chiesta.Conferma(collegati, nomi, (id) => label.get(id));
    this.Chiuso();
    this.vista.risposta(confronto, testo);
    this.Mostra(indice);
    this.ScriviVoce(indice);
  }

  // The question left unanswered: a command came first.
  Lascia() {
    const { indice } = this.chiesta;
    this.Chiuso();
    this.vista.nascondiDomanda();
    this.ScriviVoce(indice);
  }

  Chiuso() {
    this.chiesta = null;
    this.vista.togliSegni();
  }

  // A question of a run opened at step `indice`, answered or passed
  // (`risposta` null) as the player tells it.
  QuesitoCorsa(indice, { domanda, risposta, giusta, testo }) {
    const voce = this.punteggio.Chiedi(indice, "corsa", domanda);
    if (risposta !== null) this.punteggio.Rispondi(voce, risposta, giusta, testo);
    this.ScriviVoce(indice);
  }

  // Entry `indice`'s row written again, and the score.
  ScriviVoce(indice) {
    this.vista.riga(indice);
    this.vista.punteggio();
  }

  // What the program answers for entry `indice` (with `prima`, as before
  // its step's check); the last one asked for is kept.
  DatiDi(indice, prima = false) {
    const d = this.datiScelti;
    if (d === null || d.indice !== indice || d.prima !== prima) {
      this.datiScelti = { indice, prima, dati: this.accesso.voce(indice, prima) };
    }
    return this.datiScelti.dati;
  }

  // The hop distances from the airport named `nome` on the network shown.
  Distanze(nome) {
    if (this.scelta < 0) return null;
    return this.accesso.distanze(this.scelta, this.primaScelta, nome);
  }

  // The run from the airport named `nome` on the network shown.
  Dijkstra(nome) {
    if (this.scelta < 0) return null;
    return this.accesso.dijkstra(this.scelta, this.primaScelta, nome);
  }

  // The run from the source of reason `indice` of the step shown.
  DijkstraRagione(indice) {
    if (this.scelta < 0) return null;
    return this.accesso.dijkstraRagione(this.scelta, indice);
  }

  // The node names of the airports shown, by identity (their index).
  Nomi() {
    if (this.scelta < 0) return [];
    return this.DatiDi(this.scelta, this.primaScelta).aeroporti.map((a) => a.id);
  }

  // The node name of the first airport shown labelled `label`, or null.
  NomeDi(label) {
    if (this.scelta < 0) return null;
    const a = this.DatiDi(this.scelta, this.primaScelta).aeroporti.find((x) => x.label === label);
    return a === undefined ? null : a.id;
  }

  // Shows entry `indice`: its picture and reasons, or with `prima` its
  // network before its check, and no reasons yet. It is chosen in the list
  // at once; its reasons and picture come at the page's next turn, once for
  // all the steps that came meanwhile (commands typed ahead run with no turn
  // between), and, while they come faster, no more often than every
  // kIntervalloMs: a picture takes Graphviz tens of milliseconds, which the
  // program would otherwise wait for at every turn.
  Mostra(indice, prima = false) {
    this.vista.chiudiSegui();
    if (this.chiesta !== null && this.chiesta.indice !== indice) this.Lascia();
    // A prediction's answer stays with its step.
    if (this.chiesta === null && this.conDomanda !== indice) {
      this.vista.nascondiDomanda();
      this.Chiuso();
    }
    this.conDomanda = indice;
    this.scelta = indice;
    this.primaScelta = prima;
    this.inVista = true;
    this.vista.lista();
    if (this.mostra !== null) return;
    const ritardo = Math.max(0, this.mostrato + kIntervalloMs - this.orologio.ora());
    this.mostra = this.orologio.dopo(ritardo, () => {
      this.mostra = null;
      this.mostrato = this.orologio.ora();
      if (!this.attivo) return;
      const dati = this.DatiDi(this.scelta, this.primaScelta);
      // None when the program could not answer: the page keeps what it
      // last showed.
      if (dati === null) return;
      this.vista.disegna(this.scelta, this.primaScelta, dati);
    });
  }

  // The steps so far, { titolo, messaggio } each, in the list's order (the
  // story's); with `dati`, each with its entry too (its network and
  // reasons), asked of the program.
  Passi(dati = false) {
    return this.voci.map(({ titolo, messaggio }, j) => ({
      titolo,
      messaggio,
      ...(dati ? { dati: this.accesso.voce(j, false) } : {}),
    }));
  }

  // The network shown, as plain data by labels (README), with each
  // airport's and link's identity.
  Rete() {
    if (this.scelta < 0) return null;
    /** @type {import("./tipi.js").Voce} */
    // The entry's own, also while a question shows it as before its check.
    const dati = this.DatiDi(this.scelta);
    if (dati === null) return null;
    const label = new Map(dati.aeroporti.map((a) => [a.id, a.label]));
    const di = (id) => (id === null ? null : label.get(id));
    return {
      voce: this.scelta,
      aeroporti: dati.aeroporti.map((a) => ({ id: a.id, label: a.label, tipo: a.tipo })),
      tratte: dati.tratte.map((t) => ({
        id: t.id,
        da: label.get(t.da),
        a: label.get(t.a),
        daId: t.da,
        aId: t.a,
        anello: t.anello ?? null,
        tipo: t.tipo,
        aggiunta: t.aggiunta,
        origine: t.origine,
      })),
      ragioni: dati.ragioni.map((r) => ({
        sorgente: di(r.sorgente),
        lontano: di(r.lontano),
        tratte: r.tratte,
        hub: di(r.hub),
        ancora: di(r.ancora),
        sorte: r.sorte,
        testo: r.testo,
      })),
    };
  }
}
