#include "rete/riepilogo.h"

#include <algorithm>
#include <climits>
#include <memory>

#include "grafo/grafo.h"
#include "percorsi/controllo.h"
#include "percorsi/dijkstra.h"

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
  for (int i = 0; i < g->dimensione; ++i) {
    std::unique_ptr<int[]> distanze = CalcolaDistanze(g.get(), i);
    if (!distanze) return d;
    for (int j = 0; j < g->dimensione; ++j) {
      int dij = distanze[static_cast<std::size_t>(j)];
      if (dij == INT_MAX) {
        d.collegati = false;
      } else {
        d.tratte = std::max(d.tratte, dij);
      }
    }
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
