// What the browser tests share: Debian's Chromium, headless, driven by
// playwright-core (which then downloads nothing), and the page opened from a
// file:// address, a copy of it alone in an empty folder, with the network off.
import { execFileSync } from "node:child_process";
import { copyFileSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import assert from "node:assert/strict";
import { after, before } from "node:test";
import { deflateRawSync } from "node:zlib";
import { chromium } from "playwright-core";

export const kRadice = resolve(dirname(fileURLToPath(import.meta.url)), "..", "..");
// The page made by `cmake --workflow --preset web`.
export const kPagina =
  process.env.CIELOVIA_PAGINA ?? join(kRadice, "build", "web", "cielovia.html");
// Where screenshots go: the page's build tree.
export const kCartellaBuild = dirname(kPagina);

function Chromium() {
  if (process.env.CIELOVIA_CHROMIUM) return process.env.CIELOVIA_CHROMIUM;
  return execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
}

// `argomenti`: more of Chromium's switches (a benchmark's, for its figures).
export async function ApriBrowser(argomenti = []) {
  const root = typeof process.getuid === "function" && process.getuid() === 0;
  return chromium.launch({
    executablePath: Chromium(),
    args: [...(root ? ["--no-sandbox"] : []), ...argomenti],
  });
}

// A page of the browser on a copy of the page's file, the network off: any
// request that is not for a file is refused, and counted in `richieste`.
// `lingua`: the browser's language (the page speaks Italian to an Italian
// browser, English to any other).
export async function ApriPagina(
  browser,
  { frammento = "", larghezza = 1280, altezza = 800, lingua = "it-IT" } = {},
) {
  const cartella = mkdtempSync(join(tmpdir(), "cielovia-pagina-"));
  const copia = join(cartella, "cielovia.html");
  copyFileSync(kPagina, copia);
  const contesto = await browser.newContext({
    offline: true,
    locale: lingua,
    viewport: { width: larghezza, height: altezza },
  });
  const richieste = [];
  await contesto.route(
    (url) => url.protocol !== "file:",
    (rotta) => {
      richieste.push(rotta.request().url());
      return rotta.abort();
    },
  );
  const pagina = await contesto.newPage();
  const errori = [];
  pagina.on("pageerror", (errore) => errori.push(String(errore)));
  await pagina.goto(pathToFileURL(copia).href + frammento);
  await AttendiAttesa(pagina);
  const chiudi = async () => {
    await contesto.close();
    rmSync(cartella, { recursive: true, force: true });
  };
  return { pagina, richieste, errori, chiudi };
}

// One browser for the tests of a file, opened before them and closed after
// them; the function it gives opens a page for one test and hands it to
// `corpo`, closing it after, whatever happens.
export function BrowserDeiTest() {
  let browser;
  before(async () => {
    browser = await ApriBrowser();
  });
  after(async () => {
    await browser.close();
  });
  return async (opzioni, corpo) => {
    const aperta = await ApriPagina(browser, opzioni);
    try {
      await corpo(aperta);
    } finally {
      await aperta.chiudi();
    }
  };
}

// Waits until more than `fatti` drawings are done and none is under way
// (checked every `polling` ms, for at most `timeout` ms).
export async function AttendiDisegno(pagina, fatti, { polling = 10, timeout = 30000 } = {}) {
  await pagina.waitForFunction(
    (n) => {
      const d = window.cielovia.disegni();
      return d.fatti > n && !d.inCorso;
    },
    fatti,
    { polling, timeout },
  );
}

// As BrowserDeiTest, the page handed to `corpo` once its first picture is
// drawn; the page must have thrown nothing.
export function PaginaDisegnataDeiTest() {
  const ConAperta = BrowserDeiTest();
  return (opzioni, corpo) =>
    ConAperta(opzioni, async (aperta) => {
      await AttendiDisegno(aperta.pagina, 0);
      await corpo(aperta.pagina);
      assert.deepEqual(aperta.errori, []);
    });
}

// Waits until the program waits for input, or has ended: what it waits for.
export async function AttendiAttesa(pagina) {
  await pagina.waitForFunction(
    () => window.cielovia && (window.cielovia.attesa() !== null || window.cielovia.finita()),
    null,
    { polling: 5 },
  );
  return pagina.evaluate(() => window.cielovia.attesa());
}

// Types `testo` and waits for the program to wait again.
export async function Scrivi(pagina, testo) {
  await pagina.evaluate((t) => window.cielovia.scrivi(t), testo);
  return AttendiAttesa(pagina);
}

export const Uscita = (pagina) => pagina.evaluate(() => window.cielovia.uscita());

// The native program on a pseudo-terminal, typed into as a person types
// (the native tests' helper, which web/prova builds): a random session of
// `comandi` commands from seed `seme`, each line when it waits for an
// answer, a key at a pause, then q. Its writes in order, each with what the
// program waited for ("riga" or "tasto"), and the bytes it wrote, a
// character a byte.
const kSuTerminale =
  process.env.CIELOVIA_SU_TERMINALE ??
  join(kRadice, "build", "test", "tests", "cielovia_su_terminale");
export function SessioneNativa(seme, comandi) {
  const cartella = mkdtempSync(join(tmpdir(), "cielovia-nativo-"));
  try {
    execFileSync(kSuTerminale, [
      String(seme),
      String(comandi),
      join(cartella, "passi"),
      join(cartella, "uscita"),
    ]);
    const passi = readFileSync(join(cartella, "passi"), "utf8")
      .trim()
      .split("\n")
      .map((riga) => {
        const [tipo, esadecimale] = riga.split(" ");
        return [tipo, Buffer.from(esadecimale, "hex").toString("utf8")];
      });
    return { passi, uscita: readFileSync(join(cartella, "uscita")).toString("latin1") };
  } finally {
    rmSync(cartella, { recursive: true, force: true });
  }
}

// A random session's writes, as a person types them (each answer when the
// program waits for one, each pause's key), from the native tests' helper;
// its last command, q, left out so that the session goes on.
export function SessioneCasuale(seme, comandi) {
  const scritture = SessioneNativa(seme, comandi)
    // A line at a time, typed as the terminal sends it (Enter is CR).
    .passi.map(([, testo]) => testo.replace(/\n/g, "\r"));
  assert.equal(scritture.pop(), "q\r");
  return scritture;
}

// The terminal's rows as shown, once one of them reads `riga` (spaces at the
// end aside): the terminal draws what it is given at its next frame.
export async function AttendiRiga(pagina, riga) {
  const righe = await pagina.waitForFunction(
    (cercata) => {
      const lette = [...document.querySelectorAll(".xterm-rows > div")].map((r) =>
        r.textContent.replace(/\u00a0/g, " ").trimEnd(),
      );
      return lette.includes(cercata) ? lette : null;
    },
    riga,
    { polling: 10, timeout: 10000 },
  );
  return righe.jsonValue();
}

// A fragment of keys made here, not by the page: the writes framed (a
// version byte, each write's LEB128 length and bytes) and deflated by zlib.
export function FrammentoDi(seme, scritture) {
  const pezzi = [Buffer.from([1])];
  for (const s of scritture) {
    const byte = Buffer.from(s, "utf8");
    const lunghezza = [];
    for (let l = byte.length; l > 0; l = Math.floor(l / 128)) {
      lunghezza.push((l % 128) | (l >= 128 ? 0x80 : 0));
    }
    pezzi.push(Buffer.from(lunghezza), byte);
  }
  const tasti = deflateRawSync(Buffer.concat(pezzi)).toString("base64url");
  return "#seme=" + seme + "&tasti=" + tasti;
}

// The address's fragment, from its "#".
export const Frammento = (collegamento) => collegamento.slice(collegamento.indexOf("#"));

// How many drawings the page has done.
export const Fatti = (pagina) => pagina.evaluate(() => window.cielovia.disegni().fatti);

// The kind of a run's question, from its words.
export function Tipo(testo) {
  if (/BuildHeap/.test(testo)) return "costruisci";
  if (/alla radice quando/.test(testo)) return "radice";
  if (/quali dist scenderanno/.test(testo)) return "cadono";
  if (/si fermerà salendo/.test(testo)) return "sale";
  if (/Quante posizioni/.test(testo)) return "scorre";
  return null;
}
