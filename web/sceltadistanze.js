// The distances of a click, from the keyboard: the line "Distanze da" under
// the picture, where an airport of the step shown is chosen and its legs'
// table goes.
import { Elemento } from "./elemento.js";

export class SceltaDistanze {
  // `immagine` (web/immagine.js) shows the distances; `dati()` answers the
  // entry of the step shown, or null.
  constructor(immagine, dati) {
    this.immagine = immagine;
    this.distanze = Elemento(
      "select",
      { id: "distanze-da" },
      Elemento("option", { value: "" }, "(un aeroporto)"),
    );
    // Its airports, those of the step shown, filled when it is reached
    // (not at every step: a paste makes thousands).
    this.distanze.addEventListener("focus", () => {
      const voce = dati();
      if (voce !== null) this.Aeroporti(voce);
    });
    this.distanze.addEventListener("change", () => {
      if (this.distanze.value === "") this.immagine.TogliDistanze();
      else this.immagine.MostraDistanze(this.distanze.value);
    });
    // Esc takes the colours away here too, as on the picture.
    this.distanze.addEventListener("keydown", (evento) => {
      if (evento.key !== "Escape" || this.immagine.sorgente === null) return;
      evento.preventDefault();
      this.immagine.TogliDistanze();
      this.distanze.value = "";
    });
    this.elemento = Elemento(
      "p",
      { id: "distanze" },
      Elemento("label", { for: "distanze-da" }, "Distanze da "),
      this.distanze,
      " ",
    );
    // A click's legs as a table, on the line of "Distanze da".
    immagine.postoTabella = this.elemento;
  }

  // The airports of the step shown, to choose one for its distances.
  Aeroporti(dati) {
    this.distanze.replaceChildren(
      Elemento("option", { value: "" }, "(un aeroporto)"),
      ...dati.aeroporti.map((a) =>
        Elemento("option", { value: a.id }, (a.tipo === "HUB" ? "HUB " : "locale ") + a.label),
      ),
    );
    this.distanze.value = this.immagine.sorgente ?? "";
  }
}
