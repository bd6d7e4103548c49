/*
 * Carries a network between three forms: the live graph, a snapshot keyed by slot and identity,
 * and an indexed network for display. Snapshots are compared into differences, which are applied
 * in order to rebuild a later step; the display form can leave out chosen links, or be made into a
 * graph again for distances to be computed on it. One Identita must serve the snapshots that are
 * compared with each other, since it holds both the slots' identities and the next number to give.
 */
#include "vista/istantanea.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "grafo/grafo.h"
#include "percorsi/dijkstra.h"

// The slot must hold a live airport, whose label and kind are read here. They are compared with
// those of the last look: if slot 2 held label 105 as identity 4 and now holds label 200, the
// airport there takes the next unused number, and 4 is not given again.
int Identita::Di(const Grafo* g, int i) {
  if (posti_.size() < static_cast<std::size_t>(g->dimensione)) {
    posti_.resize(static_cast<std::size_t>(g->dimensione));
  }
  Posto& p = posti_[static_cast<std::size_t>(i)];
  const Vertice* v = In(g, i);
  if (p.id == -1 || p.label != v->label || p.tipo != v->tipo) p = {prossima_++, v->label, v->tipo};
  return p.id;
}

void Identita::Guarda(const Grafo* g) {
  for (int i = 0; i < g->dimensione; ++i) {
    if (VerticeValido(g, i)) {
      Di(g, i);
    } else if (static_cast<std::size_t>(i) < posti_.size()) {
      // Back to id -1, so that an airport entering this slot later counts as new even with the
      // label and kind of the old one; otherwise it would inherit that identity.
      posti_[static_cast<std::size_t>(i)] = {};
    }
  }
}

Istantanea IstantaneaDi(const Grafo* g, Identita& identita) {
  identita.Guarda(g);
  Istantanea rete;
  for (int i = 0; i < g->dimensione; ++i) {
    if (!VerticeValido(g, i)) continue;
    rete.aeroporti.emplace(i, AeroportoVisto{identita.Di(g, i), In(g, i)->label, In(g, i)->tipo});
  }
  for (int i = 0; i < g->dimensione; ++i) {
    if (!VerticeValido(g, i)) continue;
    const int da = identita.Di(g, i);
    // Taking the reference makes a list even for an airport without links; Mostra looks each one
    // up with `at`, which throws when the slot has none.
    std::vector<int>& lista = rete.liste[i];
    for (const Arco* a = In(g, i)->adiacenti.get(); a != nullptr; a = a->next.get()) {
      const int verso = identita.Di(g, a->dest);
      lista.push_back(verso);
      // A link is met once in the list of each end. With the lesser identity first, 7 to 3 and 3
      // to 7 give the same key {3, 7}, and emplace leaves the entry already there.
      rete.tratte.emplace(CapiTratta{std::min(da, verso), std::max(da, verso)},
                          TrattaVista{a->tipo, Origine::Ignota});
    }
  }
  return rete;
}

Modifiche Differenza(const Istantanea& prima, const Istantanea& dopo) {
  Modifiche m;
  for (const auto& [slot, a] : prima.aeroporti) {
    auto ora = dopo.aeroporti.find(slot);
    // A slot that changed hands counts as left here and as entered below, since the identities
    // differ though the slot is the same.
    if (ora == dopo.aeroporti.end() || ora->second.id != a.id) m.aeroportiUsciti.push_back(slot);
  }
  for (const auto& [slot, a] : dopo.aeroporti) {
    auto prima_ = prima.aeroporti.find(slot);
    if (prima_ == prima.aeroporti.end() || prima_->second.id != a.id) {
      m.aeroportiEntrati.emplace_back(slot, a);
    }
  }
  // A slot whose airport left has no list to keep from: its new one is all new.
  for (const auto& [slot, lista] : dopo.liste) {
    // Counts how many far ends the two lists share from their end backwards. From {5, 2, 8} to {9,
    // 5, 2, 8} it is 3 and only 9 is written; from {5, 2, 8} to {5, 8} it is 1, and 5 is written
    // again.
    std::size_t tenuti = 0;
    if (auto p = prima.liste.find(slot);
        p != prima.liste.end() && prima.aeroporti.at(slot).id == dopo.aeroporti.at(slot).id) {
      const std::vector<int>& vecchia = p->second;
      if (vecchia == lista) continue;
      while (tenuti < vecchia.size() && tenuti < lista.size() &&
             vecchia[vecchia.size() - 1 - tenuti] == lista[lista.size() - 1 - tenuti]) {
        ++tenuti;
      }
    }
    // An airport that entered gets an entry even when its list is empty, so that applying the
    // difference makes a list for its slot.
    m.liste.push_back(
        {slot, {lista.begin(), lista.end() - static_cast<std::ptrdiff_t>(tenuti)}, tenuti});
  }
  for (const auto& [capi, t] : prima.tratte) {
    if (!dopo.tratte.contains(capi)) m.tratteUscite.push_back(capi);
  }
  for (const auto& [capi, t] : dopo.tratte) {
    auto prima_ = prima.tratte.find(capi);
    // A link that stayed but changed origin or kind goes among those entered, with no matching
    // exit: Applica overwrites what is there.
    if (prima_ == prima.tratte.end() || prima_->second.origine != t.origine ||
        prima_->second.tipo != t.tipo) {
      m.tratteEntrate.emplace_back(capi, t);
    }
  }
  return m;
}

void Applica(Istantanea& rete, const Modifiche& modifiche) {
  // Exits go before entries: a slot given to another airport must lose its old airport and list
  // first, or the erase would take the new airport away.
  for (const int slot : modifiche.aeroportiUsciti) {
    rete.aeroporti.erase(slot);
    rete.liste.erase(slot);
  }
  for (const auto& [slot, a] : modifiche.aeroportiEntrati) rete.aeroporti.insert_or_assign(slot, a);
  for (const ListaCambiata& c : modifiche.liste) {
    std::vector<int>& lista = rete.liste[c.slot];
    std::vector<int> nuova = c.davanti;
    // The kept tail is copied while the old list is still whole. It must hold at least `tenuti`
    // elements, as it does when `rete` is the network the difference was taken from.
    nuova.insert(nuova.end(), lista.end() - static_cast<std::ptrdiff_t>(c.tenuti), lista.end());
    lista = std::move(nuova);
  }
  for (const CapiTratta& capi : modifiche.tratteUscite) rete.tratte.erase(capi);
  for (const auto& [capi, t] : modifiche.tratteEntrate) rete.tratte.insert_or_assign(capi, t);
}

ReteMostrata Mostra(const Istantanea& rete, const std::vector<CapiTratta>& aggiunte, bool prima) {
  ReteMostrata m;
  std::map<int, int> indice;  // identity -> index among the airports shown
  // Indices follow slot order without gaps: airports in slots 0, 2 and 5 are shown as 0, 1 and 2.
  // The links and lists below are turned from identities into these indices, so this map must be
  // complete first.
  for (const auto& [slot, a] : rete.aeroporti) {
    indice.emplace(a.id, static_cast<int>(m.aeroporti.size()));
    m.aeroporti.push_back(a);
  }
  for (const auto& [capi, t] : rete.tratte) {
    const bool aggiunta = std::find(aggiunte.begin(), aggiunte.end(), capi) != aggiunte.end();
    if (prima && aggiunta) continue;
    m.tratte.push_back(
        {indice.at(capi.first), indice.at(capi.second), t.tipo, t.origine, aggiunta && !prima});
  }
  for (const auto& [slot, a] : rete.aeroporti) {
    // One list per airport, even if it ends up empty, so that `liste[i]` belongs to
    // `aeroporti[i]`.
    std::vector<int>& lista = m.liste.emplace_back();
    for (const int verso : rete.liste.at(slot)) {
      const CapiTratta capi{std::min(a.id, verso), std::max(a.id, verso)};
      if (prima && std::find(aggiunte.begin(), aggiunte.end(), capi) != aggiunte.end()) continue;
      lista.push_back(indice.at(verso));
    }
  }
  return m;
}

ReteMostrata Senza(const ReteMostrata& rete, const std::vector<CapiTratta>& via) {
  // Links are held by index here but `via` names them by identity, so both ends are translated and
  // put lesser first before the search.
  auto tolta = [&](int i, int j) {
    const int x = rete.aeroporti[static_cast<std::size_t>(i)].id;
    const int y = rete.aeroporti[static_cast<std::size_t>(j)].id;
    return std::find(via.begin(), via.end(), CapiTratta{std::min(x, y), std::max(x, y)}) !=
           via.end();
  };
  // All the airports stay, even one left without links, so the indices in the copied links and
  // lists still hold.
  ReteMostrata senza{rete.aeroporti, {}, {}};
  for (const TrattaMostrata& t : rete.tratte) {
    if (!tolta(t.da, t.a)) senza.tratte.push_back(t);
  }
  for (std::size_t i = 0; i < rete.liste.size(); ++i) {
    std::vector<int>& lista = senza.liste.emplace_back();
    for (const int j : rete.liste[i]) {
      if (!tolta(static_cast<int>(i), j)) lista.push_back(j);
    }
  }
  return senza;
}

std::unique_ptr<Grafo> GrafoMostrato(const ReteMostrata& rete) {
  std::unique_ptr<Grafo> g = NuovoGrafo();
  if (!g) return nullptr;
  for (const AeroportoVisto& a : rete.aeroporti) {
    if (AggiungiVertice(g.get(), CreaVertice(a.label, a.tipo)).esito != Esito::Fatto)
      return nullptr;
  }
  // A node goes to the front of its list: each list is made from its end.
  for (std::size_t i = 0; i < rete.liste.size(); ++i) {
    const std::vector<int>& lista = rete.liste[i];
    // The test comes before the decrement, so an empty list adds nothing and k does not wrap below
    // zero. The list {1, 2} goes in as 2, then 1. The other end of each link is added from that
    // airport's own list.
    for (std::size_t k = lista.size(); k-- > 0;) {
      if (AggiungiArco(g.get(), static_cast<int>(i), lista[k]) != Esito::Fatto) return nullptr;
    }
  }
  return g;
}

// Compares whole names, not numbers: "a03" does not find the airport named "a3".
int IndiceDi(const ReteMostrata& rete, std::string_view nome) {
  for (std::size_t i = 0; i < rete.aeroporti.size(); ++i) {
    if (NomeAeroporto(rete.aeroporti[i].id) == nome) return static_cast<int>(i);
  }
  return -1;
}

std::vector<int> DistanzeDa(const ReteMostrata& rete, std::string_view nome) {
  const int sorgente = IndiceDi(rete, nome);
  if (sorgente == -1) return {};
  // Airport i of `rete` takes slot i of this graph, so the index found above serves as the source,
  // and the distances come back already in the order of `rete`.
  const std::unique_ptr<Grafo> g = GrafoMostrato(rete);
  if (!g) return {};
  const std::unique_ptr<int[]> d = CalcolaDistanze(g.get(), sorgente);
  if (!d) return {};
  // The vector copies the distances: nothing of `d` outlives it.
  // cppcheck-suppress returnDanglingLifetime
  return {d.get(), d.get() + rete.aeroporti.size()};
}

// Built in place: g++ 12 for Windows, at -O2, warns of an overlap in
// `"a" + std::to_string(...)` that cannot happen (-Wrestrict), as it did in
// the DOT writer.
std::string NomeAeroporto(int id) {
  std::string nome = "a";
  nome += std::to_string(id);
  return nome;
}

std::string NomeTratta(std::size_t k) {
  std::string nome = "t";
  nome += std::to_string(k);
  return nome;
}
