#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "vista/istantanea.h"
#include "vista/passi.h"

struct Grafo;

// The hop-distance computation from the live slot `sorgente` of `g`, told
// step by step (percorsi/cronaca.h), as the page reads it:
//
//   {"sorgente":L,"iniziale":[{"label":L,"dist":D,"done":0|1},...],
//    "eventi":[...],"distanze":[{"label":L,"tratte":D},...]}
//
// with each event one of {"tipo":"scambio","i":P,"j":P},
// {"tipo":"estratto","label":L}, {"tipo":"cerca","label":L,"posizione":P}
// and {"tipo":"abbassa","label":L,"da":D,"a":D}, in the order made. Airports
// are named by label; when `nomi` is not empty (one entry per slot) each
// object that names an airport carries the airport's name too (NomeAeroporto,
// as the step's airports are named), as "id" after the label. A distance of
// none is null, and so are the label and the position of a lookup that found
// no entry. `distanze` lists the live airports in slot order. Answers "null"
// when memory cannot be had.
std::string JsonCorsa(const Grafo* g, int sorgente, const std::vector<std::string>& nomi = {});

// The names of the airports of `rete` (NomeAeroporto), by their index: by
// slot in the network GrafoMostrato makes of it.
std::vector<std::string> NomiPerSlot(const ReteMostrata& rete);

// The computation from the airport named `nome` (NomeAeroporto) on `rete`,
// as JsonCorsa writes it with each airport's name; "null" when no airport
// has that name.
std::string JsonCorsaDa(const ReteMostrata& rete, std::string_view nome);

// The same from the source of reason r of `m`, on the network as the route
// check found it when that source's scan began; "null" when `m` has no reason r.
std::string JsonCorsaDellaRagione(const VoceMostrata& m, int r);
