/*
 * Converts small test networks from text to a Grafo and back. The parser fills every slot before
 * it makes the first link, so a link may name any airport in the list. TestoDaGrafo keeps slot and
 * list order, so equal texts mean equal layouts too.
 */
#include "supporto/grafo_da_testo.h"

#include <sstream>
#include <stdexcept>
#include <string>

#include "grafo/iniziale.h"

namespace {

// "#4" is slot 4 itself, while "120" is looked up by label; the '#' form can reach an airport
// whose label a lower slot also has.
int Capo(const Grafo* g, const std::string& capo) {
  if (!capo.empty() && capo[0] == '#') return std::stoi(capo.substr(1));
  return TrovaLabel(g, std::stoi(capo));
}

}  // namespace

std::unique_ptr<Grafo> GrafoDaTesto(std::string_view descrizione) {
  auto g = CreaGrafo();
  std::string testo(descrizione);
  auto separa = testo.find(';');
  std::istringstream aeroporti(testo.substr(0, separa));
  std::string parola;
  while (aeroporti >> parola) {
    if (parola == "_") {
      g->vertici.emplace_back();
      // A free slot counts in dimensione but not in nVertici, and still takes an index: in "H100 _
      // H103" the last hub is slot 2.
      ++g->dimensione;
      continue;
    }
    if (parola.size() < 2 || (parola[0] != 'H' && parola[0] != 'L')) {
      throw std::invalid_argument("airport token: " + parola);
    }
    auto v = CreaVertice(std::stoi(parola.substr(1)), parola[0] == 'H' ? HUB : LOCALE);
    g->vertici.push_back(std::move(v));
    ++g->dimensione;
    ++g->nVertici;
  }
  if (separa == std::string::npos) return g;
  std::istringstream archi(testo.substr(separa + 1));
  while (archi >> parola) {
    // Searching from index 1 keeps a leading minus sign in the first label: "-5-100" splits into
    // "-5" and "100".
    auto trattino = parola.find('-', 1);
    if (trattino == std::string::npos) throw std::invalid_argument("link token: " + parola);
    InserisciArcoN_O(g.get(), Capo(g.get(), parola.substr(0, trattino)),
                     Capo(g.get(), parola.substr(trattino + 1)));
  }
  return g;
}

std::string TestoDaGrafo(const Grafo* g) {
  std::string testo;
  for (int i = 0; i < g->dimensione; ++i) {
    const Vertice* v = In(g, i);
    testo += std::to_string(i) + ":";
    if (v == nullptr) {
      testo += "_\n";
      continue;
    }
    // Appended piece by piece: a temporary string prefixed with a literal
    // makes g++ 12 warn, wrongly, of an overlapping copy at -O3.
    testo += v->tipo == HUB ? "H" : "L";
    testo += std::to_string(v->label) + " ->";
    for (const Arco* a = v->adiacenti.get(); a != nullptr; a = a->next.get()) {
      testo += " ";
      testo += std::to_string(a->dest) + "[" + std::to_string(a->tipo) + "]";
    }
    testo += "\n";
  }
  return testo;
}

std::unique_ptr<Grafo> ReteIniziale(int nHub, unsigned seme) {
  const SemeFisso fisso(seme);
  auto g = CreaGrafo();
  SituazioneIniziale(g.get(), nHub, 2);
  return g;
}
