// An act of the record (web/atti.js) made again on the panel, as the
// student made it then: a link reopened. An act that does not fit what the
// panel shows (a step that is not there, no question open) is passed over.
import { IdAeroporto } from "./atti.js";

/** @param {import("./pannello.js").Pannello} pannello */
export function RipetiAtto(pannello, { tipo, valori }) {
  const stato = pannello.stato;
  if (stato === null) return;
  const voce = valori[0];
  const scegli = (prima) => {
    if (!(voce >= 0 && voce < stato.voci.length)) return false;
    if (stato.scelta !== voce || stato.primaScelta !== prima) stato.Mostra(voce, prima);
    return true;
  };
  if (tipo === "segna" && stato.chiesta !== null) {
    pannello.domanda.segna(IdAeroporto(valori[0]));
  } else if (tipo === "conferma" && stato.chiesta?.indice === voce) {
    stato.Conferma();
  } else if (tipo === "segui" && scegli(valori[1] === 1)) {
    pannello.SeguiDa(IdAeroporto(valori[2]));
  } else if (tipo === "ragione" && scegli(false)) {
    pannello.SeguiRagione(valori[1]);
  } else if (tipo === "chiudi") {
    pannello.ChiudiSegui();
  } else if (tipo === "prevedi") {
    pannello.Prevedi(valori[0] === 1);
  } else if (tipo === "finita") {
    pannello.lettore?.Vai(pannello.lettore.corsa.lunghezza);
  } else if (tipo === "chiedi") {
    if (voce >= 0 && voce < stato.voci.length) stato.Chiedi(voce);
  } else if (typeof tipo === "string") {
    pannello.lettore?.Ripeti(tipo, valori);
  }
}
