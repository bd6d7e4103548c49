// The page's console as the program calls it (linked with --js-library): the
// bridge the page hands the program as Module["ponte"] (web/ponte.js). The
// waits (a key, a line, the page's turn) set the program aside until the
// bridge answers; the build names them among the runtime's asynchronous
// imports.
mergeInto(LibraryManager.library, {
  // 1 when a page gave the program its bridge, 0 without one (a test under Node).
  PaginaPresente: function () {
    return Module["ponte"] ? 1 : 0;
  },

  // Puts the bridge in key mode (non-zero) or back in line mode (0).
  ModoTasto: function (acceso) {
    Module["ponte"].modoTasto(acceso !== 0);
  },

  // The next byte typed in key mode, waiting at most `attesaMs` for it (-1:
  // for ever): the byte, -1 when none came in time, -2 when the bridge failed.
  ByteDallaPagina: function (attesaMs) {
    return Asyncify.handleAsync(async () => {
      try {
        return await Module["ponte"].byte(attesaMs);
      } catch (errore) {
        console.error(errore);
        return -2;
      }
    });
  },

  // The next line typed in line mode, at most `n` bytes of it, into `dati`:
  // how many, 0 at end of input (Ctrl-D on an empty line), -1 when the
  // bridge failed.
  RigaDallaPagina: function (dati, n) {
    return Asyncify.handleAsync(async () => {
      try {
        const riga = await Module["ponte"].riga(n);
        HEAPU8.set(riga, dati);
        return riga.length;
      } catch (errore) {
        console.error(errore);
        return -1;
      }
    });
  },

  // 1 when the page is owed a turn: the program has kept it for a while
  // without waiting for it (working through what was typed ahead).
  TurnoDovuto: function () {
    return Module["ponte"].turnoDovuto() ? 1 : 0;
  },

  // Gives the page its turn (to draw the terminal and the panel, and to take
  // keys): 0 once it has had it, -1 when the bridge failed.
  DaiTurno: function () {
    return Asyncify.handleAsync(async () => {
      try {
        await Module["ponte"].turno();
        return 0;
      } catch (errore) {
        console.error(errore);
        return -1;
      }
    });
  },

  // Takes at most `n` of the bytes typed in key mode and not yet handed
  // over, into `dati`: how many.
  RestoDallaPagina: function (dati, n) {
    const resto = Module["ponte"].resto(n);
    HEAPU8.set(resto, dati);
    return resto.length;
  },
});
