// The steps of the session, in the panel beside the terminal: start-up (the
// random network, then its first route check), then every command with its
// letter and answers and the message it ended with. Each step keeps its
// network, drawn by web/immagine.js, and the links its check added, listed
// by web/ragioni.js; choosing one shows it while the terminal stays live,
// and the newest is shown again as soon as one comes.
// The program tells of each step as it comes (src/web/vista.h, through the
// object NuovaSessione answers); window.cielovia.rete() gives what is shown.
import { Immagine } from "./immagine.js";
import { Ragioni } from "./ragioni.js";
import { Lettore } from "./segui.js";

function Elemento(tipo, attributi, ...figli) {
  const e = document.createElement(tipo);
  for (const [nome, valore] of Object.entries(attributi)) e.setAttribute(nome, valore);
  e.append(...figli);
  return e;
}

// The panel, built in `elemento`: the picture, the reasons and the steps,
// and the state of the session it shows (one at a time: a new session's
// panel state takes its place).
export class Pannello {
  constructor(elemento) {
    this.elemento = elemento;
    const disegno = Elemento("div", { id: "disegno", role: "img", "aria-label": "La rete" });
    const didascalia = Elemento("p", { id: "didascalia", "aria-live": "polite" });
    const notaRagioni = Elemento("p", { class: "nota" });
    const listaRagioni = Elemento("ol", { id: "lista-ragioni" });
    this.listaPassi = Elemento("ol", { id: "lista-passi" });
    const legenda = Elemento(
      "p",
      { id: "legenda" },
      "Riquadri: HUB; ellissi: aeroporti locali; tratteggio: tratte con un locale; anello: un HUB collegato a se stesso. ",
      Elemento("span", { class: "rossa" }, "Rosso"),
      ": aggiunte dal controllo di questo passo; ",
      Elemento("span", { class: "blu" }, "blu"),
      ": fatte dall'utente; ",
      Elemento("span", { class: "viola" }, "viola"),
      ": aggiunte da un controllo precedente; nero: della rete iniziale. ",
      "Un clic su un aeroporto mostra le sue distanze.",
    );
    // Where a Dijkstra run is followed, in the place of the lists.
    this.posto = Elemento("div", { id: "posto-segui" });
    this.posto.hidden = true;
    this.liste = Elemento("div", { id: "liste" });
    elemento.append(
      Elemento(
        "section",
        { id: "immagine", "aria-label": "Immagine della rete" },
        disegno,
        didascalia,
        legenda,
      ),
      this.posto,
      this.liste,
    );
    this.liste.append(
      Elemento(
        "section",
        { id: "ragioni" },
        Elemento("h2", {}, "Tratte aggiunte, e perche'"),
        notaRagioni,
        listaRagioni,
      ),
      Elemento(
        "section",
        { id: "passi" },
        Elemento("h2", {}, "Passi della sessione"),
        this.listaPassi,
      ),
    );
    this.immagine = new Immagine(disegno, didascalia);
    this.ragioni = new Ragioni(notaRagioni, listaRagioni, this.immagine, didascalia);
    this.stato = null;
    this.lettore = null; // the run followed, when one is open
    this.immagine.segui = (nome) => this.SeguiDa(nome);
    this.ragioni.segui = (indice) => this.SeguiRagione(indice);
  }

  // Opens the run from the airport named `nome` on the network shown.
  SeguiDa(nome) {
    const dati = this.stato?.Dijkstra(nome) ?? null;
    if (dati !== null) this.Segui(dati, "Dijkstra da " + dati.sorgente + " su questa rete");
  }

  // Opens the run from the source of reason `indice` of the step shown, on
  // the network as that source's scan began.
  SeguiRagione(indice) {
    const dati = this.stato?.DijkstraRagione(indice) ?? null;
    if (dati !== null) {
      this.Segui(
        dati,
        "Dijkstra da " + dati.sorgente + ", come quando il controllo l'ha esaminato",
      );
    }
  }

  Segui(dati, titolo) {
    this.ChiudiSegui();
    const nomi = this.stato.Nomi();
    this.immagine.TogliDistanze();
    this.liste.hidden = true;
    this.posto.hidden = false;
    this.elemento.classList.add("con-segui");
    this.lettore = new Lettore(this.posto, dati, {
      titolo,
      nome: (chiave) => nomi[chiave],
      segna: (vista) => this.immagine.SegnaCorsa(vista, dati, nomi),
      chiudi: () => this.ChiudiSegui(),
    });
    this.immagine.scegli = (nome) => {
      const chiave = nomi.indexOf(nome);
      return chiave >= 0 && this.lettore.Rispondi(chiave) !== null;
    };
    this.lettore.radice.focus();
  }

  ChiudiSegui() {
    if (this.lettore === null) return;
    const lettore = this.lettore;
    this.lettore = null;
    this.immagine.scegli = null;
    this.immagine.TogliCorsa();
    lettore.Chiudi();
    this.posto.hidden = true;
    this.liste.hidden = false;
    this.elemento.classList.remove("con-segui");
  }

  // The run from the airport labelled `label` on the network shown, as
  // plain data (README); null when there is none.
  Dijkstra(label) {
    if (this.stato === null) return null;
    const nome = this.stato.NomeDi(Number(label));
    return nome === null ? null : this.stato.Dijkstra(nome);
  }

  // A new session of the program on `ponte` (web/ponte.js): answers what
  // the program's Module carries as "vista".
  NuovaSessione(ponte) {
    this.stato = new StatoPannello(this, ponte);
    return this.stato.Vista();
  }

  // The network shown, as plain data by labels (README).
  Rete() {
    return this.stato === null ? null : this.stato.Rete();
  }

  // Drawings done, and what each took (ms), for tests and the benchmark.
  Disegni() {
    const immagine = this.immagine;
    return {
      fatti: immagine.disegnate,
      tempi: immagine.tempi.slice(),
      inCorso: immagine.inCorso !== null,
    };
  }
}

// The panel's state for one session: its steps, and the one chosen.
class StatoPannello {
  constructor(pannello, ponte) {
    this.pannello = pannello;
    this.ponte = ponte;
    this.accesso = null;
    this.voci = []; // { k, prima, dati, titolo, messaggio, elemento }
    this.scelta = -1;
    this.inVista = null; // the step list's scroll to the chosen step, when one waits
  }

  // What the program calls (src/web/vista.cpp).
  Vista() {
    return {
      collega: (accesso) => {
        if (this.pannello.stato !== this) return;
        this.accesso = accesso;
        this.pannello.immagine.Azzera(accesso);
        this.pannello.listaPassi.replaceChildren();
      },
      passo: (k) => {
        if (this.pannello.stato === this) this.Passo(k);
      },
      comando: (k) => {
        if (this.pannello.stato === this) this.Comando(k);
      },
    };
  }

  Passo(k) {
    const dati = this.accesso.passo(k);
    // The first picture is the start-up network once its check has added
    // its links, laid out as such: the step before it, the random network,
    // is drawn on the same places when chosen.
    if (k === 0) this.Aggiungi({ k, prima: true, dati, titolo: "Avvio: la rete casuale" }, false);
    this.Aggiungi({
      k,
      prima: false,
      dati,
      titolo: k === 0 ? "Avvio: il primo controllo" : "(comando in corso)",
    });
  }

  Comando(k) {
    const voce = this.voci[this.voci.length - 1];
    const nuova = this.ponte.recente();
    if (k > 0 && voce.k === k) {
      voce.titolo = this.accesso.risposte() || "(riga vuota)";
      voce.messaggio = Messaggio(nuova);
      this.Scrivi(voce);
    }
  }

  Aggiungi(voce, mostra = true) {
    voce.messaggio = "";
    voce.elemento = Elemento("li", {});
    voce.bottone = Elemento("button", { type: "button" });
    voce.elemento.append(voce.bottone);
    const indice = this.voci.length;
    voce.bottone.addEventListener("click", () => this.Mostra(indice));
    this.voci.push(voce);
    this.Scrivi(voce);
    this.pannello.listaPassi.append(voce.elemento);
    // A new step is shown as it comes, whatever step was chosen before.
    if (mostra) this.Mostra(indice);
  }

  Scrivi(voce) {
    const aggiunte = voce.prima ? 0 : voce.dati.tratte.filter((t) => t.aggiunta).length;
    voce.bottone.replaceChildren(
      Elemento("span", { class: "comando" }, voce.titolo),
      voce.messaggio ? Elemento("span", { class: "messaggio" }, " " + voce.messaggio) : "",
      Elemento("span", { class: "conto" }, aggiunte > 0 ? " (+" + aggiunte + " in rosso)" : ""),
    );
  }

  // The run from the airport named `nome` on the network shown.
  Dijkstra(nome) {
    if (this.scelta < 0) return null;
    const { k, prima } = this.voci[this.scelta];
    return this.accesso.dijkstra(k, prima, nome);
  }

  // The run from the source of reason `indice` of the step shown.
  DijkstraRagione(indice) {
    if (this.scelta < 0) return null;
    return this.accesso.dijkstraRagione(this.voci[this.scelta].k, indice);
  }

  // The node names of the airports shown, by identity (their index).
  Nomi() {
    return this.scelta < 0 ? [] : this.voci[this.scelta].dati.aeroporti.map((a) => a.nome);
  }

  // The node name of the first airport shown labelled `label`, or null.
  NomeDi(label) {
    if (this.scelta < 0) return null;
    const a = this.voci[this.scelta].dati.aeroporti.find((x) => x.label === label);
    return a === undefined ? null : a.nome;
  }

  Mostra(indice) {
    this.pannello.ChiudiSegui();
    if (this.scelta >= 0) this.voci[this.scelta].elemento.classList.remove("scelto");
    this.scelta = indice;
    const voce = this.voci[indice];
    voce.elemento.classList.add("scelto");
    // Brought into view at the page's next turn, once for all the steps
    // that came meanwhile (commands typed ahead run with no turn between).
    if (this.inVista === null) {
      this.inVista = setTimeout(() => {
        this.inVista = null;
        this.voci[this.scelta].elemento.scrollIntoView({ block: "nearest" });
      }, 0);
    }
    this.pannello.ragioni.Mostra(voce.dati, voce.prima);
    this.pannello.immagine.Disegna(voce.k, voce.prima);
  }

  // The network shown, as plain data by labels (README).
  Rete() {
    if (this.scelta < 0) return null;
    const { dati, prima } = this.voci[this.scelta];
    const label = {};
    for (const a of dati.aeroporti) label[a.nome] = a.label;
    const di = (nome) => (nome === null ? null : label[nome]);
    return {
      passo: this.scelta,
      aeroporti: dati.aeroporti.map((a) => ({ label: a.label, tipo: a.tipo })),
      tratte: dati.tratte
        .filter((t) => !(prima && t.aggiunta))
        .map((t) => ({
          da: label[t.da],
          a: label[t.a],
          tipo: t.tipo,
          aggiunta: !prima && t.aggiunta,
          origine: t.origine,
        })),
      ragioni: prima
        ? []
        : dati.ragioni.map((r) => ({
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

// The message a command ended with: its last line before the program asks
// to use the listing, or the last refusal, or nothing.
function Messaggio(testo) {
  const righe = testo
    .split(/\r?\n/)
    .map((r) => r.trim())
    .filter((r) => r.length > 0);
  const stampa = righe.lastIndexOf("Utilizzare la funzione di Stampa");
  if (stampa > 0) return righe[stampa - 1];
  const errore = righe.filter((r) => r.startsWith("ERRORE:")).pop();
  return errore || "";
}
