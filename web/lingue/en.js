// The page's words in English, by key (web/parole.js), with the same keys
// and placeholders as web/lingue/it.js.
export default {
  // The page around the terminal (web/pagina.html).
  "pagina.titolo": "CIELOVIA: a world network of air routes",
  "pagina.sottotitolo": "A world network of air routes: every airport within four legs.",
  "pagina.tastoPannello": "F6: from the terminal to the panel, and back.",
  "pagina.terminale": "Terminal",
  "pagina.pannello": "Panel",
  "pagina.nuova": "New session (new random network)",
  "pagina.leggibile": "Larger font",
  "pagina.ferma": "Stop here",
  "lingua.bottone": "Language: English",
  "lingua.titolo": "Switch to Italian (italiano)",

  // Sharing the session (web/condividi.js).
  "condividi.sezione": "Share the session",
  "condividi.collegamento": "Copy link",
  "condividi.codice": "Copy embed code",
  "condividi.storia": "Download the story",
  "condividi.risultato": "Copy result",
  "condividi.nonRiapribile":
    "This session's link would not open again: {perche}. The story keeps all of it: “Download the story”.",
  "condividi.codiceCopiato": "Code copied: paste it into the HTML of the course's page.",
  "condividi.collegamentoCopiato": "Link copied: whoever opens it finds this session again.",
  "condividi.titoloStoria": "CIELOVIA: story of the session of seed {seme}",
  "condividi.aMano": "To copy by hand: {testo}",
  "condividi.preparazione": "Preparing the story…",
  "condividi.disegnoDelPasso": "Preparing the story: drawing step {k} of {n}…",
  "condividi.scaricata": "Story downloaded: {file}, which opens offline too.",
  "condividi.nessunaPrevisione": "No predictions in this session: “Predict” collects them.",
  "condividi.risultatoCopiato": "Result copied.",
  "consegna.bottone": "Hand in",
  "consegna.nome": "Your name",
  "consegna.prepara": "Prepare the hand-in",
  "consegna.daCopiare": "The hand-in to copy",

  // The panel (web/pannello.js).
  "pannello.immagine": "Picture of the network",
  "pannello.ragioni": "Links added, and why",
  "pannello.passi": "Steps of the session",
  "pannello.distanzeDa": "Distances from ",
  "pannello.unAeroporto": "(an airport)",
  "pannello.hub": "HUB {label}",
  "pannello.locale": "local {label}",
  "pannello.prevediSi": "Predict: yes",
  "pannello.prevediNo": "Predict: no",
  "pannello.seguiRete": "Dijkstra from {sorgente} on this network",
  "pannello.seguiRagione": "Dijkstra from {sorgente}, as when the check examined it",
  "pannello.risultato": "Predictions: {risposte} of {chieste}, {giuste}.",
  "pannello.rigaRisultato": "{titolo}: {riga}",
  "legenda.forme": "Boxes: HUBs; ellipses: locals; ring: a HUB linked to itself.",
  "legenda.traHub": "between HUBs; ",
  "legenda.conLocale": "with a local",
  "legenda.rossa": "red",
  "legenda.rossaDetto": ", the thickest: from this step's check",
  "legenda.blu": "blue",
  "legenda.bluDetto": ", thick: the user's",
  "legenda.viola": "purple",
  "legenda.violaDetto": ", dotted: from an earlier check",
  "legenda.nera": "black, thin: of the start-up network",
  "legenda.clic": "A click on an airport shows its distances.",
  "conto.risposte": { one: "{n} answered", other: "{n} answered" },
  "conto.giuste": { one: "{n} right", other: "{n} right" },
  "annuncio.passo": "Step {j}: {titolo}",
  "annuncio.messaggio": ", {messaggio}",
  "annuncio.aggiunte": "; links added by the check: {n}",
  "annuncio.fine": ".",

  // The list of steps (web/passi.js).
  "passi.aggiunte": " (+{n} in red)",
  "passi.previsioni": " [predictions: {giuste} of {risposte}{senza}]",
  "passi.senzaRisposta": ", {n} unanswered",
  "passo.casuale": "Start-up: the random network",
  "passo.primo": "Start-up: the first check",
  "passo.vuota": "(empty line)",
  "passo.inCorso": "(command running)",

  // The network question (web/domanda.js, web/previsione.js).
  "domanda.scelte": "Airports to mark",
  "domanda.segna": "Mark {label}",
  "domanda.conferma": "Confirm",
  "domanda.istruzioni":
    "The network as the command left it, before the check: mark the airports with a click on the picture or below, then ",
  "domanda.risposta": "Answer: ",
  "domanda.segni":
    " Green outline: hits; orange: misses; purple: false alarms. In red the links the check added.",
  "previsione.rete": "Which airports are more than {limite} legs from another?",
  "previsione.heap": "Which airport leaves the heap now?",
  "previsione.nessuno": "none",
  "previsione.esatto": "Exactly. ",
  "previsione.esito": "Hits: {colpiti}. Misses: {mancati}. False alarms: {falsi}.",
  "previsione.senzaRisposta": "{domanda}: unanswered",

  // The picture (web/immagine.js) and the distances of a click.
  "immagine.nonRiuscito": "Drawing failed: {errore}",
  "immagine.seguiDaQui": "Follow Dijkstra from here",
  "aeroporto.hub": "HUB {label}",
  "aeroporto.locale": "Local {label}",
  "distanze.didascalia":
    "Legs from {da}: yellow 0, then from light green (1) to light blue ({limite}); {lontani}. Another click on {da}, or Esc outside the terminal, to clear.",
  "distanze.oltre": "{n} beyond {limite} legs (pink, thick border)",
  "distanze.irraggiungibili": {
    one: "{n} unreachable (grey, thick border)",
    other: "{n} unreachable (grey, thick border)",
  },
  "distanze.nessuno": "none beyond {limite} legs",
  "tratte.irraggiungibile": "unreachable",
  "tratte.n": { one: "{n} leg", other: "{n} legs" },
  "tratte.titolo": "{nome}: {tratte} from {da}",
  "tratte.aeroporto": "Airport",
  "tratte.da": "Legs from {da}",
  "tratte.tabella": "Table of legs",

  // The reasons of a check (web/ragioni.js, web/frasi.js).
  "ragioni.segui": "Follow Dijkstra",
  "ragioni.seguiDa": "Follow Dijkstra from {label}",
  "ragione.irraggiungibile": "{lontano} was unreachable from {sorgente}",
  "ragione.tratte": "{lontano} was {n} legs from {sorgente} (more than {limite})",
  "ragione.aggiunta": "{t}: linked HUB {hub} to anchor {ancora}",
  "ragione.giaPer":
    "{t}: HUB {hub} had already been linked to anchor {ancora} for {per}, in this scan, after the distances from {sorgente} were computed; nothing to add",
  "ragione.gia":
    "{t}: HUB {hub} was already linked to anchor {ancora} before this scan; nothing to add",
  "ragione.senzaHub": "{t}: it has no HUB to link (refused)",
  "ragione.rifiutata": "{t}: link of HUB {hub} to anchor {ancora} refused",
  "ragione.nessunHub": "{t}: no HUB in the network, nothing to link",
  "ragione.suoHub": "{t}: its HUB is anchor {ancora}, nothing to link",
  "ragione.nessunPercorso": "No path joined {da} and {a}.",
  "ragione.percorso": {
    one: "The shortest path from {da} to {a} was {n} leg: {percorso}.",
    other: "The shortest path from {da} to {a} was {n} legs: {percorso}.",
  },
  "sommario.casuale": "The network as the random links made it, before the check.",
  "sommario.nessunControllo": "No route check in this step.",
  "sommario.primaDelControllo": "The network as the command left it, before the check.",
  "sommario.nienteOltre": "The check found no airport beyond {limite} legs: no link added.",
  "sommario.senzaAggiunte": "The check met {lontani}, without adding links.",
  "sommario.aggiunte": "{aggiunte} (in red), out of {lontani}.",
  "sommario.punta": " Point at a line to see it.",
  "conto.lontani": { one: "{n} far airport", other: "{n} far airports" },
  "conto.tratteAggiunte": { one: "{n} link added", other: "{n} links added" },
  "conto.lontaniIncontrati": { one: "{n} far airport met", other: "{n} far airports met" },

  // The line under the terminal and the life of a session (web/sessione.js).
  "sessione.cambia":
    "The address is now another link's. Opening it leaves this session, {tasti} (“Copy link” keeps it).",
  "sessione.tasti": { one: "with the key typed here", other: "with the {n} keys typed here" },
  "sessione.apri": "Open the new link",
  "sessione.resta": "Stay in this session",
  "sessione.terminata": "Session ended.",
  "sessione.errore": "Session ended with an error (status {stato}).",
  "sessione.guasto": "The program stopped: {testo}",
  "sessione.nelCollegamento": "In the link, {errore}.",
  "sessione.molti":
    "This link's keys can add up to {n} airports to the {iniziali} of the start (one for each command a or b). Past {soglia} added, each route check takes longer than the one before, and typing them again can take minutes.",
  "sessione.ridigita": "Type the keys again",
  "sessione.soloSeme": "Start from the seed only",
  "sessione.nonRidigitati":
    "The link's keys were not typed again: the session starts from its seed.",
  "sessione.nonSiLegge": "The link cannot be read ({errore}): the session starts from its seed.",
  "sessione.passoAssente":
    "The link's step {passo} is not there: the session has {n} steps, counted from 0; the last one is shown.",
  "sessione.avanzamento": "Typing the link again: key {k} of {totale}.",
  "sessione.fermati": {
    one: "Typed {n} key of the link again out of {totale}, then stopped: the session goes on from there.",
    other:
      "Typed {n} keys of the link again out of {totale}, then stopped: the session goes on from there.",
  },
  "sessione.finita": "This link's session has ended{resto}: “New session” opens another.",
  "sessione.resto": " (the rest of the keys was not used)",
  "sessione.aMeta":
    "The link ends halfway through an answer: {citato} waits for the rest and Enter.",
  // What a link holds that could not be read (web/collegamento.js).
  "collegamento.versione": "the link's keys are of an unknown version",
  "collegamento.troncati": "the link's keys are cut short",
  "collegamento.troppi": "the link's keys are too many (past {massimo} bytes, 8 MiB)",
  "collegamento.base64": "the link's keys are not in base64url",
  "collegamento.guasti": "the link's keys are broken (they do not inflate)",
  "collegamento.tastiOltre":
    "its keys are {byte} bytes, past the {massimo} (8 MiB) the page reads back",
  "collegamento.indirizzoOltre":
    "it is {n} characters long, past the {massimo} (2 MiB) of an address a browser opens",
  "collegamento.cita": "“{valore}”",
  "collegamento.citaLungo": "“{inizio}…” ({n} characters)",
  "collegamento.seme":
    "the seed {citato} {errore} (it goes from 0 to {massimo}): the session starts from a seed drawn at random",
  "collegamento.passo": "the step {citato} {errore}: the last one is shown",
  "collegamento.lingua": "the language {citato} is not one of the page's ({lingue})",
  "numero.non": "is not a number",
  "numero.negativo": "is negative",
  "numero.segno": "is not an unsigned number",
  "numero.oltre": "is past {massimo}",
};
