// The words the panel adds to what the program says (the notes above a
// step's reasons, the caption of a reason and a command's message are the
// program's, src/vista/): the caption of a click's distances and the count
// of a step's red links. Airports are named by their labels; `limite` is
// the most legs a route may take, as the program gives it.

// The controls of the direction of text (embeddings, overrides, isolates,
// marks) that a typed answer may carry: shown as their code, so that they
// turn no text around them.
const kControlliBidi = /[\u061c\u200e\u200f\u202a-\u202e\u2066-\u2069]/g;

// `testo` with each such control written visibly, as "‹U+202E›".
export const ControlliVisibili = (testo) =>
  String(testo).replace(
    kControlliBidi,
    (c) => "‹U+" + c.charCodeAt(0).toString(16).toUpperCase().padStart(4, "0") + "›",
  );

// `n` things, with the word for one or for many.
export const Quanti = (n, una, molte) => n + " " + (n === 1 ? una : molte);

// The caption of the distances from airport `da`: `oltre` of the airports
// beyond the limit, `irraggiungibili` out of reach.
export function DidascaliaDistanze(da, oltre, irraggiungibili, limite) {
  const lontani = [];
  if (oltre > 0) lontani.push(oltre + " oltre le " + limite + " tratte (rosa, bordo spesso)");
  if (irraggiungibili > 0) {
    lontani.push(
      Quanti(irraggiungibili, "irraggiungibile", "irraggiungibili") + " (grigio, bordo spesso)",
    );
  }
  return (
    "Tratte da " +
    da +
    ": giallo 0, poi dal verde chiaro (1) all'azzurro (" +
    limite +
    "); " +
    (lontani.length > 0 ? lontani.join("; ") : "nessuno oltre le " + limite + " tratte") +
    ". Un altro clic su " +
    da +
    ", o Esc fuori dal terminale, per togliere."
  );
}

// What a step's entry adds after its title: the links its check added.
export const ContoAggiunte = (aggiunte) => (aggiunte > 0 ? " (+" + aggiunte + " in rosso)" : "");
