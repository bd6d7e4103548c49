// The functions the page's program imports (linked with --js-library): what
// the program tells the page, through the objects the page passes to its
// Module as "vista" (the panel's state, web/statopannello.js) and "ponte"
// (web/ponte.js).
// Strings come out of the program's memory with the runtime's UTF8ToString
// and go in on the program's stack with allocateUTF8OnStack, as ccall's
// "string" arguments do (ccall itself answers a promise when called while
// the program waits, as it mostly is when the page draws).
mergeInto(LibraryManager.library, {
  // Entry `voce` of the list of steps has come (`nuova`) or its command has
  // ended: what the list shows of it. The first time, the panel is handed
  // the calls that read what it draws.
  cielovia_avvisa: function (voce, nuova, titolo, messaggio, aggiunte) {
    const vista = Module["vista"];
    if (!vista) return;
    if (!vista.collegata) {
      vista.collegata = true;
      // Entry j's, with `prima` as before its step's check.
      const Prima = (j, prima, nome, testo) => {
        const cima = stackSave();
        try {
          return UTF8ToString(Module[nome](j, prima ? 1 : 0, allocateUTF8OnStack(testo)));
        } finally {
          stackRestore(cima);
        }
      };
      vista.collega({
        voce: (j, prima) => JSON.parse(UTF8ToString(Module["_cielovia_voce"](j, prima ? 1 : 0))),
        dot: (j, prima, posizioni) => Prima(j, prima, "_cielovia_dot", posizioni),
        distanze: (j, prima, nome) => JSON.parse(Prima(j, prima, "_cielovia_distanze", nome)),
        dijkstra: (j, prima, nome) => JSON.parse(Prima(j, prima, "_cielovia_dijkstra", nome)),
        dijkstraRagione: (j, r) =>
          JSON.parse(UTF8ToString(Module["_cielovia_dijkstra_ragione"](j, r))),
        lontani: (j) => JSON.parse(UTF8ToString(Module["_cielovia_lontani"](j))),
      });
    }
    vista.voce(voce, nuova !== 0, UTF8ToString(titolo), UTF8ToString(messaggio), aggiunte);
  },

  // The session has ended, with the program's status.
  cielovia_finita: function (stato) {
    Module["ponte"].finita(stato);
  },
});
