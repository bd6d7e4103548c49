// The one script of a downloaded story (web/storia.js), written into its
// file: for a reader with JavaScript on, one step at a time, with buttons and
// the arrow keys to go on or back; the address's fragment (#passo-K) says
// which, and follows the step shown. Printing shows every step again.
// Without it the story reads whole.
// The buttons' words are the story's own, on its <main>, in the language the
// page spoke.
(() => {
  const passi = /** @type {HTMLElement[]} */ ([...document.querySelectorAll(".passo")]);
  if (passi.length < 2) return;
  const parole = document.querySelector("main").dataset;
  const nav = document.createElement("nav");
  nav.setAttribute("aria-label", parole.passi ?? "");
  const prima = document.createElement("button");
  prima.type = "button";
  prima.textContent = "\u2190 " + (parole.prima ?? "");
  const dopo = document.createElement("button");
  dopo.type = "button";
  dopo.textContent = (parole.dopo ?? "") + " \u2192";
  const dove = document.createElement("span");
  dove.setAttribute("aria-live", "polite");
  nav.append(prima, dove, dopo);
  document.querySelector("main").before(nav);
  let ora = 0;
  const Mostra = (k) => {
    ora = Math.max(0, Math.min(passi.length - 1, k));
    passi.forEach((p, i) => (p.hidden = i !== ora));
    dove.textContent =
      passi[ora].querySelector("h2").textContent +
      " (" +
      (ora + 1) +
      " " +
      (parole.di ?? "/") +
      " " +
      passi.length +
      ")";
    prima.disabled = ora === 0;
    dopo.disabled = ora === passi.length - 1;
  };
  const DaFrammento = () => {
    const i = passi.findIndex((p) => "#" + p.id === location.hash);
    Mostra(i < 0 ? ora : i);
  };
  // A step chosen here: the address names it, with no entry of the
  // history for each.
  const Vai = (k) => {
    Mostra(k);
    history.replaceState(null, "", "#" + passi[ora].id);
  };
  prima.addEventListener("click", () => Vai(ora - 1));
  dopo.addEventListener("click", () => Vai(ora + 1));
  document.addEventListener("keydown", (e) => {
    if (e.altKey || e.ctrlKey || e.metaKey) return;
    if (e.key === "ArrowLeft") Vai(ora - 1);
    else if (e.key === "ArrowRight") Vai(ora + 1);
  });
  window.addEventListener("hashchange", DaFrammento);
  window.addEventListener("beforeprint", () => passi.forEach((p) => (p.hidden = false)));
  window.addEventListener("afterprint", () => Mostra(ora));
  DaFrammento();
})();
