// Cost of cielovia-rete on one transcript, in-process and step for step as
// the tool runs: the input in blocks of 64 KiB, the last listing read, its
// greatest distance measured, the picture and the summary line made.
//
//   Rete/Catena/n  a chain of n hubs, each linked to the next: the greatest
//                  distance is n - 1 legs, and every search crosses the chain
//   Rete/Avvio/n   a start-up-shaped network of n airports (n / 3 hubs, two
//                  local airports each), not repaired
//   Rete/Completa/n  n hubs each linked to every other (1,500: 22 MB, a
//                  million links, every row shows each link again)
//   Rete/Stella/n  one hub and n local airports on it, in one row: 80,000
//                  make 800 KB, 400,000 a single line of 4 MB
//   Rete/Collisioni/n  the same star, its labels made to share a run of 80
//                  places in a label table of 2^20 under the fixed hash the
//                  tool once used (MurmurHash3's finaliser): 4,096 labels for
//                  each place
//   Rete/Casuali/n  the same star, its labels drawn at random (a fixed seed)
//   Rete/Anello/n  a ring of n hubs: every airport as far from the rest as
//                  any other (64,000: 1.9 MB)
//   Rete/Griglia/n  a grid of n hubs (a square), each linked to those
//                  beside it (160,000: 8.1 MB)
//   Rete/AnelloLocali/n  a ring of n / 2 hubs with a local airport each,
//                  which the measure leaves as its bounds past the searches
//                  it allows: the cost it stops at
//
// The first two are the program's own listing of each network; the others
// are written out directly, as a hostile input would be, since the graph
// store would take longer to build them than the tool to read them. A run
// whose summary line does not give the greatest distance expected stops
// with an error instead of a figure. Each reports the peak resident memory
// of the whole benchmark process so far (KiB_picco), which the largest
// run sets: run one benchmark alone (--benchmark_filter) to read its own.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "comune/terminale.h"
#include "console/listati.h"
#include "grafo/grafo.h"
#include "grafo/iniziale.h"
#include "rete/dot.h"
#include "rete/lettura.h"
#include "rete/riepilogo.h"
#include "supporto/schermate_attese.h"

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

// A label as a row prints it, right-aligned in five columns, at the end of
// `riga`; appended piece by piece, as g++ 12 wrongly warns of an
// overlapping copy for a temporary string added to another.
void AggiungiCampo(std::string& riga, int label) {
  const std::string testo = std::to_string(label);
  if (testo.size() < 5) riga.append(5 - testo.size(), ' ');
  riga += testo;
}

std::string ScriviCompleta(int n) {
  std::vector<std::string> righe;
  for (int i = 0; i < n; ++i) {
    std::string riga;
    AggiungiCampo(riga, BASE_LABEL + i);
    riga += " ->";
    for (int j = 0; j < n; ++j) {
      if (j == i) continue;
      riga += ' ';
      AggiungiCampo(riga, BASE_LABEL + j);
      riga += "-[1]";
    }
    righe.push_back(std::move(riga));
  }
  return ListatoScritto(n, righe);
}

// A row of hubs: `label`, then each of `vicini` as a hub link.
std::string RigaDi(int label, const std::vector<int>& vicini) {
  std::string riga;
  AggiungiCampo(riga, label);
  riga += " ->";
  for (int v : vicini) {
    riga += ' ';
    AggiungiCampo(riga, v);
    riga += "-[1]";
  }
  return riga;
}

std::string ScriviAnello(int n, bool conLocali) {
  std::vector<std::string> righe;
  for (int i = 0; i < n; ++i) {
    righe.push_back(
        RigaDi(BASE_LABEL + i, {BASE_LABEL + (i + 1) % n, BASE_LABEL + (i + n - 1) % n}));
    if (conLocali) {
      righe.back() += ' ';
      AggiungiCampo(righe.back(), BASE_LABEL + n + i);
      righe.back() += "-[2]";
    }
  }
  return ListatoScritto(conLocali ? 2 * n : n, righe);
}

std::string ScriviGriglia(int n) {
  int lato = 1;
  while ((lato + 1) * (lato + 1) <= n) ++lato;
  std::vector<std::string> righe;
  for (int y = 0; y < lato; ++y) {
    for (int x = 0; x < lato; ++x) {
      std::vector<int> vicini;
      if (x + 1 < lato) vicini.push_back(BASE_LABEL + y * lato + x + 1);
      if (y + 1 < lato) vicini.push_back(BASE_LABEL + (y + 1) * lato + x);
      if (x > 0) vicini.push_back(BASE_LABEL + y * lato + x - 1);
      if (y > 0) vicini.push_back(BASE_LABEL + (y - 1) * lato + x);
      righe.push_back(RigaDi(BASE_LABEL + y * lato + x, vicini));
    }
  }
  return ListatoScritto(lato * lato, righe);
}

std::string ScriviStellaDi(const std::vector<int>& locali) {
  std::string riga;
  AggiungiCampo(riga, BASE_LABEL);
  riga += " ->";
  for (int label : locali) {
    riga += ' ';
    AggiungiCampo(riga, label);
    riga += "-[2]";
  }
  return ListatoScritto(static_cast<int>(locali.size()) + 1, {riga});
}

std::string ScriviStella(int n) {
  std::vector<int> locali;
  for (int k = 1; k <= n; ++k) locali.push_back(BASE_LABEL + k);
  return ScriviStellaDi(locali);
}

// The inverse of an odd number modulo 2^32 (Newton's iteration).
std::uint32_t Inverso(std::uint32_t c) {
  std::uint32_t x = c;
  for (int i = 0; i < 5; ++i) x *= 2 - c * x;
  return x;
}

// The label that MurmurHash3's finaliser turns into `h`: its steps undone.
int LabelDi(std::uint32_t h) {
  h ^= h >> 16;
  h *= Inverso(0xc2b2ae35U);
  h ^= (h >> 13) ^ (h >> 26);
  h *= Inverso(0x85ebca6bU);
  h ^= h >> 16;
  return static_cast<int>(h);
}

// n labels (n at most 80 * 4,096) whose hashes end in 20 bits below 80.
std::string ScriviCollisioni(int n) {
  std::vector<int> locali;
  for (std::uint32_t i = 0; static_cast<int>(locali.size()) < n; ++i) {
    locali.push_back(LabelDi(((i / 80) << 20) | (i % 80)));
  }
  return ScriviStellaDi(locali);
}

std::string ScriviCasuali(int n) {
  std::mt19937 caso(kSeme);
  std::set<int> visti;
  std::vector<int> locali;
  while (static_cast<int>(locali.size()) < n) {
    const auto label = static_cast<int>(caso());
    if (visti.insert(label).second) locali.push_back(label);
  }
  return ScriviStellaDi(locali);
}

enum class Forma {
  Catena,
  Avvio,
  Completa,
  Stella,
  Collisioni,
  Casuali,
  Anello,
  Griglia,
  AnelloLocali
};

// Transcripts are made once per network and size, outside the timing.
const std::string& TrascrizioneDi(Forma forma, int n) {
  static std::map<std::pair<Forma, int>, std::string> fatte;
  auto [dove, nuova] = fatte.try_emplace({forma, n});
  if (!nuova) return dove->second;
  TerminaleScritto sessione("", false);  // the graph store says nothing here
  switch (forma) {
    case Forma::Catena:
      dove->second = ListatoDi(CreaCatena(n).get());
      break;
    case Forma::Avvio:
      dove->second = ListatoDi(CreaAvvio(n).get());
      break;
    case Forma::Completa:
      dove->second = ScriviCompleta(n);
      break;
    case Forma::Stella:
      dove->second = ScriviStella(n);
      break;
    case Forma::Collisioni:
      dove->second = ScriviCollisioni(n);
      break;
    case Forma::Casuali:
      dove->second = ScriviCasuali(n);
      break;
    case Forma::Anello:
      dove->second = ScriviAnello(n, false);
      break;
    case Forma::Griglia:
      dove->second = ScriviGriglia(n);
      break;
    case Forma::AnelloLocali:
      dove->second = ScriviAnello(n / 2, true);
      break;
  }
  return dove->second;
}

// The greatest distance each shape has, or -1 where none is checked.
int DistanzaAttesa(Forma forma, int n) {
  switch (forma) {
    case Forma::Catena:
      return n - 1;
    case Forma::Completa:
      return 1;
    case Forma::Stella:
    case Forma::Collisioni:
    case Forma::Casuali:
      return 2;
    case Forma::Anello:
      return n / 2;
    case Forma::Griglia: {
      int lato = 1;
      while ((lato + 1) * (lato + 1) <= n) ++lato;
      return 2 * (lato - 1);
    }
    case Forma::Avvio:
    case Forma::AnelloLocali:
      break;
  }
  return -1;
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

void Rete(benchmark::State& state, Forma forma) {
  const int n = static_cast<int>(state.range(0));
  const std::string& testo = TrascrizioneDi(forma, n);
  std::string riepilogo;
  std::size_t byteDot = 0;
  for (auto _ : state) {
    riepilogo = Disegna(testo, byteDot);
    benchmark::DoNotOptimize(riepilogo.data());
  }
  const int attesa = DistanzaAttesa(forma, n);
  if (attesa >= 0 && riepilogo.find(", distanza massima " + std::to_string(attesa) +
                                    (attesa == 1 ? " tratta," : " tratte,")) == std::string::npos) {
    state.SkipWithError(("unexpected summary: " + riepilogo).c_str());
    return;
  }
  const std::size_t distanza = std::min(riepilogo.find("distanza massima"), riepilogo.size());
  state.SetLabel(riepilogo.substr(distanza, riepilogo.find(',', distanza) - distanza));
  state.counters["KiB_ingresso"] = static_cast<double>(testo.size()) / 1024;
  state.counters["KiB_dot"] = static_cast<double>(byteDot) / 1024;
  rusage uso{};
  getrusage(RUSAGE_SELF, &uso);
  state.counters["KiB_picco"] = static_cast<double>(uso.ru_maxrss);
}

void Catena(benchmark::State& state) { Rete(state, Forma::Catena); }
void Avvio(benchmark::State& state) { Rete(state, Forma::Avvio); }
void Completa(benchmark::State& state) { Rete(state, Forma::Completa); }
void Stella(benchmark::State& state) { Rete(state, Forma::Stella); }
void Collisioni(benchmark::State& state) { Rete(state, Forma::Collisioni); }
void Casuali(benchmark::State& state) { Rete(state, Forma::Casuali); }
void Anello(benchmark::State& state) { Rete(state, Forma::Anello); }
void Griglia(benchmark::State& state) { Rete(state, Forma::Griglia); }
void AnelloLocali(benchmark::State& state) { Rete(state, Forma::AnelloLocali); }

}  // namespace

BENCHMARK(Catena)
    ->Name("Rete/Catena")
    ->Arg(1000)
    ->Arg(8000)
    ->Arg(16000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Avvio)->Name("Rete/Avvio")->Arg(1000)->Arg(8000)->Unit(benchmark::kMillisecond);
BENCHMARK(Completa)->Name("Rete/Completa")->Arg(1500)->Unit(benchmark::kMillisecond);
BENCHMARK(Stella)->Name("Rete/Stella")->Arg(80000)->Arg(400000)->Unit(benchmark::kMillisecond);
BENCHMARK(Collisioni)
    ->Name("Rete/Collisioni")
    ->Arg(40000)
    ->Arg(320000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Casuali)->Name("Rete/Casuali")->Arg(40000)->Arg(320000)->Unit(benchmark::kMillisecond);

BENCHMARK(Anello)
    ->Name("Rete/Anello")
    ->Arg(16000)
    ->Arg(64000)
    ->Arg(256000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Griglia)
    ->Name("Rete/Griglia")
    ->Arg(40000)
    ->Arg(160000)
    ->Arg(640000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(AnelloLocali)
    ->Name("Rete/AnelloLocali")
    ->Arg(40000)
    ->Arg(160000)
    ->Arg(640000)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
