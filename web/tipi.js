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

export {};
