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

const elementoTerminale = document.getElementById("terminale");
const elementoStato = document.getElementById("stato");
const bottoneNuova = document.getElementById("nuova");
const pannello = new Pannello(document.getElementById("pannello"));

// The largest font that shows all the rows in the room the page leaves.
function Carattere() {
  const spazio = window.innerHeight - elementoTerminale.getBoundingClientRect().top - 64;
  return Math.max(9, Math.min(20, Math.floor(spazio / kRighe / 1.2)));
}

const terminale = new Terminal({
  cols: kColonne,
  rows: kRighe,
  fontSize: Carattere(),
  fontFamily: '"DejaVu Sans Mono", "Liberation Mono", Menlo, Consolas, monospace',
  convertEol: true, // "\n" starts a new line at its left edge, as a terminal's output does
  scrollback: 5000,
  cursorBlink: true,
});
terminale.open(elementoTerminale);

let ponte = null;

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
  bottoneNuova.hidden = true;
  Mostra("");
  terminale.reset();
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
    vista: pannello.NuovaSessione(questo), // the panel (web/passi.js)
    arguments: [frammento],
    print: (riga) => console.log(riga),
    printErr: (riga) => console.error(riga),
    onAbort: (cosa) => Guasto(String(cosa)),
    onExit: (stato) => questo.finita(stato),
    // Before the program starts: the panel draws by what it decides.
    onRuntimeInitialized: () => pannello.Aspetto(LeggiAspetto(programma)),
  };
  CieloviaProgramma(programma).catch((errore) => {
    if (!Uscito(errore)) Guasto(String(errore));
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
bottoneNuova.addEventListener("click", () => Avvia(""));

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
  nuova: () => Avvia(""),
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
};

Avvia(window.location.hash);
