// What the page draws as the program decides (its Aspetto, asked through
// web/programma.js): the limit of a route's legs, which the picture's
// distances and the panel's words name, and the colours of the links by
// what made them, which the legend shows as the picture draws them, given
// to the panel as custom properties of CSS.

/**
 * The custom properties of CSS that give the legend the links' colours.
 * @param {import("./tipi.js").Aspetto["colori"]} colori
 */
export const ProprietaColori = (colori) => ({
  "--colore-nuova": colori.nuova,
  "--colore-utente": colori.utente,
  "--colore-controllo": colori.controllo,
});
