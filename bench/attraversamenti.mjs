// How many times one command crosses between the page's JavaScript and its
// program, counted by wrapping the program's imports and exports where the
// page instantiates it: the page's own crossings (calls of the program's
// cielovia_* exports, and of its imports that reach the page's objects, the
// bridge and the panel), and all of them (the runtime's own helpers too).
// The command is `a 160` and its pause, from the menu after start-up, until
// its step is drawn. CIELOVIA_PAGINA names another build of the page.
//
//   cmake --workflow --preset web && node bench/attraversamenti.mjs
import { readFileSync } from "node:fs";
import { pathToFileURL } from "node:url";

import { ApriBrowser, kPagina } from "../tests/pagina/pagina.mjs";

const kConta = () => {
  const conti = { esportate: 0, importate: 0, importateDallaPagina: 0, perNome: {} };
  window.__conti = conti;
  const Conta = (tipo, nome, f) => {
    const pagina = tipo === "importate" && /ponte|vista/.test(String(f));
    return function (...argomenti) {
      conti[tipo] += 1;
      if (pagina) conti.importateDallaPagina += 1;
      conti.perNome[nome] = (conti.perNome[nome] ?? 0) + 1;
      return f.apply(this, argomenti);
    };
  };
  const originale = WebAssembly.instantiate;
  WebAssembly.instantiate = async function (sorgente, importazioni) {
    const avvolte = {};
    for (const [modulo, funzioni] of Object.entries(importazioni ?? {})) {
      avvolte[modulo] = {};
      for (const [nome, f] of Object.entries(funzioni)) {
        avvolte[modulo][nome] = typeof f === "function" ? Conta("importate", nome, f) : f;
      }
    }
    const esito = await originale.call(this, sorgente, avvolte);
    const istanza = esito instanceof WebAssembly.Instance ? esito : esito.instance;
    const esportate = {};
    for (const [nome, f] of Object.entries(istanza.exports)) {
      esportate[nome] = typeof f === "function" ? Conta("esportate", nome, f) : f;
    }
    const finta = { exports: esportate };
    return esito instanceof WebAssembly.Instance
      ? finta
      : { module: esito.module, instance: finta };
  };
};

const browser = await ApriBrowser();
try {
  const contesto = await browser.newContext({
    offline: true,
    locale: "it-IT",
    viewport: { width: 1280, height: 800 },
  });
  await contesto.addInitScript(kConta);
  const pagina = await contesto.newPage();
  await pagina.goto(pathToFileURL(kPagina).href + "#seme=1");
  const Attendi = (cosa) =>
    pagina.waitForFunction((c) => window.cielovia.attesa() === c, cosa, { polling: 5 });
  const Disegnato = (n) =>
    pagina.waitForFunction(
      (k) => window.cielovia.disegni().fatti > k && !window.cielovia.disegni().inCorso,
      n,
      { polling: 5 },
    );
  await Disegnato(0);
  const fatti = await pagina.evaluate(() => window.cielovia.disegni().fatti);
  await pagina.evaluate(() => {
    window.__conti.esportate = 0;
    window.__conti.importate = 0;
    window.__conti.importateDallaPagina = 0;
    window.__conti.perNome = {};
  });
  await pagina.evaluate(() => window.cielovia.scrivi("a\r"));
  await Attendi("riga");
  await pagina.evaluate(() => window.cielovia.scrivi("160\r"));
  await Attendi("tasto");
  await Disegnato(fatti);
  await pagina.evaluate(() => window.cielovia.scrivi(" "));
  await Attendi("riga");
  await new Promise((r) => setTimeout(r, 200));
  const conti = await pagina.evaluate(() => window.__conti);
  // The exports' names as the runtime's glue binds them.
  const html = readFileSync(kPagina, "utf8");
  const esportate = {};
  for (const [, nome, breve] of html.matchAll(/\._(cielovia_\w+)=\w+\.asm\.(\w+)\)/g)) {
    esportate[nome] = conti.perNome[breve] ?? 0;
  }
  const dallaPagina = Object.values(esportate).reduce((a, b) => a + b, 0);
  console.log(
    JSON.stringify(
      {
        esportateDallaPagina: esportate,
        importateDallaPagina: conti.importateDallaPagina,
        attraversamentiDellaPagina: dallaPagina + conti.importateDallaPagina,
        tutteLeEsportate: conti.esportate,
        tutteLeImportate: conti.importate,
      },
      null,
      1,
    ),
  );
  await contesto.close();
} finally {
  await browser.close();
}
