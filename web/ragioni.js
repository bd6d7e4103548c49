// The list beside the picture: every far airport that a step's route check
// met, one line each with its reason and what the check did, as the program
// words it. Pointing at a line
// (or giving it the focus) marks on the picture the two airports that were
// too far apart and the shortest path between them then, or says that no
// path joined them.
export class Ragioni {
  constructor(nota, lista, immagine, didascalia) {
    this.nota = nota;
    this.lista = lista;
    this.immagine = immagine;
    this.didascalia = didascalia;
    this.segui = null; // opens the run from a reason's source (its index in the step's reasons)
  }

  // The reasons of entry `dati` (its JSON, the Voce of web/tipi.js), under
  // the note the program words for them (none before its check).
  Mostra(dati) {
    this.lista.replaceChildren();
    this.nota.textContent = dati.nota;
    const label = new Map(dati.aeroporti.map((a) => [a.id, a.label]));
    // Every far airport the check met, also where it added nothing.
    for (const [indice, ragione] of dati.ragioni.entries()) {
      const voce = document.createElement("li");
      voce.textContent = ragione.testo + " ";
      const segui = document.createElement("button");
      segui.type = "button";
      segui.className = "segui-ragione";
      segui.textContent = "Segui Dijkstra";
      segui.setAttribute("aria-label", "Segui Dijkstra da " + label.get(ragione.sorgente));
      segui.addEventListener("click", () => this.segui?.(indice));
      voce.append(segui);
      voce.tabIndex = 0;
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
    this.immagine.Evidenzia(
      [ragione.sorgente, ragione.lontano],
      ragione.percorso ?? [],
      ragione.percorsoTratte ?? [],
    );
    this.didascalia.textContent = ragione.didascalia;
  }
}

// What a step's check did, in a line, as the program words it (its note
// without the hint for the mouse): for the story's pictures and the
// announcement of a step.
export const Sommario = (dati) => dati.sommario;
