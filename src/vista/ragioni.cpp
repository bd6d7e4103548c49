/*
 * Puts the outcome of a route check into Italian sentences. TestoDellaRagione looks up labels in
 * the graph by slot, while the other public functions work only from the labels, counts and flags
 * they are given. NotaDelleRagioni extends the line that SommarioDelleRagioni picks, so the two
 * agree. Nothing is kept between calls.
 */
#include "vista/ragioni.h"

#include <climits>
#include <cstddef>

#include "grafo/grafo.h"
#include "percorsi/controllo.h"

namespace {

// The slot must be live, as In is dereferenced unchecked; callers test optional slots for -1
// first.
std::string Etichetta(const Grafo* g, int i) { return std::to_string(In(g, i)->label); }

// "1 aeroporto lontano", "2 aeroporti lontani": n and the words for one or many.
std::string Quanti(int n, const char* uno, const char* molti) {
  // Zero takes the plural, as in "0 tratte".
  return std::to_string(n) + " " + (n == 1 ? uno : molti);
}

}  // namespace

std::string TestoDellaRagione(const Grafo* g, const Lontano& l, int primaPer) {
  std::string t = Etichetta(g, l.lontano);
  // INT_MAX stands for no path and must not be printed as a number of legs.
  t += l.tratte == INT_MAX
           ? " era irraggiungibile da " + Etichetta(g, l.sorgente)
           : " era a " + std::to_string(l.tratte) + " tratte da " + Etichetta(g, l.sorgente) +
                 " (più di " + std::to_string(MAX_TRATTE) + ")";
  const std::string hub = l.hub >= 0 ? "l'HUB " + Etichetta(g, l.hub) : "";
  // The article is part of the text so that "al" joins it: "al" + "l'ancora 5" reads "all'ancora
  // 5".
  const std::string ancora = l.ancora >= 0 ? "l'ancora " + Etichetta(g, l.ancora) : "";
  switch (l.sorte) {
    case Sorte::Aggiunto:
      return t + ": collegato " + hub + " al" + ancora;
    case Sorte::Presente:
      // The distances predate that link, so the airport still counted as far though already
      // joined.
      if (primaPer >= 0) {
        return t + ": " + hub + " era già stato collegato al" + ancora + " per " +
               Etichetta(g, primaPer) + ", in questa scansione, dopo che le distanze da " +
               Etichetta(g, l.sorgente) + " erano state calcolate; nulla da aggiungere";
      }
      return t + ": " + hub + " era già collegato al" + ancora +
             " prima di questa scansione; nulla da aggiungere";
    case Sorte::Rifiutato:
      // Must come first: without a hub the string is empty, and substr(1) would throw.
      if (l.hub < 0) return t + ": non ha un HUB da collegare (rifiutato)";
      return t + ": collegamento del" + hub.substr(1) + " al" + ancora + " rifiutato";
    case Sorte::NonChiesto:
      if (l.ancora < 0) return t + ": nessun HUB nella rete, nulla da collegare";
      return t + ": il suo HUB è " + ancora + ", nulla da collegare";
  }
  return t;
}

std::string DidascaliaDellaRagione(int sorgente, int lontano, int tratte,
                                   const std::vector<int>& percorso) {
  const std::string da = std::to_string(sorgente);
  const std::string a = std::to_string(lontano);
  // Returns before `tratte` is used, since it counts nothing when there is no path.
  if (percorso.empty()) return "Nessun percorso univa " + da + " e " + a + ".";
  // `tratte` is not checked against the path: 5 with labels 1 to 6 gives "5 tratte: 1 - 2 - 3 - 4
  // - 5 - 6."
  std::string testo = "Il percorso più breve da " + da + " a " + a + " era di " +
                      Quanti(tratte, "tratta", "tratte") + ": ";
  for (std::size_t k = 0; k < percorso.size(); ++k) {
    testo += (k > 0 ? " - " : "") + std::to_string(percorso[k]);
  }
  return testo + ".";
}

std::string SommarioDelleRagioni(Momento momento, bool controllo, int aggiunte, int lontani) {
  // The order of these tests matters: the random network gets its line whatever `controllo` says,
  // and a missing check outranks PrimaDelControllo.
  if (momento == Momento::Casuale) {
    return "La rete come l'hanno fatta i collegamenti casuali, prima del controllo.";
  }
  if (!controllo) return "Nessun controllo dei percorsi in questo passo.";
  if (momento == Momento::PrimaDelControllo) {
    return "La rete come l'ha lasciata il comando, prima del controllo.";
  }
  if (aggiunte == 0) {
    if (lontani == 0) {
      return "Il controllo non ha trovato aeroporti oltre le " + std::to_string(MAX_TRATTE) +
             " tratte: nessuna tratta aggiunta.";
    }
    // Far airports can be met with no link added, when each was already linked, refused or had
    // nothing to ask for.
    return "Il controllo ha incontrato " +
           Quanti(lontani, "aeroporto lontano", "aeroporti lontani") + ", senza aggiungere tratte.";
  }
  // Each count picks its own form: 1 and 3 give "1 tratta aggiunta (in rosso), su 3 aeroporti
  // lontani incontrati."
  return Quanti(aggiunte, "tratta aggiunta", "tratte aggiunte") + " (in rosso), su " +
         Quanti(lontani, "aeroporto lontano incontrato", "aeroporti lontani incontrati") + ".";
}

std::string NotaDelleRagioni(Momento momento, bool controllo, int aggiunte, int lontani) {
  std::string nota = SommarioDelleRagioni(momento, controllo, aggiunte, lontani);
  // Repeats the conditions under which the summary reports added links, so the hint never follows
  // another sentence.
  if (momento == Momento::Dopo && controllo && aggiunte > 0)
    nota += " Puntare una riga per vederla.";
  return nota;
}
