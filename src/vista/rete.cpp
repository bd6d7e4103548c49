/*
 * Turns the live graph into snapshots keyed by airport identities, so that steps can be compared,
 * stored as differences and rebuilt. IstantaneaDi reads the graph through an Identita that must
 * persist from one look to the next; Differenza and Applica then work on snapshots alone. Mostra
 * replaces identities with positions in the airport list, which ListatoPerIlDisegno keeps for the
 * picture's writer.
 */
#include "vista/rete.h"

#include <algorithm>
#include <cstddef>

#include "grafo/grafo.h"

int Identita::Di(const Grafo* g, int i) {
  if (posti_.size() < static_cast<std::size_t>(g->dimensione)) {
    posti_.resize(static_cast<std::size_t>(g->dimensione));
  }
  Posto& p = posti_[static_cast<std::size_t>(i)];
  const Vertice* v = In(g, i);
  // A changed label or kind counts as a new airport. Numbers only grow, so a slot freed and
  // refilled never gets an old identity back.
  if (p.id == -1 || p.label != v->label || p.tipo != v->tipo) p = {prossima_++, v->label, v->tipo};
  return p.id;
}

void Identita::Guarda(const Grafo* g) {
  for (int i = 0; i < g->dimensione; ++i) {
    if (VerticeValido(g, i)) {
      Di(g, i);
    } else if (static_cast<std::size_t>(i) < posti_.size()) {
      // Without this reset, an airport with the same label and kind put here later would inherit
      // the old identity.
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
    for (const Arco* a = In(g, i)->adiacenti.get(); a != nullptr; a = a->next.get()) {
      const int verso = identita.Di(g, a->dest);
      // A link met from both ends gives one key: identities 7 and 3 make {3, 7} either way, and
      // emplace keeps the first entry.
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
    // Comparing identities is enough, since Di gives a new one when label or kind changes. A
    // reused slot is listed both here and among the entries.
    if (ora == dopo.aeroporti.end() || ora->second.id != a.id) m.aeroportiUsciti.push_back(slot);
  }
  for (const auto& [slot, a] : dopo.aeroporti) {
    auto prima_ = prima.aeroporti.find(slot);
    if (prima_ == prima.aeroporti.end() || prima_->second.id != a.id) {
      m.aeroportiEntrati.emplace_back(slot, a);
    }
  }
  for (const auto& [capi, t] : prima.tratte) {
    if (!dopo.tratte.contains(capi)) m.tratteUscite.push_back(capi);
  }
  for (const auto& [capi, t] : dopo.tratte) {
    auto prima_ = prima.tratte.find(capi);
    // A link that changed only kind or origin is listed as entering, not leaving; Applica
    // overwrites it.
    if (prima_ == prima.tratte.end() || prima_->second.origine != t.origine ||
        prima_->second.tipo != t.tipo) {
      m.tratteEntrate.emplace_back(capi, t);
    }
  }
  return m;
}

void Applica(Istantanea& rete, const Modifiche& modifiche) {
  // Removals come first: the other order would erase the new airport of a reused slot.
  for (const int slot : modifiche.aeroportiUsciti) rete.aeroporti.erase(slot);
  for (const auto& [slot, a] : modifiche.aeroportiEntrati) rete.aeroporti.insert_or_assign(slot, a);
  for (const CapiTratta& capi : modifiche.tratteUscite) rete.tratte.erase(capi);
  for (const auto& [capi, t] : modifiche.tratteEntrate) rete.tratte.insert_or_assign(capi, t);
}

ReteMostrata Mostra(const Istantanea& rete, const std::vector<CapiTratta>& aggiunte, bool prima) {
  ReteMostrata m;
  std::map<int, int> indice;  // identity -> index among the airports shown
  for (const auto& [slot, a] : rete.aeroporti) {
    indice.emplace(a.id, static_cast<int>(m.aeroporti.size()));
    m.aeroporti.push_back(a);
  }
  for (const auto& [capi, t] : rete.tratte) {
    // Ends in `aggiunte` must be lesser first, as in the snapshot's keys, or they match nothing.
    const bool aggiunta = std::find(aggiunte.begin(), aggiunte.end(), capi) != aggiunte.end();
    if (prima && aggiunta) continue;
    m.tratte.push_back(
        {indice.at(capi.first), indice.at(capi.second), t.tipo, t.origine, aggiunta && !prima});
  }
  return m;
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

Listato ListatoPerIlDisegno(const ReteMostrata& rete) {
  Listato l;
  for (const AeroportoVisto& a : rete.aeroporti) {
    l.aeroporti.push_back({a.label, a.tipo});
    l.nHub += a.tipo == HUB ? 1 : 0;
  }
  // The indices stay right because the airports were copied in the same order.
  for (const TrattaMostrata& t : rete.tratte) l.tratte.push_back({t.da, t.a, t.tipo});
  return l;
}
