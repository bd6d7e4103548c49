/*
 * Writes a step of the session, its distances and the look of the drawing as JSON text. Text is
 * built from the inside out: Campo and ListaJson take values that are already JSON and join them
 * as they stand, so a plain string must go through StringaJson first. While a step's links are
 * written they are also indexed by their ends, which lets the reasons that follow name the links
 * along their paths.
 */
#include "vista/json.h"

#include <climits>
#include <cstddef>
#include <map>
#include <utility>

#include "grafo/grafo.h"
#include "percorsi/controllo.h"
#include "rete/dot.h"

namespace {

const char* NomeSorte(Sorte s) {
  switch (s) {
    case Sorte::Aggiunto:
      return "aggiunta";
    case Sorte::Presente:
      return "presente";
    case Sorte::Rifiutato:
      return "rifiutata";
    case Sorte::NonChiesto:
      return "nessuna";
  }
  return "";
}

const char* NomeOrigine(Origine o) {
  switch (o) {
    case Origine::Avvio:
    // A link of unknown origin is written like one present from the start, so the page gets no
    // separate value for it.
    case Origine::Ignota:
      return "avvio";
    case Origine::Utente:
      return "utente";
    case Origine::Controllo:
      return "controllo";
  }
  return "";
}

const char* Vero(bool b) { return b ? "true" : "false"; }

// An empty list becomes null here, where ListaJson alone would give []; a reason without a path is
// written this way.
std::string ListaONull(const std::vector<std::string>& valori) {
  return valori.empty() ? "null" : ListaJson(valori);
}

// `testo` as a JSON string, at the end of `json`.
void AggiungiStringaJson(std::string& json, std::string_view testo) {
  static constexpr char kCifre[] = "0123456789abcdef";
  json += '"';
  for (const char c : testo) {
    // Where char is signed, bytes from 0x80 up are negative and would pass for control characters
    // below. As unsigned they are copied unchanged, so UTF-8 text stays whole.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (c == '\n') {
      json += "\\n";
    } else if (byte < 0x20) {
      json += "\\u00";
      json += kCifre[byte >> 4];
      json += kCifre[byte & 0xf];
    } else {
      json += c;
    }
  }
  json += '"';
}

// Identities count up from 0, so a negative one stands for no airport.
std::string NomeONull(int id) { return id < 0 ? "null" : StringaJson(NomeAeroporto(id)); }

}  // namespace

std::string StringaJson(std::string_view testo) {
  std::string json;
  AggiungiStringaJson(json, testo);
  return json;
}

OggettoJson& OggettoJson::Campo(std::string_view nome, std::string_view valore) {
  // A text of one character is the opening brace alone, so the first field gets no comma before
  // it. The name is escaped here; the value is not.
  if (testo_.size() > 1) testo_ += ',';
  AggiungiStringaJson(testo_, nome);
  testo_ += ':';
  testo_ += valore;
  return *this;
}

// Closes the object and moves its text out, so it is called once, after the last Campo; the object
// holds no usable text afterwards.
std::string OggettoJson::Fine() {
  testo_ += '}';
  return std::move(testo_);
}

std::string ListaJson(const std::vector<std::string>& valori) {
  // Room for the brackets and for each value with a comma, so that the text grows without a new
  // allocation: for "1" and "22" it reserves 7 and fills 6, as the last value has no comma.
  std::size_t n = 2;
  for (const std::string& v : valori) n += v.size() + 1;
  std::string j;
  j.reserve(n);
  j += '[';
  for (std::size_t k = 0; k < valori.size(); ++k) {
    if (k > 0) j += ',';
    j += valori[k];
  }
  j += ']';
  return j;
}

// INT_MAX marks an airport no path reaches, and a negative value a distance that is not there;
// both become null, while 0, the source's own distance, stays a number.
std::string DistanzaJson(int d) { return d == INT_MAX || d < 0 ? "null" : std::to_string(d); }

std::string JsonDellaVoce(int voce, const Voce& v, const VoceMostrata& m) {
  const ReteMostrata& r = m.rete;
  std::vector<std::string> aeroporti;
  for (const AeroportoVisto& a : r.aeroporti) {
    const bool hub = a.tipo == HUB;
    aeroporti.push_back(
        OggettoJson()
            .Campo("id", StringaJson(NomeAeroporto(a.id)))
            .Campo("label", std::to_string(a.label))
            .Campo("tipo", StringaJson(hub ? "HUB" : "LOCALE"))
            .Campo("titolo", StringaJson((hub ? "HUB " : "Locale ") + std::to_string(a.label)))
            .Fine());
  }
  std::vector<std::string> tratte;
  std::map<CapiTratta, std::size_t> indice;  // by the identities of its ends
  for (std::size_t k = 0; k < r.tratte.size(); ++k) {
    const TrattaMostrata& t = r.tratte[k];
    const AeroportoVisto& da = r.aeroporti[static_cast<std::size_t>(t.da)];
    const AeroportoVisto& a = r.aeroporti[static_cast<std::size_t>(t.a)];
    // Keyed with the lesser identity first, as in the lookup for the paths below, so a path finds
    // the link whichever way it crosses it.
    indice[{std::min(da.id, a.id), std::max(da.id, a.id)}] = k;
    OggettoJson tratta;
    tratta.Campo("id", StringaJson(NomeTratta(k)))
        .Campo("da", StringaJson(NomeAeroporto(da.id)))
        .Campo("a", StringaJson(NomeAeroporto(a.id)))
        .Campo("tipo", StringaJson(t.tipo == LDA ? "LDA" : "LNA"))
        .Campo("origine", StringaJson(NomeOrigine(t.origine)))
        .Campo("aggiunta", Vero(t.aggiunta))
        .Campo("titolo", StringaJson(std::to_string(da.label) + " - " + std::to_string(a.label)));
    // A loop is drawn as a small ring beside its airport, a node of its own.
    if (t.da == t.a) tratta.Campo("anello", StringaJson(NomeAnelloDi(NomeAeroporto(da.id))));
    tratte.push_back(tratta.Fine());
  }
  std::vector<std::string> ragioni;
  for (const Ragione& x : m.ragioni) {
    std::vector<std::string> percorso;
    std::vector<std::string> lungo;  // the links of the path
    for (std::size_t p = 0; p < x.percorso.size(); ++p) {
      percorso.push_back(StringaJson(NomeAeroporto(x.percorso[p])));
      // The first airport has no link leading to it. From the second on, each is paired with the
      // one before: the path 4, 2, 9 looks up {2, 4}, then {2, 9}.
      if (p == 0) continue;
      const int u = x.percorso[p - 1];
      const int w = x.percorso[p];
      auto t = indice.find({std::min(u, w), std::max(u, w)});
      // A step of the path whose link is not in the network shown is left out, so there may be
      // fewer links than the path has steps.
      if (t != indice.end()) lungo.push_back(StringaJson(NomeTratta(t->second)));
    }
    ragioni.push_back(OggettoJson()
                          .Campo("sorgente", NomeONull(x.sorgente))
                          .Campo("lontano", NomeONull(x.lontano))
                          .Campo("tratte", DistanzaJson(x.tratte))
                          .Campo("hub", NomeONull(x.hub))
                          .Campo("ancora", NomeONull(x.ancora))
                          .Campo("sorte", StringaJson(NomeSorte(x.sorte)))
                          .Campo("testo", StringaJson(x.testo))
                          .Campo("didascalia", StringaJson(x.didascalia))
                          .Campo("percorso", ListaONull(percorso))
                          .Campo("percorsoTratte", ListaONull(lungo))
                          .Campo("giaPer", NomeONull(x.giaPer))
                          .Fine());
  }
  return OggettoJson()
      .Campo("voce", std::to_string(voce))
      .Campo("passo", std::to_string(v.passo))
      .Campo("prima", Vero(v.prima))
      .Campo("controllo", Vero(m.controllo))
      .Campo("nota", StringaJson(m.nota))
      .Campo("sommario", StringaJson(m.sommario))
      .Campo("aeroporti", ListaJson(aeroporti))
      .Campo("tratte", ListaJson(tratte))
      .Campo("ragioni", ListaJson(ragioni))
      .Fine();
}

std::string JsonDelleDistanze(const ReteMostrata& rete, const std::vector<int>& d) {
  // No distances at all gives null and not an empty object. Otherwise `d` needs one entry per
  // airport, in the order of `rete`, as DistanzeDa returns them; they are read by index without a
  // check.
  if (d.empty()) return "null";
  OggettoJson j;
  for (std::size_t i = 0; i < rete.aeroporti.size(); ++i) {
    j.Campo(NomeAeroporto(rete.aeroporti[i].id), DistanzaJson(d[i]));
  }
  return j.Fine();
}

std::string JsonDellAspetto() {
  return OggettoJson()
      .Campo("limite", std::to_string(MAX_TRATTE))
      .Campo("colori", OggettoJson()
                           .Campo("nuova", StringaJson(kColoreNuovo))
                           .Campo("utente", StringaJson(kColoreUtente))
                           .Campo("controllo", StringaJson(kColoreControllo))
                           .Fine())
      .Fine();
}
