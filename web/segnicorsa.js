// The marks of a run's state on the picture's airports (web/segui.js).

// The marks of a run on the airports.
export const kSegniCorsa = ["sorgente", "corsa-fissato", "corsa-corrente", "corsa-vicino"];

// The marks of state `vista` of the run `dati`: airport id -> its classes
// (the source, the settled airports, the one whose links are relaxed, the
// neighbour looked at), each named by its airport's id.
export function SegniCorsa(vista, dati) {
  const segni = new Map(); // airport id -> its classes
  const aggiungi = (id, classe) => {
    if (!segni.has(id)) segni.set(id, new Set());
    segni.get(id).add(classe);
  };
  const sorgente = dati.iniziale.find((v) => v.done === 1);
  if (sorgente !== undefined) aggiungi(sorgente.id, "sorgente");
  for (const t of vista.tabella) if (t.fissata) aggiungi(t.chiave, "corsa-fissato");
  if (vista.corrente !== null) aggiungi(vista.corrente.id, "corsa-corrente");
  if (vista.vicino !== null) aggiungi(vista.vicino.id, "corsa-vicino");
  return segni;
}
