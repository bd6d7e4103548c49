#pragma once

// What the program prints, as the tests expect it. Written out here on
// purpose, never taken from src/: a test that read its expected text from the
// code it checks would pass whatever that code printed.

#include <string>

// The pause's prompt as a terminal shows it, the cursor left after it.
inline const std::string kInvito = "Premere un tasto per continuare . . . ";
// A pause in a scripted session: the prompt, then the line it leaves open ends.
inline const std::string kPausa = kInvito + "\n";
// The menu's prompt, where the program waits for a letter.
inline const std::string kInvitoMenu = "Scegli: ";

// The two lines that open every full listing.
inline const std::string kIntestazioneListato =
    "Sono stampati solo gli Aereoporti HUB.\n"
    "Tra parentesi quadre si indica il tipo di tratta: 1 se LDA, 2 se LNA.\n";

// The refusals, each without the pause that follows it.
inline const std::string kErroreMemoria = "\nERRORE: impossibile allocare memoria\n";
inline const std::string kErroreMemoriaGrafo =
    "\nERRORE: impossibile allocare memoria per il grafo\n";
inline const std::string kErroreNonNumero = "\nERRORE: la label deve essere un numero intero\n";
inline const std::string kErroreCreaArcoGrafoVuoto =
    "\nERRORE: impossibile creare un arco in un grafo vuoto\n";
inline const std::string kErroreCreaArcoSenzaVertice =
    "\nERRORE: impossibile creare un arco se uno dei 2 vertici non esiste\n";
inline const std::string kErroreEliminaArcoSenzaVertice =
    "\nERRORE: impossibile eliminare un arco se uno dei 2 vertici non esiste\n";
inline const std::string kErroreEliminaArcoAssente =
    "\nERRORE: impossibile eliminare un arco se non esiste\n";
inline const std::string kErroreEliminaVerticeAssente =
    "\nERRORE: impossibile eliminare un vertice se non esiste\n";
