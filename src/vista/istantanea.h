#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "grafo/origine.h"

struct Grafo;

// The network of one step of the session, as data: each airport with an
// identity of its own beside its label, since two airports may carry one
// label, and each link by the identities of its ends.

// One airport of a step.
struct AeroportoVisto {
  int id;     // its identity: never that of another airport of the session
  int label;  // as the program prints it
  int tipo;   // HUB or LOCALE
};

// A link by the identities of its ends, the lesser first (both alike for an
// airport linked to itself).
using CapiTratta = std::pair<int, int>;

// What a link is, beside its ends.
struct TrattaVista {
  int tipo;         // LDA or LNA
  Origine origine;  // how it came to be
};

// The network at the end of a step: airports in slot order, each with its
// list as the program keeps it, and links in the order of their ends.
struct Istantanea {
  std::map<int, AeroportoVisto> aeroporti;   // by slot
  std::map<int, std::vector<int>> liste;     // by slot: the far ends' identities, in list order
  std::map<CapiTratta, TrattaVista> tratte;  // by ends
};

// How one airport's list changed: the far ends now at its front, then the
// last `tenuti` of its list before. The program puts a new link at the front
// of a list and takes one out wherever it is, so a list that gained a link
// keeps only that link here, not the whole list again.
struct ListaCambiata {
  int slot;
  std::vector<int> davanti;  // identities, in list order
  std::size_t tenuti;
};

// What changed from one step's network to the next: the only thing a step
// keeps of its network, so that a session keeps what changed and not a whole
// network per command.
struct Modifiche {
  std::vector<int> aeroportiUsciti;  // slots freed (or given to another)
  std::vector<std::pair<int, AeroportoVisto>> aeroportiEntrati;  // by slot
  std::vector<CapiTratta> tratteUscite;
  std::vector<std::pair<CapiTratta, TrattaVista>> tratteEntrate;
  std::vector<ListaCambiata> liste;  // of the airports that entered too
};

// The identities of the airports in a network's slots, from one look at the
// network to the next: an airport keeps its slot while it lives, and a slot
// that holds another airport (or none) at a later look has lost the old one.
// Between two looks a slot must not lose its airport and take another of the
// same label and kind.
class Identita {
 public:
  // The identity of the airport in the live slot i of `g`.
  int Di(const Grafo* g, int i);
  // Looks at every slot of `g`: a free slot forgets its airport.
  void Guarda(const Grafo* g);

 private:
  struct Posto {
    int id = -1;  // -1: no airport seen there
    int label = 0;
    int tipo = 0;
  };
  std::vector<Posto> posti_;
  int prossima_ = 0;
};

// The network `g` now, its links' origins all Ignota.
Istantanea IstantaneaDi(const Grafo* g, Identita& identita);

// How `dopo` differs from `prima`; Applica(prima, ...) gives `dopo` again.
Modifiche Differenza(const Istantanea& prima, const Istantanea& dopo);
void Applica(Istantanea& rete, const Modifiche& modifiche);

// One link of a network shown: its ends by index in the airports shown.
struct TrattaMostrata {
  int da;
  int a;
  int tipo;
  Origine origine;
  bool aggiunta;  // made by the check of the step shown
};

// A network as it is shown: what the page reads of a step, and what its
// picture draws.
struct ReteMostrata {
  std::vector<AeroportoVisto> aeroporti;  // in slot order
  std::vector<TrattaMostrata> tratte;     // in the order of their ends
  // Per airport: the far ends of its list by index in `aeroporti`, in the
  // program's order (the order `s` prints), which a run follows.
  std::vector<std::vector<int>> liste;
};

// `rete` as shown, with the links in `aggiunte` marked as its step's check's;
// with `prima`, as it was before that check (those left out).
ReteMostrata Mostra(const Istantanea& rete, const std::vector<CapiTratta>& aggiunte, bool prima);

// `rete` less the links in `via`, by the identities of their ends: gone from
// its links and from both lists, every other list as it was.
ReteMostrata Senza(const ReteMostrata& rete, const std::vector<CapiTratta>& via);

// `rete` made again as a network of the program: its airports in slots 0, 1,
// ... in its order, each list node for node as `rete` keeps it, so that a
// run on it is the program's own. Null when memory runs out.
std::unique_ptr<Grafo> GrafoMostrato(const ReteMostrata& rete);

// The index in `rete` of the airport named `nome` (NomeAeroporto), or -1.
int IndiceDi(const ReteMostrata& rete, std::string_view nome);

// The hop distances from the airport named `nome` to every airport of
// `rete`, in its order, as the route check computes them: INT_MAX for those
// no path reaches. Empty when no airport has that name, or memory runs out.
std::vector<int> DistanzeDa(const ReteMostrata& rete, std::string_view nome);

// The names a page knows a step's airports and links by, in its data and in
// its picture: of the airport whose identity is `id`, and of the k-th link shown.
std::string NomeAeroporto(int id);
std::string NomeTratta(std::size_t k);
