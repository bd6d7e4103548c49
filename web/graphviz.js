// Graphviz in its worker (web/disegnatore.js): the SVG's text of a DOT, as a
// promise; Graphviz's refusal of a DOT is the promise's.
import codiceDisegnatore from "disegnatore"; // web/disegnatore.js, as bundled

export class Disegnatore {
  constructor() {
    const codice = new Blob([codiceDisegnatore], { type: "text/javascript" });
    this.lavoratore = new Worker(URL.createObjectURL(codice));
    this.attese = new Map(); // a drawing's number -> { risolvi, rifiuta }
    this.prossimo = 0;
    this.lavoratore.onmessage = (evento) => {
      const { numero, svg, errore } = evento.data;
      const attesa = this.attese.get(numero);
      this.attese.delete(numero);
      if (errore === undefined) {
        attesa.risolvi(svg);
      } else {
        attesa.rifiuta(new Error(errore));
      }
    };
    this.lavoratore.onerror = (evento) => {
      for (const attesa of this.attese.values()) attesa.rifiuta(new Error(evento.message));
      this.attese.clear();
    };
  }

  Svg(dot) {
    return new Promise((risolvi, rifiuta) => {
      const numero = this.prossimo++;
      this.attese.set(numero, { risolvi, rifiuta });
      this.lavoratore.postMessage({ numero, dot });
    });
  }
}
