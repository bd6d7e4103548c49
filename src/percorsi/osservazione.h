#pragma once

#include <functional>

#include "grafo/esiti.h"

struct Grafo;

// What became of the link that the route check asks for a far airport.
enum class Sorte {
  Aggiunto,    // link insertion made it
  Presente,    // the two were linked already: nothing changed
  Rifiutato,   // link insertion refused it (an end missing, no memory) and said so
  NonChiesto,  // nothing to ask for: the far airport hangs from the anchor
               // itself, or the network has no hub to anchor the repair
};

// One far airport met by the route check, told in the order the scan meets them.
struct Lontano {
  int sorgente;    // slot of the source whose distances were scanned
  int lontano;     // slot of the airport found too far from it
  int tratte;      // its distance in legs, INT_MAX when no path reaches it
  int ancora;      // slot of the anchor hub, or -1 when there is no hub at all
  int hub;         // slot the anchor is to be linked to: the far airport's
                   // hub, or itself when a hub; -1 for a local airport with none
  Sorte sorte;     // what became of the link anchor-hub
  EsitoN_O esito;  // what link insertion answered, both directions; Fatto
                   // both ways when nothing was asked (NonChiesto)
};

// Told as the scan of each source begins, before any far airport of it: the
// network as it stands then, the source's slot and its hop distances on that
// network (one entry per slot, in Dijkstra's layout), valid until the call
// returns. It only looks, as the others do.
using IniziaSorgente = std::function<void(const Grafo*, int sorgente, const int* distanze)>;

// Told of every far airport as the scan meets it, with the network, once
// link insertion (and its refusal message, if any) is done. It only looks:
// the network must not be changed from inside it.
using OsservaControllo = std::function<void(const Grafo*, const Lontano&)>;

// Told once a check of a network with airports has made its last link (and
// before it returns), with the network it leaves.
using ConcludiControllo = std::function<void(const Grafo*)>;

// Every route check made while it lives tells `osserva`, `concludi` and
// `inizia` (each when set); its end puts back the observers that were there
// before. With none set the check does no work for them.
class ControlloOsservato {
 public:
  explicit ControlloOsservato(OsservaControllo osserva, ConcludiControllo concludi = nullptr,
                              IniziaSorgente inizia = nullptr);
  ~ControlloOsservato();
  ControlloOsservato(const ControlloOsservato&) = delete;
  ControlloOsservato& operator=(const ControlloOsservato&) = delete;

 private:
  OsservaControllo precedente_;
  ConcludiControllo precedenteFine_;
  IniziaSorgente precedenteInizio_;
};

// The observer of far airports now set, or null when none is.
const OsservaControllo* OsservatoreControllo();
// The observer of the checks' ends now set, or null when none is.
const ConcludiControllo* OsservatoreFine();
// The observer of each source's scan beginning now set, or null when none is.
const IniziaSorgente* OsservatoreInizio();

// What `esito`, answered by link insertion, made of the link: Aggiunto,
// Presente or Rifiutato.
Sorte SorteDi(EsitoN_O esito);
