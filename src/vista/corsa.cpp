/*
 * Turns a recorded run of the distance computation into JSON text. JsonCorsa does the writing: it
 * collects the run from a graph and a source slot, then writes the starting heap, the events and
 * the final distances in turn, naming airports through one shared helper. The other two entry
 * points lead to it: one starts from a reason of a shown step, finds the network and the source's
 * name, and hands them to the one that turns a name into a slot and a network into a graph.
 */
#include "vista/corsa.h"

#include <algorithm>
#include <climits>
#include <cstddef>

#include "grafo/grafo.h"
#include "percorsi/cronaca.h"
#include "vista/json.h"

namespace {

// What names an airport: the network, and the names by slot as JSON strings (none when empty).
struct Nomi {
  // Both members only borrow, so a Nomi must not outlive the graph or the list it was made from.
  const Grafo* g;
  const std::vector<std::string>& nomi;
};

// "label":L (and "id":NAME) for slot v, on `o`; a null label for a slot with no airport.
OggettoJson& Aeroporto(OggettoJson& o, const Nomi& n, int v) {
  // The range test comes before In, so a caller can pass -1 to get a null label.
  const Vertice* a = v >= 0 && v < n.g->dimensione ? In(n.g, v) : nullptr;
  if (a == nullptr) return o.Campo("label", "null");
  o.Campo("label", std::to_string(a->label));
  if (!n.nomi.empty()) o.Campo("id", n.nomi[static_cast<std::size_t>(v)]);
  return o;
}

// What a, b and c hold depends on the event's type: two heap positions for a swap, a slot for an
// extraction, a slot and a position for a lookup, a slot with its old and new distance for a
// lowering.
std::string Evento(const Nomi& n, const EventoCorsa& p) {
  OggettoJson o;
  switch (p.tipo) {
    case EventoCorsa::Tipo::Scambio:
      o.Campo("tipo", R"("scambio")")
          .Campo("i", std::to_string(p.a))
          .Campo("j", std::to_string(p.b));
      break;
    case EventoCorsa::Tipo::Estratto:
      Aeroporto(o.Campo("tipo", R"("estratto")"), n, p.a);
      break;
    case EventoCorsa::Tipo::Cercato:
      // A negative position also hides the slot: a = 3, b = -1 gives a null label, no id and a
      // null position.
      Aeroporto(o.Campo("tipo", R"("cerca")"), n, p.b < 0 ? -1 : p.a)
          .Campo("posizione", p.b < 0 ? "null" : std::to_string(p.b));
      break;
    case EventoCorsa::Tipo::Abbassato:
      Aeroporto(o.Campo("tipo", R"("abbassa")"), n, p.a)
          .Campo("da", DistanzaJson(p.b))
          .Campo("a", DistanzaJson(p.c));
      break;
  }
  return o.Fine();
}

}  // namespace

std::string JsonCorsa(const Grafo* g, int sorgente, const std::vector<std::string>& nomi) {
  const Corsa c = RaccogliCorsa(g, sorgente);
  if (c.distanze.empty()) return "null";
  // Names are quoted once here, because Campo takes values already in JSON form and many events
  // can repeat a name.
  std::vector<std::string> nomiJson;
  nomiJson.reserve(nomi.size());
  for (const std::string& nome : nomi) nomiJson.push_back(StringaJson(nome));
  const Nomi n{g, nomiJson};
  std::vector<std::string> iniziale;
  for (const HeapItem& e : c.iniziale) {
    OggettoJson o;
    Aeroporto(o, n, e.vertex)
        .Campo("dist", DistanzaJson(e.dist))
        .Campo("done", std::to_string(e.done));
    iniziale.push_back(o.Fine());
  }
  std::vector<std::string> eventi;
  eventi.reserve(c.eventi.size());
  for (const EventoCorsa& e : c.eventi) eventi.push_back(Evento(n, e));
  std::vector<std::string> distanze;
  for (int j = 0; j < g->dimensione; ++j) {
    // Slots without an airport are skipped, so an entry's place in the list is not its slot.
    if (In(g, j) == nullptr) continue;
    OggettoJson o;
    Aeroporto(o, n, j).Campo("tratte", DistanzaJson(c.distanze[static_cast<std::size_t>(j)]));
    distanze.push_back(o.Fine());
  }
  // The source's label is read with no null test, hence the need for a live slot.
  return OggettoJson()
      .Campo("sorgente", std::to_string(In(g, sorgente)->label))
      .Campo("iniziale", ListaJson(iniziale))
      .Campo("eventi", ListaJson(eventi))
      .Campo("distanze", ListaJson(distanze))
      .Fine();
}

std::vector<std::string> NomiPerSlot(const ReteMostrata& rete) {
  std::vector<std::string> nomi;
  nomi.reserve(rete.aeroporti.size());
  for (const AeroportoVisto& a : rete.aeroporti) nomi.push_back(NomeAeroporto(a.id));
  return nomi;
}

std::string JsonCorsaDa(const ReteMostrata& rete, std::string_view nome) {
  const int sorgente = IndiceDi(rete, nome);
  // An unknown name skips building the graph, and the test below then covers both failures.
  const std::unique_ptr<Grafo> g = sorgente == -1 ? nullptr : GrafoMostrato(rete);
  if (!g) return "null";
  return JsonCorsa(g.get(), sorgente, NomiPerSlot(rete));
}

std::string JsonCorsaDellaRagione(const VoceMostrata& m, int r) {
  if (r < 0 || r >= static_cast<int>(m.ragioni.size())) return "null";
  const auto k = static_cast<std::size_t>(r);
  return JsonCorsaDa(AllInizioDi(m, k), NomeAeroporto(m.ragioni[k].sorgente));
}
