#include "vista/corsa.h"

#include <algorithm>
#include <climits>
#include <cstddef>

#include "grafo/grafo.h"
#include "percorsi/registro.h"

namespace {

// What names an airport: the network, and the identities by slot (none when empty).
struct Nomi {
  const Grafo* g;
  const std::vector<int>& identita;
};

// "label":L (and "id":I) for slot v; a null label for a slot with no airport.
void Aeroporto(std::string& t, const Nomi& n, int v) {
  const Vertice* a = v >= 0 && v < n.g->dimensione ? In(n.g, v) : nullptr;
  t += R"("label":)";
  if (a == nullptr) {
    t += "null";
    return;
  }
  t += std::to_string(a->label);
  if (!n.identita.empty()) {
    t += R"(,"id":)" + std::to_string(n.identita[static_cast<std::size_t>(v)]);
  }
}

void Distanza(std::string& t, int d) { t += d == INT_MAX ? "null" : std::to_string(d); }

void Evento(std::string& t, const Nomi& n, const PassoCorsa& p) {
  switch (p.tipo) {
    case PassoCorsa::Tipo::Scambio:
      t += R"({"tipo":"scambio","i":)" + std::to_string(p.a) + R"(,"j":)" + std::to_string(p.b);
      break;
    case PassoCorsa::Tipo::Estratto:
      t += R"({"tipo":"estratto",)";
      Aeroporto(t, n, p.a);
      break;
    case PassoCorsa::Tipo::Cercato:
      t += R"({"tipo":"cerca",)";
      Aeroporto(t, n, p.b < 0 ? -1 : p.a);
      t += R"(,"posizione":)" + (p.b < 0 ? std::string("null") : std::to_string(p.b));
      break;
    case PassoCorsa::Tipo::Abbassato:
      t += R"({"tipo":"abbassa",)";
      Aeroporto(t, n, p.a);
      t += R"(,"da":)";
      Distanza(t, p.b);
      t += R"(,"a":)";
      Distanza(t, p.c);
      break;
  }
  t += "}";
}

}  // namespace

std::string JsonCorsa(const Grafo* g, int sorgente, const std::vector<int>& identita) {
  const Corsa c = RegistraCorsa(g, sorgente);
  if (c.distanze.empty()) return "null";
  const Nomi n{g, identita};
  std::string t;
  t.reserve(64 * (c.passi.size() + c.iniziale.size()));
  t += R"({"sorgente":)" + std::to_string(In(g, sorgente)->label) + R"(,"iniziale":[)";
  for (std::size_t k = 0; k < c.iniziale.size(); ++k) {
    const HeapItem& e = c.iniziale[k];
    t += k > 0 ? ",{" : "{";
    Aeroporto(t, n, e.vertex);
    t += R"(,"dist":)";
    Distanza(t, e.dist);
    t += R"(,"done":)" + std::to_string(e.done) + "}";
  }
  t += R"(],"eventi":[)";
  for (std::size_t k = 0; k < c.passi.size(); ++k) {
    if (k > 0) t += ",";
    Evento(t, n, c.passi[k]);
  }
  t += R"(],"distanze":[)";
  bool primo = true;
  for (int j = 0; j < g->dimensione; ++j) {
    if (In(g, j) == nullptr) continue;
    t += primo ? "{" : ",{";
    primo = false;
    Aeroporto(t, n, j);
    t += R"(,"tratte":)";
    Distanza(t, c.distanze[static_cast<std::size_t>(j)]);
    t += "}";
  }
  t += "]}";
  return t;
}

std::string JsonCorsaDa(const ReteMostrata& rete, std::string_view nome) {
  const int sorgente = IndiceDi(rete, nome);
  const std::unique_ptr<Grafo> g = sorgente == -1 ? nullptr : GrafoMostrato(rete);
  if (!g) return "null";
  std::vector<int> indici(rete.aeroporti.size());
  for (std::size_t i = 0; i < indici.size(); ++i) indici[i] = static_cast<int>(i);
  return JsonCorsa(g.get(), sorgente, indici);
}

std::string JsonCorsaDellaRagione(const VoceMostrata& m, int r) {
  if (r < 0 || r >= static_cast<int>(m.ragioni.size())) return "null";
  const auto k = static_cast<std::size_t>(r);
  return JsonCorsaDa(AllInizioDi(m, k), NomeAeroporto(m.ragioni[k].sorgente));
}
