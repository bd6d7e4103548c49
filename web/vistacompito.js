// The exercise a link set ({ titolo, parti }, web/compito.js), as a short
// list above the panel: each part ticked once done, with a button that goes
// to it.
import { TestoParte } from "./compito.js";
import { Elemento } from "./elemento.js";
import { t } from "./parole.js";

export class VistaCompito {
  // The list goes first in `elemento`; `vai(p)` goes to part `p`.
  constructor(elemento, vai) {
    this.elemento = elemento;
    this.vai = vai;
    this.listaCompito = null; // its list above the panel
  }

  // Shows `compito`'s title and an empty list; null takes it away.
  Mostra(compito) {
    this.listaCompito?.remove();
    this.listaCompito = null;
    if (compito === null) return;
    this.listaCompito = Elemento(
      "section",
      { id: "compito", "aria-labelledby": "compito-titolo" },
      Elemento(
        "h2",
        { id: "compito-titolo" },
        t("compito.intestazione", { titolo: compito.titolo }),
      ),
      Elemento("ol", {}),
    );
    this.elemento.prepend(this.listaCompito);
  }

  // The exercise's parts, each ticked or not as `fatte` says (one boolean a
  // part).
  Scrivi(compito, fatte) {
    if (compito === null || this.listaCompito === null) return;
    const lista = this.listaCompito.querySelector("ol");
    lista.replaceChildren(
      ...compito.parti.map((p, i) => {
        const vai = Elemento("button", { type: "button" }, t("compito.vai"));
        vai.addEventListener("click", () => this.vai(p));
        return Elemento(
          "li",
          { class: fatte[i] ? "fatta" : "" },
          Elemento("span", { class: "spunta", "aria-hidden": "true" }, fatte[i] ? "✓" : "○"),
          " " + TestoParte(p) + " ",
          Elemento(
            "span",
            { class: "solo-lettori" },
            t(fatte[i] ? "compito.fatto" : "compito.daFare"),
          ),
          " ",
          vai,
        );
      }),
    );
  }
}
