#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "vista/passi.h"

// The JSON that a page reads of the steps; its shape is written down once,
// with the page's other types (web/tipi.js).

// `testo` as a JSON string: between quotes, with quotes, backslashes and
// control characters escaped; every other byte as it is (the texts are UTF-8).
std::string StringaJson(std::string_view testo);

// A JSON object, one field at a time, each value given as JSON.
class OggettoJson {
 public:
  OggettoJson& Campo(std::string_view nome, std::string_view valore);
  // The object, closed; once.
  std::string Fine();

 private:
  std::string testo_ = "{";
};

// A JSON list of `valori`, each given as JSON.
std::string ListaJson(const std::vector<std::string>& valori);

// A number of legs or a dist as JSON: null for none (INT_MAX, or below 0).
std::string DistanzaJson(int d);

// Entry `voce` as it shows `m`: its airports, its links, its reasons.
std::string JsonDellaVoce(int voce, const Voce& v, const VoceMostrata& m);

// The hop distances `d` of the airports of `rete` (DistanzeDa), by name:
// {"a3": 2, "a7": null, ...}, null for unreachable; null when `d` is empty.
std::string JsonDelleDistanze(const ReteMostrata& rete, const std::vector<int>& d);

// What the program decides of the page's drawings: the most legs a route may
// take, and the colours of the links by what made them.
std::string JsonDellAspetto();
