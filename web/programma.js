// The program, for the rest of the page: an instance of it started on a
// bridge (web/ponte.js) with a seed, and every call it exports
// (src/pagina/pagina.cpp) wrapped once, strings crossing with the runtime's
// own UTF8ToString and allocateUTF8OnStack. No other module of the page
// touches the program's Module. What the program tells the page goes the
// other way, through src/pagina/pagina.js, to the panel's state.

/** @typedef {import("./tipi.js").Voce} Voce */
/** @typedef {import("./tipi.js").Aspetto} Aspetto */
/** @typedef {import("./tipi.js").Corsa} Corsa */
/** @typedef {import("./tipi.js").Lontano} Lontano */
/** @typedef {import("./tipi.js").Avvisi} Avvisi */

// The runtime ends a program by throwing its status: not a failure.
export const Uscito = (cosa) =>
  cosa !== null && typeof cosa === "object" && cosa.name === "ExitStatus";

export class Programma {
  /** @param {any} modulo the program's Module, its runtime up */
  constructor(modulo) {
    this.modulo = modulo;
  }

  // The text of the string the program answered at `p`.
  Testo(p) {
    return this.modulo.UTF8ToString(p);
  }

  // The text the program answers for a call of `funzione` with the
  // arguments `argomenti` and the string `testo` last, which goes in on the
  // program's stack.
  ConTesto(funzione, argomenti, testo) {
    const m = this.modulo;
    const cima = m.stackSave();
    try {
      return this.Testo(m[funzione](...argomenti, m.allocateUTF8OnStack(testo)));
    } finally {
      m.stackRestore(cima);
    }
  }

  /**
   * Entry j of the steps, with `prima` as before its step's check; null
   * when there is none.
   * @param {number} j
   * @param {boolean} prima
   * @returns {Voce|null}
   */
  voce(j, prima) {
    return JSON.parse(this.Testo(this.modulo._cielovia_voce(j, prima ? 1 : 0)));
  }

  /**
   * Entry j's picture in DOT, with the places of the previous drawing
   * ("NAME X Y" per line) pinned; "" for no entry.
   * @param {number} j
   * @param {boolean} prima
   * @param {string} posizioni
   * @returns {string}
   */
  dot(j, prima, posizioni) {
    return this.ConTesto("_cielovia_dot", [j, prima ? 1 : 0], posizioni);
  }

  /**
   * The hop distances from the airport named `nome` on entry j's network:
   * legs by airport name (null for unreachable); null for no such entry.
   * @param {number} j
   * @param {boolean} prima
   * @param {string} nome
   * @returns {Object<string, number|null>|null}
   */
  distanze(j, prima, nome) {
    return JSON.parse(this.ConTesto("_cielovia_distanze", [j, prima ? 1 : 0], nome));
  }

  /**
   * The run of the hop distances from the airport named `nome` on entry
   * j's network; null when there is no such airport.
   * @param {number} j
   * @param {boolean} prima
   * @param {string} nome
   * @returns {Corsa|null}
   */
  dijkstra(j, prima, nome) {
    return JSON.parse(this.ConTesto("_cielovia_dijkstra", [j, prima ? 1 : 0], nome));
  }

  /**
   * The run from the source of reason r of entry j, on the network as that
   * source's scan began; null when there is none.
   * @param {number} j
   * @param {number} r
   * @returns {Corsa|null}
   */
  dijkstraRagione(j, r) {
    return JSON.parse(this.Testo(this.modulo._cielovia_dijkstra_ragione(j, r)));
  }

  /**
   * The airports more than a route's most legs from some other on entry
   * j's network before its check; null without an entry.
   * @param {number} j
   * @returns {Lontano[]|null}
   */
  lontani(j) {
    return JSON.parse(this.Testo(this.modulo._cielovia_lontani(j)));
  }

  /**
   * What the program decides of every drawing.
   * @returns {Aspetto}
   */
  aspetto() {
    return JSON.parse(this.Testo(this.modulo._cielovia_aspetto()));
  }

  /** The bytes of memory the program holds (its WebAssembly memory). */
  memoria() {
    return this.modulo.HEAPU8.buffer.byteLength;
  }
}

/**
 * Starts an instance of the program made by `fabbrica` (the build's
 * module factory, which the page's entry imports) with the seed `seme` (0
 * to 4294967295), on the bridge `ponte`, telling `avvisi` of the steps.
 * `pronto` is given the program's calls once its runtime is up, before it
 * starts; `guasto` is told, in words, of a failure of the runtime.
 * @param {(modulo: object) => Promise<unknown>} fabbrica
 * @param {{ ponte: import("./ponte.js").Ponte, avvisi: Avvisi, seme: number,
 *   pronto: (programma: Programma) => void, guasto: (testo: string) => void }} opzioni
 */
export function AvviaProgramma(fabbrica, { ponte, avvisi, seme, pronto, guasto }) {
  const modulo = {
    ponte,
    vista: avvisi,
    seme,
    print: (riga) => console.log(riga),
    printErr: (riga) => console.error(riga),
    onAbort: (cosa) => guasto(String(cosa)),
    onExit: (stato) => ponte.finita(stato),
    onRuntimeInitialized: () => pronto(new Programma(modulo)),
  };
  fabbrica(modulo).catch((errore) => {
    if (!Uscito(errore)) guasto(String(errore));
  });
}
