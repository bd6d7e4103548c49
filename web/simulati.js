// The acts of "Simula tu" of a session, over all its runs: those tried (at
// their first try), those right then, and each mistake's key with how many
// times it was made.
import { ERRORI } from "./simula.js";

export const Simulati = () => ({ atti: 0, giustiAlPrimo: 0, errori: new Map() });

// An act tried in `s`: at its first try or not, right or not, and the key
// of its mistake (null for none).
export function Simulato(s, primo, giusta, errore) {
  if (primo) {
    s.atti += 1;
    if (giusta) s.giustiAlPrimo += 1;
  }
  if (errore !== null) s.errori.set(errore, (s.errori.get(errore) ?? 0) + 1);
}

// The session's acts of "Simula tu": { atti (tried), giustiAlPrimo (right
// at their first try), errori (the kinds of mistake made, in words, most
// made first) }.
export function SimulaTu(simulati) {
  const { atti, giustiAlPrimo, errori } = simulati;
  const tipi = [...errori].sort((a, b) => b[1] - a[1]).map(([k]) => ERRORI[k] ?? k);
  return { atti, giustiAlPrimo, errori: tipi.join("; ") };
}
