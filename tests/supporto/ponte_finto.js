// The page's bridge (web/ponte.js) as the tests of the page's console play
// it under Node: a user whose every write comes once the program waits for
// it, at an answer ("r": a line as the bridge hands it over, edited) or at a
// pause ("t": the key's bytes and what came with them, raw). It keeps what
// the program writes, and counts what would have gone wrong in a page: a
// write that came at the wrong wait, raw bytes still pending when the pause
// is over (the bridge would hand them over unedited), a wait with nothing
// left to give.
mergeInto(LibraryManager.library, {
  PonteFintoApri: function () {
    Module["ponte"] = {
      scritture: [], // [tipo, Uint8Array], in turn
      grezzi: [], // the bytes of the write a pause has begun to read
      scritto: [], // every byte written on standard output and error
      rifiuta: false,
      tasto: false,
      errori: [],
      esito: null,
      scrivi(fd, byte) {
        if (this.rifiuta) throw new Error("scrittura rifiutata");
        for (const b of byte) this.scritto.push(b);
      },
      modoTasto(acceso) {
        if (!acceso && this.grezzi.length > 0) this.errori.push("raw bytes left in the bridge");
        this.tasto = acceso;
      },
      byte(attesaMs) {
        if (!this.tasto) this.errori.push("a byte read in line mode");
        if (this.grezzi.length === 0 && this.scritture.length > 0 && this.scritture[0][0] === "t") {
          this.grezzi = [...this.scritture.shift()[1]];
        }
        if (this.grezzi.length > 0) return Promise.resolve(this.grezzi.shift());
        if (attesaMs >= 0) return Promise.resolve(-1);
        this.errori.push("a pause with no key to come");
        return Promise.resolve(-2);
      },
      resto(n) {
        return Uint8Array.from(this.grezzi.splice(0, n));
      },
      riga(n) {
        if (this.tasto) this.errori.push("a line read in key mode");
        if (this.scritture.length === 0) return Promise.resolve(new Uint8Array(0));
        const [tipo, byte] = this.scritture[0];
        if (tipo !== "r") {
          this.errori.push("a key's write came at an answer");
          this.scritture.shift();
          return Promise.resolve(new Uint8Array(0));
        }
        if (byte.length <= n) {
          this.scritture.shift();
          return Promise.resolve(byte);
        }
        this.scritture[0] = [tipo, byte.subarray(n)];
        return Promise.resolve(byte.subarray(0, n));
      },
      finita(stato) {
        this.esito = stato;
      },
      // The page's turn, at each new screen and each pause: always owed
      // here, so that every such turn is taken, and counted.
      turni: 0,
      turnoDovuto() {
        return true;
      },
      turno() {
        this.turni += 1;
        return Promise.resolve();
      },
    };
  },
  PonteFintoChiudi: function () {
    delete Module["ponte"];
  },
  // A write of the user's, of kind `tipo` ('r' or 't').
  PonteFintoScrittura: function (tipo, dati, n) {
    Module["ponte"].scritture.push([String.fromCharCode(tipo), HEAPU8.slice(dati, dati + n)]);
  },
  PonteFintoRifiuta: function (si) {
    Module["ponte"].rifiuta = si !== 0;
  },
  // Copies at most `n` of the bytes written into `dati`: how many were written in all.
  PonteFintoScritto: function (dati, n) {
    const scritto = Module["ponte"].scritto;
    HEAPU8.set(scritto.slice(0, n), dati);
    return scritto.length;
  },
  // What went wrong, one line each, into `dati` (at most `n` bytes): how long it is.
  PonteFintoErrori: function (dati, n) {
    const p = Module["ponte"];
    const testo = p.errori.join("\n") + (p.tasto ? "\nleft in key mode" : "");
    const byte = new TextEncoder().encode(testo);
    HEAPU8.set(byte.subarray(0, n), dati);
    return byte.length;
  },
});
