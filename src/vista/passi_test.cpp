#include "vista/passi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "comune/raccolte.h"
#include "comune/terminale.h"
#include "percorsi/ampiezza.h"
#include "percorsi/controllo.h"
#include "supporto/grafo_da_testo.h"
#include "supporto/riparazione_attesa.h"
#include "supporto/sessione.h"

namespace {

using Coppie = std::multiset<std::string>;

std::string Coppia(int x, int y) {
  return std::to_string(std::min(x, y)) + "-" + std::to_string(std::max(x, y));
}

// The links of `g` by the labels of their ends, each once.
Coppie CoppieDi(const Grafo* g) {
  Coppie c;
  for (int i = 0; i < g->dimensione; ++i) {
    if (In(g, i) == nullptr) continue;
    for (const Arco* a = In(g, i)->adiacenti.get(); a != nullptr; a = a->next.get()) {
      if (a->dest >= i) c.insert(Coppia(In(g, i)->label, In(g, a->dest)->label));
    }
  }
  return c;
}

// The links an entry shows by labels: all of them, or its red ones only.
Coppie CoppieDi(const ReteMostrata& r, bool soloRosse) {
  Coppie c;
  for (const TrattaMostrata& t : r.tratte) {
    if (soloRosse && !t.aggiunta) continue;
    c.insert(Coppia(r.aeroporti[static_cast<std::size_t>(t.da)].label,
                    r.aeroporti[static_cast<std::size_t>(t.a)].label));
  }
  return c;
}

std::map<int, int> LabelDegliId(const ReteMostrata& r) {
  std::map<int, int> label;
  for (const AeroportoVisto& a : r.aeroporti) label[a.id] = a.label;
  return label;
}

// One check of `g` seen by `passi`, and the end of the command that ran it.
void Controlla(PassiDellaSessione& passi, Grafo* g) {
  const TerminaleScritto t("");
  const OsservaPassi osserva(passi);
  ControllaPercorsi(g);
  passi.ComandoConcluso(g, "", "");
}

// Checks the reasons of `m` against a replay on `copia`, the network as it
// was before the check (labels unique): each live source in slot order is
// searched breadth-first on the copy as the earlier sources' links left it,
// and its far airports in slot order must be the reasons', with their legs,
// words naming the source, and a path of as many legs over the links the
// copy had as that source's scan began (none made since, for an earlier far
// airport of the scan or for the reason itself); the links a reason says
// were added are then made on the copy, which must end as the network
// shown, its red links those the check made.
void VerificaRagioni(const VoceMostrata& m, Grafo* copia) {
  const Coppie prima = CoppieDi(copia);
  const std::map<int, int> label = LabelDegliId(m.rete);
  auto slot = [&](int id) { return TrovaLabel(copia, label.at(id)); };
  std::size_t k = 0;
  for (int i = 0; i < copia->dimensione; ++i) {
    if (In(copia, i) == nullptr) continue;
    const std::vector<int> d = DistanzeAmpiezza(copia, i);
    const Coppie inizio = CoppieDi(copia);
    for (int j = 0; j < copia->dimensione; ++j) {
      if (In(copia, j) == nullptr || d[static_cast<std::size_t>(j)] <= MAX_TRATTE) continue;
      const std::string da = std::to_string(In(copia, i)->label);
      const std::string a = std::to_string(In(copia, j)->label);
      SCOPED_TRACE("from " + da + " to " + a);
      ASSERT_LT(k, m.ragioni.size()) << "no reason";
      const Ragione& r = m.ragioni[k++];
      EXPECT_EQ(slot(r.sorgente), i);
      EXPECT_EQ(slot(r.lontano), j);
      const int legs = d[static_cast<std::size_t>(j)];
      EXPECT_EQ(r.tratte, legs == INT_MAX ? -1 : legs);
      const std::string testo =
          a + (legs == INT_MAX ? " era irraggiungibile da " + da
                               : " era a " + std::to_string(legs) + " tratte da " + da + " ");
      EXPECT_EQ(r.testo.substr(0, testo.size()), testo) << r.testo;
      const std::string didascalia = legs == INT_MAX ? "Nessun percorso univa " + da + " e " + a
                                                     : "Il percorso più breve da " + da + " a " + a;
      EXPECT_EQ(r.didascalia.substr(0, didascalia.size()), didascalia) << r.didascalia;
      if (legs == INT_MAX) {
        EXPECT_TRUE(r.percorso.empty());
      } else {
        ASSERT_EQ(r.percorso.size(), static_cast<std::size_t>(legs) + 1);
        EXPECT_EQ(slot(r.percorso.front()), i);
        EXPECT_EQ(slot(r.percorso.back()), j);
        for (std::size_t p = 1; p < r.percorso.size(); ++p) {
          EXPECT_TRUE(inizio.contains(Coppia(label.at(r.percorso[p - 1]), label.at(r.percorso[p]))))
              << "leg " << p << " of the path, not there as the scan began";
        }
      }
      if (r.sorte == Sorte::Aggiunto) {
        EXPECT_FALSE(Adiacenti(copia, slot(r.ancora), slot(r.hub)));
        AggiungiArcoN_O(copia, slot(r.ancora), slot(r.hub));
      }
    }
  }
  EXPECT_EQ(k, m.ragioni.size()) << "reasons the replay did not meet";
  EXPECT_EQ(CoppieDi(m.rete, false), CoppieDi(copia));
  Coppie rosse;
  for (const std::string& c : CoppieDi(copia)) {
    if (!prima.contains(c)) rosse.insert(c);
  }
  EXPECT_EQ(CoppieDi(m.rete, true), rosse);
}

struct Caso {
  const char* nome;
  const char* rete;
};

const Caso kCasi[] = {
    {"five legs", "L10 H1 H2 H3 H4 L11 ; 10-1 1-2 2-3 3-4 4-11"},
    // The anchor, H100, is the hub of L120 in the last slot: every link the
    // check makes is listed from its other end.
    {"the anchor in a later slot than its hubs",
     "L120 H106 H105 H104 H103 H102 H101 H100 ; 120-100 100-101 101-102 102-103 103-104 104-105 "
     "105-106"},
    {"links refused, and one there already", "H1 H2 L10 L11 L12 ; 1-2 10-1 11-2"},
    {"later sources find their hubs linked already",
     "H9 H1 H2 H3 L10 L11 L12 ; 1-2 2-3 10-1 11-2 12-3"},
    {"unreachable airports", "H1 H2 L10 L11 H3 ; 10-1 11-2 1-2"},
    {"no far airport", "L10 H1 H2 H3 L11 ; 10-1 1-2 2-3 3-11"},
    // From 104, the link 100-106 made for 106 is a leg shorter than the way
    // the distances knew, for 106 itself and for 107 after it; from 103 it
    // was there as the scan began, and the path may take it.
    {"links made in the scan are no way for its paths",
     "H100 H104 H103 H102 H101 H105 H106 L107 ; 100-101 101-102 102-103 103-104 101-105 105-106 "
     "106-107"},
    // The scan of 1 links 6 to it; from 5, the only shortest way to 10 is
    // over that link.
    {"a path over the link made for an earlier source",
     "H1 H5 H2 H3 H4 H6 L7 H8 H9 H10 ; 1-2 2-3 3-4 4-5 5-6 6-7 1-8 8-9 9-10"},
};

TEST(PassiDellaSessione, EachCheckShowsItsRedLinksAndReasonsAsAReplayFindsThem) {
  for (const Caso& c : kCasi) {
    SCOPED_TRACE(c.nome);
    auto g = GrafoDaTesto(c.rete);
    auto copia = GrafoDaTesto(c.rete);
    PassiDellaSessione passi;
    Controlla(passi, g.get());
    ASSERT_EQ(passi.Voci(), 2);
    const VoceMostrata prima = passi.Mostrata(0);
    EXPECT_EQ(CoppieDi(prima.rete, false), CoppieDi(copia.get()));
    EXPECT_TRUE(prima.ragioni.empty());
    const VoceMostrata dopo = passi.Mostrata(1);
    EXPECT_TRUE(dopo.controllo);
    VerificaRagioni(dopo, copia.get());
    EXPECT_EQ(passi.VoceN(1).aggiunte, static_cast<int>(CoppieDi(dopo.rete, true).size()));
  }
}

// The bytes the reads take and those written, kept while a session runs, and
// a store told of each command with them.
struct SessioneVista {
  PassiDellaSessione passi;
  EsitoSessione esito;

  explicit SessioneVista(const std::string& ingresso) {
    RisposteRaccolte risposte;
    UscitaRaccolta uscita;
    const OsservaPassi osserva(passi);
    esito = EseguiSessione(ingresso, 1, [&](const Grafo* g) {
      passi.ComandoConcluso(g, risposte.Presi(), uscita.Scritti());
    });
  }
};

TEST(PassiDellaSessione, StartUpIsTwoEntriesThatKeepTheirTitles) {
  SessioneVista s("s\n");
  ASSERT_EQ(s.passi.Voci(), 3);
  const Voce& casuale = s.passi.VoceN(0);
  const Voce& primo = s.passi.VoceN(1);
  EXPECT_EQ(casuale.titolo, "Avvio: la rete casuale");
  EXPECT_TRUE(casuale.prima);
  EXPECT_EQ(casuale.aggiunte, 0);
  EXPECT_EQ(primo.titolo, "Avvio: il primo controllo");
  EXPECT_EQ(primo.messaggio, "");
  EXPECT_FALSE(primo.prima);
  EXPECT_EQ(s.passi.VoceN(2).titolo, "s");
  // The random network and its first check, against the test's own repair.
  auto rete = ReteIniziale(20, 1);
  EXPECT_EQ(CoppieDi(s.passi.Mostrata(0).rete, false), CoppieDi(rete.get()));
  const Coppie avvio = CoppieDi(rete.get());
  RiparaConAmpiezza(rete.get());
  Coppie rosse;
  for (const std::string& c : CoppieDi(rete.get())) {
    if (!avvio.contains(c)) rosse.insert(c);
  }
  ASSERT_FALSE(rosse.empty());
  EXPECT_EQ(CoppieDi(s.passi.Mostrata(1).rete, true), rosse);
  EXPECT_EQ(primo.aggiunte, static_cast<int>(rosse.size()));
  EXPECT_EQ(s.passi.Mostrata(1).nota,
            std::to_string(rosse.size()) + " tratte aggiunte (in rosso), su " +
                std::to_string(s.passi.Mostrata(1).ragioni.size()) +
                " aeroporti lontani incontrati. Puntare una riga per vederla.");
  // The listing changes nothing: no red link, every link's origin kept.
  EXPECT_TRUE(CoppieDi(s.passi.Mostrata(2).rete, true).empty());
  EXPECT_EQ(CoppieDi(s.passi.Mostrata(2).rete, false), CoppieDi(rete.get()));
  for (const TrattaMostrata& t : s.passi.Mostrata(2).rete.tratte) {
    EXPECT_NE(t.origine, Origine::Utente);
  }
}

// A paste: every command's title is its letter and answers, its message the
// program's last word before "Utilizzare la funzione di Stampa"; a new hub with the label of an
// existing one is an airport of its own, and no link of the old one turns red.
TEST(PassiDellaSessione, APasteOfSeveralCommands) {
  SessioneVista s("a\n  160 \na\n105\na\nx\nx\n\ne\n160\n101\n");
  ASSERT_EQ(s.esito.guasto, "");
  struct Atteso {
    const char* titolo;
    const char* messaggio;
  };
  const std::vector<Atteso> attesi = {
      {"a 160", "Inserimento Terminato."},
      {"a 105", "Inserimento Terminato."},
      // The answer refused is left to the menu, which drops it with its line.
      {"a", "Inserimento Terminato."},
      {"x x", ""},
      {"(riga vuota)", ""},
      {"e 160 101", "Collegamento Terminato."},
  };
  ASSERT_EQ(s.passi.Voci(), 2 + static_cast<int>(attesi.size()));
  for (std::size_t k = 0; k < attesi.size(); ++k) {
    const Voce& v = s.passi.VoceN(2 + static_cast<int>(k));
    EXPECT_EQ(v.titolo, attesi[k].titolo);
    EXPECT_EQ(v.messaggio, attesi[k].messaggio) << v.titolo;
    EXPECT_TRUE(v.conclusa);
  }
  const ReteMostrata prima = s.passi.Mostrata(2).rete;
  const VoceMostrata doppia = s.passi.Mostrata(3);
  ASSERT_EQ(doppia.rete.aeroporti.size(), prima.aeroporti.size() + 1);
  std::set<int> ids;
  int vecchio = -1;
  for (const AeroportoVisto& a : prima.aeroporti) vecchio = a.label == 105 ? a.id : vecchio;
  for (const AeroportoVisto& a : doppia.rete.aeroporti) ids.insert(a.id);
  EXPECT_EQ(ids.size(), doppia.rete.aeroporti.size()) << "two airports with one identity";
  int rosse = 0;
  for (const TrattaMostrata& t : doppia.rete.tratte) {
    if (!t.aggiunta) continue;
    ++rosse;
    EXPECT_NE(doppia.rete.aeroporti[static_cast<std::size_t>(t.da)].id, vecchio);
    EXPECT_NE(doppia.rete.aeroporti[static_cast<std::size_t>(t.a)].id, vecchio);
  }
  int fatte = 0;
  for (const Ragione& r : doppia.ragioni) fatte += r.sorte == Sorte::Aggiunto ? 1 : 0;
  EXPECT_EQ(rosse, 1);
  EXPECT_EQ(fatte, rosse);
  EXPECT_EQ(s.passi.VoceN(3).aggiunte, rosse);
  EXPECT_EQ(doppia.nota,
            "1 tratta aggiunta (in rosso), su 1 aeroporto lontano incontrato. Puntare una riga "
            "per vederla.");
  // The user's link is blue from its command on; the links of the checks
  // before stay theirs.
  const ReteMostrata collegata = s.passi.Mostrata(7).rete;
  int utente = 0;
  for (const TrattaMostrata& t : collegata.tratte) {
    const int x = collegata.aeroporti[static_cast<std::size_t>(t.da)].label;
    const int y = collegata.aeroporti[static_cast<std::size_t>(t.a)].label;
    if (t.origine == Origine::Utente) {
      ++utente;
      EXPECT_EQ(Coppia(x, y), "101-160");
    }
  }
  EXPECT_EQ(utente, 1);
}

// Whether a check ran in an entry's step, told without making its network:
// at start-up and after every editing command, not after a letter that is
// no command or an empty line.
TEST(PassiDellaSessione, WhetherACheckRanIsToldByEntry) {
  SessioneVista s("a\n  160 \nx\n\ne\n160\n101\n");
  ASSERT_EQ(s.esito.guasto, "");
  const std::vector<bool> attesi = {true, true, true, false, false, true};
  ASSERT_EQ(s.passi.Voci(), static_cast<int>(attesi.size()));
  for (int j = 0; j < s.passi.Voci(); ++j) {
    EXPECT_EQ(s.passi.ControlloDi(j), attesi[static_cast<std::size_t>(j)]) << j;
    EXPECT_EQ(s.passi.ControlloDi(j), s.passi.Mostrata(j).controllo) << j;
  }
}

// Each step keeps what changed: a step found again from the nearest one kept
// whole is the network as it was then.
TEST(PassiDellaSessione, StepsFarFromOneKeptWholeAreFoundAgain) {
  std::string ingresso;
  for (int k = 0; k < 70; ++k) ingresso += "a\n" + std::to_string(200 + k) + "\n";
  SessioneVista s(ingresso + "c\n200\n");
  ASSERT_EQ(s.passi.Voci(), 2 + 71);
  EXPECT_LT(s.passi.Intere(), 5);
  for (const int voce : {2 + 69, 2 + 40, 2 + 70, 1}) {
    SCOPED_TRACE("entry " + std::to_string(voce));
    const ReteMostrata r = s.passi.Mostrata(voce).rete;
    std::set<int> label;
    for (const AeroportoVisto& a : r.aeroporti) label.insert(a.label);
    const int ultimo = voce == 1 ? 199 : 200 + std::min(voce - 2, 69);
    EXPECT_EQ(label.contains(ultimo), voce != 1);
    EXPECT_FALSE(label.contains(ultimo + 1));
    EXPECT_EQ(label.contains(200), voce > 1 && voce < 2 + 70) << "c 200 removes it";
  }
}

}  // namespace

namespace {

TEST(MessaggioDi, TheLastWordBeforeTheListingElseTheLastRefusal) {
  struct Uscita {
    const char* uscita;
    const char* messaggio;
  };
  const Uscita casi[] = {
      {"\f...\n\nInserimento Terminato.\nUtilizzare la funzione di Stampa\nPremere",
       "Inserimento Terminato."},
      {"\nERRORE: uno\n\nERRORE: due\r\nPremere un tasto", "ERRORE: due"},
      {"Utilizzare la funzione di Stampa\n", ""},
      {"  Fatto.  \n\n  Utilizzare la funzione di Stampa  \nERRORE: dopo\n", "Fatto."},
      {"", ""},
      {"Inserire label: \nInserimento Terminato.\nUtilizzare la funzione di Stampa\nPremere un "
       "tasto per continuare . . .",
       "Inserimento Terminato."},
      {"a\r\n   Scollegamento Terminato.  \r\nUtilizzare la funzione di Stampa\n",
       "Scollegamento Terminato."},
      // The last of two commands typed ahead.
      {"Primo.\nUtilizzare la funzione di Stampa\nPremere\nSecondo.\nUtilizzare la funzione di "
       "Stampa\n",
       "Secondo."},
      {"ERRORE: prima\nERRORE: label non valida\n\nScegli: ", "ERRORE: label non valida"},
      {"Ci sono 60 Aereoporti ( HUB e Locali )\nPremere un tasto per continuare . . .", ""},
  };
  for (const Uscita& c : casi) EXPECT_EQ(MessaggioDi(c.uscita), c.messaggio) << c.uscita;
}

// Every far airport the check met, each in words that read right: a link
// there already was made earlier in the same scan, after its distances were
// taken, or was there as the scan began.
TEST(PassiDellaSessione, EveryFarAirportMetInWords) {
  auto g = GrafoDaTesto(
      "H100 H104 H103 H102 H101 H105 H106 L107 ; 100-101 101-102 102-103 103-104 101-105 "
      "105-106 106-107");
  PassiDellaSessione passi;
  Controlla(passi, g.get());
  std::vector<std::string> testi;
  std::vector<std::string> didascalie;
  for (const Ragione& r : passi.Mostrata(1).ragioni) {
    testi.push_back(r.testo);
    didascalie.push_back(r.didascalia);
  }
  const std::vector<std::string> attesi = {
      "106 era a 5 tratte da 104 (più di 4): collegato l'HUB 106 all'ancora 100",
      "107 era a 6 tratte da 104 (più di 4): l'HUB 106 era già stato collegato all'ancora 100 "
      "per 106, in questa scansione, dopo che le distanze da 104 erano state calcolate; nulla da "
      "aggiungere",
      "107 era a 5 tratte da 103 (più di 4): l'HUB 106 era già collegato all'ancora 100 prima di "
      "questa scansione; nulla da aggiungere",
      "104 era a 5 tratte da 106 (più di 4): collegato l'HUB 104 all'ancora 100",
  };
  EXPECT_EQ(testi, attesi);
  const std::vector<std::string> percorsi = {
      "Il percorso più breve da 104 a 106 era di 5 tratte: 104 - 103 - 102 - 101 - 105 - 106.",
      "Il percorso più breve da 104 a 107 era di 6 tratte: 104 - 103 - 102 - 101 - 105 - 106 - "
      "107.",
      "Il percorso più breve da 103 a 107 era di 5 tratte: 103 - 102 - 101 - 100 - 106 - 107.",
      "Il percorso più breve da 106 a 104 era di 5 tratte: 106 - 105 - 101 - 102 - 103 - 104.",
  };
  EXPECT_EQ(didascalie, percorsi);
  // The far airport a link there already was made for, as the words say:
  // the first reason's, 106, for the second only.
  const std::vector<Ragione> ragioni = passi.Mostrata(1).ragioni;
  std::vector<int> giaPer;
  for (const Ragione& r : ragioni) giaPer.push_back(r.giaPer);
  EXPECT_EQ(giaPer, (std::vector<int>{-1, ragioni[0].lontano, -1, -1}));
  EXPECT_EQ(passi.Mostrata(1).nota,
            "2 tratte aggiunte (in rosso), su 4 aeroporti lontani incontrati. Puntare una riga "
            "per vederla.");
}

TEST(NotaDelleRagioni, EachCaseInWords) {
  struct Nota {
    Momento momento;
    bool controllo;
    int aggiunte;
    int lontani;
    const char* testo;
  };
  const Nota casi[] = {
      {Momento::Casuale, true, 3, 5,
       "La rete come l'hanno fatta i collegamenti casuali, prima del controllo."},
      {Momento::PrimaDelControllo, true, 3, 5,
       "La rete come l'ha lasciata il comando, prima del controllo."},
      {Momento::PrimaDelControllo, false, 0, 0, "Nessun controllo dei percorsi in questo passo."},
      {Momento::Dopo, false, 0, 0, "Nessun controllo dei percorsi in questo passo."},
      {Momento::Dopo, true, 0, 0,
       "Il controllo non ha trovato aeroporti oltre le 4 tratte: nessuna tratta aggiunta."},
      {Momento::Dopo, true, 0, 1,
       "Il controllo ha incontrato 1 aeroporto lontano, senza aggiungere tratte."},
      {Momento::Dopo, true, 0, 7,
       "Il controllo ha incontrato 7 aeroporti lontani, senza aggiungere tratte."},
      {Momento::Dopo, true, 1, 1,
       "1 tratta aggiunta (in rosso), su 1 aeroporto lontano incontrato. Puntare una riga per "
       "vederla."},
      {Momento::Dopo, true, 18, 40,
       "18 tratte aggiunte (in rosso), su 40 aeroporti lontani incontrati. Puntare una riga per "
       "vederla."},
  };
  const std::string invito = " Puntare una riga per vederla.";
  for (const Nota& c : casi) {
    const std::string nota = c.testo;
    EXPECT_EQ(NotaDelleRagioni(c.momento, c.controllo, c.aggiunte, c.lontani), nota);
    // The summary is the note less its hint for the mouse.
    const bool conInvito = nota.ends_with(invito);
    EXPECT_EQ(SommarioDelleRagioni(c.momento, c.controllo, c.aggiunte, c.lontani),
              conInvito ? nota.substr(0, nota.size() - invito.size()) : nota);
  }
}

// Each entry's note as it is asked for: the start-up's before its check is
// the random network, whichever of its two entries; a command's step before
// its check is not.
TEST(PassiDellaSessione, TheNoteOfAStepAskedForBeforeItsCheck) {
  SessioneVista s("a\n170\n");
  ASSERT_EQ(s.passi.Voci(), 3);
  const std::string casuale =
      "La rete come l'hanno fatta i collegamenti casuali, prima del controllo.";
  EXPECT_EQ(s.passi.Mostrata(0).nota, casuale);
  EXPECT_EQ(s.passi.Mostrata(1, true).nota, casuale);
  EXPECT_EQ(s.passi.Mostrata(2, true).nota,
            "La rete come l'ha lasciata il comando, prima del controllo.");
  EXPECT_EQ(s.passi.Mostrata(2).nota,
            "1 tratta aggiunta (in rosso), su 1 aeroporto lontano incontrato. Puntare una riga "
            "per vederla.");
  EXPECT_EQ(s.passi.Mostrata(2).sommario,
            "1 tratta aggiunta (in rosso), su 1 aeroporto lontano incontrato.");
}

TEST(DidascaliaDellaRagione, APathByLabelsOrNone) {
  EXPECT_EQ(DidascaliaDellaRagione(120, 157, 5, {120, 100, 101, 111, 131, 157}),
            "Il percorso più breve da 120 a 157 era di 5 tratte: 120 - 100 - 101 - 111 - 131 - "
            "157.");
  EXPECT_EQ(DidascaliaDellaRagione(120, 300, -1, {}), "Nessun percorso univa 120 e 300.");
}

}  // namespace
