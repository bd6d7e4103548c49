// The view of the network question of a step, in the panel under the
// picture (its flow is DomandaRete, web/previsione.js): the question, a
// button per airport to mark it from the keyboard as a click on the picture
// does, "Conferma", and then the answer, with the hits, misses and false
// alarms marked on the picture.
import { Elemento } from "./elemento.js";
import { t } from "./parole.js";

const kSegni = ["previsto", "colpito", "mancato", "falso"];

export class VistaDomanda {
  // `elemento` is the question's place; `immagine` the picture (web/immagine.js).
  constructor(elemento, immagine) {
    this.elemento = elemento;
    this.immagine = immagine;
    elemento.hidden = true;
    /** @type {(id: string) => boolean} */
    this.segna = () => false; // marks an airport of the question shown
  }

  // Shows `domanda` (a DomandaRete) on the network of `aeroporti`;
  // `conferma` is called when the student confirms the marks, `segnato(id)`
  // after each mark the student makes or takes off. `segna(id)` makes one
  // as a click does (a link's acts made again).
  /** @param {(id: string) => void} [segnato] */
  Chiedi(domanda, aeroporti, conferma, segnato = undefined) {
    const immagine = this.immagine;
    // Marks are made on the picture or, from the keyboard as well, with a
    // button per airport; both show the same marks.
    const bottoni = new Map();
    const scelte = Elemento("div", {
      class: "scelte",
      role: "group",
      "aria-label": t("domanda.scelte"),
    });
    const segna = (nome) => {
      segnato?.(nome);
      const marcato = domanda.Segna(nome);
      immagine.Segna("previsto", [...domanda.marcati]);
      bottoni.get(nome)?.setAttribute("aria-pressed", marcato ? "true" : "false");
      return true;
    };
    this.segna = segna;
    // The hubs: the check links hubs only.
    for (const a of aeroporti.filter((x) => x.tipo === "HUB")) {
      const b = Elemento(
        "button",
        {
          type: "button",
          "aria-pressed": "false",
          "aria-label": t("domanda.segna", { label: a.label }),
        },
        String(a.label),
      );
      b.addEventListener("click", () => segna(a.id));
      bottoni.set(a.id, b);
      scelte.append(b);
    }
    immagine.scegli = segna;
    immagine.ridisegnata = () => immagine.Segna("previsto", [...domanda.marcati]);
    const bottone = Elemento("button", { type: "button", id: "conferma" }, t("domanda.conferma"));
    bottone.addEventListener("click", conferma);
    this.elemento.replaceChildren(
      Elemento("strong", {}, domanda.testo + " "),
      t("domanda.istruzioni"),
      bottone,
      scelte,
    );
    this.elemento.hidden = false;
  }

  // The answer, in words `testo`, and the comparison `c` marked on the
  // picture at every drawing.
  Risposta(c, testo) {
    const immagine = this.immagine;
    immagine.ridisegnata = () => {
      immagine.Segna("colpito", c.colpiti);
      immagine.Segna("mancato", c.mancati);
      immagine.Segna("falso", c.falsi);
    };
    // "Conferma" goes: the keys it had stay here, not with the terminal.
    const fuoco = this.elemento.contains(document.activeElement);
    this.elemento.replaceChildren(
      Elemento("strong", {}, t("domanda.risposta")),
      testo + t("domanda.segni"),
    );
    this.elemento.hidden = false;
    if (fuoco) {
      this.elemento.tabIndex = -1;
      this.elemento.focus();
    }
  }

  // The question's marks off the picture, which takes clicks as before.
  TogliSegni() {
    this.immagine.scegli = null;
    this.immagine.ridisegnata = null;
    for (const c of kSegni) this.immagine.Segna(c);
  }

  Nascondi() {
    this.elemento.hidden = true;
  }
}
