/*
 * Pins the text handed to the page: JSON is compared whole, so field order and spacing count as
 * much as values, while the drawing's DOT text is searched for fragments. A small network written
 * as text goes through a route check with an observer attached, the command is then closed, and
 * the entries stored by the session are turned into both outputs. The two must agree on
 * identities, because labels may repeat.
 */
#include "vista/json.h"

#include <gtest/gtest.h>

#include "comune/terminale.h"
#include "percorsi/controllo.h"
#include "supporto/grafo_da_testo.h"
#include "vista/disegno.h"

namespace {

TEST(StringaJson, EscapesQuotesBackslashesAndControlCharacters) {
  struct Caso {
    std::string_view testo;
    const char* json;
  };
  // The row with a NUL gives its length, 3, since a view made from the literal alone would stop at
  // that byte. Newline has the short escape, while carriage return and tab take the four-digit
  // form.
  const Caso casi[] = {
      {"", R"("")"},
      {R"(a "b" \c)", R"("a \"b\" \\c")"},
      {"riga\nriga\r\t", R"("riga\nriga\u000d\u0009")"},
      {std::string_view("\x01\x1f\0", 3), R"("\u0001\u001f\u0000")"},
      {"perché più", "\"perché più\""},
  };
  for (const Caso& c : casi) EXPECT_EQ(StringaJson(c.testo), c.json);
}

// Two hubs with one label: each airport its own identity, the link the check
// made between them red, its reason naming both by identity.
TEST(JsonDellaVoce, NamesEachAirportByAnIdentityOfItsOwn) {
  // The link is given by slots, as label 1 would fit two airports. Slot 2 starts with no link, so
  // the scan from slot 0 finds it unreachable.
  auto g = GrafoDaTesto("H1 H2 H1 ; #0-#1");
  PassiDellaSessione passi;
  {
    const TerminaleScritto t("");
    // Must be alive while the check runs: the end of the check is what stores step 0 and its two
    // entries, before and after.
    const OsservaPassi osserva(passi);
    ControllaPercorsi(g.get());
  }
  // The check has already stored the step, so this adds none and only marks the last entry as
  // ended.
  passi.ComandoConcluso(g.get(), "", "");
  EXPECT_EQ(
      JsonDellaVoce(1, passi.VoceN(1), passi.Mostrata(1)),
      R"({"voce":1,"passo":0,"prima":false,"controllo":true,)"
      R"("nota":"1 tratta aggiunta (in rosso), su 1 aeroporto lontano incontrato. )"
      R"(Puntare una riga per vederla.",)"
      R"("sommario":"1 tratta aggiunta (in rosso), su 1 aeroporto lontano incontrato.",)"
      R"("aeroporti":[{"id":"a0","label":1,"tipo":"HUB","titolo":"HUB 1"},)"
      R"({"id":"a1","label":2,"tipo":"HUB","titolo":"HUB 2"},)"
      R"({"id":"a2","label":1,"tipo":"HUB","titolo":"HUB 1"}],)"
      R"("tratte":[{"id":"t0","da":"a0","a":"a1","tipo":"LDA","origine":"avvio",)"
      R"("aggiunta":false,"titolo":"1 - 2"},)"
      R"({"id":"t1","da":"a0","a":"a2","tipo":"LDA","origine":"controllo",)"
      R"("aggiunta":true,"titolo":"1 - 1"}],)"
      R"("ragioni":[{"sorgente":"a0","lontano":"a2","tratte":null,"hub":"a2","ancora":"a0",)"
      R"("sorte":"aggiunta","testo":"1 era irraggiungibile da 1: collegato l'HUB 1 all'ancora 1",)"
      R"("didascalia":"Nessun percorso univa 1 e 1.","percorso":null,"percorsoTratte":null,)"
      R"("giaPer":null}]})");
  // Before the check: no red link, no reason.
  EXPECT_EQ(
      JsonDellaVoce(0, passi.VoceN(0), passi.Mostrata(0)),
      R"({"voce":0,"passo":0,"prima":true,"controllo":true,)"
      R"("nota":"La rete come l'hanno fatta i collegamenti casuali, prima del controllo.",)"
      R"("sommario":"La rete come l'hanno fatta i collegamenti casuali, prima del controllo.",)"
      R"("aeroporti":[{"id":"a0","label":1,"tipo":"HUB","titolo":"HUB 1"},)"
      R"({"id":"a1","label":2,"tipo":"HUB","titolo":"HUB 2"},)"
      R"({"id":"a2","label":1,"tipo":"HUB","titolo":"HUB 1"}],)"
      R"("tratte":[{"id":"t0","da":"a0","a":"a1","tipo":"LDA","origine":"avvio",)"
      R"("aggiunta":false,"titolo":"1 - 2"}],"ragioni":[]})");
  const ReteMostrata rete = passi.Mostrata(1).rete;
  EXPECT_EQ(JsonDelleDistanze(rete, DistanzeDa(rete, "a2")), R"({"a0":1,"a1":2,"a2":0})");
  // Distances taken before the check, when a2 had no link, so only a2 itself is reached. They can
  // be named through the later network because the check adds links, not airports.
  EXPECT_EQ(JsonDelleDistanze(rete, DistanzeDa(passi.Mostrata(0).rete, "a2")),
            R"({"a0":null,"a1":null,"a2":0})");
  // An unknown source gives no distances at all, hence a bare null and not an object of nulls.
  EXPECT_EQ(JsonDelleDistanze(rete, DistanzeDa(rete, "a9")), "null");
  // The picture's nodes and links carry the same names: two nodes labelled 1.
  const std::string dot = DotPerLaPagina(rete, "");
  for (const char* atteso : {R"("a0" [label="1", id="a0", )", R"("a2" [label="1", id="a2", )",
                             R"("a1" [label="2", id="a1", )", R"("a0" -- "a1" [id="t0"])",
                             R"("a0" -- "a2" [color="#d62728", )"}) {
    EXPECT_NE(dot.find(atteso), std::string::npos) << atteso << " in\n" << dot;
  }
  // Searched apart from the red link's opening, since its identity comes last, after the other
  // attributes.
  EXPECT_NE(dot.find(R"(, id="t1"];)"), std::string::npos) << dot;
  // A loop: its ring a node of its own, named and identified apart from the link.
  auto solo = GrafoDaTesto("H1 ; 1-1");
  PassiDellaSessione anello;
  {
    const TerminaleScritto t("");
    const OsservaPassi osserva(anello);
    ControllaPercorsi(solo.get());
  }
  // A lone airport has no far one, so nothing is added, yet start-up still makes entry 1.
  anello.ComandoConcluso(solo.get(), "", "");
  const std::string ad = DotPerLaPagina(anello.Mostrata(1).rete, "");
  EXPECT_NE(ad.find(R"("a0~anello" [label="", shape=circle)"), std::string::npos) << ad;
  EXPECT_NE(ad.find(R"(fillcolor=none, id="a0~anello"];)"), std::string::npos) << ad;
  EXPECT_NE(ad.find(R"("a0" -- "a0~anello" [len=0.05, id="t0"];)"), std::string::npos) << ad;
  // The JSON must give the ring the very name its node has in the drawing.
  EXPECT_NE(JsonDellaVoce(1, anello.VoceN(1), anello.Mostrata(1)).find(R"("anello":"a0~anello")"),
            std::string::npos);
}

// The colour under "nuova" is the one expected on the added link in the drawing above.
TEST(JsonDellAspetto, GivesTheMostLegsAndTheColoursOfTheLinks) {
  EXPECT_EQ(
      JsonDellAspetto(),
      R"({"limite":4,"colori":{"nuova":"#d62728","utente":"#1f77b4","controllo":"#7b4fa6"}})");
}

}  // namespace
