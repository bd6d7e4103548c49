// Cost of cielovia-rete on one transcript, in-process and step for step as
// the tool runs: the input in blocks of 64 KiB, the last listing read, its
// greatest distance measured, the picture and the summary line made.
//
//   Rete/Catena/n  a chain of n hubs, each linked to the next: the greatest
//                  distance is n - 1 legs, and every search crosses the chain
//   Rete/Avvio/n   a start-up-shaped network of n airports (n / 3 hubs, two
//                  local airports each), not repaired
//
// The transcripts are the program's own listing of each network. A run whose
// summary line does not give the greatest distance expected stops with an
// error instead of a figure.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "comune/terminale.h"
#include "console/listati.h"
#include "grafo/grafo.h"
#include "grafo/iniziale.h"
#include "rete/dot.h"
#include "rete/listato.h"
#include "rete/riepilogo.h"

namespace {

constexpr unsigned kSeme = 7;
constexpr std::size_t kBlocco = std::size_t{1} << 16;

std::unique_ptr<Grafo> CreaCatena(int n) {
  auto g = CreaGrafo();
  for (int i = 0; i < n; ++i) CollocaVertice(g.get(), CreaVertice(BASE_LABEL + i, HUB));
  for (int i = 0; i + 1 < n; ++i) InserisciArcoN_O(g.get(), i, i + 1);
  return g;
}

std::unique_ptr<Grafo> CreaAvvio(int n) {
  const SemeFisso seme(kSeme);
  auto g = CreaGrafo();
  SituazioneIniziale(g.get(), n / 3, 2);
  return g;
}

// The program's listing of a network, as a pipe receives it.
std::string ListatoDi(const Grafo* g) {
  TerminaleScritto sessione("");
  StampaGrafo(g);
  return sessione.Uscita();
}

// Transcripts are made once per network and size, outside the timing.
const std::string& TrascrizioneDi(bool catena, int n) {
  static std::map<std::pair<bool, int>, std::string> fatte;
  auto [dove, nuova] = fatte.try_emplace({catena, n});
  if (nuova) {
    TerminaleScritto sessione("", false);  // the graph store says nothing here
    dove->second = ListatoDi((catena ? CreaCatena(n) : CreaAvvio(n)).get());
  }
  return dove->second;
}

// The tool's work on `testo`, up to what it would write: the summary line,
// or the reason it gives none.
std::string Disegna(std::string_view testo, std::size_t& byteDot) {
  LettoreTrascrizione lettore;
  for (std::size_t i = 0; i < testo.size(); i += kBlocco) {
    if (!lettore.Aggiungi(testo.substr(i, kBlocco))) break;
  }
  Trascrizione t = lettore.Concludi();
  if (!t.errore.empty()) return t.errore;
  DistanzaMassima d = CalcolaDistanzaMassima(t.ultimo);
  if (!d.calcolata) return "memoria insufficiente per le distanze";
  byteDot = ScriviDot(t.ultimo, t.precedente ? &*t.precedente : nullptr).size();
  return Riepilogo(t.ultimo, d);
}

void Rete(benchmark::State& state, bool catena) {
  const int n = static_cast<int>(state.range(0));
  const std::string& testo = TrascrizioneDi(catena, n);
  std::string riepilogo;
  std::size_t byteDot = 0;
  for (auto _ : state) {
    riepilogo = Disegna(testo, byteDot);
    benchmark::DoNotOptimize(riepilogo.data());
  }
  if (catena && riepilogo.find(", distanza massima " + std::to_string(n - 1) + " tratte,") ==
                    std::string::npos) {
    state.SkipWithError(("unexpected summary: " + riepilogo).c_str());
    return;
  }
  const std::size_t distanza = std::min(riepilogo.find("distanza massima"), riepilogo.size());
  state.SetLabel(riepilogo.substr(distanza, riepilogo.find(',', distanza) - distanza));
  state.counters["KiB_ingresso"] = static_cast<double>(testo.size()) / 1024;
  state.counters["KiB_dot"] = static_cast<double>(byteDot) / 1024;
}

void Catena(benchmark::State& state) { Rete(state, true); }
void Avvio(benchmark::State& state) { Rete(state, false); }

}  // namespace

BENCHMARK(Catena)->Name("Rete/Catena")->Arg(1000)->Arg(8000)->Unit(benchmark::kMillisecond);
BENCHMARK(Avvio)->Name("Rete/Avvio")->Arg(1000)->Arg(8000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
