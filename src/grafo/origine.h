#pragma once

// How a link of the network came to be, for whoever tells the links apart
// (the steps of a session, the picture): the graph itself keeps no origin.
enum class Origine {
  Ignota,     // not known: drawn as a start-up link
  Avvio,      // made by the random draws of the start-up network
  Utente,     // made by a command of the user
  Controllo,  // made by a route check before the last one
};
