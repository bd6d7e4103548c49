#include "vista/corsa.h"

#include <climits>
#include <cstddef>

#include "grafo/grafo.h"
#include "percorsi/registro.h"

namespace {

class Scrittore {
 public:
  Scrittore(const Grafo* g, const std::vector<int>& identita) : g_(g), identita_(identita) {}

  // "label":L (and "id":I), for slot v; null for a slot with no airport.
  void Aeroporto(int v) {
    const Vertice* a = v >= 0 && v < g_->dimensione ? In(g_, v) : nullptr;
    testo += "\"label\":";
    if (a == nullptr) {
      testo += "null";
      return;
    }
    testo += std::to_string(a->label);
    if (!identita_.empty()) testo += ",\"id\":" + std::to_string(identita_[Indice(v)]);
  }

  void Distanza(int d) { testo += d == INT_MAX ? "null" : std::to_string(d); }

  void Numero(int n) { testo += std::to_string(n); }

  std::string testo;

 private:
  static std::size_t Indice(int v) { return static_cast<std::size_t>(v); }
  const Grafo* g_;
  const std::vector<int>& identita_;
};

void Evento(Scrittore& s, const PassoCorsa& p) {
  switch (p.tipo) {
    case PassoCorsa::Tipo::Scambio:
      s.testo += "{\"tipo\":\"scambio\",\"i\":";
      s.Numero(p.a);
      s.testo += ",\"j\":";
      s.Numero(p.b);
      break;
    case PassoCorsa::Tipo::Estratto:
      s.testo += "{\"tipo\":\"estratto\",";
      s.Aeroporto(p.a);
      break;
    case PassoCorsa::Tipo::Cercato:
      s.testo += "{\"tipo\":\"cerca\",";
      s.Aeroporto(p.b < 0 ? -1 : p.a);
      s.testo += ",\"posizione\":";
      if (p.b < 0) {
        s.testo += "null";
      } else {
        s.Numero(p.b);
      }
      break;
    case PassoCorsa::Tipo::Abbassato:
      s.testo += "{\"tipo\":\"abbassa\",";
      s.Aeroporto(p.a);
      s.testo += ",\"da\":";
      s.Distanza(p.b);
      s.testo += ",\"a\":";
      s.Distanza(p.c);
      break;
  }
  s.testo += "}";
}

}  // namespace

std::string JsonCorsa(const Grafo* g, int sorgente, const std::vector<int>& identita) {
  const Corsa c = RegistraCorsa(g, sorgente);
  if (c.distanze.empty()) return "null";
  Scrittore s(g, identita);
  s.testo.reserve(64 * (c.passi.size() + c.iniziale.size()));
  s.testo += "{\"sorgente\":";
  s.Numero(In(g, sorgente)->label);
  s.testo += ",\"iniziale\":[";
  for (std::size_t k = 0; k < c.iniziale.size(); ++k) {
    const HeapItem& e = c.iniziale[k];
    s.testo += k > 0 ? ",{" : "{";
    s.Aeroporto(e.vertex);
    s.testo += ",\"dist\":";
    s.Distanza(e.dist);
    s.testo += ",\"done\":";
    s.Numero(e.done);
    s.testo += "}";
  }
  s.testo += "],\"eventi\":[";
  for (std::size_t k = 0; k < c.passi.size(); ++k) {
    if (k > 0) s.testo += ",";
    Evento(s, c.passi[k]);
  }
  s.testo += "],\"distanze\":[";
  bool primo = true;
  for (int j = 0; j < g->dimensione; ++j) {
    if (In(g, j) == nullptr) continue;
    s.testo += primo ? "{" : ",{";
    primo = false;
    s.Aeroporto(j);
    s.testo += ",\"tratte\":";
    s.Distanza(c.distanze[static_cast<std::size_t>(j)]);
    s.testo += "}";
  }
  s.testo += "]}";
  return s.testo;
}
