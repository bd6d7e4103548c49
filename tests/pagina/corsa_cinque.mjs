// A small run for the page's unit tests, from the tests' own model of the
// computation: airports 10 to 14 in slot order, from 14 unless told; each
// list in the order given: 14-11, 14-12, 11-10, 12-13.
import { Corsa } from "../../web/corsa.js";
import { ModelloCorsa } from "./modello.mjs";

const kVicini = new Map([
  [10, [11]],
  [11, [14, 10]],
  [12, [14, 13]],
  [13, [12]],
  [14, [11, 12]],
]);

export function Corsa5(sorgente = 14) {
  const nodi = [10, 11, 12, 13, 14].map((l) => ({ chiave: l, label: l }));
  const { iniziale, eventi } = ModelloCorsa(nodi, kVicini, sorgente);
  return new Corsa({ sorgente, iniziale, eventi, distanze: [] });
}
