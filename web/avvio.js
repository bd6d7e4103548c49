// The entry of the page's scripts (web/costruisci.mjs bundles from here):
// the terminal with its addons (its font fitted to the window, the keyboard
// between it and the panel), the panel, the page's sessions, the sharing
// buttons, and window.cielovia, the interface for tests and embedding
// (README). The first session comes from the address: "#seme=N" its seed,
// "&tasti=..." the keys typed into it, typed again as a person would
// (web/collegamento.js), "&passo=K" the step shown, "&prevedi=1" the
// panel's predictions on, "&lingua=en" the page's language (else the
// browser's).
import { Terminal } from "@xterm/xterm";
import CieloviaProgramma from "cielovia";
import testiStoria from "testi-storia"; // web/storia.css and web/navigazione.js, as the build minified them

import { AdattaTerminale } from "./adatta.js";
import { LeggiFrammento } from "./collegamento.js";
import { AlCambioLingua, Lingua, LinguaDelBrowser, ScegliLingua, t, Traduci } from "./parole.js";
import { Condividi } from "./condividi.js";
import { InoltroTasti } from "./inoltro.js";
import { Pannello } from "./pannello.js";
import { Registro } from "./registro.js";
import { kColonne, kRighe } from "./schermo.js";
import { Uscito } from "./programma.js";
import { Sessioni } from "./sessione.js";

// The page's words in its language: the browser's, or the link's.
const lingue = navigator.languages?.length ? navigator.languages : [navigator.language];
ScegliLingua(LinguaDelBrowser(lingue), false);
const campi = LeggiFrammento(window.location.hash);
if (campi.lingua !== null) ScegliLingua(campi.lingua);
const Lingue = () => {
  document.documentElement.lang = Lingua();
  Traduci(document);
};
Lingue();
const elementoTerminale = document.getElementById("terminale");
const pannello = new Pannello(document.getElementById("pannello"), campi.prevedi);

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
terminale.loadAddon(new AdattaTerminale(elementoTerminale, document.getElementById("leggibile")));

const sessioni = new Sessioni({
  terminale,
  pannello,
  riga: document.getElementById("stato"),
  nuova: document.getElementById("nuova"),
  fabbrica: CieloviaProgramma,
});
AlCambioLingua(() => {
  Lingue();
  pannello.Lingua();
});
// "Consegna" sits by the score it hands in, in the picture's bar.
document.querySelector("#immagine .barra").append(document.getElementById("consegna"));
const condividi = new Condividi(
  sessioni,
  pannello,
  document.getElementById("condividi-testo"),
  testiStoria,
);
condividi.Attiva(document);

terminale.loadAddon(
  new InoltroTasti(
    {
      attiva: () => sessioni.ponte !== null,
      pausa: () => sessioni.ponte.inAttesa() === "tasto",
      digita: (testo) => sessioni.Digita(testo),
    },
    {
      primo: () => document.getElementById("copia-collegamento"),
      esc: () => {
        if (pannello.immagine.sorgente === null) return false;
        pannello.immagine.TogliDistanze();
        return true;
      },
    },
  ),
);
terminale.onData((testo) => sessioni.Digita(testo));

window.addEventListener("error", (evento) => {
  if (Uscito(evento.error)) {
    evento.preventDefault();
  } else {
    sessioni.Guasto(evento.message);
  }
});
window.addEventListener("unhandledrejection", (evento) => {
  if (Uscito(evento.reason)) {
    evento.preventDefault();
  } else {
    sessioni.Guasto(String(evento.reason));
  }
});

window.cielovia = {
  // Everything the program has written so far, one character per byte.
  uscita: () => sessioni.ponte.uscita(),
  // Types `testo` into the terminal, as a person would ("\r" for Enter).
  scrivi: (testo) => sessioni.Digita(String(testo)),
  // Whether the session has ended.
  finita: () => sessioni.ponte.stato !== null,
  // What the program is waiting for: "riga" (an answer), "tasto" (a pause's
  // key), or null while it works or once the session has ended.
  attesa: () => sessioni.ponte.inAttesa(),
  // Starts a new session, as the page's button does.
  nuova: () => sessioni.Nuova(),
  // The network the panel shows, as plain data (web/statopannello.js, README).
  rete: () => pannello.Rete(),
  // The hop-distance computation from the airport labelled `label` on the
  // network the panel shows, step by step (README).
  dijkstra: (label) => pannello.Dijkstra(label),
  // The drawings of the picture done so far, what each took (ms), and
  // whether one is under way.
  disegni: () => pannello.Disegni(),
  // The page's terminal (@xterm/xterm), as the program writes on it.
  terminale: () => terminale,
  // The link of the session so far (and of the step shown), as "Copia
  // collegamento" copies it; a promise.
  collegamento: () => condividi.Collegamento(),
  // The snippet of "Copia codice per incorporare"; a promise.
  incorpora: () => condividi.Incorpora(),
  // The text of the story that "Scarica la storia" saves; a promise.
  storia: () => condividi.Storia(),
  // The lines of "Copia risultato".
  risultato: () => condividi.Risultato(),
  // The text of "Consegna" in the name `nome`; a promise.
  consegna: (nome) => condividi.Consegna(String(nome)),
  // A promise of the end of typing the address's keys: the line the page
  // then showed of what could not be done, or "".
  riaperta: () => sessioni.riapertura,
  // The page's language ("it", "en").
  lingua: () => Lingua(),
  // Whether the panel's predictions are on ("&prevedi=1" in the link).
  prevedi: () => pannello.prevedi,
  // The steps so far, { titolo, messaggio } each, in the list's order.
  passi: () => pannello.Passi().map(({ titolo, messaggio }) => ({ titolo, messaggio })),
  // Shows entry `indice` (from 0, as rete().voce counts), as a click on it
  // does: false when there is none.
  scegli: (indice) => pannello.Scegli(indice),
  // The bytes of memory the session's program holds (its WebAssembly
  // memory), for the benchmark of a long session.
  memoria: () => sessioni.programma?.memoria() ?? 0,
};

// "#docente": the teacher's register in the place of a session. The
// session's terminal and panel stay, out of sight and out of reach: the
// hand-ins' links are typed again there, one after another.
let registro = null;
if (window.location.hash === "#docente") {
  // No one sees the session's questions: a hand-in whose keys could grow
  // the network far is not typed, and says so.
  sessioni.chiedere = false;
  const principale = document.querySelector("main");
  principale.classList.add("fuori-vista");
  principale.inert = true;
  principale.setAttribute("aria-hidden", "true");
  const posto = document.createElement("section");
  posto.id = "registro";
  document.querySelector("header").after(posto);
  registro = new Registro(posto, async (collegamento) => {
    const campiConsegna = LeggiFrammento(collegamento.slice(collegamento.indexOf("#")));
    pannello.Prevedi(campiConsegna.prevedi);
    sessioni.Avvia(campiConsegna);
    const riga = await sessioni.riapertura;
    if (sessioni.nonRifatta) throw new Error(riga);
    const punteggio = pannello.stato.punteggio;
    const fatte = pannello.PartiFatte();
    return {
      ...pannello.SimulaTu(),
      parti:
        pannello.compito === null
          ? ""
          : t("registro.partiFatte", { k: fatte.filter(Boolean).length, n: fatte.length }),
      fatte,
      passi: pannello.Passi().length,
      chieste: punteggio.voci.length,
      risposte: punteggio.risposte,
      giuste: punteggio.giuste,
    };
  });
}
// The link of an exercise made in the register (#docente) from `titolo`,
// the link of a session with its commands (`sessione`) and its parts
// ([{ tipo, passo, label }], web/compito.js): a promise.
window.cielovia.compito = (dati) => {
  if (registro === null) throw new Error("i compiti si preparano nella pagina aperta con #docente");
  return registro.Compito(dati);
};
// The parts of the exercise the session shows, each done or not (none
// without an exercise).
window.cielovia.parti = () => pannello.PartiFatte();
// The hand-ins in the texts `testi` checked by the register (#docente): a
// promise of their rows (README).
window.cielovia.registro = async (testi) => {
  if (registro === null) throw new Error("il registro c'è solo nella pagina aperta con #docente");
  return (await registro.Aggiungi([...testi].map(String))).map(
    ({ nome, risposte, giuste, atti, giustiAlPrimo, errori, valido, passi, data, parti }) => ({
      nome,
      data,
      passi,
      risposte,
      giuste,
      atti,
      giustiAlPrimo,
      errori,
      parti,
      valido,
    }),
  );
};

sessioni.Avvia(campi, window.location.hash);
// A link opened in the same tab: the address's new fragment (the register
// stays the register).
if (registro === null) {
  window.addEventListener("hashchange", () => sessioni.Cambia(window.location.hash));
}
