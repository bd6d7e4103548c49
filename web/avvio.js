// The page's life: the terminal, a session of the program in it, its end,
// and a new one. Each session is a new instance of the program (a new random
// network); the first one starts from the seed of the address, if it names one
// ("#seme=N": the program reads the address's fragment itself).
// window.cielovia is the interface for tests and embedding (README).
// The entry of the page's scripts: web/costruisci.mjs bundles from here.
import { Terminal } from "@xterm/xterm";
import CieloviaProgramma from "cielovia";

import { LeggiAspetto } from "./aspetto.js";
import { Pannello } from "./passi.js";
import { Ponte } from "./ponte.js";

const kColonne = 80;
const kRighe = 48;
// The screens on which the panel goes below the terminal (as in stile.css).
const kStretto = "(max-width: 899px), (max-height: 559px)";
// Beside the panel the terminal takes at most this share of the width.
const kQuotaTerminale = 0.6;
const kPiede = 56; // the room under the terminal: its status line and the page's margin
const kMinimo = 4;
const kMassimo = 22;

const elementoTerminale = document.getElementById("terminale");
const elementoStato = document.getElementById("stato");
const bottoneNuova = document.getElementById("nuova");
const pannello = new Pannello(document.getElementById("pannello"));

const terminale = new Terminal({
  cols: kColonne,
  rows: kRighe,
  fontSize: 12,
  fontFamily: '"DejaVu Sans Mono", "Liberation Mono", Menlo, Consolas, monospace',
  convertEol: true, // "\n" starts a new line at its left edge, as a terminal's output does
  scrollback: 5000,
  cursorBlink: true,
});
terminale.open(elementoTerminale);
Adatta();
window.addEventListener("resize", Adatta);

// The terminal's font fitted to the window, at load and at every resize:
// the largest that shows its 80 columns and 48 rows in the room the page
// leaves it, beside the panel; on a narrow or short screen, where the
// panel goes below, the largest that shows the 80 columns in the width.
function Adatta() {
  const schermo = elementoTerminale.querySelector(".xterm-screen");
  if (schermo === null) return;
  const bordo = getComputedStyle(elementoTerminale);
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
  if (!window.matchMedia(kStretto).matches) {
    larghezza = interno * kQuotaTerminale - cornice;
    altezza =
      window.innerHeight -
      elementoTerminale.getBoundingClientRect().top -
      window.scrollY -
      kPiede -
      cornice;
  }
  const Entra = () => schermo.offsetWidth <= larghezza && schermo.offsetHeight <= altezza;
  // The screen's size follows the font in whole pixels: a first guess in
  // proportion, then a quarter of a point at a time, up while it fits and
  // down until it does.
  const prima = terminale.options.fontSize;
  const stima = Math.min(larghezza / schermo.offsetWidth, altezza / schermo.offsetHeight) * prima;
  let carattere = Math.max(kMinimo, Math.min(kMassimo, Math.floor(stima * 4) / 4));
  terminale.options.fontSize = carattere;
  while (carattere + 0.25 <= kMassimo && Entra()) {
    carattere += 0.25;
    terminale.options.fontSize = carattere;
  }
  while (carattere > kMinimo && !Entra()) {
    carattere -= 0.25;
    terminale.options.fontSize = carattere;
  }
}

let ponte = null;
let programmaAttuale = null; // the Module of the session's program

function Mostra(testo, errore) {
  elementoStato.textContent = testo;
  elementoStato.classList.toggle("errore", Boolean(errore));
}

function Fine(stato) {
  bottoneNuova.hidden = false;
  if (stato === 0) {
    Mostra("Sessione terminata.");
  } else if (!elementoStato.classList.contains("errore")) {
    Mostra("Sessione terminata con un errore (stato " + stato + ").", true);
  }
  bottoneNuova.focus();
}

// The runtime ends a program by throwing its status: not a failure.
const Uscito = (cosa) => cosa !== null && typeof cosa === "object" && cosa.name === "ExitStatus";

function Guasto(testo) {
  Mostra("Il programma si è fermato: " + testo, true);
  if (ponte !== null) ponte.finita(1);
}

function Avvia(frammento) {
  // The session before ends first: its program is never taken up again, and
  // the terminal is reset once it has shown all that program wrote, so that
  // none of it reaches the new session.
  if (ponte !== null) ponte.chiudi();
  bottoneNuova.hidden = true;
  Mostra("");
  const questo = new Ponte(
    terminale,
    (riga) => Mostra(riga.trim(), true),
    (stato) => {
      if (ponte === questo) Fine(stato);
    },
  );
  ponte = questo;
  const programma = {
    ponte: questo,
    vista: pannello.NuovaSessione(), // the panel (web/passi.js)
    arguments: [frammento],
    print: (riga) => console.log(riga),
    printErr: (riga) => console.error(riga),
    onAbort: (cosa) => Guasto(String(cosa)),
    onExit: (stato) => questo.finita(stato),
    // Before the program starts: the panel draws by what it decides.
    onRuntimeInitialized: () => pannello.Aspetto(LeggiAspetto(programma)),
  };
  terminale.write(new Uint8Array(0), () => {
    if (ponte !== questo) return;
    terminale.reset();
    programmaAttuale = programma;
    CieloviaProgramma(programma).catch((errore) => {
      if (!Uscito(errore)) Guasto(String(errore));
    });
  });
  terminale.focus();
}

terminale.onData((dati) => {
  if (ponte !== null) ponte.digita(dati);
});
window.addEventListener("error", (evento) => {
  if (Uscito(evento.error)) {
    evento.preventDefault();
  } else {
    Guasto(evento.message);
  }
});
window.addEventListener("unhandledrejection", (evento) => {
  if (Uscito(evento.reason)) {
    evento.preventDefault();
  } else {
    Guasto(String(evento.reason));
  }
});
bottoneNuova.addEventListener("click", () => Nuova());

// A new session from the button or nuova(): a fresh seed each time, drawn by
// the page (the program alone would take the clock's second, the same for
// every session started within it).
function Nuova() {
  const seme = new Uint32Array(1);
  crypto.getRandomValues(seme);
  Avvia("#seme=" + seme[0]);
}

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

// The terminal stays live while the picture, a reason or a step has the
// focus (after a click on it, or with the focus nowhere): a printable key,
// Enter or Backspace, and at a pause any key but Tab, goes to the program,
// and the focus back to the terminal. The panel keeps only its own keys: Esc
// there takes a click's colours away, Tab moves the focus; the controls of
// the panel that have keys of their own keep them.
const kPannelloSenzaTasti = "#disegno, #lista-ragioni, #lista-passi";
// Controls with keys of their own (a reason's "Segui Dijkstra"), but for a
// step's button, which a click chooses.
const kConTasti = "button, input, select, textarea, a[href], [role='button']";
document.addEventListener("keydown", (evento) => {
  const dove = evento.target;
  const libero =
    dove === document.body ||
    dove === document.documentElement ||
    (dove instanceof Element &&
      dove.closest(kPannelloSenzaTasti) !== null &&
      (dove.closest(kConTasti) === null || dove.closest("#lista-passi") !== null));
  if (!libero || ponte === null || evento.ctrlKey || evento.altKey || evento.metaKey) return;
  if (evento.key === "Escape" && pannello.immagine.sorgente !== null) {
    pannello.immagine.TogliDistanze();
    evento.preventDefault();
    return;
  }
  const pausa = ponte.inAttesa() === "tasto";
  let invia = null;
  if (evento.key.length === 1 || [...evento.key].length === 1) {
    invia = evento.key;
  } else if (
    evento.key === "Enter" ||
    evento.key === "Backspace" ||
    (pausa && evento.key !== "Tab")
  ) {
    invia = kSequenze[evento.key] ?? null;
  }
  if (invia === null) return;
  evento.preventDefault();
  terminale.focus();
  ponte.digita(invia);
});

window.cielovia = {
  // Everything the program has written so far, one character per byte.
  uscita: () => ponte.uscita(),
  // Types `testo` into the terminal, as a person would ("\r" for Enter).
  scrivi: (testo) => ponte.digita(String(testo)),
  // Whether the session has ended.
  finita: () => ponte.stato !== null,
  // What the program is waiting for: "riga" (an answer), "tasto" (a pause's
  // key), or null while it works or once the session has ended.
  attesa: () => ponte.inAttesa(),
  // Starts a new session, as the page's button does.
  nuova: () => Nuova(),
  // The network the panel shows, as plain data (web/passi.js, README).
  rete: () => pannello.Rete(),
  // The hop-distance computation from the airport labelled `label` on the
  // network the panel shows, step by step (web/passi.js, README).
  dijkstra: (label) => pannello.Dijkstra(label),
  // The drawings of the picture done so far, what each took (ms), and
  // whether one is under way.
  disegni: () => pannello.Disegni(),
  // The page's terminal (@xterm/xterm), as the program writes on it.
  terminale: () => terminale,
  // The bytes of memory the session's program holds (its WebAssembly
  // memory), for the benchmark of a long session.
  memoria: () => programmaAttuale?.HEAPU8?.buffer.byteLength ?? 0,
};

Avvia(window.location.hash);
