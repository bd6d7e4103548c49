#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vista/ragioni.h"
#include "vista/rete.h"

struct Grafo;

// The hop-distance computation from the live slot `sorgente` of `g`, told
// step by step (percorsi/registro.h), as the page reads it:
//
//   {"sorgente":L,"iniziale":[{"label":L,"dist":D,"done":0|1},...],
//    "eventi":[...],"distanze":[{"label":L,"tratte":D},...]}
//
// with each event one of {"tipo":"scambio","i":P,"j":P},
// {"tipo":"estratto","label":L}, {"tipo":"cerca","label":L,"posizione":P}
// and {"tipo":"abbassa","label":L,"da":D,"a":D}, in the order made. Airports
// are named by label; when `identita` is not empty (one entry per slot) each
// object that names an airport carries its identity too, as "id" after the
// label. A distance of none is null, and so are the label and the position of
// a lookup that found no entry. `distanze` lists the live airports in slot
// order. Answers "null" when memory cannot be had.
std::string JsonCorsa(const Grafo* g, int sorgente, const std::vector<int>& identita = {});

// The network `rete` made again as a network of the program: its airports in
// slots 0, 1, ... in its order, its links made one after another in its
// order (so that each list holds them newest first). Null when memory runs out.
std::unique_ptr<Grafo> GrafoMostrato(const ReteMostrata& rete);

// The network as the route check found it when the scan of the source of
// reason r of `ragioni` (a step's, in the order met) began: `rete` (that
// step's, after its check) less the links its check added for that source
// and for the sources after it.
ReteMostrata AllInizioDi(const ReteMostrata& rete, const std::vector<Ragione>& ragioni,
                         std::size_t r);
