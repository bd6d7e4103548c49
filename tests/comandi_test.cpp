// The six editing commands, run through the whole program on the start-up
// network of seed 1, screen by screen.

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "comune/memoria.h"
#include "grafo/invarianti.h"
#include "supporto/copioni.h"
#include "supporto/schermate.h"
#include "supporto/schermate_attese.h"
#include "supporto/sessione.h"
#include "supporto/testi.h"

namespace {

const std::string kChiediLabel = "Inserisci la label ( numerica ) dell'Aereoporto da inserire: ";
const std::string kScegliHubDelLocale =
    "\nScegli tra i seguenti Aereoporti HUB a quale collegare il Locale appena creato:\n";
const std::string kNonNumero = kErroreNonNumero + kPausa;
const std::string kCreaSenzaVertice = kErroreCreaArcoSenzaVertice + kPausa;
const std::string kEliminaSenzaArco = kErroreEliminaArcoAssente + kPausa;
const std::string kEliminaSenzaVertice = kErroreEliminaVerticeAssente + kPausa;
const std::string kEliminaArcoSenzaVertice = kErroreEliminaArcoSenzaVertice + kPausa;
const std::string kScollegaNonHub =
    "\nERRORE: impossibile eliminare un arco LDA se uno dei 2 vertici non e' un HUB\n" + kPausa;
const std::string kCollegaLocaleNonHub =
    "\nERRORE: impossibile collegare il Locale: la label non e' di un Aereoporto HUB\n" + kPausa;

// Hub 100 is the anchor: the start-up route check linked every hub to it.
const std::string kRiga100 =
    std::string("  100 ->   116-[1]   103-[1]   102-[1]   119-[1]   118-[1]   117-[1]") +
    "   115-[1]   114-[1]   112-[1]   111-[1]   110-[1]   109-[1]   108-[1]   107-[1]" +
    "   106-[1]   105-[1]   104-[1]   101-[1]   140-[2]   120-[2]   113-[1]";

// The rows of the full listing for seed 1, after the start-up route check.
const std::vector<std::string> kRigheIniziali = {
    kRiga100,
    "  101 ->   100-[1]   141-[2]   121-[2]   102-[1]   111-[1]",
    "  102 ->   100-[1]   142-[2]   122-[2]   116-[1]   101-[1]",
    "  103 ->   100-[1]   143-[2]   123-[2]   116-[1]   113-[1]",
    "  104 ->   100-[1]   144-[2]   124-[2]   108-[1]",
    "  105 ->   100-[1]   145-[2]   125-[2]   119-[1]",
    "  106 ->   100-[1]   146-[2]   126-[2]",
    "  107 ->   100-[1]   147-[2]   127-[2]",
    "  108 ->   100-[1]   148-[2]   128-[2]   109-[1]   104-[1]",
    "  109 ->   100-[1]   149-[2]   129-[2]   108-[1]",
    "  110 ->   100-[1]   150-[2]   130-[2]",
    "  111 ->   100-[1]   151-[2]   131-[2]   101-[1]",
    "  112 ->   100-[1]   152-[2]   132-[2]   119-[1]",
    "  113 ->   153-[2]   133-[2]   100-[1]   103-[1]",
    "  114 ->   100-[1]   154-[2]   134-[2]",
    "  115 ->   100-[1]   155-[2]   135-[2]",
    "  116 ->   100-[1]   156-[2]   136-[2]   102-[1]   103-[1]",
    "  117 ->   100-[1]   157-[2]   137-[2]",
    "  118 ->   100-[1]   158-[2]   138-[2]",
    "  119 ->   100-[1]   159-[2]   139-[2]   112-[1]   105-[1]",
};

// Rows by hub label; a row set to "" is left out of the listing.
struct Righe {
  std::vector<std::string> iniziali = kRigheIniziali;
  std::vector<std::string> aggiunte;
  std::string& operator[](int label) { return iniziali[static_cast<std::size_t>(label - 100)]; }
};

std::string Nodo(int label, int tipo) {
  std::string testo = "     " + std::to_string(label);
  return testo.substr(testo.size() - 5) + "-[" + std::to_string(tipo) + "]";
}

// The row with a new node at the front of its list.
std::string Davanti(const std::string& riga, int label, int tipo) {
  return riga.substr(0, 8) + " " + Nodo(label, tipo) + riga.substr(8);
}

// The row without its node to `label`.
std::string Senza(const std::string& riga, int label, int tipo) {
  std::string nodo = " " + Nodo(label, tipo);
  auto dove = riga.find(nodo);
  return dove == std::string::npos ? riga : riga.substr(0, dove) + riga.substr(dove + nodo.size());
}

std::string Listato(int conteggio, const Righe& righe) {
  std::vector<std::string> tutte;
  for (const auto& riga : righe.iniziali) {
    if (!riga.empty()) tutte.push_back(riga);
  }
  tutte.insert(tutte.end(), righe.aggiunte.begin(), righe.aggiunte.end());
  return SchermataListato(conteggio, tutte);
}

// "%5d\t" for every label from `primo` to `ultimo`, then the line break.
std::string Etichette(int primo, int ultimo) {
  std::string testo;
  for (int label = primo; label <= ultimo; ++label) testo += "  " + std::to_string(label) + "\t";
  return testo + "\n";
}

const std::string kHub = Etichette(100, 119);

std::string Fine(const std::string& messaggio) {
  return messaggio + "Utilizzare la funzione di Stampa\n" + kPausa;
}
const std::string kFineInserimento = Fine("\nInserimento Terminato.\n");
const std::string kFineEliminazione = Fine("\nEliminazione Terminata.\n");
const std::string kFineCollegamento = Fine("\nCollegamento Terminato.\n");
const std::string kFineScollegamento = Fine("\nScollegamento Terminato.\n");

const std::string kTestaC =
    "Scegli tra i seguenti Aereoporti HUB quale eliminare:\n" + kHub + "Scegli: ";
const std::string kTestaD =
    "Scegli tra i seguenti Aereoporti Locali quale eliminare:\n" + Etichette(120, 159) + "Scegli: ";
const std::string kTestaE =
    "Scegli tra i seguenti Aereoporti HUB quali collegare:\n" + kHub + "Scegli il primo: ";
const std::string kTestaF =
    "Scegli tra i seguenti Aereoporti HUB quali scollegare:\n" + kHub + "Scegli il primo: ";
const std::string kTestaB = kChiediLabel + kScegliHubDelLocale + kHub + "Scegli: ";
// Hub 100's hub neighbours, as `f` shows them once its first answer is 100.
const std::string kVicini100 =
    "    116    103    102    119    118    117    115    114    112    111    110    109"
    "    108    107    106    105    104    101    113\n";

// A session that lists the network, runs `comando`, lists it again and
// quits. Screens: 0 nothing, 1 menu, 2 listing, 3 menu, 4 the command,
// 5 menu, 6 listing, 7 menu.
struct Giro {
  EsitoSessione esito;
  std::vector<std::string> schermate;
};

Giro Esegui(const std::string& ingresso) {
  Giro giro{EseguiSessione(ingresso, 1), {}};
  EXPECT_EQ(giro.esito.guasto, "") << "the network broke during the session";
  giro.schermate = Schermate(giro.esito.uscita);
  return giro;
}

Giro ListaComandoLista(const std::string& comando) { return Esegui("s\n" + comando + "s\nq\n"); }

// Every menu screen of a session is the same.
void ControllaMenu(const std::vector<std::string>& schermate) {
  ASSERT_GE(schermate.size(), 2u);
  for (std::size_t k = 1; k < schermate.size(); k += 2) {
    EXPECT_EQ(schermate[k], schermate[1]) << "screen " << k;
  }
  EXPECT_TRUE(schermate[1].ends_with("------------------------------\nScegli: "));
}

TEST(Comandi, StartUpListingIsTheOneTheseTestsStartFrom) {
  auto giro = Esegui("s\nq\n");
  ASSERT_EQ(giro.schermate.size(), 4u);
  EXPECT_EQ(giro.schermate[0], "");
  EXPECT_EQ(giro.schermate[2], Listato(60, Righe{}));
}

struct CasoComando {
  const char* nome;
  std::string ingresso;                // the letter and its answers
  std::string schermata;               // the command's screen
  int conteggio;                       // airports in the listing afterwards
  std::function<void(Righe&)> cambia;  // the listing's rows afterwards
};

void PrintTo(const CasoComando& caso, std::ostream* os) { *os << caso.nome; }

class Comando : public testing::TestWithParam<CasoComando> {};

// Lists the network, runs `comandi`, lists it again and quits: the first
// listing is the start-up one, each command draws its own screen, and the
// second listing has `conteggio` airports and the rows that `cambia` makes.
void ControllaComandi(const std::string& comandi, const std::vector<std::string>& schermate,
                      int conteggio, const std::function<void(Righe&)>& cambia) {
  auto giro = ListaComandoLista(comandi);
  EXPECT_EQ(giro.esito.stato, 0);
  const std::size_t n = schermate.size();
  ASSERT_EQ(giro.schermate.size(), 2 * n + 6);
  ControllaMenu(giro.schermate);
  EXPECT_EQ(giro.schermate[2], Listato(60, Righe{}));
  for (std::size_t k = 0; k < n; ++k) {
    EXPECT_EQ(giro.schermate[2 * k + 4], schermate[k]) << "command " << k + 1;
  }
  Righe attese;
  if (cambia) cambia(attese);
  EXPECT_EQ(giro.schermate[2 * n + 4], Listato(conteggio, attese));
}

TEST_P(Comando, ScreenAndListingAfterwards) {
  const auto& caso = GetParam();
  ControllaComandi(caso.ingresso, {caso.schermata}, caso.conteggio, caso.cambia);
}

TEST_P(Comando, UpperCaseLetterActsAlike) {
  const auto& caso = GetParam();
  std::string maiuscolo = caso.ingresso;
  maiuscolo[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(maiuscolo[0])));
  EXPECT_EQ(ListaComandoLista(maiuscolo).esito.uscita,
            ListaComandoLista(caso.ingresso).esito.uscita);
}

INSTANTIATE_TEST_SUITE_P(
    Rete, Comando,
    testing::Values(
        // The new hub is unreachable, so the route check links it to hub 100.
        CasoComando{"InsertHub", "a\n200\n", kChiediLabel + kFineInserimento, 61,
                    [](Righe& r) {
                      r[100] = Davanti(r[100], 200, 1);
                      r.aggiunte.push_back("  200 ->   100-[1]");
                    }},
        // Hub 105 is already linked to hub 100: nothing goes in front of 300.
        CasoComando{"InsertLocal", "b\n300\n105\n", kTestaB + kFineInserimento, 61,
                    [](Righe& r) { r[105] = Davanti(r[105], 300, 2); }},
        // The new airport is taken out again: the network is as before.
        CasoComando{"InsertLocalOnMissingHub", "b\n300\n999\n",
                    kTestaB + kCreaSenzaVertice + kCreaSenzaVertice + kFineInserimento, 60,
                    nullptr},
        // Hub 105 already carries the label; the new airport is the one linked.
        CasoComando{"InsertLocalWithLabelInUse", "b\n105\n101\n", kTestaB + kFineInserimento, 61,
                    [](Righe& r) { r[101] = Davanti(r[101], 105, 2); }},
        CasoComando{"RemoveHub", "c\n105\n", kTestaC + kFineEliminazione, 57,
                    [](Righe& r) {
                      r[105] = "";
                      r[100] = Senza(r[100], 105, 1);
                      r[119] = Senza(r[119], 105, 1);
                    }},
        CasoComando{"RemoveMissingLabel", "c\n999\n",
                    kTestaC + kEliminaSenzaVertice + kFineEliminazione, 60, nullptr},
        // `d` removes whatever airport carries the label.
        CasoComando{"RemoveLocalGivenAHub", "d\n112\n", kTestaD + kFineEliminazione, 57,
                    [](Righe& r) {
                      r[112] = "";
                      r[100] = Senza(r[100], 112, 1);
                      r[119] = Senza(r[119], 112, 1);
                    }},
        CasoComando{"RemoveLocal", "d\n145\n", kTestaD + kFineEliminazione, 59,
                    [](Righe& r) { r[105] = Senza(r[105], 145, 2); }},
        CasoComando{"LinkHubs", "e\n106\n107\n",
                    kTestaE + "Scegli il secondo: " + kFineCollegamento, 60,
                    [](Righe& r) {
                      r[106] = Davanti(r[106], 107, 1);
                      r[107] = Davanti(r[107], 106, 1);
                    }},
        CasoComando{"LinkLinkedHubs", "e\n108\n109\n",
                    kTestaE + "Scegli il secondo: " + kFineCollegamento, 60, nullptr},
        CasoComando{"UnlinkHubs", "f\n108\n109\n",
                    kTestaF + "    100    109    104\nScegli il secondo: " + kFineScollegamento, 60,
                    [](Righe& r) {
                      r[108] = Senza(r[108], 109, 1);
                      r[109] = Senza(r[109], 108, 1);
                    }},
        CasoComando{"UnlinkUnlinkedHubs", "f\n106\n107\n",
                    kTestaF + "    100\nScegli il secondo: " + kEliminaSenzaArco +
                        kEliminaSenzaArco + kFineScollegamento,
                    60, nullptr},
        // Hub 106 is then unreachable, and the route check links it again:
        // the pair is back, now at the front of hub 100's list.
        CasoComando{"UnlinkFromTheAnchorIsUndone", "f\n106\n100\n",
                    kTestaF + "    100\nScegli il secondo: " + kFineScollegamento, 60,
                    [](Righe& r) { r[100] = Davanti(Senza(r[100], 106, 1), 106, 1); }},
        // A local airport keeps the link to its hub, whichever end is named first.
        CasoComando{"UnlinkLocalFromItsHub", "f\n120\n100\n",
                    kTestaF + "\nScegli il secondo: " + kScollegaNonHub + kFineScollegamento, 60,
                    nullptr},
        CasoComando{
            "UnlinkHubFromItsLocal", "f\n100\n120\n",
            kTestaF + kVicini100 + "Scegli il secondo: " + kScollegaNonHub + kFineScollegamento, 60,
            nullptr},
        // A label that names nothing gets the refusals of link removal.
        CasoComando{"UnlinkMissingFromLocal", "f\n999\n120\n",
                    kTestaF + "Grafo Vuoto\nScegli il secondo: " + kEliminaArcoSenzaVertice +
                        kEliminaArcoSenzaVertice + kFineScollegamento,
                    60, nullptr},
        CasoComando{"UnlinkLocalFromMissing", "f\n120\n999\n",
                    kTestaF + "\nScegli il secondo: " + kEliminaArcoSenzaVertice +
                        kEliminaArcoSenzaVertice + kFineScollegamento,
                    60, nullptr},
        // `e` links any two airports; a local airport's link is LNA and shows
        // only in hub rows.
        CasoComando{"LinkTwoLocals", "e\n120\n121\n",
                    kTestaE + "Scegli il secondo: " + kFineCollegamento, 60, nullptr},
        CasoComando{"LinkHubToAnotherHubsLocal", "e\n105\n130\n",
                    kTestaE + "Scegli il secondo: " + kFineCollegamento, 60,
                    [](Righe& r) { r[105] = Davanti(r[105], 130, 2); }},
        // A local airport hangs from hubs only: the new one is taken out again.
        CasoComando{"InsertLocalOnALocal", "b\n540\n121\n",
                    kTestaB + kCollegaLocaleNonHub + kFineInserimento, 60, nullptr},
        CasoComando{"InsertLocalOnItself", "b\n530\n530\n",
                    kTestaB + kCollegaLocaleNonHub + kFineInserimento, 60, nullptr}),
    [](const auto& esempio) { return std::string(esempio.param.nome); });

struct CasoNonNumero {
  const char* nome;
  std::string ingresso;   // the letter and its answers, the last not a number
  std::string troncato;   // input that ends where the bad answer was
  std::string schermata;  // the command's screen, the same for both
};

void PrintTo(const CasoNonNumero& caso, std::ostream* os) { *os << caso.nome; }

class NonNumero : public testing::TestWithParam<CasoNonNumero> {};

// The command refuses the answer, asks nothing more and changes nothing; the
// rest of the line goes before the next menu letter.
TEST_P(NonNumero, IsRefusedAndChangesNothing) {
  auto giro = ListaComandoLista(GetParam().ingresso);
  ASSERT_EQ(giro.schermate.size(), 8u);
  ControllaMenu(giro.schermate);
  EXPECT_EQ(giro.schermate[4], GetParam().schermata);
  EXPECT_EQ(giro.schermate[6], giro.schermate[2]);
}

TEST_P(NonNumero, EndOfInputInTheMiddleEndsTheProgramAfterTheCommand) {
  auto giro = Esegui("s\n" + GetParam().troncato);
  EXPECT_EQ(giro.esito.stato, 0);
  ASSERT_EQ(giro.schermate.size(), 6u);
  ControllaMenu(giro.schermate);
  EXPECT_EQ(giro.schermate[4], GetParam().schermata);
}

INSTANTIATE_TEST_SUITE_P(
    Risposte, NonNumero,
    testing::Values(
        CasoNonNumero{"A", "a\nfoo\n", "a", kChiediLabel + kNonNumero + kFineInserimento},
        CasoNonNumero{"ABeyondInt", "a\n99999999999\n", "a\n99999999999",
                      kChiediLabel + kNonNumero + kFineInserimento},
        CasoNonNumero{"BLabel", "b\nfoo\n", "b\n", kChiediLabel + kNonNumero + kFineInserimento},
        // The airport stored for label 300 is taken out again.
        CasoNonNumero{"BHub", "b\n300\nfoo\n", "b\n300", kTestaB + kNonNumero + kFineInserimento},
        CasoNonNumero{"C", "c\nfoo\n", "c ", kTestaC + kNonNumero + kFineEliminazione},
        CasoNonNumero{"DSignAlone", "d\n- 5\n", "d\n-", kTestaD + kNonNumero + kFineEliminazione},
        CasoNonNumero{"EFirst", "e\nfoo\n", "e", kTestaE + kNonNumero + kFineCollegamento},
        CasoNonNumero{"ESecond", "e\n106\nfoo\n", "e\n106",
                      kTestaE + "Scegli il secondo: " + kNonNumero + kFineCollegamento},
        CasoNonNumero{"FFirst", "f\nfoo\n", "f", kTestaF + kNonNumero + kFineScollegamento},
        CasoNonNumero{"FSecond", "f\n106\nfoo\n", "f\n106\n",
                      kTestaF + "    100\nScegli il secondo: " + kNonNumero + kFineScollegamento}),
    [](const auto& esempio) { return std::string(esempio.param.nome); });

// Several commands in a row.
struct CasoSequenza {
  const char* nome;
  std::string ingresso;                // the commands with their answers
  std::vector<std::string> schermate;  // each command's screen, in order
  int conteggio;                       // airports in the listing afterwards
  std::function<void(Righe&)> cambia;  // the listing's rows afterwards
};

void PrintTo(const CasoSequenza& caso, std::ostream* os) { *os << caso.nome; }

class Sequenza : public testing::TestWithParam<CasoSequenza> {};

TEST_P(Sequenza, ScreensAndListingAfterwards) {
  const auto& caso = GetParam();
  ControllaComandi(caso.ingresso, caso.schermate, caso.conteggio, caso.cambia);
}

INSTANTIATE_TEST_SUITE_P(
    Rete, Sequenza,
    testing::Values(
        // The refused unlink leaves nothing for the next route check to report.
        CasoSequenza{"RefusedUnlinkThenInsert",
                     "f\n120\n100\na\n200\n",
                     {kTestaF + "\nScegli il secondo: " + kScollegaNonHub + kFineScollegamento,
                      kChiediLabel + kFineInserimento},
                     61,
                     [](Righe& r) {
                       r[100] = Davanti(r[100], 200, 1);
                       r.aggiunte.push_back("  200 ->   100-[1]");
                     }},
        CasoSequenza{"LinkTwoLocalsThenUnlinkThem",
                     "e\n120\n121\nf\n120\n121\n",
                     {kTestaE + "Scegli il secondo: " + kFineCollegamento,
                      kTestaF + "\nScegli il secondo: " + kScollegaNonHub + kFineScollegamento},
                     60,
                     nullptr},
        // Once refused as a hub, 121 is removed as any local airport is.
        CasoSequenza{
            "RefusedLocalOnALocalThenRemoveIt",
            "b\n540\n121\nd\n121\n",
            {kTestaB + kCollegaLocaleNonHub + kFineInserimento, kTestaD + kFineEliminazione},
            59,
            [](Righe& r) { r[101] = Senza(r[101], 121, 2); }},
        // A hub that carries a local airport's label: the lookup finds the
        // local airport in the lower slot, so the unlink is refused.
        CasoSequenza{"HubWithALocalsLabel",
                     "a\n120\nf\n120\n100\n",
                     {kChiediLabel + kFineInserimento,
                      "Scegli tra i seguenti Aereoporti HUB quali scollegare:\n" +
                          kHub.substr(0, kHub.size() - 1) + "  120\t\nScegli il primo: " +
                          "\nScegli il secondo: " + kScollegaNonHub + kFineScollegamento},
                     61,
                     [](Righe& r) {
                       r[100] = Davanti(r[100], 120, 1);
                       r.aggiunte.push_back("  120 ->   100-[1]");
                     }}),
    [](const auto& esempio) { return std::string(esempio.param.nome); });

// Once start-up is over, the next allocation is refused: the new airport of
// `b`. The hub answer is still read and the link refused as ever, and the
// refused airport is never taken out (its slot is no slot at all).
TEST(Comandi, InsertLocalWhoseAirportCannotBeHad) {
  std::optional<AllocazioniContate> rifiuto;
  auto rifiutaDopoAvvio = [&](const Grafo*) {
    if (!rifiuto) rifiuto.emplace(1);
  };
  auto esito = EseguiSessione("s\nb\n300\n105\ns\nq\n", 1, rifiutaDopoAvvio);
  rifiuto.reset();
  EXPECT_EQ(esito.guasto, "");
  EXPECT_EQ(esito.stato, 0);
  auto schermate = Schermate(esito.uscita);
  ASSERT_EQ(schermate.size(), 8u);
  EXPECT_EQ(schermate[4], kTestaB + kCreaSenzaVertice + kCreaSenzaVertice + kFineInserimento);
  EXPECT_EQ(schermate[6], Listato(60, Righe{}));
}

// Nothing is discarded between the letter and the answers, so the menu line
// can carry them; what follows them on the line is dropped.
TEST(Comandi, AnswersOnTheMenuLine) {
  EXPECT_EQ(Esegui("s\na200\ns\nq\n").esito.uscita, ListaComandoLista("a\n200\n").esito.uscita);
  EXPECT_EQ(Esegui("s\nb300 105 7 x\ns\nq\n").esito.uscita,
            ListaComandoLista("b\n300\n105\n").esito.uscita);
}

// --- A long random session -------------------------------------------------

TEST(SessioneLunga, NetworkStaysSoundAfterEveryCommand) {
  constexpr int kComandi = 600;
  for (unsigned seme : {1u, 7u, 42u}) {
    std::string guasto;
    int lettereViste = 0;
    auto controllaDopoComando = [&](const Grafo* g) {
      ++lettereViste;
      if (!guasto.empty()) return;
      std::string esito = ControllaInvarianti(g);
      if (!esito.empty()) guasto = "after letter " + std::to_string(lettereViste) + ": " + esito;
    };
    auto esito = EseguiSessione(SessioneCasuale(seme, kComandi), seme, controllaDopoComando);
    EXPECT_EQ(esito.stato, 0) << "seed " << seme;
    EXPECT_EQ(esito.guasto, "") << "seed " << seme;
    EXPECT_EQ(guasto, "") << "seed " << seme;
    // A refused answer on a line of its own leaves the next answer's line to
    // the menu, which reads it as a letter of its own.
    EXPECT_GE(lettereViste, kComandi) << "seed " << seme;
  }
}

}  // namespace
