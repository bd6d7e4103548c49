// The program of the page: the session, with its steps kept for the panel
// beside the terminal (vista/passi.h). The page starts it with a seed, which
// the program asks for (pagina.js); the program tells the page of each entry of the
// steps and of the session's end (pagina.js), and exports the calls the
// panel reads what it draws with (cielovia_*: an entry, its picture, a
// click's distances, a run of the hop distances followed step by step, the
// airports a prediction is checked against, and what the program decides
// of every drawing). Everything else passes
// through the console (comune/web/).

#include <emscripten.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "comune/raccolte.h"
#include "comune/terminale.h"
#include "console/menu.h"
#include "grafo/iniziale.h"
#include "vista/corsa.h"
#include "vista/disegno.h"
#include "vista/json.h"
#include "vista/passi.h"
#include "vista/previsione.h"

extern "C" {
// What the program asks of the page and tells it (pagina.js).
double cielovia_seme();
void cielovia_avvisa(int voce, int nuova, const char* titolo, const char* messaggio, int aggiunte,
                     int controllo);
void cielovia_finita(int stato);
}

namespace {

// The steps of the session and what the last call answered. The panel reads
// the steps after the session has ended too: the runtime's end destroys what
// is static, but the program's memory stays until the page drops it for a
// new session. So both are made once and never destroyed.
PassiDellaSessione* passi = nullptr;
std::string& risposta = *new std::string;  // NOLINT(cppcoreguidelines-owning-memory)

bool VoceValida(int j) { return passi != nullptr && j >= 0 && j < passi->Voci(); }

void Avvisa(int j, bool nuova) {
  const Voce& v = passi->VoceN(j);
  const bool controllo = v.passo > 0 && passi->ControlloDi(j);
  cielovia_avvisa(j, nuova ? 1 : 0, v.titolo.c_str(), v.messaggio.c_str(), v.aggiunte,
                  controllo ? 1 : 0);
}

}  // namespace

extern "C" {

// Entry j of the steps as JSON (vista/json.h; its shape in web/tipi.js), or
// null; with `prima`, as it was before its step's check.
EMSCRIPTEN_KEEPALIVE const char* cielovia_voce(int j, int prima) {
  risposta =
      VoceValida(j) ? JsonDellaVoce(j, passi->VoceN(j), passi->Mostrata(j, prima != 0)) : "null";
  return risposta.c_str();
}

// The picture of entry j in DOT, with the places of the previous drawing
// ("NAME X Y" per line); empty for no entry.
EMSCRIPTEN_KEEPALIVE const char* cielovia_dot(int j, int prima, const char* posizioni) {
  risposta = VoceValida(j) ? DotPerLaPagina(passi->Mostrata(j, prima != 0).rete, posizioni) : "";
  return risposta.c_str();
}

// The hop distances from the airport named `nome` on the network of entry j,
// as the route check computes them: {"NAME": legs or null, ...}, or null.
EMSCRIPTEN_KEEPALIVE const char* cielovia_distanze(int j, int prima, const char* nome) {
  risposta = "null";
  if (VoceValida(j)) {
    const ReteMostrata rete = passi->Mostrata(j, prima != 0).rete;
    risposta = JsonDelleDistanze(rete, DistanzeDa(rete, nome));
  }
  return risposta.c_str();
}

// The hop-distance computation from the airport named `nome`, step by step
// (vista/corsa.h), on the network of entry j; null when there is no such airport.
EMSCRIPTEN_KEEPALIVE const char* cielovia_dijkstra(int j, int prima, const char* nome) {
  risposta = VoceValida(j) ? JsonCorsaDa(passi->Mostrata(j, prima != 0).rete, nome) : "null";
  return risposta.c_str();
}

// The same from the source of reason r of entry j, on the network as that
// source's scan began.
EMSCRIPTEN_KEEPALIVE const char* cielovia_dijkstra_ragione(int j, int r) {
  risposta = VoceValida(j) ? JsonCorsaDellaRagione(passi->Mostrata(j), r) : "null";
  return risposta.c_str();
}

// The airports more than four legs from some other on the network of entry
// j before its check (vista/previsione.h), each with its name among the
// entry's airports; null without an entry.
EMSCRIPTEN_KEEPALIVE const char* cielovia_lontani(int j) {
  risposta = "null";
  if (!VoceValida(j)) return risposta.c_str();
  const ReteMostrata rete = passi->Mostrata(j, true).rete;
  const std::unique_ptr<Grafo> g = GrafoMostrato(rete);
  if (g) risposta = JsonLontani(g.get(), NomiPerSlot(rete));
  return risposta.c_str();
}

// What the program decides of the page's drawings, as JSON (vista/json.h).
EMSCRIPTEN_KEEPALIVE const char* cielovia_aspetto() {
  static const std::string aspetto = JsonDellAspetto();
  return aspetto.c_str();
}

}  // extern "C"

int main() {
  if (const double seme = cielovia_seme(); seme >= 0) FissaSeme(static_cast<unsigned>(seme));
  ApriTerminale();
  passi = new PassiDellaSessione(Avvisa);  // NOLINT(cppcoreguidelines-owning-memory)
  PassiDellaSessione& della = *passi;
  RisposteRaccolte risposte;
  UscitaRaccolta uscita;
  int stato = 0;
  {
    const OsservaPassi osserva(della);
    stato = AvviaCieloviaCon(
        [&](const Grafo* g) { della.ComandoConcluso(g, risposte.Presi(), uscita.Scritti()); });
  }
  cielovia_finita(stato);
  return stato;
}
