// The page's life: the terminal, a session of the program in it, its end,
// and a new one. Each session is a new instance of the program (a new random
// network), from a seed the page draws, or the first one from the address:
// "#seme=N" its seed, "&tasti=..." the keys typed into it, typed again as a
// person would (web/collegamento.js), "&passo=K" the step shown, "&prevedi=1"
// the panel's predictions on. The session's link, its snippet for a course
// page and its story to download come from what the page kept of it
// (web/condivisione.js, web/storia.js).
// window.cielovia is the interface for tests and embedding (README).
// The entry of the page's scripts: web/costruisci.mjs bundles from here.
import { Terminal } from "@xterm/xterm";
import CieloviaProgramma from "cielovia";

import { LeggiAspetto } from "./aspetto.js";
import { DecodificaTasti, LeggiFrammento } from "./collegamento.js";
import { Registro, Riapri } from "./condivisione.js";
import { Pannello } from "./passi.js";
import { Ponte } from "./ponte.js";
import { Sommario } from "./ragioni.js";
import { Storia } from "./storia.js";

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
const testoCondividi = document.getElementById("condividi-testo");
const pannello = new Pannello(document.getElementById("pannello"));
// The key that leaves the terminal for the panel, and the panel for the
// terminal: no answer or pause of the program needs it.
const kTastoPannello = "F6";

const terminale = new Terminal({
  cols: kColonne,
  rows: kRighe,
  fontSize: 12,
  fontFamily: '"DejaVu Sans Mono", "Liberation Mono", Menlo, Consolas, monospace',
  convertEol: true, // "\n" starts a new line at its left edge, as a terminal's output does
  scrollback: 5000,
  // No blinking for whoever asked their system for less motion.
  cursorBlink: !window.matchMedia("(prefers-reduced-motion: reduce)").matches,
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
let registro = null; // what is kept of the session to share it
let riapertura = Promise.resolve(""); // the keys of the address being typed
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

// A seed drawn by the page, for a new session and for an address that names
// none: drawn afresh each time
// (the clock's seconds would repeat a network), and known, so that the
// session's link holds it.
const NuovoSeme = () => crypto.getRandomValues(new Uint32Array(1))[0];

function Avvia(frammento) {
  // The session before ends first: its program is never taken up again, and
  // the terminal is reset once it has shown all that program wrote, so that
  // none of it reaches the new session.
  if (ponte !== null) ponte.chiudi();
  bottoneNuova.hidden = true;
  Mostra("");
  const campi = LeggiFrammento(frammento);
  const seme = campi.seme ?? NuovoSeme();
  const registrato = new Registro(seme);
  // The terminal as the bridge writes on it, every byte kept for the story.
  const scritto = Object.create(terminale);
  scritto.write = (dati, fatto) => {
    registrato.Mostrato(dati);
    terminale.write(dati, fatto);
  };
  const questo = new Ponte(
    scritto,
    (riga) => Mostra(riga.trim(), true),
    (stato) => {
      if (ponte === questo) Fine(stato);
    },
  );
  ponte = questo;
  registro = registrato;
  const vista = pannello.NuovaSessione(); // the panel (web/passi.js)
  const programma = {
    ponte: questo,
    vista: {
      ...vista,
      voce: (j, nuova, ...resto) => {
        registrato.FineVoce(j);
        vista.voce(j, nuova, ...resto);
      },
    },
    arguments: ["#seme=" + seme],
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
  riapertura = Riapertura(campi, questo);
}

// Types the keys of the address into the new session on `questo`, shows the
// step it names, and says in the page what could not be done: answers that
// line ("" when all went well).
async function Riapertura(campi, questo) {
  const righe = campi.errori.map((e) => "Nel collegamento " + e + ".");
  if (campi.tasti !== null) {
    try {
      const scritture = await DecodificaTasti(campi.tasti);
      const sessione = {
        digita: Digita,
        attesa: () => questo.inAttesa(),
        finita: () => questo.stato !== null,
      };
      const scritte = await Riapri(scritture, sessione);
      if (ponte !== questo) return "";
      if (questo.stato !== null) {
        righe.push(
          "La sessione di questo collegamento è terminata" +
            (scritte < scritture.length ? " (il resto dei tasti non è stato usato)" : "") +
            ": «Nuova sessione» ne apre un'altra.",
        );
      } else if (questo.inAttesa() === "riga" && questo.rigaInCorso() !== "") {
        righe.push(
          "Il collegamento finisce a metà di una risposta: «" +
            questo.rigaInCorso() +
            "» attende il resto e Invio.",
        );
      }
    } catch (errore) {
      righe.push(
        "Il collegamento non si legge (" + errore.message + "): la sessione parte dal suo seme.",
      );
    }
  }
  if (ponte !== questo) return "";
  if (campi.passo !== null && !pannello.Scegli(campi.passo)) {
    righe.push(
      "Nel collegamento il passo " +
        campi.passo +
        " non c'è: la sessione ne ha " +
        pannello.Passi().length +
        ", dallo 0; si vede l'ultimo.",
    );
  }
  const riga = righe.join(" ");
  if (riga) Mostra(riga, true);
  return riga;
}

// What is typed into the session, by a person or by a link: kept for the
// session's link.
function Digita(testo) {
  if (ponte === null || ponte.stato !== null) return;
  registro.Digitato(testo);
  ponte.digita(testo);
}

// The address of the session so far, and of the step shown when it is not
// the last.
async function Collegamento() {
  const scelto = pannello.Scelto();
  const passo = scelto >= 0 && scelto < pannello.Passi().length - 1 ? scelto : null;
  const indirizzo = window.location.href.split("#")[0];
  return indirizzo + (await registro.Frammento({ passo, prevedi: pannello.prevedi }));
}

// The snippet that puts the session in another page (a course's).
async function Incorpora() {
  const indirizzo = (await Collegamento()).replace(/&/g, "&amp;").replace(/"/g, "&quot;");
  return (
    '<iframe src="' +
    indirizzo +
    '" title="CIELOVIA" width="1200" height="800" style="border: 0; max-width: 100%"' +
    ' allow="clipboard-write"></iframe>'
  );
}

// The predictions of the session as a few lines, and those of each step,
// as the panel keeps them (none while it keeps none).
const Risultato = () => (typeof pannello.Risultato === "function" ? pannello.Risultato() : []);
const PrevisioniDi = (indice) =>
  typeof pannello.Previsioni === "function" ? pannello.Previsioni(indice) : [];

// The story of the session so far, as one HTML file's text (web/storia.js).
async function TestoStoria() {
  const passi = pannello.Passi(true);
  const svg = await pannello.immagine.SvgDeiPassi(passi.length);
  const dati = [];
  for (const [i, p] of passi.entries()) {
    dati.push({
      titolo: p.titolo,
      messaggio: p.messaggio,
      sommario: Sommario(p.dati),
      svg: svg[i],
      ragioni: p.dati.ragioni.filter((r) => r.sorte === "aggiunta").map((r) => r.testo),
      previsioni: PrevisioniDi(i),
      schermo: registro.Schermo(i),
    });
  }
  return Storia({
    titolo: "CIELOVIA: storia della sessione del seme " + registro.seme,
    collegamento: await Collegamento(),
    passi: dati,
    risultato: Risultato(),
  });
}

// Copies `testo` for the user, or shows it to be copied by hand where the
// page may not write the clipboard (a frame without leave, an old browser).
async function Copia(testo, fatto) {
  try {
    await navigator.clipboard.writeText(testo);
    testoCondividi.textContent = fatto;
  } catch {
    testoCondividi.textContent = "Da copiare a mano: " + testo;
  }
}

document
  .getElementById("copia-collegamento")
  .addEventListener("click", async () =>
    Copia(await Collegamento(), "Collegamento copiato: chi lo apre ritrova questa sessione."),
  );
document
  .getElementById("copia-codice")
  .addEventListener("click", async () =>
    Copia(await Incorpora(), "Codice copiato: va incollato nell'HTML della pagina del corso."),
  );
document.getElementById("copia-risultato").addEventListener("click", () => {
  const righe = Risultato();
  if (righe.length === 0) {
    testoCondividi.textContent = "Nessuna previsione in questa sessione: «Prevedi» le raccoglie.";
  } else {
    Copia(righe.join("\n"), "Risultato copiato.");
  }
});
document.getElementById("scarica-storia").addEventListener("click", async () => {
  testoCondividi.textContent = "Preparazione della storia…";
  const testo = await TestoStoria();
  const a = document.createElement("a");
  a.href = URL.createObjectURL(new Blob([testo], { type: "text/html" }));
  a.download = "cielovia-storia-" + registro.seme + ".html";
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(a.href), 60000);
  testoCondividi.textContent = "Storia scaricata: " + a.download + ", da aprire anche senza rete.";
});

// F6 takes the keyboard from the terminal to the panel's first control, and
// back; the terminal keeps every other key.
terminale.attachCustomKeyEventHandler((evento) => {
  if (evento.key !== kTastoPannello) return true;
  if (evento.type === "keydown") {
    evento.preventDefault();
    document.getElementById("copia-collegamento").focus();
  }
  return false;
});
document.addEventListener("keydown", (evento) => {
  // (The terminal's own F6 has already been taken, above.)
  if (evento.key !== kTastoPannello || evento.defaultPrevented) return;
  evento.preventDefault();
  terminale.focus();
});

terminale.onData(Digita);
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
  Avvia("#seme=" + NuovoSeme());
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
// Whether the focus came last from a click (true) or from the keyboard.
let dalPuntatore = false;
document.addEventListener("pointerdown", () => (dalPuntatore = true), true);
document.addEventListener(
  "keydown",
  (evento) => {
    if (evento.key === "Tab" || evento.key === kTastoPannello) dalPuntatore = false;
  },
  true,
);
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
  // A button reached from the keyboard (F6, Tab) keeps Enter and Space,
  // which press it; after a click they go to the program.
  const bottone = dove instanceof Element && dove.matches("button");
  if (bottone && !dalPuntatore && (evento.key === "Enter" || evento.key === " ")) return;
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
  Digita(invia);
});

window.cielovia = {
  // Everything the program has written so far, one character per byte.
  uscita: () => ponte.uscita(),
  // Types `testo` into the terminal, as a person would ("\r" for Enter).
  scrivi: (testo) => Digita(String(testo)),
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
  // The link of the session so far (and of the step shown), as "Copia
  // collegamento" copies it; a promise.
  collegamento: () => Collegamento(),
  // The snippet of "Copia codice per incorporare"; a promise.
  incorpora: () => Incorpora(),
  // The text of the story that "Scarica la storia" saves; a promise.
  storia: () => TestoStoria(),
  // The lines of "Copia risultato".
  risultato: () => Risultato(),
  // A promise of the end of typing the address's keys: the line the page
  // then showed of what could not be done, or "".
  riaperta: () => riapertura,
  // Whether the panel's predictions are on ("&prevedi=1" in the link).
  prevedi: () => pannello.prevedi,
  // The steps so far, { titolo, messaggio } each, in the list's order.
  passi: () => pannello.Passi().map(({ titolo, messaggio }) => ({ titolo, messaggio })),
  // Shows step `indice` (from 0, as rete().passo counts), as a click on it
  // does: false when there is none.
  scegli: (indice) => pannello.Scegli(indice),
  // The bytes of memory the session's program holds (its WebAssembly
  // memory), for the benchmark of a long session.
  memoria: () => programmaAttuale?.HEAPU8?.buffer.byteLength ?? 0,
};

Avvia(window.location.hash);
