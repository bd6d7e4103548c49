// The list beside the picture: every far airport that a step's route check
// met, one line each with its reason and what the check did, as the program
// words it. Pointing at a line
// (or giving it the focus) marks on the picture the two airports that were
// too far apart and the shortest path between them then, or says that no
// path joined them.
import { DidascaliaRagione, Sommario as SommarioDi, Nota, TestoRagione } from "./frasi.js";
import { t } from "./parole.js";

export class Ragioni {
  constructor(nota, lista, immagine, didascalia) {
    this.nota = nota;
    this.lista = lista;
    this.immagine = immagine;
    this.didascalia = didascalia;
    this.segui = null; // opens the run from a reason's source (its index in the step's reasons)
  }

  // The reasons of entry `dati` (its JSON, the Voce of web/tipi.js), under
  // their note (none before its check: `prima`), in the page's words.
  Mostra(dati, prima = false) {
    this.lista.replaceChildren();
    const limite = this.immagine.limite;
    this.nota.textContent = Nota(dati, limite, prima);
    const label = new Map(dati.aeroporti.map((a) => [a.id, a.label]));
    // Every far airport the check met, also where it added nothing.
    for (const [indice, ragione] of dati.ragioni.entries()) {
      const voce = document.createElement("li");
      voce.textContent = TestoRagione(dati, ragione, limite) + " ";
      const segui = document.createElement("button");
      segui.type = "button";
      segui.className = "segui-ragione";
      segui.textContent = t("ragioni.segui");
      segui.setAttribute(
        "aria-label",
        t("ragioni.seguiDa", { label: label.get(ragione.sorgente) }),
      );
      segui.addEventListener("click", () => this.segui?.(indice));
      voce.append(segui);
      voce.tabIndex = 0;
      const mostra = () => this.Evidenzia(dati, ragione);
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

  Evidenzia(dati, ragione) {
    this.immagine.Evidenzia(
      [ragione.sorgente, ragione.lontano],
      ragione.percorso ?? [],
      ragione.percorsoTratte ?? [],
    );
    this.didascalia.textContent = DidascaliaRagione(dati, ragione);
  }
}

// What a step's check did, in a line (its note without the hint for the
// mouse): for the story's pictures. `limite` is a route's most legs.
export const Sommario = (dati, limite) => SommarioDi(dati, limite);
