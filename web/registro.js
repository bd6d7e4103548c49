// The teacher's register, the page opened with "#docente": hand-ins pasted
// or dropped (web/consegna.js), each checked by typing its link again in the
// page's own program, one after another, and its score computed again; a
// table of one row a student, sortable by any column, a summary of the
// class, and the table as CSV. The score a hand-in states is never taken:
// a row whose stated score differs from the one computed again is marked
// not valid, and shows the one computed.
import { Comprimi, Frammento, LeggiFrammento } from "./collegamento.js";
import { IncorniciaCompito, TestoParte, kMassimoParti, kTipiParte } from "./compito.js";
import { LeggiConsegne } from "./consegna.js";
import { Elemento } from "./elemento.js";
import { Lingua, t } from "./parole.js";

// The columns: their field and, for the CSV, their values; each heading is
// the page's words of "registro.colonna.<field>".
const kColonne = [
  "nome",
  "data",
  "passi",
  "risposte",
  "giuste",
  "atti",
  "giustiAlPrimo",
  "errori",
  "parti",
  "valido",
];
const Titolo = (campo) => t("registro.colonna." + campo);

// One field of a CSV row, as a spreadsheet reads it: quoted when it holds a
// comma, a quote or a line break, quotes doubled; a text that a spreadsheet
// would take for a formula starts with an apostrophe.
export function CampoCsv(valore) {
  let testo =
    typeof valore === "boolean" ? t(valore ? "registro.si" : "registro.no") : String(valore ?? "");
  if (/^[=+\-@\t\r]/.test(testo) && !/^-?\d+(\.\d+)?$/.test(testo)) testo = "'" + testo;
  return /[",\r\n]/.test(testo) ? '"' + testo.replace(/"/g, '""') + '"' : testo;
}

// The rows as CSV: UTF-8 with its mark (so that a spreadsheet knows it), a
// header row, comma-separated, CRLF between rows.
export function Csv(righe) {
  const testo = [kColonne.map((campo) => CampoCsv(Titolo(campo))).join(",")];
  for (const r of righe) testo.push(kColonne.map((campo) => CampoCsv(r[campo])).join(","));
  return "\ufeff" + testo.join("\r\n") + "\r\n";
}

// The rows in the order of column `campo`, `verso` 1 up or -1 down.
export function Ordina(righe, campo, verso = 1) {
  return righe.slice().sort((a, b) => {
    const x = a[campo];
    const y = b[campo];
    const c =
      typeof x === "number" && typeof y === "number"
        ? x - y
        : String(x).localeCompare(String(y), Lingua(), { numeric: true });
    return c * verso;
  });
}

// The row of a hand-in `c` (web/consegna.js) whose link, typed again, gave
// `rifatto`: { passi, chieste, risposte, giuste } (null when the link could
// not be typed again, with `errore` saying why).
export function Riga(c, rifatto, errore = "") {
  const pari =
    rifatto !== null &&
    c.dichiarato !== null &&
    c.dichiarato.chieste === rifatto.chieste &&
    c.dichiarato.risposte === rifatto.risposte &&
    c.dichiarato.giuste === rifatto.giuste;
  return {
    nome: c.nome,
    data: c.data,
    compito: c.compito,
    collegamento: c.collegamento,
    passi: rifatto?.passi ?? 0,
    chieste: rifatto?.chieste ?? 0,
    risposte: rifatto?.risposte ?? 0,
    giuste: rifatto?.giuste ?? 0,
    atti: rifatto?.atti ?? 0,
    giustiAlPrimo: rifatto?.giustiAlPrimo ?? 0,
    errori: rifatto?.errori ?? "",
    parti: rifatto?.parti ?? "",
    fatte: rifatto?.fatte ?? [],
    valido: c.errore === "" && errore === "" && pari,
    dichiarato: c.dichiarato,
    nota: c.errore || errore,
  };
}

export class Registro {
  // `elemento` is where the register goes; `ripeti(collegamento)` types a
  // hand-in's link again in the page's program and answers a promise of
  // { passi, chieste, risposte, giuste }.
  constructor(elemento, ripeti) {
    this.ripeti = ripeti;
    this.righe = [];
    this.ordine = { campo: "nome", verso: 1 };
    this.incolla = Elemento("textarea", {
      id: "registro-incolla",
      rows: "6",
      "aria-label": t("registro.consegne"),
      placeholder: t("registro.incolla"),
    });
    const controlla = Elemento(
      "button",
      { type: "button", id: "registro-controlla" },
      t("registro.controlla"),
    );
    controlla.addEventListener("click", () => this.Aggiungi([this.incolla.value]));
    this.incolla.addEventListener("dragover", (e) => e.preventDefault());
    this.incolla.addEventListener("drop", async (e) => {
      e.preventDefault();
      const testi = await Promise.all([...(e.dataTransfer?.files ?? [])].map((f) => f.text()));
      this.Aggiungi(testi);
    });
    const csv = Elemento("button", { type: "button", id: "registro-csv" }, t("registro.csv"));
    csv.addEventListener("click", () => this.Scarica());
    this.stato = Elemento("p", { id: "registro-stato", role: "status", "aria-live": "polite" });
    this.tabella = Elemento("table", { id: "registro-tabella" });
    this.sommario = Elemento("p", { id: "registro-sommario" });
    elemento.append(
      Elemento("h2", {}, t("registro.titolo")),
      Elemento("p", {}, t("registro.spiega")),
      this.incolla,
      Elemento("p", { class: "registro-comandi" }, controlla, csv),
      this.stato,
      this.sommario,
      this.tabella,
      this.#prepara(),
    );
    this.Disegna();
  }

  // "Prepara un compito": a title, the link of a session in which the
  // teacher typed the exercise's commands (a seed and its keys), and the
  // parts, one at a time from a list; "Copia il compito" gives its link.
  #prepara() {
    this.parti = [];
    const campo = (id, etichetta, attributi = {}) => {
      const input = Elemento("input", { id, ...attributi });
      return [input, Elemento("label", { for: id }, etichetta), " ", input];
    };
    const [titolo, ...cTitolo] = campo("compito-nome", t("compito.titolo"), {
      value: t("compito.esercizio"),
    });
    const [sessione, ...cSessione] = campo("compito-sessione", t("compito.sessione"), {
      placeholder: "…/cielovia.html#seme=…&tasti=…",
      size: "50",
    });
    const tipo = Elemento(
      "select",
      { id: "compito-tipo" },
      ...Object.entries(kTipiParte).map(([valore, testo]) =>
        Elemento("option", { value: valore }, testo() + "…"),
      ),
    );
    const [passo, ...cPasso] = campo("compito-passo", t("compito.passo"), {
      type: "number",
      min: "0",
      value: "1",
    });
    const [label, ...cLabel] = campo("compito-aeroporto", t("compito.aeroporto"), {
      type: "number",
      value: "100",
    });
    const elenco = Elemento("ol", { id: "compito-parti" });
    const aggiungi = Elemento(
      "button",
      { type: "button", id: "compito-aggiungi" },
      t("compito.aggiungi"),
    );
    const copia = Elemento("button", { type: "button", id: "compito-copia" }, t("compito.copia"));
    const uscita = Elemento("output", { id: "compito-collegamento", for: "compito-copia" });
    aggiungi.addEventListener("click", () => {
      if (this.parti.length >= kMassimoParti) return;
      this.parti.push({
        tipo: tipo.value,
        passo: Math.max(0, Math.trunc(Number(passo.value) || 0)),
        label: Math.trunc(Number(label.value) || 0),
      });
      elenco.replaceChildren(...this.parti.map((p) => Elemento("li", {}, TestoParte(p))));
    });
    copia.addEventListener("click", async () => {
      try {
        const collegamento = await this.Compito({
          titolo: titolo.value,
          sessione: sessione.value,
          parti: this.parti,
        });
        uscita.textContent = collegamento;
        await navigator.clipboard.writeText(collegamento).catch(() => {});
      } catch (errore) {
        uscita.textContent = errore instanceof Error ? errore.message : String(errore);
      }
    });
    return Elemento(
      "section",
      { id: "prepara-compito", "aria-labelledby": "prepara-titolo" },
      Elemento("h2", { id: "prepara-titolo" }, t("compito.prepara")),
      Elemento("p", {}, t("compito.spiega")),
      Elemento("p", {}, ...cTitolo),
      Elemento("p", {}, ...cSessione),
      Elemento(
        "p",
        {},
        Elemento("label", { for: "compito-tipo" }, t("compito.parte")),
        tipo,
        " ",
        ...cPasso,
        " ",
        ...cLabel,
        " ",
        aggiungi,
      ),
      elenco,
      Elemento("p", {}, copia, " ", uscita),
    );
  }

  // The link of an exercise: the seed and keys of the session at
  // `sessione` (a link) and the exercise itself ({ titolo, parti }) framed
  // and compressed. The predictions come on once its keys are typed.
  async Compito({ titolo, sessione, parti }) {
    const frammento = String(sessione).includes("#") ? String(sessione).split("#")[1] : "";
    const campi = LeggiFrammento(frammento);
    if (campi.seme === null) {
      throw new Error(t("compito.serveSeme"));
    }
    if (parti.length === 0) throw new Error(t("compito.senzaParti"));
    const compito = await Comprimi(IncorniciaCompito({ titolo, parti }));
    return (
      window.location.href.split("#")[0] +
      Frammento({ seme: campi.seme, tasti: campi.tasti ?? "", compito })
    );
  }

  // Checks the hand-ins in the texts `testi`, one after another, and adds
  // their rows: answers a promise of the rows added.
  async Aggiungi(testi) {
    const consegne = LeggiConsegne(testi.join("\n"));
    const nuove = [];
    for (const [i, c] of consegne.entries()) {
      this.stato.textContent = t("registro.controllo", { k: i + 1, n: consegne.length });
      let rifatto = null;
      let errore = "";
      if (c.errore === "") {
        try {
          rifatto = await this.ripeti(c.collegamento);
        } catch (e) {
          errore = t("registro.nonSiRifa", { errore: e instanceof Error ? e.message : String(e) });
        }
      }
      nuove.push(Riga(c, rifatto, errore));
    }
    this.righe.push(...nuove);
    this.stato.textContent =
      consegne.length === 0
        ? t("registro.nessunaNelTesto")
        : t("registro.controllate", { n: consegne.length });
    this.incolla.value = "";
    this.Disegna();
    return nuove;
  }

  Disegna() {
    const righe = Ordina(this.righe, this.ordine.campo, this.ordine.verso);
    const testa = Elemento(
      "tr",
      {},
      ...kColonne.map((campo) => {
        const b = Elemento("button", { type: "button" }, Titolo(campo));
        b.addEventListener("click", () => {
          const verso = this.ordine.campo === campo ? -this.ordine.verso : 1;
          this.ordine = { campo, verso };
          this.Disegna();
        });
        const attributi = { scope: "col" };
        if (this.ordine.campo === campo) {
          attributi["aria-sort"] = this.ordine.verso > 0 ? "ascending" : "descending";
        }
        return Elemento("th", attributi, b);
      }),
    );
    const corpo = righe.map((r) =>
      Elemento(
        "tr",
        { class: r.valido ? "" : "non-valida" },
        ...kColonne.map((campo) => {
          if (campo === "nome") {
            // Opens the student's session at its last step, in a tab of its own.
            const a = Elemento(
              "a",
              { href: r.collegamento, target: "_blank", rel: "noopener" },
              r.nome || t("registro.senzaNome"),
            );
            return Elemento("th", { scope: "row" }, a);
          }
          if (campo === "valido") {
            const d = r.dichiarato;
            return Elemento(
              "td",
              {},
              r.valido
                ? t("registro.corrisponde")
                : t("registro.nonCorrisponde") +
                    (d
                      ? t("registro.dichiarate", { giuste: d.giuste, risposte: d.risposte })
                      : "") +
                    (r.nota ? ": " + r.nota : ""),
            );
          }
          return Elemento("td", {}, String(r[campo]));
        }),
      ),
    );
    this.tabella.replaceChildren(
      Elemento("caption", {}, t("registro.didascalia")),
      Elemento("thead", {}, testa),
      Elemento("tbody", {}, ...corpo),
    );
    const validi = this.righe.filter((r) => r.valido).length;
    const giuste = this.righe.reduce((s, r) => s + r.giuste, 0);
    const risposte = this.righe.reduce((s, r) => s + r.risposte, 0);
    this.sommario.textContent =
      this.righe.length === 0
        ? t("registro.nessunaAncora")
        : t("registro.classe", {
            consegne: t("conto.consegne", { n: this.righe.length }),
            validi,
            giuste: t("conto.risposteGiuste", { n: giuste }),
            risposte,
          }) +
          this.#erroriPiuFatti() +
          this.#perParte();
  }

  // The mistakes of "Simula tu" most made, by how many students made them.
  #erroriPiuFatti() {
    const conti = new Map();
    for (const r of this.righe) {
      for (const e of r.errori ? r.errori.split("; ") : []) conti.set(e, (conti.get(e) ?? 0) + 1);
    }
    if (conti.size === 0) return "";
    return t("registro.errori", {
      errori: [...conti]
        .sort((a, b) => b[1] - a[1])
        .slice(0, 3)
        .map(([errore, n]) => t("simula.quanti", { errore, n }))
        .join(", "),
    });
  }

  // Of each part of the exercises handed in, how many did it.
  #perParte() {
    const conti = [];
    for (const r of this.righe) {
      r.fatte.forEach((f, i) => {
        conti[i] = (conti[i] ?? 0) + (f ? 1 : 0);
      });
    }
    const conCompito = this.righe.filter((r) => r.fatte.length > 0).length;
    if (conti.length === 0) return "";
    return t("registro.parti", {
      parti: conti.map((n, i) => t("registro.parte", { k: i + 1, n, di: conCompito })).join("; "),
    });
  }

  Scarica() {
    const a = document.createElement("a");
    a.href = URL.createObjectURL(
      new Blob([Csv(Ordina(this.righe, this.ordine.campo, this.ordine.verso))], {
        type: "text/csv;charset=utf-8",
      }),
    );
    a.download = "cielovia-registro.csv";
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 60000);
  }
}
