// The keyboard between the terminal and the panel, as an addon of the
// terminal (activate, dispose). F6 takes the keyboard from the terminal to
// the panel's first control, and back. The terminal stays live while the
// picture, a reason or a step has the focus (after a click on it, or with
// the focus nowhere): a printable key, Enter or Backspace, and at a pause
// any key but Tab, goes to the program, and the focus back to the terminal.
// The panel keeps only its own keys: Esc there takes a click's colours away,
// Tab moves the focus; the controls of the panel that have keys of their own
// keep them.

// The key that leaves the terminal for the panel, and the panel for the
// terminal: no answer or pause of the program needs it.
export const kTastoPannello = "F6";

// What keys send to the terminal, for those a key typed outside it forwards:
// the printable ones, Enter and Backspace, and at a pause the other keys of
// one.
const kSequenze = {
  Enter: "\r",
  Backspace: "\x7f",
  Tab: "\t",
  Escape: "\x1b",
  ArrowUp: "\x1b[A",
  ArrowDown: "\x1b[B",
  ArrowRight: "\x1b[C",
  ArrowLeft: "\x1b[D",
  Home: "\x1b[H",
  End: "\x1b[F",
  Insert: "\x1b[2~",
  Delete: "\x1b[3~",
  PageUp: "\x1b[5~",
  PageDown: "\x1b[6~",
  F1: "\x1bOP",
  F2: "\x1bOQ",
  F3: "\x1bOR",
  F4: "\x1bOS",
};

// What the key `tasto` (a KeyboardEvent's key) sends to the program from
// outside the terminal, or null when it stays with the page; `pausa`: the
// program waits for a pause's key.
export function Inoltro(tasto, pausa) {
  if (tasto.length === 1 || [...tasto].length === 1) return tasto;
  if (tasto === "Enter" || tasto === "Backspace" || (pausa && tasto !== "Tab")) {
    return kSequenze[tasto] ?? null;
  }
  return null;
}

const kPannelloSenzaTasti = "#disegno, #lista-ragioni, #lista-passi";
// Controls with keys of their own (a reason's "Segui Dijkstra"), but for a
// step's button, which a click chooses.
const kConTasti = "button, input, select, textarea, a[href], [role='button']";

export class InoltroTasti {
  // `sessione` is { attiva(), pausa(), digita(testo) }: whether a session
  // takes keys, whether it waits for a pause's key, and the typing into it;
  // `pannello` is { primo(), esc() }: the panel's first control, and Esc
  // there, which answers whether it took it.
  constructor(sessione, pannello) {
    this.sessione = sessione;
    this.pannello = pannello;
    this.terminale = null;
    this.dalPuntatore = false; // whether the focus came last from a click or from the keyboard
    // The page's listeners: the event, the listener, whether it captures.
    /** @type {[string, (evento: any) => void, boolean][]} */
    this.ascolti = [
      [
        "keydown",
        (evento) => {
          // (The terminal's own F6 has already been taken.)
          if (evento.key !== kTastoPannello || evento.defaultPrevented) return;
          evento.preventDefault();
          this.terminale.focus();
        },
        false,
      ],
      ["pointerdown", () => (this.dalPuntatore = true), true],
      [
        "keydown",
        (evento) => {
          if (evento.key === "Tab" || evento.key === kTastoPannello) this.dalPuntatore = false;
        },
        true,
      ],
      ["keydown", (evento) => this.Tasto(evento), false],
    ];
  }

  activate(terminale) {
    this.terminale = terminale;
    terminale.attachCustomKeyEventHandler((evento) => {
      if (evento.key !== kTastoPannello) return true;
      if (evento.type === "keydown") {
        evento.preventDefault();
        this.pannello.primo().focus();
      }
      return false;
    });
    for (const [tipo, ascolto, cattura] of this.ascolti) {
      document.addEventListener(tipo, ascolto, cattura);
    }
  }

  dispose() {
    for (const [tipo, ascolto, cattura] of this.ascolti) {
      document.removeEventListener(tipo, ascolto, cattura);
    }
    this.terminale?.attachCustomKeyEventHandler(() => true);
    this.terminale = null;
  }

  // A key typed outside the terminal.
  Tasto(evento) {
    const dove = evento.target;
    const libero =
      dove === document.body ||
      dove === document.documentElement ||
      (dove instanceof Element &&
        dove.closest(kPannelloSenzaTasti) !== null &&
        (dove.closest(kConTasti) === null || dove.closest("#lista-passi") !== null));
    if (!libero || !this.sessione.attiva() || evento.ctrlKey || evento.altKey || evento.metaKey) {
      return;
    }
    // A button reached from the keyboard (F6, Tab) keeps Enter and Space,
    // which press it; after a click they go to the program.
    const bottone = dove instanceof Element && dove.matches("button");
    if (bottone && !this.dalPuntatore && (evento.key === "Enter" || evento.key === " ")) return;
    if (evento.key === "Escape" && this.pannello.esc()) {
      evento.preventDefault();
      return;
    }
    const invia = Inoltro(evento.key, this.sessione.pausa());
    if (invia === null) return;
    evento.preventDefault();
    this.terminale.focus();
    this.sessione.digita(invia);
  }
}
