// The picture's legend: what the shapes of airports and each kind of link
// mean.
import { t } from "./parole.js";

// Each kind of link with a sample of its line: they differ by width and
// dots as well as by colour.
const Segno = (colore, larghezza, tratto = "") =>
  '<svg class="segno" width="30" height="10" aria-hidden="true"><line x1="1" y1="5" x2="29" ' +
  'y2="5" style="stroke: ' +
  colore +
  '" stroke-width="' +
  larghezza +
  '"' +
  (tratto ? ' stroke-dasharray="' + tratto + '"' : "") +
  "/></svg>";

// The legend's lines, as HTML, in the page's language (whose words hold no
// markup).
const Legenda = () => [
  t("legenda.forme"),
  Segno("#202020", 1) + t("legenda.traHub") + Segno("#202020", 1, "5,2") + t("legenda.conLocale"),
  Segno("var(--colore-nuova)", 3) +
    '<span class="rossa">' +
    t("legenda.rossa") +
    "</span>" +
    t("legenda.rossaDetto"),
  Segno("var(--colore-utente)", 2) +
    '<span class="blu">' +
    t("legenda.blu") +
    "</span>" +
    t("legenda.bluDetto"),
  Segno("var(--colore-controllo)", 2, "1,3") +
    '<span class="viola">' +
    t("legenda.viola") +
    "</span>" +
    t("legenda.violaDetto"),
  Segno("#202020", 1) + t("legenda.nera"),
  t("legenda.clic"),
];

// The legend's lines, in the page's language, as the items of a list in
// `legenda`.
export function ScriviLegenda(legenda) {
  legenda.innerHTML = Legenda()
    .map((voce) => "<li>" + voce + "</li>")
    .join("");
}
