// The hop distances from an airport as the picture shows them: each
// airport's fill by its legs, the legs in words, and their table.
import { t } from "./parole.js";

// Fills by number of legs from 0 up to the limit (the last one again for
// any more there are than fills); beyond the limit, and unreachable.
const kColoriTratte = ["#ffd54f", "#c5e1a5", "#81c784", "#4db6ac", "#4fc3f7"];
const kColoreOltre = "#f06292";
const kColoreIrraggiungibile = "#bdbdbd";

// The fill of an airport `d` legs away (null: unreachable) when a route
// has at most `limite` legs.
export function ColoreTratte(d, limite) {
  return d === null
    ? kColoreIrraggiungibile
    : d > limite
      ? kColoreOltre
      : kColoriTratte[Math.min(d, kColoriTratte.length - 1)];
}

// `d` legs in words (null: unreachable).
export const Tratte = (d) => (d === null ? t("tratte.irraggiungibile") : t("tratte.n", { n: d }));

// The table of the legs from the airport labelled `etichetta`, one row
// [airport, legs] each, folded under a summary.
export function TabellaTratte(etichetta, righe) {
  const tabella = document.createElement("table");
  tabella.className = "tratte";
  const testa = tabella.createTHead().insertRow();
  for (const testo of [t("tratte.aeroporto"), t("tratte.da", { da: etichetta })]) {
    const th = document.createElement("th");
    th.scope = "col";
    th.textContent = testo;
    testa.append(th);
  }
  const corpo = tabella.createTBody();
  for (const [nome, tratte] of righe) {
    const r = corpo.insertRow();
    r.insertCell().textContent = nome;
    r.insertCell().textContent = tratte;
  }
  const sommario = document.createElement("summary");
  sommario.textContent = t("tratte.tabella");
  // Scrolled by the keyboard too, once it has the focus.
  const posto = document.createElement("div");
  posto.className = "tratte-posto";
  posto.tabIndex = 0;
  posto.setAttribute("role", "region");
  posto.setAttribute("aria-label", t("tratte.da", { da: etichetta }));
  posto.append(tabella);
  const dettagli = document.createElement("details");
  dettagli.id = "tabella-tratte";
  dettagli.append(sommario, posto);
  return dettagli;
}
