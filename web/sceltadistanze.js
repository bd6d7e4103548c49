// The distances of a click, from the keyboard: the line "Distanze da" under
// the picture, where an airport of the step shown is chosen and its legs'
// table goes.
import { Elemento } from "./elemento.js";
import { t } from "./parole.js";

export class SceltaDistanze {
  // `immagine` (web/immagine.js) shows the distances; `dati()` answers the
  // entry of the step shown, or null.
  constructor(immagine, dati) {
    this.immagine = immagine;
    this.distanze = Elemento(
      "select",
      { id: "distanze-da" },
      Elemento("option", { value: "" }, t("pannello.unAeroporto")),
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
      Elemento("label", { for: "distanze-da", "data-parola": "pannello.distanzeDa" }),
      this.distanze,
      " ",
    );
    // A click's legs as a table, on the line of "Distanze da".
    immagine.postoTabella = this.elemento;
  }

  // Its words in the page's language: those of its first choice.
  Lingua() {
    this.distanze.options[0].textContent = t("pannello.unAeroporto");
  }

  // The airports of the step shown, to choose one for its distances.
  Aeroporti(dati) {
    this.distanze.replaceChildren(
      Elemento("option", { value: "" }, t("pannello.unAeroporto")),
      ...dati.aeroporti.map((a) =>
        Elemento(
          "option",
          { value: a.id },
          t(a.tipo === "HUB" ? "pannello.hub" : "pannello.locale", { label: a.label }),
        ),
      ),
    );
    this.distanze.value = this.immagine.sorgente ?? "";
  }
}
