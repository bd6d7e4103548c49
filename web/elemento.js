// An element of the page made in one call: its tag, its attributes, and
// what goes inside it (elements or text), for the panel and the player.
export function Elemento(tipo, attributi = {}, ...figli) {
  const e = document.createElement(tipo);
  for (const [nome, valore] of Object.entries(attributi)) e.setAttribute(nome, valore);
  e.append(...figli);
  return e;
}
