// The functions the page's program imports (linked with --js-library): what
// the program asks of the page and tells it, through the objects the page
// passes to its Module (web/programma.js): "seme", the seed of the session,
// "vista", what the panel's state is told (web/statopannello.js), and
// "ponte", the bridge (web/ponte.js). Strings come out of the program's
// memory with the runtime's UTF8ToString. The page's own calls into the
// program are all in web/programma.js.
mergeInto(LibraryManager.library, {
  // The seed the page gives the session (0 to 4294967295), or -1 for none.
  cielovia_seme: function () {
    const seme = Module["seme"];
    return typeof seme === "number" && Number.isInteger(seme) && seme >= 0 && seme <= 0xffffffff
      ? seme
      : -1;
  },

  // Entry `voce` of the list of steps has come (`nuova`) or its command has
  // ended: what the list shows of it, and whether it is a command's step
  // whose route check ran.
  cielovia_avvisa: function (voce, nuova, titolo, messaggio, aggiunte, controllo) {
    const vista = Module["vista"];
    if (!vista) return;
    vista.voce(
      voce,
      nuova !== 0,
      UTF8ToString(titolo),
      UTF8ToString(messaggio),
      aggiunte,
      controllo !== 0,
    );
  },

  // The session has ended, with the program's status.
  cielovia_finita: function (stato) {
    Module["ponte"].finita(stato);
  },
});
