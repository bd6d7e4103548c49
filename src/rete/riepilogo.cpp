#include "rete/riepilogo.h"

#include <algorithm>
#include <memory>
#include <new>
#include <vector>

#include "comune/memoria.h"
#include "percorsi/controllo.h"

namespace {

std::string Conta(int n, const char* uno, const char* molti) {
  return std::to_string(n) + " " + (n == 1 ? uno : molti);
}

// The links of a listing laid out flat, each neighbour once and no airport
// its own: the distances are those of the links the listing shows.
struct Vicini {
  std::vector<int> inizio;  // per airport and one more: where its neighbours begin in `fine`
  std::vector<int> fine;    // the neighbours of each airport
};

Vicini CreaVicini(const Listato& l) {
  const std::size_t n = l.aeroporti.size();
  Vicini v;
  v.inizio.assign(n + 1, 0);
  for (const TrattaListata& t : l.tratte) {
    if (t.da == t.a) continue;
    ++v.inizio[static_cast<std::size_t>(t.da) + 1];
    ++v.inizio[static_cast<std::size_t>(t.a) + 1];
  }
  for (std::size_t i = 0; i < n; ++i) v.inizio[i + 1] += v.inizio[i];
  v.fine.resize(static_cast<std::size_t>(v.inizio[n]));
  std::vector<int> dove(v.inizio.begin(), v.inizio.end() - 1);
  for (const TrattaListata& t : l.tratte) {
    if (t.da == t.a) continue;
    v.fine[static_cast<std::size_t>(dove[static_cast<std::size_t>(t.da)]++)] = t.a;
    v.fine[static_cast<std::size_t>(dove[static_cast<std::size_t>(t.a)]++)] = t.da;
  }
  // The reader takes each link once; a listing made otherwise could repeat
  // one, which would make a clique of a network that is none.
  std::vector<int> visto(n, -1);
  std::size_t scritti = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const auto da = static_cast<std::size_t>(v.inizio[i]);
    const auto a = static_cast<std::size_t>(v.inizio[i + 1]);
    v.inizio[i] = static_cast<int>(scritti);
    for (std::size_t k = da; k < a; ++k) {
      const int w = v.fine[k];
      if (visto[static_cast<std::size_t>(w)] == static_cast<int>(i)) continue;
      visto[static_cast<std::size_t>(w)] = static_cast<int>(i);
      v.fine[scritti++] = w;
    }
  }
  v.inizio[n] = static_cast<int>(scritti);
  v.fine.resize(scritti);
  return v;
}

// Breadth-first searches that touch only the airports they reach: a
// listing of many small islands costs its size, not its size per island.
// Every distance is -1 between two searches. They count the work they do,
// an airport and its neighbours at a time.
class Ricerche {
 public:
  explicit Ricerche(const Vicini& v) : v_(v) {}

  // One search's distances and the airports it reached, in the order it
  // reached them, so nearest first.
  struct Esito {
    int* distanza;
    int* coda;
    int raggiunti;
    [[nodiscard]] int Eccentricita() const { return distanza[coda[raggiunti - 1]]; }
    [[nodiscard]] int Ultimo() const { return coda[raggiunti - 1]; }
  };

  // A table for one search, or false without memory.
  struct Tavola {
    std::unique_ptr<int[]> distanza;
    std::unique_ptr<int[]> coda;
  };
  static bool Prepara(Tavola& t, std::size_t n) {
    t.distanza = NuovoArray<int>(TipoRecord::Distanze, n);
    t.coda = NuovoArray<int>(TipoRecord::Distanze, n);
    if (!t.distanza || !t.coda) return false;
    std::fill(t.distanza.get(), t.distanza.get() + n, -1);
    return true;
  }

  Esito Da(Tavola& t, int src) {
    Esito e{t.distanza.get(), t.coda.get(), 1};
    e.distanza[src] = 0;
    e.coda[0] = src;
    const int* inizio = v_.inizio.data();
    const int* fine = v_.fine.data();
    for (int testa = 0; testa < e.raggiunti; ++testa) {
      const int u = e.coda[testa];
      const int du = e.distanza[u] + 1;
      for (const int* w = fine + inizio[u]; w != fine + inizio[u + 1]; ++w) {
        if (e.distanza[*w] < 0) {
          e.distanza[*w] = du;
          e.coda[e.raggiunti++] = *w;
        }
      }
      lavoro_ += 1 + inizio[u + 1] - inizio[u];
    }
    return e;
  }

  static void Azzera(const Esito& e) {
    for (int k = 0; k < e.raggiunti; ++k) e.distanza[e.coda[k]] = -1;
  }

  // The eccentricity of `src`: its distance to the airport farthest from it.
  int Eccentricita(Tavola& t, int src) {
    const Esito e = Da(t, src);
    const int ecc = e.Eccentricita();
    Azzera(e);
    return ecc;
  }

  [[nodiscard]] long long Grado(int i) const {
    return v_.inizio[static_cast<std::size_t>(i) + 1] - v_.inizio[static_cast<std::size_t>(i)];
  }
  // Airports and neighbours visited by every search so far.
  [[nodiscard]] long long Lavoro() const { return lavoro_; }

 private:
  const Vicini& v_;
  long long lavoro_ = 0;
};

// What the searches of a listing may cost, in airports and neighbours
// visited: as many as kRicercheDiTutto searches of the whole network, and
// never less than kLavoroMinimo, which keeps the measure exact on every
// network of a size the program's route check can keep up with. Past it,
// an island that would need a search from nearly every airport (a ring,
// where every airport is as far from the rest) is given as its bounds.
constexpr long long kRicercheDiTutto = 16;
constexpr long long kLavoroMinimo = 1LL << 24;

// The greatest distance within an island: the lowest and the highest it
// can be, equal once measured.
struct Limiti {
  int basso;
  int alto;
};

// The greatest distance within the island of `s`, whose airports `isola`
// lists (a search from `s`, still standing), from a few searches where the
// shape allows: the greatest distance is at least any airport's
// eccentricity, and at most twice that of an airport in the middle, u; the
// airports farthest from u are then searched one level at a time, deepest
// first, since two airports both within i - 1 of u are within 2(i - 1) of
// each other. It stops once the bounds meet, which on a long chain, a star
// or a grid takes a search or two, or once the work done passes `tetto`.
//
// The middle is the airport whose greatest distance to the ends of the
// sweeps (each search from the airport farthest from the one before) is
// least: a first pair of sweeps finds two far ends, and a second pair from
// the airport between them the ends across. One point halfway along one
// longest path would not do: on a grid that path may run along two sides,
// and its middle is then a corner, as far from the rest as any airport.
// `lontano` holds, per airport, the greatest of its distances to those ends.
Limiti DiametroIsola(Ricerche& r, const Ricerche::Esito& isola, Ricerche::Tavola& t,
                     Ricerche::Tavola& centro, int* lontano, long long tetto) {
  const long long n = isola.raggiunti;
  if (n == 1) return {0, 0};
  long long gradi = 0;
  for (int k = 0; k < n; ++k) gradi += r.Grado(isola.coda[k]);
  // Every airport linked to every other: one leg, where no bound would meet.
  if (gradi == n * (n - 1)) return {1, 1};
  // Every airport with two neighbours: a ring, each of whose airports is as
  // far from the rest as any other, so that only a search from every one
  // would bring the bounds together.
  if (gradi == 2 * n) {
    bool anello = true;
    for (int k = 0; k < n && anello; ++k) anello = r.Grado(isola.coda[k]) == 2;
    if (anello) return {static_cast<int>(n / 2), static_cast<int>(n / 2)};
  }
  int basso = std::max(2, isola.Eccentricita());
  for (int k = 0; k < n; ++k) lontano[isola.coda[k]] = 0;
  // A search from `da` that raises the lower bound and each airport's
  // distance to the ends; it answers the airport farthest from `da`.
  auto spazza = [&](int da) {
    const Ricerche::Esito e = r.Da(t, da);
    basso = std::max(basso, e.Eccentricita());
    for (int k = 0; k < e.raggiunti; ++k) {
      const int w = e.coda[k];
      lontano[w] = std::max(lontano[w], e.distanza[w]);
    }
    const int ultimo = e.Ultimo();
    Ricerche::Azzera(e);
    return ultimo;
  };
  // The first in the island's order of those nearest to every end.
  auto mezzo = [&] {
    int migliore = isola.coda[0];
    for (int k = 1; k < n; ++k) {
      if (lontano[isola.coda[k]] < lontano[migliore]) migliore = isola.coda[k];
    }
    return migliore;
  };
  spazza(spazza(isola.Ultimo()));
  spazza(spazza(mezzo()));
  const Ricerche::Esito daU = r.Da(centro, mezzo());
  int i = daU.Eccentricita();
  int alto = 2 * i;
  int k = daU.raggiunti - 1;
  while (basso < alto) {
    for (; k > 0 && daU.distanza[daU.coda[k]] == i && basso < alto; --k) {
      if (r.Lavoro() > tetto) {
        Ricerche::Azzera(daU);
        return {basso, alto};
      }
      basso = std::max(basso, r.Eccentricita(t, daU.coda[k]));
    }
    alto = std::min(alto, std::max(basso, 2 * (i - 1)));
    --i;
  }
  Ricerche::Azzera(daU);
  return {basso, basso};
}

}  // namespace

DistanzaMassima CalcolaDistanzaMassima(const Listato& l) {
  DistanzaMassima d{false, 0, true};
  try {
    const Vicini vicini = CreaVicini(l);
    const std::size_t n = l.aeroporti.size();
    Ricerche r(vicini);
    Ricerche::Tavola isole;
    Ricerche::Tavola t;
    Ricerche::Tavola centro;
    if (!Ricerche::Prepara(isole, n) || !Ricerche::Prepara(t, n) || !Ricerche::Prepara(centro, n)) {
      return d;
    }
    const std::unique_ptr<int[]> lontano = NuovoArray<int>(TipoRecord::Distanze, n);
    if (!lontano) return d;
    const long long tetto =
        kRicercheDiTutto * static_cast<long long>(n + vicini.fine.size()) + kLavoroMinimo;
    // An island's search stands until the next island is found, so that
    // its distances mark the airports already taken.
    std::vector<bool> preso(n, false);
    int nIsole = 0;
    int alto = 0;
    for (std::size_t s = 0; s < n; ++s) {
      if (preso[s]) continue;
      const Ricerche::Esito isola = r.Da(isole, static_cast<int>(s));
      for (int k = 0; k < isola.raggiunti; ++k)
        preso[static_cast<std::size_t>(isola.coda[k])] = true;
      ++nIsole;
      const Limiti limiti = DiametroIsola(r, isola, t, centro, lontano.get(), tetto);
      d.tratte = std::max(d.tratte, limiti.basso);
      alto = std::max(alto, limiti.alto);
      Ricerche::Azzera(isola);
    }
    d.collegati = nIsole <= 1;
    if (alto > d.tratte) d.alPiu = alto;
  } catch (const std::bad_alloc&) {
    return DistanzaMassima{false, 0, true};
  }
  d.calcolata = true;
  return d;
}

std::string Riepilogo(const Listato& l, const DistanzaMassima& d) {
  const int locali = l.nDichiarati - l.nHub;
  const auto mostrati = static_cast<int>(l.aeroporti.size());
  const int nonMostrati = l.nDichiarati - mostrati;
  std::string riga = Conta(l.nDichiarati, "aeroporto", "aeroporti") + ", " +
                     std::to_string(l.nHub) + " HUB, " + Conta(locali, "locale", "locali") + ", " +
                     Conta(static_cast<int>(l.tratte.size()), "collegamento", "collegamenti") +
                     ", distanza massima ";
  const std::string entro = " entro " + Conta(MAX_TRATTE, "tratta", "tratte");
  const std::string nonTutte = ", non tutte le coppie" + entro;
  const std::string nonSiSa = ", non si sa se ogni coppia sia" + entro;
  // The greatest distance as far as it is known, and what that tells of
  // every pair.
  const std::string distanza = d.alPiu > d.tratte ? "fra " + std::to_string(d.tratte) + " e " +
                                                        Conta(d.alPiu, "tratta", "tratte")
                                                  : Conta(d.tratte, "tratta", "tratte");
  const bool entroQuattro = std::max(d.tratte, d.alPiu) <= MAX_TRATTE;
  const std::string verdetto = entroQuattro            ? ", ogni coppia" + entro
                               : d.tratte > MAX_TRATTE ? nonTutte
                                                       : nonSiSa;
  if (nonMostrati <= 0 || l.nDichiarati <= 1) {
    riga += d.collegati ? distanza : "infinita (aeroporti non collegati)";
    riga += d.collegati ? verdetto : nonTutte;
  } else if (mostrati == 0) {
    // No row: what links the airports, if anything does, is not shown.
    riga += "non nota" + nonSiSa;
  } else if (mostrati == l.nHub) {
    // An airport the rows do not show is linked to no hub, and no local
    // airport is shown that it could be linked to: it is cut off.
    riga += "infinita (aeroporti non collegati)" + nonTutte;
  } else {
    // It may be linked to a local airport that is shown, by a link that no
    // row shows.
    riga += d.collegati ? distanza + " tra gli aeroporti mostrati"
                        : "infinita tra gli aeroporti mostrati (non collegati)";
    riga += nonSiSa;
  }
  if (nonMostrati > 0) {
    riga += ", " + Conta(nonMostrati, "aeroporto non mostrato", "aeroporti non mostrati") +
            " dal listato";
  }
  return riga;
}
