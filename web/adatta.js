// The terminal's font fitted to the window, as an addon of the terminal
// (activate, dispose): at load and at every resize, the largest that shows
// its columns and rows in the room the page leaves it, beside the panel; on
// a narrow or short screen, where the panel goes below, the largest that
// shows the columns in the width. There a font that small may be hard to
// read: a button offers a readable one instead, the terminal then scrolling
// sideways in its own box (the page never does).

// The screens on which the panel goes below the terminal (as in stile.css).
const kStretto = "(max-width: 899px), (max-height: 559px)";
// Beside the panel the terminal takes at most this share of the width.
const kQuotaTerminale = 0.6;
const kPiede = 56; // the room under the terminal: its status line and the page's margin
export const kMinimo = 4;
export const kMassimo = 22;
// The least font of the readable choice on a narrow screen.
export const kLeggibile = 12;

// The font size, in quarters of a point from `minimo` to `massimo`: from
// the guess `stima`, up while the screen fits and down until it does.
// `prova(c)` sets the font to `c` and answers whether the screen then fits;
// the font is left at the size answered.
export function Carattere(stima, prova, minimo = kMinimo, massimo = kMassimo) {
  let carattere = Math.max(minimo, Math.min(massimo, Math.floor(stima * 4) / 4));
  let entra = prova(carattere);
  while (carattere + 0.25 <= massimo && entra) {
    carattere += 0.25;
    entra = prova(carattere);
  }
  while (carattere > minimo && !entra) {
    carattere -= 0.25;
    entra = prova(carattere);
  }
  return carattere;
}

export class AdattaTerminale {
  // `contenitore` is the element the terminal was opened in; `bottone`, the
  // switch of the readable font (shown on a narrow screen only).
  constructor(contenitore, bottone) {
    this.contenitore = contenitore;
    this.bottone = bottone;
    this.terminale = null;
    this.leggibile = false;
    this.adatta = () => this.Adatta();
    this.cambia = () => this.Leggibile(!this.leggibile);
  }

  activate(terminale) {
    this.terminale = terminale;
    this.Adatta();
    window.addEventListener("resize", this.adatta);
    this.bottone.addEventListener("click", this.cambia);
  }

  dispose() {
    window.removeEventListener("resize", this.adatta);
    this.bottone.removeEventListener("click", this.cambia);
    this.terminale = null;
  }

  // The readable font on a narrow screen, or the one that fits.
  Leggibile(si) {
    this.leggibile = si;
    this.bottone.setAttribute("aria-pressed", si ? "true" : "false");
    this.Adatta();
  }

  Adatta() {
    const contenitore = this.contenitore;
    const terminale = this.terminale;
    const schermo = contenitore.querySelector(".xterm-screen");
    if (schermo === null || terminale === null) return;
    const bordo = getComputedStyle(contenitore);
    const cornice = ["paddingLeft", "paddingRight", "borderLeftWidth", "borderRightWidth"]
      .map((lato) => parseFloat(bordo[lato]))
      .reduce((a, b) => a + b);
    const stile = getComputedStyle(document.querySelector("main"));
    // The window's width, not the page's: the terminal must not widen what it fits in.
    const interno =
      document.documentElement.clientWidth -
      parseFloat(stile.paddingLeft) -
      parseFloat(stile.paddingRight);
    let larghezza = interno - cornice;
    let altezza = Infinity;
    const stretto = window.matchMedia(kStretto).matches;
    if (!stretto) {
      larghezza = interno * kQuotaTerminale - cornice;
      altezza =
        window.innerHeight -
        contenitore.getBoundingClientRect().top -
        window.scrollY -
        kPiede -
        cornice;
    }
    // The screen's size follows the font in whole pixels: a first guess in
    // proportion, then a quarter of a point at a time.
    const prima = terminale.options.fontSize;
    const stima = Math.min(larghezza / schermo.offsetWidth, altezza / schermo.offsetHeight) * prima;
    const carattere = Carattere(stima, (c) => {
      terminale.options.fontSize = c;
      return schermo.offsetWidth <= larghezza && schermo.offsetHeight <= altezza;
    });
    const leggibile = stretto && this.leggibile && carattere < kLeggibile;
    if (leggibile) terminale.options.fontSize = kLeggibile;
    contenitore.classList.toggle("leggibile", leggibile);
  }
}
