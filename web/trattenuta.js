// The hold of the picture and the reasons while a link's keys are typed
// again: each drawing of a large network takes the page a while, and only
// the last one asked for is made, once they are let go.
export class Trattenuta {
  // `disegna(indice, prima, dati)` draws a step: the reasons and the picture.
  constructor(disegna) {
    this.disegna = disegna;
    this.trattenuto = null; // while drawings are held, the last one asked for (its dati null for none)
  }

  // Holds the drawings (`si`) or lets them go, the last one asked for drawn.
  Trattieni(si) {
    if (si) {
      this.trattenuto ??= { indice: -1, prima: false, dati: null };
      return;
    }
    const ultimo = this.trattenuto;
    this.trattenuto = null;
    if (ultimo !== null && ultimo.dati !== null) {
      this.disegna(ultimo.indice, ultimo.prima, ultimo.dati);
    }
  }

  // Draws a step now or, while drawings are held, keeps it as the last one.
  Disegna(indice, prima, dati) {
    if (this.trattenuto !== null) {
      this.trattenuto = { indice, prima, dati };
      return;
    }
    this.disegna(indice, prima, dati);
  }

  // A new session: nothing of the last one's is held.
  Azzera() {
    this.trattenuto = null;
  }
}
