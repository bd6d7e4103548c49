// The picture's legend: what the shapes of airports and each kind of link
// mean.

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

const kLegenda = [
  "Riquadri: HUB; ellissi: locali; anello: un HUB collegato a se stesso.",
  Segno("#202020", 1) + "tra HUB; " + Segno("#202020", 1, "5,2") + "con un locale",
  Segno("var(--colore-nuova)", 3) +
    '<span class="rossa">rossa</span>, la più spessa: dal controllo di questo passo',
  Segno("var(--colore-utente)", 2) + '<span class="blu">blu</span>, spessa: dell\'utente',
  Segno("var(--colore-controllo)", 2, "1,3") +
    '<span class="viola">viola</span>, a puntini: da un controllo precedente',
  Segno("#202020", 1) + "nera, sottile: della rete iniziale",
  "Un clic su un aeroporto mostra le sue distanze.",
];

// The legend's lines, as the items of a list in `legenda`.
export function ScriviLegenda(legenda) {
  legenda.innerHTML = kLegenda.map((voce) => "<li>" + voce + "</li>").join("");
}
