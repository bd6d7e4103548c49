#include "console/comandi.h"

#include "comune/terminale.h"
#include "console/listati.h"
#include "grafo/rimozione.h"
#include "percorsi/controllo.h"

namespace {

constexpr const char* kChiediLabel =
    "Inserisci la label ( numerica ) dell'Aereoporto da inserire: ";

// Reads one answer; refuses it, with a pause, when it is not a number.
bool LeggiLabel(int& label) {
  if (LeggiNumero(label)) return true;
  Rifiuta("\nERRORE: la label deve essere un numero intero\n");
  return false;
}

// Every command ends the same way, whether or not its operation succeeded.
void Concludi(Grafo* g, const char* messaggio) {
  ControllaPercorsi(g);
  Scrivi(messaggio);
  Scrivi("Utilizzare la funzione di Stampa\n");
  Pausa();
}

// Shows the list, asks for one label and removes whatever airport carries it.
void EliminaScelto(Grafo* g, const char* domanda, void (*stampa)(const Grafo*)) {
  PulisciSchermo();
  Scrivi(domanda);
  stampa(g);
  Scrivi("Scegli: ");
  int label = 0;
  if (LeggiLabel(label)) EliminaVertice(g, TrovaLabel(g, label));
  Concludi(g, "\nEliminazione Terminata.\n");
}

// The kind of the airport in slot i, or 0 when the slot holds none.
int TipoDi(const Grafo* g, int i) {
  if (GrafoVuoto(g) || !VerticeValido(g, i)) return 0;
  return In(g, i)->tipo;
}

// Shows the hubs and reads the first of two labels.
bool PrimaDiDue(const Grafo* g, const char* domanda, int& primo) {
  PulisciSchermo();
  Scrivi(domanda);
  StampaHUB(g);
  Scrivi("Scegli il primo: ");
  return LeggiLabel(primo);
}

}  // namespace

void InserisciHUB(Grafo* g) {
  PulisciSchermo();
  Scrivi(kChiediLabel);
  int label = 0;
  if (LeggiLabel(label)) g = InserisciVertice(g, CreaVertice(label, HUB));
  Concludi(g, "\nInserimento Terminato.\n");
}

void InserisciLocale(Grafo* g) {
  PulisciSchermo();
  Scrivi(kChiediLabel);
  int label = 0;
  if (LeggiLabel(label)) {
    // The new airport is linked through the slot it was stored in: a lookup
    // by label could find an older airport that carries the same label.
    int l = CollocaVertice(g, CreaVertice(label, LOCALE));
    Scrivi("\nScegli tra i seguenti Aereoporti HUB a quale collegare il Locale appena creato:\n");
    StampaHUB(g);
    Scrivi("Scegli: ");
    int hub = 0;
    bool collegato = false;
    if (LeggiLabel(hub)) {
      int h = TrovaLabel(g, hub);
      if (TipoDi(g, h) == LOCALE) {
        // Hung on another local airport (or on itself), it would lose its
        // only way to a hub as soon as that airport went.
        Rifiuta(
            "\nERRORE: impossibile collegare il Locale: la label non e' di un Aereoporto HUB\n");
      } else {
        const EsitoN_O e = AggiungiArcoN_O(g, l, h);
        Riferisci(Richiesta::NuovoArco, e);
        collegato = Collegati(e);
      }
    }
    // A local airport without a link to a hub could never be reached nor
    // repaired.
    if (l != -1 && !collegato) RimuoviVertice(g, l);
  }
  Concludi(g, "\nInserimento Terminato.\n");
}

void EliminaHUB(Grafo* g) {
  EliminaScelto(g, "Scegli tra i seguenti Aereoporti HUB quale eliminare:\n", StampaHUB);
}

void EliminaLocale(Grafo* g) {
  EliminaScelto(g, "Scegli tra i seguenti Aereoporti Locali quale eliminare:\n", StampaLocali);
}

void CollegaHUB(Grafo* g) {
  int primo = 0;
  int secondo = 0;
  if (PrimaDiDue(g, "Scegli tra i seguenti Aereoporti HUB quali collegare:\n", primo)) {
    Scrivi("Scegli il secondo: ");
    if (LeggiLabel(secondo)) InserisciArcoN_O(g, TrovaLabel(g, primo), TrovaLabel(g, secondo));
  }
  Concludi(g, "\nCollegamento Terminato.\n");
}

void ScollegaHUB(Grafo* g) {
  int primo = 0;
  int secondo = 0;
  if (PrimaDiDue(g, "Scegli tra i seguenti Aereoporti HUB quali scollegare:\n", primo)) {
    StampaHUBAdiacenti(g, TrovaLabel(g, primo));
    Scrivi("Scegli il secondo: ");
    if (LeggiLabel(secondo)) {
      const int i = TrovaLabel(g, primo);
      const int j = TrovaLabel(g, secondo);
      // Only links between two hubs can go: a local airport's link may be
      // its only way to a hub. A label that names nothing is refused by the
      // removal itself.
      const int ti = TipoDi(g, i);
      const int tj = TipoDi(g, j);
      if (ti != 0 && tj != 0 && (ti == LOCALE || tj == LOCALE)) {
        Rifiuta("\nERRORE: impossibile eliminare un arco LDA se uno dei 2 vertici non e' un HUB\n");
      } else {
        EliminaArcoN_O(g, i, j);
      }
    }
  }
  Concludi(g, "\nScollegamento Terminato.\n");
}
