// A click's distances as text too, not by the fills alone: each airport's
// tooltip in the picture says its legs from the airport clicked, and a table
// the keyboard reaches lists them (web/immagine.js puts it in the panel).

const kSvg = "http://www.w3.org/2000/svg";

const Tratte = (d) => (d === null ? "irraggiungibile" : d === 1 ? "1 tratta" : `${d} tratte`);

/**
 * Writes the tooltips on the nodes `nodi` (airport id -> its <g>) and
 * answers the table, closed, as a <details>.
 * @param {Map<string, Element>} nodi
 * @param {Map<string, import("./tipi.js").Aeroporto>} aeroporti airport id -> its data
 * @param {Object<string, number|null>} distanze airport id -> its legs, null for none
 * @param {number} etichetta the label of the airport clicked
 * @returns {HTMLDetailsElement}
 */
export function TratteInParole(nodi, aeroporti, distanze, etichetta) {
  const righe = [];
  for (const [altro, g] of nodi) {
    if (!(altro in distanze)) continue;
    const aeroporto = aeroporti.get(altro);
    // The shape's own title is the tooltip shown over it; the node's stays
    // its name.
    const forma = g.querySelector("polygon, ellipse");
    if (forma !== null) {
      const titolo = document.createElementNS(kSvg, "title");
      titolo.classList.add("tratte");
      titolo.textContent = `${aeroporto.titolo}: ${Tratte(distanze[altro])} da ${etichetta}`;
      forma.append(titolo);
    }
    righe.push([aeroporto.titolo, Tratte(distanze[altro])]);
  }
  const tabella = document.createElement("table");
  tabella.className = "tratte";
  const testa = tabella.createTHead().insertRow();
  for (const t of ["Aeroporto", "Tratte da " + etichetta]) {
    const th = document.createElement("th");
    th.scope = "col";
    th.textContent = t;
    testa.append(th);
  }
  const corpo = tabella.createTBody();
  for (const [nome, tratte] of righe) {
    const r = corpo.insertRow();
    r.insertCell().textContent = nome;
    r.insertCell().textContent = tratte;
  }
  const sommario = document.createElement("summary");
  sommario.textContent = "Tabella delle tratte";
  // Scrolled by the keyboard too, once it has the focus.
  const posto = document.createElement("div");
  posto.className = "tratte-posto";
  posto.tabIndex = 0;
  posto.setAttribute("role", "region");
  posto.setAttribute("aria-label", "Tratte da " + etichetta);
  posto.append(tabella);
  const dettagli = document.createElement("details");
  dettagli.id = "tabella-tratte";
  dettagli.append(sommario, posto);
  return dettagli;
}
