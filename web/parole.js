// The page's own words, in the language the page speaks (its tables are
// web/lingue/it.js and web/lingue/en.js): `t(chiave, valori)` gives the
// words of a key, with its placeholders ("{nome}") filled from `valori`,
// and for a key with a form per plural category ({ one, other, ... }) the
// form that the number `valori.n` takes in that language. The language is
// one piece of state, here: the browser's own unless the person chose one
// (the panel's switch, or a link's "&lingua="). What the program writes in
// the terminal is the program's, in Italian in every language of the page;
// what it tells the page in data, the page words here.
import en from "./lingue/en.js";
import it from "./lingue/it.js";

/** @typedef {"it" | "en"} Lingua */

/** @type {Record<Lingua, Record<string, string | Record<string, string>>>} */
export const kTavole = { it, en };
/** @type {Lingua[]} */
export const kLingue = ["it", "en"];

// The language of a browser whose preferred languages are `lingue`
// (navigator.languages, first the most preferred): Italian when the first is
// Italian, English otherwise; Italian when none is known.
/** @returns {Lingua} */
export function LinguaDelBrowser(lingue) {
  const prima = String(lingue?.[0] ?? "it").toLowerCase();
  return prima === "it" || prima.startsWith("it-") ? "it" : "en";
}

// Whether `valore` names a language of the page.
/** @returns {valore is Lingua} */
export const EUnaLingua = (valore) => kLingue.includes(valore);

const stato = {
  /** @type {Lingua} */
  lingua: "it",
  scelta: false, // chosen by the person or a link, not the browser's
  /** @type {Set<(lingua: Lingua) => void>} */
  ascolti: new Set(),
  /** @type {Map<Lingua, Intl.PluralRules>} */
  plurali: new Map(),
};

/** @returns {Lingua} */
export const Lingua = () => stato.lingua;

// Whether the language was chosen (so that a session's link holds it).
export const LinguaScelta = () => stato.scelta;

// The page speaks `lingua` from now on; `scelta`: the person (or a link)
// chose it. Whoever listens is told when it changes.
export function ScegliLingua(lingua, scelta = true) {
  if (!EUnaLingua(lingua)) return;
  stato.scelta = scelta;
  if (lingua === stato.lingua) return;
  stato.lingua = lingua;
  for (const ascolto of stato.ascolti) ascolto(lingua);
}

// Calls `ascolto(lingua)` at every change of language; answers what stops it.
export function AlCambioLingua(ascolto) {
  stato.ascolti.add(ascolto);
  return () => stato.ascolti.delete(ascolto);
}

function Plurale(lingua, n) {
  let regole = stato.plurali.get(lingua);
  if (regole === undefined) {
    regole = new Intl.PluralRules(lingua);
    stato.plurali.set(lingua, regole);
  }
  return regole.select(n);
}

// The placeholders of a text: "{nome}" each, by name.
export const kSegnaposto = /\{([A-Za-z]+)\}/g;

// The words of `chiave` in `lingua` (the page's, unless given), with
// `valori` in their places. A key the table lacks is a fault of the page:
// its name is shown, so that a test sees it.
export function t(chiave, valori = {}, lingua = stato.lingua) {
  const voce = kTavole[lingua][chiave];
  if (voce === undefined) return "⟨" + chiave + "⟩";
  const testo = typeof voce === "string" ? voce : (voce[Plurale(lingua, valori.n)] ?? voce.other);
  return testo.replace(kSegnaposto, (tutto, nome) =>
    nome in valori ? String(valori[nome]) : tutto,
  );
}

// The elements under `radice` that carry their words by key, written again
// in the page's language: `data-parola` for the text, `data-parola-attributi`
// ("aria-label=chiave title=chiave") for attributes.
export function Traduci(radice) {
  for (const e of radice.querySelectorAll("[data-parola]")) {
    e.textContent = t(e.getAttribute("data-parola"));
  }
  for (const e of radice.querySelectorAll("[data-parola-attributi]")) {
    for (const coppia of e.getAttribute("data-parola-attributi").split(" ")) {
      const [nome, chiave] = coppia.split("=");
      if (nome && chiave) e.setAttribute(nome, t(chiave));
    }
  }
}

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
// beyond the limit, `irraggiungibili` out of reach; `limite` is the most
// legs a route may take, as the program gives it.
export function DidascaliaDistanze(da, oltre, irraggiungibili, limite) {
  const lontani = [];
  if (oltre > 0) lontani.push(t("distanze.oltre", { n: oltre, limite }));
  if (irraggiungibili > 0) lontani.push(t("distanze.irraggiungibili", { n: irraggiungibili }));
  return t("distanze.didascalia", {
    da,
    limite,
    lontani: lontani.length > 0 ? lontani.join("; ") : t("distanze.nessuno", { limite }),
  });
}

// What a step's entry adds after its title: the links its check added.
export const ContoAggiunte = (aggiunte) =>
  aggiunte > 0 ? t("passi.aggiunte", { n: aggiunte }) : "";
