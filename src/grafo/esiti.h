#pragma once

// What an operation of the graph store did. The store's cores change the
// network and answer one of these without a word; the operations the user
// reaches hand it to Riferisci, which says what went wrong. Every text the
// store can print stands in one table, in esiti.cpp.
enum class Esito {
  Fatto,           // the change was made
  Presente,        // the link was there already: nothing changed, nothing to say
  SenzaVertice,    // no airport record was given (none could be had): nothing to say
  SenzaMemoria,    // memory could not be had: nothing changed
  GrafoVuoto,      // the graph record is missing
  VerticeAssente,  // a slot index names no airport
  ArcoAssente,     // the link to remove is not there
};

// The two directions of a link operation, in the order they were tried.
struct EsitoN_O {
  Esito andata;   // i->j
  Esito ritorno;  // j->i
};

// Which request an outcome answers; the same outcome reads differently for each.
enum class Richiesta {
  NuovoGrafo,    // CreaGrafo
  NuovoVertice,  // InserisciVertice
  NuovoArco,     // InserisciArco
  TogliArco,     // EliminaArco
  TogliVertice,  // EliminaVertice
};

// The refusal message of `esito` for `richiesta` ("\nERRORE: ...\n"), or null
// when there is nothing to say.
const char* TestoRifiuto(Richiesta richiesta, Esito esito);
// Writes that message, then pauses; nothing when there is nothing to say.
void Riferisci(Richiesta richiesta, Esito esito);
// The same for both directions, the first one first.
void Riferisci(Richiesta richiesta, EsitoN_O esito);
