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
  "domanda.scelte": "HUBs to mark",
  "domanda.segna": "Mark {label}",
  "domanda.conferma": "Confirm",
  "domanda.istruzioni":
    "The network as the command left it, before the check: mark the HUBs with a click on the picture or below, then ",
  "domanda.risposta": "Answer: ",
  "domanda.segni":
    " Green outline: hits; orange: misses; purple: false alarms. In red the links the check added.",
  "previsione.rete":
    "Which HUBs will the check link to the anchor, for the airports more than {limite} legs away?",
  "previsione.heap": "Which airport leaves the heap now?",
  "previsione.nessuno": "none",
  "previsione.esatto": "Exactly. ",
  "previsione.esito": "Hits: {colpiti}. Misses: {mancati}. False alarms: {falsi}. ",
  "previsione.segni": "Right marks: {giusti} of {n}.",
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

  // The player of a run (web/segui.js, web/segui-heap.js, web/corsa.js).
  "algoritmo.0":
    "Fill the entries in slot order: the source with dist 0 and done 1, the others with dist ∞ and done 0.",
  "algoritmo.1":
    "BuildHeap: for i from size/2 down to 0, the entry at i sinks while a child has a smaller dist (at equal dist it stays; between equal children, the left one).",
  "algoritmo.2":
    "While size > 0, GetMin: the root u takes done 1, size drops by 1, positions 0 and size are swapped, the new root sinks.",
  "algoritmo.3": "TrovaCorr(u) scans the array from 0 and finds u: du is its dist.",
  "algoritmo.4": "If du is ∞, no link is looked at: the entries left are unreachable.",
  "algoritmo.5":
    "For each neighbour w in u's list, in order: TrovaCorr(w); if w has done 0 and du + 1 is smaller than w's dist, that becomes du + 1 and w climbs while its parent has a greater dist.",
  "algoritmo.6": "Heap empty: the dists go into the table of distances.",
  "algoritmo.perche":
    "Every link weighs 1: an airport's distance is the number of links of the shortest path.",
  "heap.array": "The heap's array",
  "heap.posizione": "position ",
  "heap.dist": ", dist ",
  "heap.done": ", done ",
  "heap.albero": "The heap as a tree: the same entries as the cells, position by position",
  "heap.estratta": ", extracted",
  "heap.confine": ", the first after the heap",
  "heap.mossa": ", just moved",
  "heap.prossima": ", in the next event",
  "heap.scorsa": ", scanned by TrovaCorr",

  "quante.nessuna": "none",
  "quante.poche": "a few (10)",
  "quante.alcune": "some (25)",
  "quante.molte": "many (50)",
  "quante.tutte": "all",
  "quesito.costruisci":
    "Which entries will BuildHeap move? Mark the cells (or the airports on the picture), then Confirm.",
  "quesito.radice":
    "{estratta} has left and {ultima} has climbed to the root: which entry will be at the root when the heap is in order again? A click on the cell.",
  "quesito.cadono":
    "The links of {estratta} (du = {du}) are looked at now: which dists will fall? Mark the cells (none, too), then Confirm.",
  "quesito.sale":
    "The dist of {voce}, at position {da}, has fallen to {dist}: at which position will it stop climbing? A click on the cell.",
  "quesito.scorre":
    "How many positions will TrovaCorr scan to find {voce}? Write the number, then Confirm.",
  "quesito.nessuna": "none",
  "quesito.giusto": "Right",
  "quesito.no": "No",
  "quesito.conto": "Hits: {prese}. Misses: {mancate}. Extra: {inPiu}.",
  "quesito.radiceResta": "{r} stays at the root: no child has a strictly smaller dist.",
  "quesito.radiceSale":
    "{ultima} sinks, swapped each time with the child of smaller dist, and {r} (dist {dist}) climbs.",
  "quesito.radiceEstratta":
    "{scelta} is already extracted, past size: it is no longer in the heap.",
  "quesito.radicePari":
    "{scelta} has the same dist as {r}, but at equal dist Heapify does not move an entry, and between two equal children it takes the left one.",
  "quesito.radiceVa":
    "The root gets the entry Heapify finds following the children of smaller dist: {r}, dist {dist}.",
  "quesito.radice.esito": "{giusto}: the root gets {r}. {perche}",
  "quesito.saleRadice": "reaches the root",
  "quesito.saleFerma": "stops there: its parent {padre} has dist {dist}, not greater than {sua}",
  "quesito.sale.esito": "{giusto}: {voce} climbs to position {posizione} and {ferma}.",
  "quesito.posizione": "position {posizione}",
  "quesito.scorreTutte": "does not find {voce}: it scans all {n} positions",
  "quesito.scorreFino":
    "scans from position 0 to {posizione}, where {voce} is: {n} positions, those past size included",
  "quesito.scorre.esito": "{giusto}: TrovaCorr {dove}.",
  "quesito.costruisciNessuna": "BuildHeap moves no entry: the source is already at the root.",
  "quesito.costruisciPerche":
    "BuildHeap sinks every entry that has a child of smaller dist: only the source has dist 0, so it climbs to the root and those on its way sink one level; the others stay.",
  "quesito.cadonoDone": "{voce} has done 1: an entry already extracted never changes.",
  "quesito.cadonoDist": "{voce} has dist {dist}, not greater than du + 1 = {piu}.",
  "quesito.nonVicino": "{voce} is not a neighbour of {estratta}.",
  "quesito.nessunaScende": "No dist falls.",
  "quesito.scende": "The dist falls to {piu} for {voci}.",
  "quesito.era": "{voce} (was {dist})",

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
  "collegamento.nonBase64": "{cosa} of the link are not in base64url",
  "collegamento.guastiDi": "{cosa} of the link are broken (they do not inflate)",
  "collegamento.datiCompito": "the exercise's data",
  "collegamento.atti": "the acts",
  "sessione.attiNonSiLeggono":
    "The link does not say what was done in the panel ({errore}): the score starts again from zero.",
  "sessione.compitoNonSiLegge": "The link's exercise cannot be read ({errore}).",
  "numero.non": "is not a number",
  "numero.negativo": "is negative",
  "numero.segno": "is not an unsigned number",
  "numero.oltre": "is past {massimo}",
};
