// The words the panel adds to what the program says: the notes above a
// step's reasons, the caption of a reason and of a click's distances, the
// count of a step's red links, the message a command ended with. Airports
// are named by their labels; `limite` is the most legs a route may take, as
// the program gives it.

// `n` things, with the word for one or for many.
export const Quanti = (n, una, molte) => n + " " + (n === 1 ? una : molte);

// The note above the reasons of a step: `prima`, the network before the
// check; `controllo`, whether the step ran one; how many links it added, of
// how many far airports met.
export function NotaRagioni({ prima, controllo, aggiunte, lontani }, limite) {
  if (prima) return "La rete come l'hanno fatta i collegamenti casuali, prima del controllo.";
  if (!controllo) return "Nessun controllo dei percorsi in questo passo.";
  if (aggiunte === 0) {
    return lontani === 0
      ? "Il controllo non ha trovato aeroporti oltre le " +
          limite +
          " tratte: nessuna tratta aggiunta."
      : "Il controllo ha incontrato " +
          Quanti(lontani, "aeroporto lontano", "aeroporti lontani") +
          ", senza aggiungere tratte.";
  }
  return (
    Quanti(aggiunte, "tratta aggiunta", "tratte aggiunte") +
    " (in rosso), su " +
    Quanti(lontani, "aeroporto lontano incontrato", "aeroporti lontani incontrati") +
    ". Puntare una riga per vederla."
  );
}

// The caption of a reason pointed at: from `da` to `a`, `tratte` legs by
// `percorso` (the labels along it), or no path (`percorso` null).
export function DidascaliaRagione(da, a, tratte, percorso) {
  if (percorso === null) return "Nessun percorso univa " + da + " e " + a + ".";
  return (
    "Il percorso piu' breve da " +
    da +
    " a " +
    a +
    " era di " +
    Quanti(tratte, "tratta", "tratte") +
    ": " +
    percorso.join(" - ") +
    "."
  );
}

// The caption of the distances from airport `da`, `oltre` of the airports
// beyond the limit or out of reach.
export function DidascaliaDistanze(da, oltre, limite) {
  return (
    "Tratte da " +
    da +
    ": giallo 0, poi dal verde chiaro (1) all'azzurro (" +
    limite +
    "); " +
    (oltre > 0
      ? oltre + " oltre le " + limite + " tratte (rosa, bordo spesso)."
      : "nessuno oltre le " + limite + " tratte.") +
    " Un altro clic su " +
    da +
    ", o Esc fuori dal terminale, per togliere."
  );
}

// What a step's entry adds after its title: the links its check added.
export const ContoAggiunte = (aggiunte) => (aggiunte > 0 ? " (+" + aggiunte + " in rosso)" : "");

// The message a command ended with, out of what it wrote: its last line
// before the program asks to use the listing, or the last refusal, or
// nothing.
export function Messaggio(testo) {
  const righe = testo
    .split(/\r?\n/)
    .map((r) => r.trim())
    .filter((r) => r.length > 0);
  const stampa = righe.lastIndexOf("Utilizzare la funzione di Stampa");
  if (stampa > 0) return righe[stampa - 1];
  const errore = righe.filter((r) => r.startsWith("ERRORE:")).pop();
  return errore || "";
}
