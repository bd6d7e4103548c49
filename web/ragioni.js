// The list beside the picture: every link that a step's route check added,
// one line each with its reason, as the program words it. Pointing at a line
// (or giving it the focus) marks on the picture the two airports that were
// too far apart and the shortest path between them then, or says that no
// path joined them.
import { DidascaliaRagione, NotaRagioni } from "./parole.js";

export class Ragioni {
  constructor(nota, lista, immagine, didascalia) {
    this.nota = nota;
    this.lista = lista;
    this.immagine = immagine;
    this.didascalia = didascalia;
    this.segui = null; // opens the run from a reason's source (its index in the step's reasons)
    this.limite = 0; // a route's most legs (web/aspetto.js)
  }

  // The reasons of step `dati` (its JSON, as src/web/vista.h writes it); with `prima`, the
  // network before the check is shown, and nothing was added yet.
  // With `attesa`, the check has run but its answer waits for a prediction.
  Mostra(dati, prima, attesa = false) {
    this.lista.replaceChildren();
    if (attesa) {
      this.nota.textContent =
        "Il controllo ha risposto: le sue tratte si vedono dopo la previsione.";
      return;
    }
    const aggiunte = prima ? [] : dati.ragioni.filter((r) => r.sorte === "aggiunta");
    this.nota.textContent = NotaRagioni(
      { prima, controllo: dati.controllo, aggiunte: aggiunte.length, lontani: dati.ragioni.length },
      this.limite,
    );
    for (const ragione of aggiunte) {
      const voce = document.createElement("li");
      voce.textContent = ragione.testo + " ";
      voce.tabIndex = 0;
      const segui = document.createElement("button");
      segui.type = "button";
      segui.className = "segui-ragione";
      segui.textContent = "Segui Dijkstra";
      segui.setAttribute("aria-label", "Segui Dijkstra da " + ragione.sorgente.slice(1));
      const indice = dati.ragioni.indexOf(ragione);
      segui.addEventListener("click", () => this.segui?.(indice));
      voce.append(segui);
      const mostra = () => this.Evidenzia(ragione);
      const togli = () => {
        this.immagine.TogliEvidenza();
        this.didascalia.textContent = "";
      };
      voce.addEventListener("mouseenter", mostra);
      voce.addEventListener("focus", mostra);
      voce.addEventListener("mouseleave", togli);
      voce.addEventListener("blur", togli);
      this.lista.appendChild(voce);
    }
  }

  Evidenzia(ragione) {
    this.immagine.Evidenzia([ragione.sorgente, ragione.lontano], ragione.percorso);
    const etichetta = (nome) => nome.slice(1);
    this.didascalia.textContent = DidascaliaRagione(
      etichetta(ragione.sorgente),
      etichetta(ragione.lontano),
      ragione.tratte,
      ragione.percorso === null ? null : ragione.percorso.map(etichetta),
    );
  }
}

// What a step's check did, in a line: the note without its hint for the
// mouse, for the story's pictures and the announcement of a new step.
export function Sommario(dati, prima, limite) {
  const aggiunte = prima ? 0 : dati.ragioni.filter((r) => r.sorte === "aggiunta").length;
  const nota = NotaRagioni(
    { prima, controllo: dati.controllo, aggiunte, lontani: dati.ragioni.length },
    limite,
  );
  return nota.replace(/ Puntare una riga per vederla\.$/, "");
}
