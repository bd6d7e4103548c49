// The page's program started under Node as the page starts it, with the
// seed given as the command's argument (a number), over a bridge that types "s" and Enter, a key at
// the pause and "q" and Enter, each once the program waits for it; when the
// session ends, all the program wrote goes to standard output.
Module["seme"] = Number(process.argv[2]);
Module["ponte"] = {
  righe: ["s\n", "q\n"],
  scritto: [],
  scrivi(fd, byte) {
    for (const b of byte) this.scritto.push(b);
  },
  modoTasto() {},
  byte() {
    return Promise.resolve(0x78);
  },
  resto() {
    return new Uint8Array(0);
  },
  riga() {
    const riga = this.righe.shift() ?? "";
    return Promise.resolve(new TextEncoder().encode(riga));
  },
  // No page to give a turn to.
  turnoDovuto() {
    return false;
  },
  turno() {
    return Promise.resolve();
  },
  finita(stato) {
    process.stdout.write(Buffer.from(this.scritto));
    process.stdout.write("\nstato " + stato + "\n");
  },
};
