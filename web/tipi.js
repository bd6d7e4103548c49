// The shapes of the data that cross the page's modules and the program's
// boundary, as JSDoc types: a leaf that every module may import
// (`import("./tipi.js").Voce`), with no code of its own.

/**
 * What the program answers for an entry of the steps (src/vista/json.h):
 * the network it shows and the reasons of its check. Airports and links are
 * named by an identity of their own (`id`), which their elements in the
 * picture carry as their SVG id: two airports may carry one label.
 *
 * @typedef {object} Voce
 * @property {number} voce the entry's index in the list of steps
 * @property {number} passo the step whose network it shows
 * @property {boolean} prima shown as before the step's check (its red links left out)
 * @property {boolean} controllo whether a route check ran in the step
 * @property {string} nota the note above the reasons
 * @property {string} sommario what its check did, in a line: the note without its hint
 * @property {Aeroporto[]} aeroporti in slot order
 * @property {Tratta[]} tratte
 * @property {Ragione[]} ragioni of the step's check, in the order met; none with `prima`
 */

/**
 * @typedef {object} Aeroporto
 * @property {string} id
 * @property {number} label
 * @property {"HUB"|"LOCALE"} tipo
 * @property {string} titolo its tooltip ("HUB 101")
 */

/**
 * @typedef {object} Tratta
 * @property {string} id
 * @property {string} da an airport's id
 * @property {string} a an airport's id (`da` again for a loop)
 * @property {"LDA"|"LNA"} tipo
 * @property {"avvio"|"utente"|"controllo"} origine how it came to be
 * @property {boolean} aggiunta made by the step's check: drawn in red
 * @property {string} titolo its tooltip ("101 - 100")
 * @property {string} [anello] for a loop, the id of the ring that draws it
 */

/**
 * @typedef {object} Ragione
 * @property {string} sorgente the id of the airport whose distances were scanned
 * @property {string} lontano the id of the airport found too far from it
 * @property {number|null} tratte its legs, null when no path reached it
 * @property {string|null} hub the id of the airport the anchor was to be linked to
 * @property {string|null} ancora the id of the anchor hub
 * @property {"aggiunta"|"presente"|"rifiutata"|"nessuna"} sorte what became of the link
 * @property {string|null} giaPer for a link there already, the id of the far airport it was made
 *   for earlier in the same scan; null when it was there as the scan began
 * @property {string} testo the reason, in words
 * @property {string} didascalia what the caption says while the reason is pointed at
 * @property {string[]|null} percorso a shortest path then, by ids, source first
 * @property {string[]|null} percorsoTratte the ids of that path's links
 */

/**
 * What the program decides of every drawing (its export cielovia_aspetto).
 *
 * @typedef {object} Aspetto
 * @property {number} limite The most legs a route may take.
 * @property {{ nuova: string, utente: string, controllo: string }} colori
 *   The links' colours (CSS): added by the step's check, made by the user,
 *   added by an earlier check.
 */

/**
 * An airport as a run or a prediction names it: its label, and its id
 * (as the entry's airports name it).
 *
 * @typedef {object} AeroportoCorsa
 * @property {number|null} label null for a slot with no airport
 * @property {string} [id]
 */

/**
 * An airport more than a route's most legs from some other (its export
 * cielovia_lontani).
 *
 * @typedef {AeroportoCorsa} Lontano
 */

/**
 * One run of the hop-distance computation from one source, as the program
 * recorded it (its exports cielovia_dijkstra and cielovia_dijkstra_ragione;
 * src/vista/corsa.h), which web/corsa.js replays.
 *
 * @typedef {object} Corsa
 * @property {number} sorgente the source's label
 * @property {(AeroportoCorsa & { dist: number|null, done: number })[]} iniziale
 *   the heap's entry array as filled, in slot order (null dist: unreachable so far)
 * @property {EventoCorsa[]} eventi every move of the computation, in order
 * @property {(AeroportoCorsa & { tratte: number|null })[]} distanze the table at the end
 */

/**
 * @typedef {{ tipo: "scambio", i: number, j: number }
 *   | (AeroportoCorsa & { tipo: "estratto" })
 *   | (AeroportoCorsa & { tipo: "cerca", posizione: number|null })
 *   | (AeroportoCorsa & { tipo: "abbassa", da: number|null, a: number|null })} EventoCorsa
 *   a swap of two positions; an extraction; a lookup (null position: not
 *   found); a dist lowered
 */

/**
 * What the program tells the panel's state of the steps (src/pagina/pagina.js).
 *
 * @typedef {object} Avvisi
 * @property {(voce: number, nuova: boolean, titolo: string, messaggio: string,
 *   aggiunte: number, controllo: boolean) => void} voce entry `voce` has
 *   come (`nuova`) or its command has ended: its title, its message, the
 *   links its check added, and whether it is a command's step whose check ran
 */

/**
 * The network the panel shows, by labels (window.cielovia.rete(), README).
 *
 * @typedef {object} Rete
 * @property {number} voce the entry shown
 * @property {{ id: string, label: number, tipo: "HUB"|"LOCALE" }[]} aeroporti
 * @property {{ id: string, da: number, a: number, daId: string, aId: string,
 *   anello: string|null, tipo: "LDA"|"LNA", aggiunta: boolean,
 *   origine: "avvio"|"utente"|"controllo" }[]} tratte
 * @property {{ sorgente: number|null, lontano: number|null, tratte: number|null,
 *   hub: number|null, ancora: number|null, sorte: Ragione["sorte"],
 *   testo: string }[]} ragioni
 */

export {};
