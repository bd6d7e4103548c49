// The page's words in Italian, by key (web/parole.js): "{nome}" is a
// placeholder; a key with forms { one, other } takes the one for the number
// `n` (Intl.PluralRules). web/lingue/en.js has the same keys.
export default {
  // The page around the terminal (web/pagina.html).
  "pagina.titolo": "CIELOVIA: rete mondiale di rotte aeree",
  "pagina.sottotitolo": "Rete mondiale di rotte aeree: ogni aeroporto entro quattro tratte.",
  "pagina.tastoPannello": "F6: dal terminale al pannello, e ritorno.",
  "pagina.terminale": "Terminale",
  "pagina.pannello": "Pannello",
  "pagina.nuova": "Nuova sessione (nuova rete casuale)",
  "pagina.leggibile": "Carattere più grande",
  "pagina.ferma": "Ferma qui",
  "lingua.bottone": "Lingua: italiano",
  "lingua.titolo": "Passa all'inglese (English)",

  // Sharing the session (web/condividi.js).
  "condividi.sezione": "Condividere la sessione",
  "condividi.collegamento": "Copia collegamento",
  "condividi.codice": "Copia codice per incorporare",
  "condividi.storia": "Scarica la storia",
  "condividi.risultato": "Copia risultato",
  "condividi.nonRiapribile":
    "Il collegamento di questa sessione non si riaprirebbe: {perche}. La storia la conserva tutta: «Scarica la storia».",
  "condividi.codiceCopiato": "Codice copiato: va incollato nell'HTML della pagina del corso.",
  "condividi.collegamentoCopiato": "Collegamento copiato: chi lo apre ritrova questa sessione.",
  "condividi.titoloStoria": "CIELOVIA: storia della sessione del seme {seme}",
  "condividi.aMano": "Da copiare a mano: {testo}",
  "condividi.preparazione": "Preparazione della storia…",
  "condividi.disegnoDelPasso": "Preparazione della storia: il disegno del passo {k} di {n}…",
  "condividi.scaricata": "Storia scaricata: {file}, da aprire anche senza rete.",
  "condividi.nessunaPrevisione": "Nessuna previsione in questa sessione: «Prevedi» le raccoglie.",
  "condividi.risultatoCopiato": "Risultato copiato.",
  "consegna.bottone": "Consegna",
  "consegna.nome": "Il tuo nome",
  "consegna.prepara": "Prepara la consegna",
  "consegna.daCopiare": "La consegna da copiare",

  // The panel (web/pannello.js).
  "pannello.immagine": "Immagine della rete",
  "pannello.ragioni": "Tratte aggiunte, e perché",
  "pannello.passi": "Passi della sessione",
  "pannello.distanzeDa": "Distanze da ",
  "pannello.unAeroporto": "(un aeroporto)",
  "pannello.hub": "HUB {label}",
  "pannello.locale": "locale {label}",
  "pannello.prevediSi": "Prevedi: sì",
  "pannello.prevediNo": "Prevedi: no",
  "pannello.seguiRete": "Dijkstra da {sorgente} su questa rete",
  "pannello.seguiRagione": "Dijkstra da {sorgente}, come quando il controllo l'ha esaminato",
  "pannello.risultato": "Previsioni: {risposte} su {chieste}, {giuste}.",
  "pannello.rigaRisultato": "{titolo}: {riga}",
  "legenda.forme": "Riquadri: HUB; ellissi: locali; anello: un HUB collegato a se stesso.",
  "legenda.traHub": "tra HUB; ",
  "legenda.conLocale": "con un locale",
  "legenda.rossa": "rossa",
  "legenda.rossaDetto": ", la più spessa: dal controllo di questo passo",
  "legenda.blu": "blu",
  "legenda.bluDetto": ", spessa: dell'utente",
  "legenda.viola": "viola",
  "legenda.violaDetto": ", a puntini: da un controllo precedente",
  "legenda.nera": "nera, sottile: della rete iniziale",
  "legenda.clic": "Un clic su un aeroporto mostra le sue distanze.",
  "conto.risposte": { one: "{n} risposta", other: "{n} risposte" },
  "conto.giuste": { one: "{n} giusta", other: "{n} giuste" },
  "annuncio.passo": "Passo {j}: {titolo}",
  "annuncio.messaggio": ", {messaggio}",
  "annuncio.aggiunte": "; tratte aggiunte dal controllo: {n}",
  "annuncio.fine": ".",

  // The list of steps (web/passi.js).
  "passi.aggiunte": " (+{n} in rosso)",
  "passi.previsioni": " [previsioni: {giuste} su {risposte}{senza}]",
  "passi.senzaRisposta": ", {n} senza risposta",
  "passo.casuale": "Avvio: la rete casuale",
  "passo.primo": "Avvio: il primo controllo",
  "passo.vuota": "(riga vuota)",
  "passo.inCorso": "(comando in corso)",

  // The network question (web/domanda.js, web/previsione.js).
  "domanda.scelte": "HUB da segnare",
  "domanda.segna": "Segna {label}",
  "domanda.conferma": "Conferma",
  "domanda.istruzioni":
    "La rete come l'ha lasciata il comando, prima del controllo: segna gli HUB con un clic sull'immagine o qui sotto, poi ",
  "domanda.risposta": "Risposta: ",
  "domanda.segni":
    " Contorno verde: presi; arancio: mancati; viola: falsi allarmi. In rosso le tratte aggiunte dal controllo.",
  "previsione.rete":
    "Quali HUB collegherà il controllo all'ancora, per gli aeroporti a più di {limite} tratte?",
  "previsione.heap": "Quale aeroporto esce ora dallo heap?",
  "previsione.nessuno": "nessuno",
  "previsione.esatto": "Esatto. ",
  "previsione.esito": "Presi: {colpiti}. Mancati: {mancati}. Falsi allarmi: {falsi}. ",
  "previsione.segni": "Segni giusti: {giusti} su {n}.",
  "previsione.senzaRisposta": "{domanda}: senza risposta",

  // The picture (web/immagine.js) and the distances of a click.
  "immagine.nonRiuscito": "Disegno non riuscito: {errore}",
  "immagine.seguiDaQui": "Segui Dijkstra da qui",
  "aeroporto.hub": "HUB {label}",
  "aeroporto.locale": "Locale {label}",
  "distanze.didascalia":
    "Tratte da {da}: giallo 0, poi dal verde chiaro (1) all'azzurro ({limite}); {lontani}. Un altro clic su {da}, o Esc fuori dal terminale, per togliere.",
  "distanze.oltre": "{n} oltre le {limite} tratte (rosa, bordo spesso)",
  "distanze.irraggiungibili": {
    one: "{n} irraggiungibile (grigio, bordo spesso)",
    other: "{n} irraggiungibili (grigio, bordo spesso)",
  },
  "distanze.nessuno": "nessuno oltre le {limite} tratte",
  "tratte.irraggiungibile": "irraggiungibile",
  "tratte.n": { one: "{n} tratta", other: "{n} tratte" },
  "tratte.titolo": "{nome}: {tratte} da {da}",
  "tratte.aeroporto": "Aeroporto",
  "tratte.da": "Tratte da {da}",
  "tratte.tabella": "Tabella delle tratte",

  // The reasons of a check (web/ragioni.js, web/frasi.js).
  "ragioni.segui": "Segui Dijkstra",
  "ragioni.seguiDa": "Segui Dijkstra da {label}",
  "ragione.irraggiungibile": "{lontano} era irraggiungibile da {sorgente}",
  "ragione.tratte": "{lontano} era a {n} tratte da {sorgente} (più di {limite})",
  "ragione.aggiunta": "{t}: collegato l'HUB {hub} all'ancora {ancora}",
  "ragione.giaPer":
    "{t}: l'HUB {hub} era già stato collegato all'ancora {ancora} per {per}, in questa scansione, dopo che le distanze da {sorgente} erano state calcolate; nulla da aggiungere",
  "ragione.gia":
    "{t}: l'HUB {hub} era già collegato all'ancora {ancora} prima di questa scansione; nulla da aggiungere",
  "ragione.senzaHub": "{t}: non ha un HUB da collegare (rifiutato)",
  "ragione.rifiutata": "{t}: collegamento dell'HUB {hub} all'ancora {ancora} rifiutato",
  "ragione.nessunHub": "{t}: nessun HUB nella rete, nulla da collegare",
  "ragione.suoHub": "{t}: il suo HUB è l'ancora {ancora}, nulla da collegare",
  "ragione.nessunPercorso": "Nessun percorso univa {da} e {a}.",
  "ragione.percorso": {
    one: "Il percorso più breve da {da} a {a} era di {n} tratta: {percorso}.",
    other: "Il percorso più breve da {da} a {a} era di {n} tratte: {percorso}.",
  },
  "sommario.casuale": "La rete come l'hanno fatta i collegamenti casuali, prima del controllo.",
  "sommario.nessunControllo": "Nessun controllo dei percorsi in questo passo.",
  "sommario.primaDelControllo": "La rete come l'ha lasciata il comando, prima del controllo.",
  "sommario.nienteOltre":
    "Il controllo non ha trovato aeroporti oltre le {limite} tratte: nessuna tratta aggiunta.",
  "sommario.senzaAggiunte": "Il controllo ha incontrato {lontani}, senza aggiungere tratte.",
  "sommario.aggiunte": "{aggiunte} (in rosso), su {lontani}.",
  "sommario.punta": " Puntare una riga per vederla.",
  "conto.lontani": { one: "{n} aeroporto lontano", other: "{n} aeroporti lontani" },
  "conto.tratteAggiunte": { one: "{n} tratta aggiunta", other: "{n} tratte aggiunte" },
  "conto.lontaniIncontrati": {
    one: "{n} aeroporto lontano incontrato",
    other: "{n} aeroporti lontani incontrati",
  },

  // The player of a run (web/segui.js, web/segui-heap.js, web/corsa.js).
  "algoritmo.0":
    "Riempi le voci in ordine di slot: la sorgente con dist 0 e done 1, le altre con dist ∞ e done 0.",
  "algoritmo.1":
    "BuildHeap: per i da size/2 a 0, la voce in i scende finché un figlio ha dist minore (a pari dist resta; tra figli pari, il sinistro).",
  "algoritmo.2":
    "Finché size > 0, GetMin: la radice u prende done 1, size cala di 1, si scambiano le posizioni 0 e size, la nuova radice scende.",
  "algoritmo.3": "TrovaCorr(u) scorre l'array da 0 e trova u: du è la sua dist.",
  "algoritmo.4": "Se du è ∞, nessuna tratta si guarda: le voci rimaste sono irraggiungibili.",
  "algoritmo.5":
    "Per ogni vicino w nella lista di u, in ordine: TrovaCorr(w); se w ha done 0 e du + 1 è minore della dist di w, questa diventa du + 1 e w sale finché il padre ha dist maggiore.",
  "algoritmo.6": "Heap vuoto: le dist vanno nella tabella delle distanze.",
  "algoritmo.perche":
    "Ogni tratta pesa 1: la distanza di un aeroporto è il numero di tratte del cammino più corto.",
  "heap.array": "L'array dello heap",
  "heap.posizione": "posizione ",
  "heap.dist": ", dist ",
  "heap.done": ", done ",
  "heap.albero": "Lo heap come albero: le stesse voci delle celle, posizione per posizione",
  "heap.estratta": ", estratta",
  "heap.confine": ", la prima dopo lo heap",
  "heap.mossa": ", appena mossa",
  "heap.prossima": ", nel prossimo evento",
  "heap.scorsa": ", scorsa da TrovaCorr",

  "quante.nessuna": "nessuna",
  "quante.poche": "poche (10)",
  "quante.alcune": "alcune (25)",
  "quante.molte": "molte (50)",
  "quante.tutte": "tutte",
  "quesito.costruisci":
    "Quali voci sposterà BuildHeap? Segna le celle (o gli aeroporti sull'immagine), poi Conferma.",
  "quesito.radice":
    "{estratta} è uscita e {ultima} è salita alla radice: quale voce sarà alla radice quando lo heap sarà di nuovo in ordine? Un clic sulla cella.",
  "quesito.cadono":
    "Si guardano ora le tratte di {estratta} (du = {du}): quali dist scenderanno? Segna le celle (anche nessuna), poi Conferma.",
  "quesito.sale":
    "La dist di {voce}, alla posizione {da}, è scesa a {dist}: a quale posizione si fermerà salendo? Un clic sulla cella.",
  "quesito.scorre":
    "Quante posizioni scorrerà TrovaCorr per trovare {voce}? Scrivi il numero, poi Conferma.",
  "quesito.nessuna": "nessuna",
  "quesito.giusto": "Giusto",
  "quesito.no": "No",
  "quesito.conto": "Prese: {prese}. Mancate: {mancate}. In più: {inPiu}.",
  "quesito.radiceResta": "{r} resta alla radice: nessun figlio ha dist strettamente minore.",
  "quesito.radiceSale":
    "{ultima} scende, scambiata ogni volta con il figlio di dist minore, e {r} (dist {dist}) sale.",
  "quesito.radiceEstratta": "{scelta} è già estratta, oltre size: non è più nello heap.",
  "quesito.radicePari":
    "{scelta} ha la stessa dist di {r}, ma a pari dist Heapify non sposta una voce, e tra due figli pari prende il sinistro.",
  "quesito.radiceVa":
    "Alla radice va la voce che Heapify trova seguendo i figli di dist minore: {r}, dist {dist}.",
  "quesito.radice.esito": "{giusto}: alla radice va {r}. {perche}",
  "quesito.saleRadice": "arriva alla radice",
  "quesito.saleFerma": "si ferma lì: il padre {padre} ha dist {dist}, non maggiore di {sua}",
  "quesito.sale.esito": "{giusto}: {voce} sale fino alla posizione {posizione} e {ferma}.",
  "quesito.posizione": "posizione {posizione}",
  "quesito.scorreTutte": "non trova {voce}: scorre tutte le {n} posizioni",
  "quesito.scorreFino":
    "scorre dalla posizione 0 alla {posizione}, dove sta {voce}: {n} posizioni, quelle oltre size comprese",
  "quesito.scorre.esito": "{giusto}: TrovaCorr {dove}.",
  "quesito.costruisciNessuna": "BuildHeap non sposta nessuna voce: la sorgente è già alla radice.",
  "quesito.costruisciPerche":
    "BuildHeap fa scendere ogni voce che ha un figlio di dist minore: solo la sorgente ha dist 0, così sale alla radice e chi stava sul suo cammino scende di un livello; le altre restano.",
  "quesito.cadonoDone": "{voce} ha done 1: una voce già estratta non cambia mai.",
  "quesito.cadonoDist": "{voce} ha dist {dist}, non maggiore di du + 1 = {piu}.",
  "quesito.nonVicino": "{voce} non è un vicino di {estratta}.",
  "quesito.nessunaScende": "Nessuna dist scende.",
  "quesito.scende": "Scende a {piu} la dist di {voci}.",
  "quesito.era": "{voce} (era {dist})",

  // The line under the terminal and the life of a session (web/sessione.js).
  "sessione.cambia":
    "L'indirizzo ora è di un altro collegamento. Aprirlo lascia questa sessione, {tasti} («Copia collegamento» la conserva).",
  "sessione.tasti": { one: "con il tasto digitato qui", other: "con i {n} tasti digitati qui" },
  "sessione.apri": "Apri il nuovo collegamento",
  "sessione.resta": "Resta in questa sessione",
  "sessione.terminata": "Sessione terminata.",
  "sessione.errore": "Sessione terminata con un errore (stato {stato}).",
  "sessione.guasto": "Il programma si è fermato: {testo}",
  "sessione.nelCollegamento": "Nel collegamento {errore}.",
  "sessione.molti":
    "I tasti di questo collegamento possono aggiungere fino a {n} aeroporti ai {iniziali} di partenza (uno per ogni comando a o b). Oltre {soglia} aggiunti ogni controllo dei percorsi dura più del precedente, e ridigitarli può prendere minuti.",
  "sessione.ridigita": "Ridigita i tasti",
  "sessione.soloSeme": "Parti solo dal seme",
  "sessione.nonRidigitati":
    "I tasti del collegamento non sono stati ridigitati: la sessione parte dal suo seme.",
  "sessione.nonSiLegge": "Il collegamento non si legge ({errore}): la sessione parte dal suo seme.",
  "sessione.passoAssente":
    "Nel collegamento il passo {passo} non c'è: la sessione ne ha {n}, dallo 0; si vede l'ultimo.",
  "sessione.avanzamento": "Il collegamento si ridigita: tasto {k} di {totale}.",
  "sessione.fermati": {
    one: "Ridigitato {n} tasto del collegamento su {totale}, poi fermato: la sessione va avanti da lì.",
    other:
      "Ridigitati {n} tasti del collegamento su {totale}, poi fermati: la sessione va avanti da lì.",
  },
  "sessione.finita":
    "La sessione di questo collegamento è terminata{resto}: «Nuova sessione» ne apre un'altra.",
  "sessione.resto": " (il resto dei tasti non è stato usato)",
  "sessione.aMeta":
    "Il collegamento finisce a metà di una risposta: {citato} attende il resto e Invio.",
  // What a link holds that could not be read (web/collegamento.js).
  "collegamento.versione": "i tasti del collegamento sono di una versione sconosciuta",
  "collegamento.troncati": "i tasti del collegamento sono troncati",
  "collegamento.troppi": "i tasti del collegamento sono troppi (oltre {massimo} byte, 8 MiB)",
  "collegamento.base64": "i tasti del collegamento non sono in base64url",
  "collegamento.guasti": "i tasti del collegamento sono guasti (non si decomprimono)",
  "collegamento.tastiOltre":
    "i suoi tasti sono {byte} byte, oltre gli {massimo} (8 MiB) che la pagina rilegge",
  "collegamento.indirizzoOltre":
    "è di {n} caratteri, oltre i {massimo} (2 MiB) di un indirizzo che il browser apre",
  "collegamento.cita": "«{valore}»",
  "collegamento.citaLungo": "«{inizio}…» ({n} caratteri)",
  "collegamento.seme":
    "il seme {citato} {errore} (va da 0 a {massimo}): la sessione parte da un seme estratto a caso",
  "collegamento.passo": "il passo {citato} {errore}: si vede l'ultimo",
  "collegamento.lingua": "la lingua {citato} non è tra quelle della pagina ({lingue})",
  "collegamento.nonBase64": "{cosa} del collegamento non sono in base64url",
  "collegamento.guastiDi": "{cosa} del collegamento sono guasti (non si decomprimono)",
  "collegamento.datiCompito": "i dati del compito",
  "collegamento.atti": "gli atti",
  "sessione.attiNonSiLeggono":
    "Il collegamento non dice cosa è stato fatto nel pannello ({errore}): il punteggio riparte da zero.",
  "sessione.compitoNonSiLegge": "Il compito del collegamento non si legge ({errore}).",
  "numero.non": "non è un numero",
  "numero.negativo": "è negativo",
  "numero.segno": "non è un numero senza segno",
  "numero.oltre": "è oltre {massimo}",
};
