// What the page draws by that the program decides, read from the program
// (its export cielovia_aspetto): the limit of a route's legs, which the
// picture's distances and the panel's words name, and the colours of the
// links by what made them, which the legend shows as the picture draws them.

// The text of the NUL-terminated UTF-8 string at `p` in `memoria`.
export function TestoC(memoria, p) {
  const fine = memoria.indexOf(0, p);
  return new TextDecoder().decode(memoria.subarray(p, fine < 0 ? memoria.length : fine));
}

/**
 * The program's Aspetto, once its runtime is up.
 * @returns {import("./tipi.js").Aspetto}
 */
export function LeggiAspetto(programma) {
  return JSON.parse(TestoC(programma.HEAPU8, programma._cielovia_aspetto()));
}

// The custom properties of CSS that give the legend the links' colours.
export const ProprietaColori = (colori) => ({
  "--colore-nuova": colori.nuova,
  "--colore-utente": colori.utente,
  "--colore-controllo": colori.controllo,
});
