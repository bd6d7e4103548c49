#include "rete/riepilogo.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <new>
#include <vector>

#include "grafo/grafo.h"
#include "percorsi/ampiezza.h"
#include "percorsi/controllo.h"

namespace {

std::string Conta(int n, const char* uno, const char* molti) {
  return std::to_string(n) + " " + (n == 1 ? uno : molti);
}

}  // namespace

DistanzaMassima CalcolaDistanzaMassima(const Listato& l) {
  // Only the silent cores are used: no session is open here, and the DOT on
  // standard output must receive nothing else.
  DistanzaMassima d{false, 0, true};
  std::unique_ptr<Grafo> g = NuovoGrafo();
  if (!g) return d;
  for (const AeroportoListato& a : l.aeroporti) {
    if (AggiungiVertice(g.get(), CreaVertice(a.label, a.tipo)).esito != Esito::Fatto) return d;
  }
  // Slots were filled in order, so an airport's index is its slot. A link
  // that memory could not be had for is missing in both directions.
  for (const TrattaListata& t : l.tratte) {
    if (!Collegati(AggiungiArcoN_O(g.get(), t.da, t.a))) return d;
  }
  // Breadth-first from every airport: linear each, where the route check's
  // own computation would cost the cube of the airports. Every slot is live.
  auto misura = [&d](const std::vector<int>& distanze) {
    for (int dij : distanze) {
      if (dij == INT_MAX) {
        d.collegati = false;
      } else {
        d.tratte = std::max(d.tratte, dij);
      }
    }
  };
  try {
    const Adiacenze adiacenze = CreaAdiacenze(g.get());
    std::vector<int> distanze;
    std::vector<int> altre;
    int i = 0;
    for (; i + 1 < g->dimensione; i += 2) {
      DistanzeAmpiezza(adiacenze, i, i + 1, distanze, altre);
      misura(distanze);
      misura(altre);
    }
    if (i < g->dimensione) {
      DistanzeAmpiezza(adiacenze, i, distanze);
      misura(distanze);
    }
  } catch (const std::bad_alloc&) {
    return DistanzaMassima{false, 0, true};
  }
  d.calcolata = true;
  return d;
}

std::string Riepilogo(const Listato& l, const DistanzaMassima& d) {
  const int locali = l.nDichiarati - l.nHub;
  const auto nonMostrati = l.nDichiarati - static_cast<int>(l.aeroporti.size());
  std::string riga = Conta(l.nDichiarati, "aeroporto", "aeroporti") + ", " +
                     std::to_string(l.nHub) + " HUB, " + Conta(locali, "locale", "locali") + ", " +
                     Conta(static_cast<int>(l.tratte.size()), "collegamento", "collegamenti") +
                     ", distanza massima ";
  riga += d.collegati ? Conta(d.tratte, "tratta", "tratte") : "infinita (aeroporti non collegati)";
  const bool entro = d.collegati && d.tratte <= MAX_TRATTE;
  riga += entro ? ", ogni coppia entro " : ", non tutte le coppie entro ";
  riga += Conta(MAX_TRATTE, "tratta", "tratte");
  if (nonMostrati > 0) {
    riga += ", " + Conta(nonMostrati, "aeroporto non mostrato", "aeroporti non mostrati") +
            " dal listato";
  }
  return riga;
}
