// The buttons that share a session, under the terminal: its link ("Copia
// collegamento"), the snippet that puts it in a course's page ("Copia codice
// per incorporare"), the predictions' result ("Copia risultato") and its
// story to download ("Scarica la storia", web/storia.js), each made from
// what the page kept of the session (web/condivisione.js) and what the
// panel shows.
import { NomeFile, TestoConsegna } from "./consegna.js";
import { NonRiapribile } from "./collegamento.js";
import { TestoRagione, TitoloPasso } from "./frasi.js";
import { Lingua, LinguaScelta, t } from "./parole.js";
import { Sommario } from "./ragioni.js";
import { Storia } from "./storia.js";

// The snippet of an <iframe> that shows the page at `indirizzo`.
export function Incorporato(indirizzo) {
  const attributo = indirizzo.replace(/&/g, "&amp;").replace(/"/g, "&quot;");
  return (
    '<iframe src="' +
    attributo +
    '" title="CIELOVIA" width="1200" height="800" style="border: 0; max-width: 100%"' +
    ' allow="clipboard-write"></iframe>'
  );
}

// The marks and colours of the story's pictures, in words.
const kLegendaStoria = () => [1, 2, 3, 4, 5].map((k) => t("storia.legenda." + k));

// The runs followed at each step, in words, from the panel's acts
// (web/atti.js): the airport each began from, how it ended, and the acts of
// "Simula tu" made in it. `passi` are the steps with their data.
export function CorseSeguite(atti, passi) {
  const corse = new Map(); // step -> lines
  let aperta = null; // { voce, testo, simula, fine }
  const Chiudi = () => {
    if (aperta === null) return;
    const { voce, testo, simula, fine } = aperta;
    if (!corse.has(voce)) corse.set(voce, []);
    corse
      .get(voce)
      .push(
        testo +
          (fine ? t("storia.finoAllaFine") : "") +
          (simula > 0 ? t("storia.simula", { n: simula }) : ""),
      );
    aperta = null;
  };
  for (const { tipo, valori } of atti) {
    if (tipo === "segui" || tipo === "ragione") {
      Chiudi();
      const voce = valori[0];
      const dati = passi[voce]?.dati;
      let testo;
      if (tipo === "segui") {
        const id = "a" + valori[2];
        const a = dati?.aeroporti.find((x) => x.id === id);
        testo = t("segui.titolo", { sorgente: a?.label ?? id });
      } else {
        const r = dati?.ragioni[valori[1]];
        const sorgente = dati?.aeroporti.find((x) => x.id === r?.sorgente);
        testo = t("pannello.seguiRagione", { sorgente: sorgente?.label ?? "?" });
      }
      aperta = { voce, testo, simula: 0, fine: false };
    } else if (aperta !== null && tipo === "finita") {
      aperta.fine = true;
    } else if (aperta !== null && tipo === "simula" && valori[0] !== 0) {
      aperta.simula += 1;
    } else if (tipo === "chiudi") {
      Chiudi();
    }
  }
  Chiudi();
  return corse;
}

export class Condividi {
  // `sessioni` are the page's sessions (web/sessione.js), `pannello` the
  // panel, `testo` where the buttons say what they did; `testiStoria` the
  // story's { stile, navigazione }.
  constructor(sessioni, pannello, testo, testiStoria) {
    this.testiStoria = testiStoria;
    this.sessioni = sessioni;
    this.pannello = pannello;
    this.testo = testo;
    this.storia = null; // the button of the story
  }

  // The address of the session so far, and of the step shown when it is
  // not the last; the page's language when the person chose it.
  async Collegamento() {
    const pannello = this.pannello;
    const scelto = pannello.Scelto();
    const voce = scelto >= 0 && scelto < pannello.Passi().length - 1 ? scelto : null;
    const indirizzo = window.location.href.split("#")[0];
    const lingua = LinguaScelta() ? Lingua() : null;
    return indirizzo + (await this.sessioni.ricordo.Frammento({ voce, lingua }));
  }

  // Why the link `indirizzo` of the session would not open again ("" when
  // it would): keys past what a page reads back, an address past what a
  // browser opens.
  NonRiapribile(indirizzo) {
    return NonRiapribile(indirizzo.length, this.sessioni.ricordo.ByteDeiTasti());
  }

  // Copies the link, or its snippet (`incorpora`), when it would open
  // again; when not, says why and offers the story, which keeps the whole
  // session.
  async CopiaCollegamento(incorpora) {
    const indirizzo = await this.Collegamento();
    const perche = this.NonRiapribile(indirizzo);
    if (perche !== "") {
      this.testo.textContent = t("condividi.nonRiapribile", { perche });
      this.storia?.focus();
      return;
    }
    if (incorpora) {
      await this.Copia(Incorporato(indirizzo), t("condividi.codiceCopiato"));
    } else {
      await this.Copia(indirizzo, t("condividi.collegamentoCopiato"));
    }
  }

  // The snippet that puts the session in another page (a course's).
  async Incorpora() {
    return Incorporato(await this.Collegamento());
  }

  // The predictions of the session as a few lines (none while the panel
  // keeps none).
  Risultato() {
    return this.pannello.Risultato();
  }

  // The hand-in of the session so far in the name `nome`: its text
  // (web/consegna.js), with the link of the whole session and the score as
  // the panel computed it. The link opens at the session's last step,
  // whichever step the panel shows.
  async Consegna(nome) {
    const punteggio = this.pannello.stato?.punteggio;
    return TestoConsegna({
      nome,
      data: new Date().toISOString(),
      collegamento: window.location.href.split("#")[0] + (await this.sessioni.ricordo.Frammento()),
      punteggio: {
        chieste: punteggio?.voci.length ?? 0,
        risposte: punteggio?.risposte ?? 0,
        giuste: punteggio?.giuste ?? 0,
      },
      compito: this.pannello.compito?.titolo ?? "",
      righe: this.Risultato(),
    });
  }

  // "Consegna": the name asked for, then the text shown to copy, copied
  // where the page may, and saved as cielovia-<name>.txt.
  AttivaConsegna(documento) {
    const bottone = documento.getElementById("consegna");
    const modulo = documento.getElementById("consegna-modulo");
    const nome = documento.getElementById("consegna-nome");
    const testo = documento.getElementById("consegna-testo");
    bottone.addEventListener("click", () => {
      modulo.hidden = !modulo.hidden;
      bottone.setAttribute("aria-expanded", modulo.hidden ? "false" : "true");
      if (!modulo.hidden) nome.focus();
    });
    modulo.addEventListener("submit", async (evento) => {
      evento.preventDefault();
      const consegna = await this.Consegna(nome.value);
      testo.value = consegna;
      testo.hidden = false;
      const file = NomeFile(nome.value);
      this.Salva(consegna, "text/plain;charset=utf-8", file);
      try {
        await navigator.clipboard.writeText(consegna);
        this.testo.textContent = t("consegna.copiata", { file });
      } catch {
        this.testo.textContent = t("consegna.scaricata", { file });
      }
      testo.select();
    });
  }

  // Saves `testo` as a file named `nome`.
  Salva(testo, tipo, nome) {
    const a = document.createElement("a");
    a.href = URL.createObjectURL(new Blob([testo], { type: tipo }));
    a.download = nome;
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 60000);
  }

  // The story of the session so far, as one HTML file's text (web/storia.js).
  // `avanza(k, n)` is told as the k-th of its n pictures is drawn.
  /** @param {(k: number, n: number) => void} [avanza] */
  async Storia(avanza = () => {}) {
    const pannello = this.pannello;
    const ricordo = this.sessioni.ricordo;
    const passi = pannello.Passi(true);
    const svg = await pannello.immagine.SvgDeiPassi(passi.length, avanza);
    const corse = CorseSeguite(ricordo.atti.lista, passi);
    const limite = pannello.immagine.limite;
    const dati = [];
    for (const [i, p] of passi.entries()) {
      dati.push({
        corse: corse.get(i) ?? [],
        titolo: TitoloPasso(i, p.titolo),
        messaggio: p.messaggio,
        sommario: Sommario(p.dati, limite),
        svg: svg[i],
        ragioni: p.dati.ragioni
          .filter((r) => r.sorte === "aggiunta")
          .map((r) => TestoRagione(p.dati, r, limite)),
        previsioni: pannello.Previsioni(i),
        schermo: ricordo.Schermo(i),
      });
    }
    return Storia({
      ...this.testiStoria,
      titolo: t("condividi.titoloStoria", { seme: ricordo.seme }),
      collegamento: await this.Collegamento(),
      passi: dati,
      risultato: this.Risultato(),
      legenda: kLegendaStoria(),
    });
  }

  // Copies `testo` for the user, or shows it to be copied by hand where the
  // page may not write the clipboard (a frame not allowed to, an old browser).
  async Copia(testo, fatto) {
    try {
      await navigator.clipboard.writeText(testo);
      this.testo.textContent = fatto;
    } catch {
      this.testo.textContent = t("condividi.aMano", { testo });
    }
  }

  // Saves the story as a file.
  async Scarica() {
    this.testo.textContent = t("condividi.preparazione");
    const testo = await this.Storia((k, n) => {
      this.testo.textContent = t("condividi.disegnoDelPasso", { k, n });
    });
    const a = document.createElement("a");
    a.href = URL.createObjectURL(new Blob([testo], { type: "text/html" }));
    a.download = "cielovia-storia-" + this.sessioni.ricordo.seme + ".html";
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 60000);
    this.testo.textContent = t("condividi.scaricata", { file: a.download });
  }

  // The four buttons of `documento` given their work.
  Attiva(documento) {
    const Clic = (id, fatto) => documento.getElementById(id).addEventListener("click", fatto);
    this.storia = documento.getElementById("scarica-storia");
    Clic("copia-collegamento", () => this.CopiaCollegamento(false));
    Clic("copia-codice", () => this.CopiaCollegamento(true));
    Clic("copia-risultato", () => {
      const righe = this.Risultato();
      if (righe.length === 0) {
        this.testo.textContent = t("condividi.nessunaPrevisione");
      } else {
        this.Copia(righe.join("\n"), t("condividi.risultatoCopiato"));
      }
    });
    Clic("scarica-storia", () => this.Scarica());
    this.AttivaConsegna(documento);
  }
}
