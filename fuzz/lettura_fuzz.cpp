// Reads each input as a transcript for the picture tool, whole and in pieces,
// and aborts when the two readings differ or when a listing it accepts is not
// a sound network; then measures and draws what it read, as the tool does.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "comune/memoria.h"
#include "grafo/grafo.h"
#include "rete/dot.h"
#include "rete/lettura.h"
#include "rete/riepilogo.h"

namespace {

// Every airport and link costs a few bytes of input and the distances cost
// the square of the airports: this bound keeps the slowest input quick.
constexpr std::size_t kIngressoMassimo = 8192;

[[noreturn]] void Guasto(const char* perche) {
  std::fprintf(stderr, "picture tool: %s\n", perche);
  std::abort();
}

bool Uguali(const Listato& a, const Listato& b) {
  if (a.riga != b.riga || a.nDichiarati != b.nDichiarati || a.nHub != b.nHub ||
      a.aeroporti.size() != b.aeroporti.size() || a.tratte.size() != b.tratte.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.aeroporti.size(); ++i) {
    if (a.aeroporti[i].label != b.aeroporti[i].label || a.aeroporti[i].tipo != b.aeroporti[i].tipo)
      return false;
  }
  for (std::size_t i = 0; i < a.tratte.size(); ++i) {
    const TrattaListata& x = a.tratte[i];
    const TrattaListata& y = b.tratte[i];
    if (x.da != y.da || x.a != y.a || x.tipo != y.tipo) return false;
  }
  return true;
}

// What every listing read must be: its hubs first, each airport once within
// its kind, each link once, from a hub, of the kind its ends make it.
void Controlla(const Listato& l) {
  const auto n = static_cast<int>(l.aeroporti.size());
  if (l.nHub < 0 || l.nHub > n || l.nDichiarati < n) Guasto("counts do not add up");
  std::set<std::pair<int, int>> aeroporti;
  for (int i = 0; i < n; ++i) {
    const AeroportoListato& a = l.aeroporti[static_cast<std::size_t>(i)];
    if (a.tipo != (i < l.nHub ? HUB : LOCALE)) Guasto("an airport of the wrong kind");
    if (!aeroporti.emplace(a.tipo, a.label).second) Guasto("an airport twice");
  }
  std::set<std::pair<int, int>> tratte;
  for (const TrattaListata& t : l.tratte) {
    if (t.da < 0 || t.da >= l.nHub || t.a < 0 || t.a >= n) Guasto("a link to no airport");
    if (t.tipo != (t.a < l.nHub ? LDA : LNA)) Guasto("a link of the wrong kind");
    if (!tratte.emplace(std::min(t.da, t.a), std::max(t.da, t.a)).second) Guasto("a link twice");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
  if (n > kIngressoMassimo) return -1;  // not worth keeping in the corpus
  const AllocazioniContate contate;
  const std::string_view testo(reinterpret_cast<const char*>(dati), n);
  const Trascrizione intera = LeggiTrascrizione(testo);

  // The pieces' size comes from the input, so that the fuzzer steers it too.
  const std::size_t pezzo = n == 0 ? 1 : dati[n - 1] % 13 + 1;
  LettoreTrascrizione lettore;
  for (std::size_t i = 0; i < n; i += pezzo) {
    if (!lettore.Aggiungi(testo.substr(i, pezzo))) Guasto("a short input settled before its end");
  }
  const Trascrizione aPezzi = lettore.Concludi();
  if (aPezzi.errore != intera.errore) Guasto("another error when read in pieces");
  if (!intera.errore.empty()) return 0;
  if (!Uguali(aPezzi.ultimo, intera.ultimo) ||
      aPezzi.precedente.has_value() != intera.precedente.has_value() ||
      (intera.precedente && !Uguali(*aPezzi.precedente, *intera.precedente))) {
    Guasto("other listings when read in pieces");
  }

  Controlla(intera.ultimo);
  if (intera.precedente) Controlla(*intera.precedente);
  const DistanzaMassima d = CalcolaDistanzaMassima(intera.ultimo);
  if (!d.calcolata) Guasto("no distances without a refused allocation");
  if (d.tratte < 0 ||
      (d.tratte >= static_cast<int>(intera.ultimo.aeroporti.size()) && d.tratte > 0))
    Guasto("a greatest distance longer than the airports allow");
  const std::string dot =
      ScriviDot(intera.ultimo, intera.precedente ? &*intera.precedente : nullptr);
  const std::string riga = Riepilogo(intera.ultimo, d);
  if (dot.empty() || riga.empty()) Guasto("nothing to write");
  return 0;
}
