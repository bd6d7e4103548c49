// Cost of the route check, side by side with its floor: the same repair
// computed with a plain breadth-first search over the same graph.
//
//   Controllo/Fresco/n   ControllaPercorsi on a start-up network of n airports
//   Controllo/Stabile/n  the same network once repaired: what every command pays
//   Sequenziale/...      the same checks on the calling thread alone, as on one core
//   Piccole/...          the steady check on small networks, where workers may
//                        not pay: the machine's choice (Scelta), every worker
//                        (Parallelo), and the calling thread alone
//   Pavimento/...        the breadth-first repair on the same networks
//   Dijkstra/n, BFS/n    hop distances from one source
//   Forma/n/f            Dijkstra from one source with each form of the
//                        heap's scan (percorsi/scansione.h) the machine runs
//   Sessione             10,000 menu commands in-process, output discarded
//
// At the end a table gives each real figure over its floor, and the check on
// every core over the check on one.
//
// With --scrivi_reti=DIR it first writes the networks it times, fresh and
// repaired at each size, to DIR/fresca-N.txt and DIR/stabile-N.txt, for
// bench/pari to time other libraries on. The format, one line per slot after
// a header line:
//
//   rete DIMENSIONE NVERTICI
//   SLOT _                        a free slot
//   SLOT H|L LABEL DEST DEST ...  an airport: kind, label, the far-end slots
//                                 of its list in list order

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "comune/processori.h"
#include "comune/terminale.h"
#include "console/menu.h"
#include "grafo/grafo.h"
#include "grafo/iniziale.h"
#include "percorsi/ampiezza.h"
#include "percorsi/controllo.h"
#include "percorsi/dijkstra.h"
#include "percorsi/scansione.h"
#include "supporto/grafo_da_testo.h"
#include "supporto/riparazione_attesa.h"

namespace {

constexpr unsigned kSeme = 7;
constexpr int kComandi = 10000;
// The sizes timed, in airports.
constexpr int kDimensioni[] = {60, 240, 960, 3840};

// A start-up-shaped network: n / 3 hubs, two local airports each.
std::unique_ptr<Grafo> CreaRete(int nAeroporti) { return ReteIniziale(nAeroporti / 3, kSeme); }

// A node-for-node copy: same slots, same lists in the same order.
std::unique_ptr<Grafo> CopiaGrafo(const Grafo* g) {
  std::unique_ptr<Grafo> copia(new Grafo{g->dimensione, g->nVertici, {}});
  copia->vertici.resize(g->vertici.size());
  for (std::size_t i = 0; i < g->vertici.size(); ++i) {
    const Vertice* v = In(g, static_cast<int>(i));
    if (v == nullptr) continue;
    std::unique_ptr<Vertice> nuovo(new Vertice{v->label, v->tipo, nullptr});
    std::unique_ptr<Arco>* coda = &nuovo->adiacenti;
    for (const Arco* a = v->adiacenti.get(); a != nullptr; a = a->next.get()) {
      coda->reset(new Arco{a->dest, a->tipo, nullptr});
      coda = &(*coda)->next;
    }
    copia->vertici[i] = std::move(nuovo);
  }
  return copia;
}

struct Reti {
  std::unique_ptr<Grafo> fresca;    // as SituazioneIniziale leaves it
  std::unique_ptr<Grafo> riparata;  // after one route check
};

// Built once per size; checks that the floor repairs exactly as the real check.
const Reti& ReteDi(int n) {
  static std::map<int, Reti> reti;
  auto trovata = reti.find(n);
  if (trovata != reti.end()) return trovata->second;
  Reti r{CreaRete(n), nullptr};
  r.riparata = CopiaGrafo(r.fresca.get());
  ControllaPercorsi(r.riparata.get());
  auto perBFS = CopiaGrafo(r.fresca.get());
  RiparaConAmpiezza(perBFS.get());
  if (TestoDaGrafo(r.riparata.get()) != TestoDaGrafo(perBFS.get())) {
    std::fprintf(stderr, "the breadth-first repair differs from the route check at %d\n", n);
    std::abort();
  }
  return reti.emplace(n, std::move(r)).first->second;
}

// The check with a worker for every core beside the calling thread's
// computing tables ahead, at any size: the most the machine's choice wakes.
void ControlloParallelo(Grafo* g) {
  const LavoratoriFissi fissi(ProcessoriDisponibili() - 1);
  ControllaPercorsi(g);
}

// The check on the calling thread alone.
void ControlloSequenziale(Grafo* g) {
  const LavoratoriFissi fissi(0);
  ControllaPercorsi(g);
}

bool ScriviRete(const Grafo* g, const std::string& percorso) {
  std::FILE* f = std::fopen(percorso.c_str(), "w");
  if (f == nullptr) return false;
  std::fprintf(f, "rete %d %d\n", g->dimensione, g->nVertici);
  for (int i = 0; i < g->dimensione; ++i) {
    const Vertice* v = In(g, i);
    if (v == nullptr) {
      std::fprintf(f, "%d _\n", i);
      continue;
    }
    std::fprintf(f, "%d %c %d", i, v->tipo == HUB ? 'H' : 'L', v->label);
    for (const Arco* a = v->adiacenti.get(); a != nullptr; a = a->next.get()) {
      std::fprintf(f, " %d", a->dest);
    }
    std::fprintf(f, "\n");
  }
  return std::fclose(f) == 0;
}

bool ScriviReti(const std::string& cartella) {
  for (int n : kDimensioni) {
    const Reti& r = ReteDi(n);
    const std::string coda = std::to_string(n) + ".txt";
    if (!ScriviRete(r.fresca.get(), cartella + "/fresca-" + coda) ||
        !ScriviRete(r.riparata.get(), cartella + "/stabile-" + coda)) {
      std::fprintf(stderr, "cannot write the networks to %s\n", cartella.c_str());
      return false;
    }
  }
  return true;
}

template <void (*Ripara)(Grafo*)>
void Fresco(benchmark::State& state) {
  const Grafo* modello = ReteDi(static_cast<int>(state.range(0))).fresca.get();
  for (auto _ : state) {
    state.PauseTiming();
    auto g = CopiaGrafo(modello);
    state.ResumeTiming();
    Ripara(g.get());
    state.PauseTiming();
    g.reset();
    state.ResumeTiming();
  }
  state.counters["lavoratori"] = LavoratoriUsati();
}

template <void (*Ripara)(Grafo*)>
void Stabile(benchmark::State& state) {
  auto g = CopiaGrafo(ReteDi(static_cast<int>(state.range(0))).riparata.get());
  // One check first, untimed, as a command's is preceded by the others': the
  // first at a new size measures it (on the calling thread alone), and at
  // 3,840 airports the benchmark would time that one check alone.
  Ripara(g.get());
  for (auto _ : state) {
    Ripara(g.get());
    benchmark::ClobberMemory();
  }
  state.counters["lavoratori"] = LavoratoriUsati();
}

void DijkstraDaUno(benchmark::State& state) {
  const Grafo* g = ReteDi(static_cast<int>(state.range(0))).riparata.get();
  for (auto _ : state) {
    auto d = Dijkstra(g, 0);
    benchmark::DoNotOptimize(d.get());
  }
}

// Dijkstra from one source with each form of the scan this machine runs.
void DijkstraPerForma(benchmark::State& state) {
  const auto forma = static_cast<FormaScansione>(state.range(1));
  if (!FormaEseguibile(forma)) {
    state.SkipWithError("not on this processor");
    return;
  }
  const ScansioneFissa fissa(forma);
  const Grafo* g = ReteDi(static_cast<int>(state.range(0))).riparata.get();
  for (auto _ : state) {
    auto d = Dijkstra(g, 0);
    benchmark::DoNotOptimize(d.get());
  }
  state.SetLabel(NomeForma(forma));
}

void BFSDaUno(benchmark::State& state) {
  const Grafo* g = ReteDi(static_cast<int>(state.range(0))).riparata.get();
  const Adiacenze adiacenze = CreaAdiacenze(g);
  std::vector<int> dist;
  for (auto _ : state) {
    DistanzeAmpiezza(adiacenze, 0, dist);
    benchmark::DoNotOptimize(dist.data());
  }
}

// kComandi commands on the start-up network, in rounds of five: insert hub
// 200, link it to a hub, unlink two hubs (often refused), list, remove hub
// 200. The network stays at 60 or 61 airports.
std::string CopioneSessione() {
  std::mt19937 estrai(kSeme);
  auto hub = [&] { return std::to_string(100 + static_cast<int>(estrai() % 20)); };
  std::string copione;
  for (int k = 0; k < kComandi / 5; ++k) {
    copione += "a\n200\n";
    copione += "e\n200\n" + hub() + "\n";
    copione += "f\n" + hub() + "\n" + hub() + "\n";
    copione += "s\n";
    copione += "c\n200\n";
  }
  return copione + "q\n";
}

void Sessione(benchmark::State& state) {
  const std::string copione = CopioneSessione();
  const SemeFisso fisso(kSeme);
  for (auto _ : state) {
    TerminaleScritto terminale(copione, /*raccogli=*/false);
    benchmark::DoNotOptimize(AvviaCielovia());
  }
  state.SetItemsProcessed(state.iterations() * kComandi);
  state.counters["per_comando"] = benchmark::Counter(
      kComandi, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Dimensioni(benchmark::internal::Benchmark* b) {
  for (int n : kDimensioni) b->Arg(n);
  b->Unit(benchmark::kMicrosecond);
}

void DimensioniEForme(benchmark::internal::Benchmark* b) {
  for (int n : kDimensioni) {
    for (const FormaScansione f : kFormeScansione) b->Args({n, static_cast<int>(f)});
  }
  b->Unit(benchmark::kMicrosecond);
}

void Piccole(benchmark::internal::Benchmark* b) {
  for (int n : {6, 12, 24, 36, 48, 60}) b->Arg(n);
  b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(Fresco<ControllaPercorsi>)->Name("Controllo/Fresco")->Apply(Dimensioni);
BENCHMARK(Fresco<ControlloSequenziale>)->Name("Sequenziale/Fresco")->Apply(Dimensioni);
BENCHMARK(Stabile<ControlloSequenziale>)->Name("Sequenziale/Stabile")->Apply(Dimensioni);
BENCHMARK(Stabile<ControllaPercorsi>)->Name("Piccole/Scelta")->Apply(Piccole);
BENCHMARK(Stabile<ControlloParallelo>)->Name("Piccole/Parallelo")->Apply(Piccole);
BENCHMARK(Stabile<ControlloSequenziale>)->Name("Piccole/Sequenziale")->Apply(Piccole);
BENCHMARK(Fresco<RiparaConAmpiezza>)->Name("Pavimento/Fresco")->Apply(Dimensioni);
BENCHMARK(Stabile<ControllaPercorsi>)->Name("Controllo/Stabile")->Apply(Dimensioni);
BENCHMARK(Stabile<RiparaConAmpiezza>)->Name("Pavimento/Stabile")->Apply(Dimensioni);
BENCHMARK(DijkstraDaUno)->Name("Dijkstra")->Apply(Dimensioni);
BENCHMARK(DijkstraPerForma)->Name("Forma")->Apply(DimensioniEForme);
BENCHMARK(BFSDaUno)->Name("BFS")->Apply(Dimensioni);
BENCHMARK(Sessione)->Unit(benchmark::kMillisecond);

// The console report, followed by each real figure over its floor.
class ReporterRapporti : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.run_type != Run::RT_Iteration || r.error_occurred || r.iterations == 0) continue;
      tempi_[r.benchmark_name()] = r.real_accumulated_time / static_cast<double>(r.iterations);
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\n%-34s %14s %14s %9s\n", "Rapporto (primo su secondo)", "primo (us)",
                "secondo (us)", "volte");
    for (const char* n : {"60", "240", "960", "3840"}) {
      // The floor runs on one core: so does the check it is set against.
      Riga("Sequenziale/Fresco/", "Pavimento/Fresco/", n, 1);
      Riga("Sequenziale/Stabile/", "Pavimento/Stabile/", n, 1);
      Riga("Controllo/Fresco/", "Sequenziale/Fresco/", n, 1);
      Riga("Controllo/Stabile/", "Sequenziale/Stabile/", n, 1);
      Riga("Dijkstra/", "BFS/", n, 1);
    }
    // A command of the session against one steady-state check at 60 airports.
    auto s = tempi_.find("Sessione");
    auto c = tempi_.find("Controllo/Stabile/60");
    if (s != tempi_.end() && c != tempi_.end()) {
      double perComando = s->second / kComandi;
      std::printf("%-34s %14.3f %14.3f %9.2f\n", "Comando su Controllo/Stabile/60",
                  perComando * 1e6, c->second * 1e6, perComando / c->second);
    }
    std::fflush(stdout);
  }

 private:
  void Riga(const std::string& reale, const std::string& pavimento, const char* n, int) {
    auto a = tempi_.find(reale + n);
    auto b = tempi_.find(pavimento + n);
    if (a == tempi_.end() || b == tempi_.end()) return;
    const std::string nome = reale + n + " su " + pavimento.substr(0, pavimento.find('/'));
    std::printf("%-34s %14.3f %14.3f %9.2f\n", nome.c_str(), a->second * 1e6, b->second * 1e6,
                a->second / b->second);
  }

  std::map<std::string, double> tempi_;
};

}  // namespace

int main(int argc, char** argv) {
  // Our own option first; Google Benchmark refuses what it does not know.
  const std::string opzione = "--scrivi_reti=";
  int resto = 1;
  for (int a = 1; a < argc; ++a) {
    const std::string arg = argv[a];
    if (arg.rfind(opzione, 0) == 0) {
      if (!ScriviReti(arg.substr(opzione.size()))) return 1;
    } else {
      argv[resto++] = argv[a];
    }
  }
  argc = resto;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  ReporterRapporti reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
