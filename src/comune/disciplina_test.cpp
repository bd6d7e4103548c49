#include "comune/disciplina.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "supporto/casi_riga.h"

namespace {

// The settings a case names (tests/dati/modifiche_riga.txt).
ImpostazioniRiga Impostazioni(const std::string& nome) {
  ImpostazioniRiga d = ImpostazioniLinux(nome != "byte");
  if (nome == "intera") d.rigaACaratteri = false;
  if (nome == "muto") {
    d.rigaACaratteri = false;
    d.ristampa = -1;
  }
  if (nome == "vecchia") {
    d = ImpostazioniRiga{};
    d.cancella = '#';
    d.cancellaRiga = '@';
    d.fineRiga = ';';
  }
  if (nome == "nessuna") d = ImpostazioniRiga{};
  return d;
}

class ModificaRigaTest : public ::testing::TestWithParam<CasoRiga> {};

// Line by line, as the session edits the raw bytes of a pause: what came
// before a line is never erased.
TEST_P(ModificaRigaTest, EditsAsTheTerminalWould) {
  const CasoRiga& caso = GetParam();
  const ImpostazioniRiga d = Impostazioni(caso.impostazioni);
  std::string_view grezzi = caso.tasti;
  std::vector<std::string> risposte;
  bool fineInput = false;
  std::string aperta;
  for (;;) {
    std::string riga = "prima\n";
    const RigaModificata esito = ModificaRiga(grezzi, d, riga);
    ASSERT_EQ(riga.rfind("prima\n", 0), 0u);
    riga.erase(0, 6);
    grezzi.remove_prefix(esito.presi);
    if (esito.fine == FineRiga::FineInput) {
      fineInput = true;
      break;
    }
    if (esito.fine == FineRiga::Aperta) {
      aperta = riga;
      EXPECT_EQ(esito.iniziata, !riga.empty());
      break;
    }
    risposte.push_back(riga);
  }
  EXPECT_EQ(risposte, caso.risposte);
  EXPECT_EQ(fineInput, caso.fineInput);
  if (!fineInput) {
    EXPECT_EQ(aperta, caso.aperta);
  }
}

INSTANTIATE_TEST_SUITE_P(Casi, ModificaRigaTest, ::testing::ValuesIn(CasiRiga()),
                         [](const auto& caso) { return caso.param.nome; });

// A line still open, made raw again from what it holds: what is typed next
// edits it as it would have edited the line the keys made (an erase, a
// literal next's byte, a line erase), over the cases' keys, each less the
// line break it ends with, so that its last line stays open, and then with
// a literal next after them too.
TEST(ModificaRiga, ALineMadeRawAgainEditsAsTheKeysDid) {
  for (const CasoRiga& caso : CasiRiga()) {
    for (const bool conLetterale : {false, true}) {
      SCOPED_TRACE(caso.nome + (conLetterale ? " and Ctrl-V" : ""));
      const ImpostazioniRiga d = Impostazioni(caso.impostazioni);
      std::string tasti = caso.tasti;
      if (!tasti.empty() && tasti.back() == '\n') tasti.pop_back();
      if (conLetterale) tasti.push_back('\x16');
      std::string_view ultima = tasti;  // the raw bytes of the last line
      std::string riga;
      RigaModificata esito{};
      for (std::string_view grezzi = tasti; !grezzi.empty();) {
        riga.clear();
        ultima = grezzi;
        esito = ModificaRiga(grezzi, d, riga);
        grezzi.remove_prefix(esito.presi);
      }
      if (esito.fine != FineRiga::Aperta) continue;
      const std::string daCapo = GrezziDellaRiga(riga, esito.letterale, d);
      EXPECT_LE(daCapo.size(), 2 * riga.size() + 1);
      for (const std::string dopo : {"", "\x7fz\n", "\x04", "\x15\n", "\x17#@\n"}) {
        std::string attesa;
        const RigaModificata comeLeChiavi = ModificaRiga(std::string(ultima) + dopo, d, attesa);
        std::string ottenuta;
        const RigaModificata daCapoPoi = ModificaRiga(daCapo + dopo, d, ottenuta);
        EXPECT_EQ(ottenuta, attesa) << "then " << dopo;
        EXPECT_EQ(daCapoPoi.fine, comeLeChiavi.fine) << "then " << dopo;
      }
    }
  }
}

// A literal next at the end of the bytes waits for its byte: the line is
// begun though it holds nothing, and the byte that ends it comes next.
TEST(ModificaRiga, ALiteralNextAtTheEndBeginsTheLine) {
  const ImpostazioniRiga d = ImpostazioniLinux();
  std::string riga;
  const RigaModificata esito = ModificaRiga("\x16", d, riga);
  EXPECT_EQ(esito.fine, FineRiga::Aperta);
  EXPECT_TRUE(esito.iniziata);
  EXPECT_TRUE(UltimaRigaIniziata("s\n\x16", d));
  EXPECT_TRUE(UltimaRigaIniziata("s\nq", d));
  EXPECT_FALSE(UltimaRigaIniziata("s\nq\x7f", d));
  EXPECT_FALSE(UltimaRigaIniziata("q\n", d));
  EXPECT_FALSE(UltimaRigaIniziata("\x04q", d));  // nothing is read past the end of input
}

}  // namespace
