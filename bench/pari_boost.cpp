// The steady route check computed with the Boost Graph Library, for bench/pari
// to set beside the project's own: for every live airport in slot order,
// Dijkstra's algorithm with unit weights from it, then the same scan for far
// airports and the same repair as the project's check.
//
//   cielovia_pari_boost [--fili N] FILE...
//
// FILE is a network as cielovia_bench --scrivi_reti writes it. With --fili N
// (default 1) the sources are split over N threads, each computing the
// distances from its share and scanning them; a source that finds a far
// airport hands the check back to the calling thread, which goes on from
// there in slot order, so the links come out as on one thread. For each
// FILE it prints one line: the file, the mean seconds of one check over as
// many checks as fit in half a second (at least three), and the links the
// first check added.

#include <algorithm>
#include <atomic>
#include <barrier>
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>
#include <boost/property_map/property_map.hpp>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kMaxTratte = 4;

using GrafoBoost = boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS>;

// A network as the benchmark writes it, on the live slots only: vertex k of
// the library's graph is the k-th live slot, so vertex order is slot order.
struct Rete {
  std::vector<char> tipo;               // 'H' or 'L', per vertex
  std::vector<std::vector<int>> lista;  // far ends, in list order (newest first)
  GrafoBoost grafo;
};

Rete LeggiRete(const std::string& percorso) {
  std::ifstream f(percorso);
  std::string testata;
  int dimensione = 0;
  int nVertici = 0;
  if (!(f >> testata >> dimensione >> nVertici) || testata != "rete") {
    throw std::runtime_error(percorso + ": not a network");
  }
  std::vector<int> vertice(static_cast<std::size_t>(dimensione), -1);
  std::vector<std::vector<int>> slotLista;
  Rete r;
  std::string riga;
  std::getline(f, riga);
  for (int slot = 0; slot < dimensione; ++slot) {
    if (!std::getline(f, riga)) throw std::runtime_error(percorso + ": cut short");
    std::istringstream campi(riga);
    int numero = 0;
    std::string tipo;
    campi >> numero >> tipo;
    if (numero != slot) throw std::runtime_error(percorso + ": slots out of order");
    if (tipo == "_") continue;
    int label = 0;
    campi >> label;
    vertice[static_cast<std::size_t>(slot)] = static_cast<int>(r.tipo.size());
    r.tipo.push_back(tipo[0]);
    slotLista.emplace_back();
    for (int dest = 0; campi >> dest;) slotLista.back().push_back(dest);
  }
  if (static_cast<int>(r.tipo.size()) != nVertici) {
    throw std::runtime_error(percorso + ": airports miscounted");
  }
  r.grafo = GrafoBoost(r.tipo.size());
  r.lista.resize(r.tipo.size());
  for (std::size_t k = 0; k < slotLista.size(); ++k) {
    for (int dest : slotLista[k]) {
      const int d = vertice[static_cast<std::size_t>(dest)];
      r.lista[k].push_back(d);
      // Each link is in the lists of both ends: give it to the library once.
      if (static_cast<std::size_t>(d) >= k)
        boost::add_edge(k, static_cast<std::size_t>(d), r.grafo);
    }
  }
  return r;
}

// A local airport's first node leads to its hub; -1 for an empty list.
int HubDi(const Rete& r, int v) {
  const auto& l = r.lista[static_cast<std::size_t>(v)];
  return l.empty() ? -1 : l.front();
}

// The link a-b, new nodes at the front of both lists; false when already there.
bool Collega(Rete& r, int a, int b) {
  auto& la = r.lista[static_cast<std::size_t>(a)];
  if (std::find(la.begin(), la.end(), b) != la.end()) return false;
  la.insert(la.begin(), b);
  if (a != b) {
    auto& lb = r.lista[static_cast<std::size_t>(b)];
    lb.insert(lb.begin(), a);
  }
  boost::add_edge(static_cast<std::size_t>(a), static_cast<std::size_t>(b), r.grafo);
  return true;
}

// Hop distances from `sorgente` into `dist` (INT_MAX where unreached).
void Distanze(const GrafoBoost& g, int sorgente, std::vector<int>& dist) {
  boost::dijkstra_shortest_paths(
      g, static_cast<std::size_t>(sorgente),
      boost::weight_map(boost::make_static_property_map<GrafoBoost::edge_descriptor>(1))
          .distance_map(
              boost::make_iterator_property_map(dist.begin(), boost::get(boost::vertex_index, g)))
          .distance_inf(INT_MAX));
}

bool Lontano(const std::vector<int>& dist) {
  return std::any_of(dist.begin(), dist.end(), [](int d) { return d > kMaxTratte; });
}

// The check from source `da` on, on the calling thread; answers the links added.
int ControlloDa(Rete& r, int da, std::vector<int>& dist) {
  const int n = static_cast<int>(r.tipo.size());
  int ancora = n > 0 ? 0 : -1;
  int aggiunte = 0;
  for (int i = da; i < n; ++i) {
    Distanze(r.grafo, i, dist);
    for (int j = 0; j < n; ++j) {
      if (dist[static_cast<std::size_t>(j)] <= kMaxTratte) continue;
      if (r.tipo[static_cast<std::size_t>(ancora)] == 'L') {
        const int hub = HubDi(r, ancora);
        if (hub == -1) continue;
        ancora = hub;
      }
      const int b = r.tipo[static_cast<std::size_t>(j)] == 'L' ? HubDi(r, j) : j;
      if (b != -1 && ancora != b && Collega(r, ancora, b)) ++aggiunte;
    }
  }
  return aggiunte;
}

// Worker threads that compute and scan the distances of their share of the
// sources, made once and kept for every check.
class Squadra {
 public:
  explicit Squadra(int fili)
      : fili_(fili), inizio_(fili), fine_(fili), dist_(static_cast<std::size_t>(fili)) {
    for (int t = 1; t < fili_; ++t) lavoratori_.emplace_back([this, t] { Lavora(t); });
  }
  Squadra(const Squadra&) = delete;
  Squadra& operator=(const Squadra&) = delete;
  ~Squadra() {
    rete_ = nullptr;
    inizio_.arrive_and_wait();
    for (std::thread& t : lavoratori_) t.join();
  }

  int Controllo(Rete& r) {
    if (fili_ == 1) {
      dist_[0].resize(r.tipo.size());
      return ControlloDa(r, 0, dist_[0]);
    }
    rete_ = &r;
    prossima_.store(0);
    primaLontana_.store(INT_MAX);
    inizio_.arrive_and_wait();
    Parte(0);
    fine_.arrive_and_wait();
    const int da = primaLontana_.load();
    return da == INT_MAX ? 0 : ControlloDa(r, da, dist_[0]);
  }

 private:
  void Lavora(int t) {
    for (;;) {
      inizio_.arrive_and_wait();
      if (rete_ == nullptr) return;
      Parte(t);
      fine_.arrive_and_wait();
    }
  }

  // Takes sources in blocks until none is left, or one before them found a
  // far airport.
  void Parte(int t) {
    const Rete& r = *rete_;
    const int n = static_cast<int>(r.tipo.size());
    std::vector<int>& dist = dist_[static_cast<std::size_t>(t)];
    dist.resize(r.tipo.size());
    constexpr int kBlocco = 4;
    for (int da = prossima_.fetch_add(kBlocco); da < n; da = prossima_.fetch_add(kBlocco)) {
      for (int i = da; i < std::min(n, da + kBlocco); ++i) {
        if (i > primaLontana_.load(std::memory_order_relaxed)) return;
        Distanze(r.grafo, i, dist);
        if (!Lontano(dist)) continue;
        int visto = primaLontana_.load();
        while (i < visto && !primaLontana_.compare_exchange_weak(visto, i)) {
        }
        return;
      }
    }
  }

  int fili_;
  std::barrier<> inizio_;
  std::barrier<> fine_;
  std::vector<std::vector<int>> dist_;  // one distance table per thread
  std::vector<std::thread> lavoratori_;
  Rete* rete_ = nullptr;
  std::atomic<int> prossima_{0};
  std::atomic<int> primaLontana_{INT_MAX};
};

}  // namespace

int main(int argc, char** argv) {
  int fili = 1;
  std::vector<std::string> file;
  for (int a = 1; a < argc; ++a) {
    const std::string arg = argv[a];
    if (arg == "--fili" && a + 1 < argc) {
      fili = std::atoi(argv[++a]);
    } else {
      file.push_back(arg);
    }
  }
  if (fili < 1 || file.empty()) {
    std::fprintf(stderr, "usage: %s [--fili N] FILE...\n", argv[0]);
    return 2;
  }
  try {
    Squadra squadra(fili);
    for (const std::string& percorso : file) {
      Rete r = LeggiRete(percorso);
      const int aggiunte = squadra.Controllo(r);
      using Orologio = std::chrono::steady_clock;
      const auto inizio = Orologio::now();
      int volte = 0;
      std::chrono::duration<double> trascorso{0};
      while (volte < 3 || trascorso.count() < 0.5) {
        squadra.Controllo(r);
        ++volte;
        trascorso = Orologio::now() - inizio;
      }
      std::printf("%s %.9f %d\n", percorso.c_str(), trascorso.count() / volte, aggiunte);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
    return 1;
  }
  return 0;
}
