// The program of the page (web/): the page's one boundary with the system.
// The page starts it with the address's fragment as its argument, and learns
// from it when the session has ended; everything else passes through the
// console (comune/web/).

#include <emscripten.h>

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "comune/terminale.h"
#include "console/menu.h"
#include "grafo/iniziale.h"
#include "percorsi/controllo.h"
#include "rete/dot.h"
#include "web/vista.h"

namespace {

// The seed that a fragment "#seme=N" names (N from 0 to 4294967295; other
// fields may stand beside it, separated by '&'); none in any other fragment.
std::optional<unsigned> SemeDelFrammento(std::string_view frammento) {
  if (!frammento.empty() && frammento.front() == '#') frammento.remove_prefix(1);
  constexpr std::string_view kChiave = "seme=";
  while (!frammento.empty()) {
    const auto fine = frammento.find('&');
    std::string_view campo = frammento.substr(0, fine);
    frammento = fine == std::string_view::npos ? std::string_view() : frammento.substr(fine + 1);
    if (campo.substr(0, kChiave.size()) != kChiave) continue;
    campo.remove_prefix(kChiave.size());
    unsigned seme = 0;
    const auto [resto, errore] = std::from_chars(campo.data(), campo.data() + campo.size(), seme);
    if (errore == std::errc() && resto == campo.data() + campo.size() && !campo.empty())
      return seme;
    return std::nullopt;
  }
  return std::nullopt;
}

// What the page is shown of the network, once it is repaired at start-up and
// after every command (web/vista.h).
void OsservaNellaPagina(const Grafo* g) { ComandoConcluso(g); }

// Tells the page that the session has ended, with the program's status.
EM_JS(void, SessioneFinita, (int stato), { Module["ponte"].finita(stato); });

}  // namespace

extern "C" {

// What the page draws by that the program decides, as JSON: the most legs a
// route may take, and the colours of the links by what made them.
EMSCRIPTEN_KEEPALIVE const char* cielovia_aspetto() {
  static const std::string aspetto =
      "{\"limite\":" + std::to_string(MAX_TRATTE) + ",\"colori\":{\"nuova\":\"" + kColoreNuovo +
      "\",\"utente\":\"" + kColoreUtente + "\",\"controllo\":\"" + kColoreControllo + "\"}}";
  return aspetto.c_str();
}

}  // extern "C"

int main(int argc, char** argv) {
  if (argc > 1) {
    if (const auto seme = SemeDelFrammento(argv[1])) FissaSeme(*seme);
  }
  ApriTerminale();
  const VistaDellaSessione vista;
  const int stato = AvviaCieloviaCon(OsservaNellaPagina);
  SessioneFinita(stato);
  return stato;
}
