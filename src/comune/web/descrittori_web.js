// The page's side of the program's writes (linked with --js-library).
mergeInto(LibraryManager.library, {
  // Hands `n` bytes of descriptor `fd` to the page's bridge: 1 when the page
  // took them, 0 when it could not, -1 when there is no page.
  ScriviNellaPagina: function (fd, dati, n) {
    const ponte = Module["ponte"];
    if (!ponte) return -1;
    try {
      ponte.scrivi(fd, HEAPU8.slice(dati, dati + n));
      return 1;
    } catch (errore) {
      console.error(errore);
      return 0;
    }
  },
});
