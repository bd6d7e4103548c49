#pragma once

// The cases of a Linux terminal's line editing (tests/dati/modifiche_riga.txt,
// whose head says their form), as the C++ tests read them; the page's tests
// read the same file.

#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

struct CasoRiga {
  std::string nome;
  std::string impostazioni;  // linux, byte, intera, muto, vecchia, nessuna
  std::string tasti;
  std::string aperta;
  std::vector<std::string> risposte;
  bool fineInput = false;  // the last answer is the end of input
};

inline void PrintTo(const CasoRiga& caso, std::ostream* os) { *os << caso.nome; }

// A field's bytes, its escapes undone: \xHH, \n, \r, \t, \b, \\ and \(N c).
inline std::string TestoDelCampo(std::string_view campo) {
  std::string byte;
  for (std::size_t i = 0; i < campo.size(); ++i) {
    if (campo[i] != '\\' || i + 1 == campo.size()) {
      byte.push_back(campo[i]);
      continue;
    }
    const char c = campo[++i];
    if (c == 'x') {
      byte.push_back(
          static_cast<char>(std::stoi(std::string(campo.substr(i + 1, 2)), nullptr, 16)));
      i += 2;
    } else if (c == '(') {
      const std::size_t spazio = campo.find(' ', i);
      const std::size_t volte = std::stoul(std::string(campo.substr(i + 1, spazio - i - 1)));
      byte.append(volte, campo[spazio + 1]);
      i = campo.find(')', spazio + 1);
    } else {
      byte.push_back(c == 'n' ? '\n' : c == 'r' ? '\r' : c == 't' ? '\t' : c == 'b' ? '\b' : c);
    }
  }
  return byte;
}

// Every case of the file, in its order; none when it cannot be read.
inline std::vector<CasoRiga> CasiRiga(const std::string& percorso) {
  std::ifstream file(percorso, std::ios::binary);
  std::vector<CasoRiga> casi;
  std::string riga;
  while (std::getline(file, riga)) {
    if (riga.empty() || riga[0] == '#') continue;
    std::vector<std::string> campi;
    std::istringstream righe(riga);
    for (std::string campo; std::getline(righe, campo, '\t');) campi.push_back(campo);
    if (riga.back() == '\t') campi.emplace_back();
    CasoRiga caso;
    caso.nome = campi.at(0);
    caso.impostazioni = campi.at(1);
    caso.tasti = TestoDelCampo(campi.at(2));
    caso.aperta = TestoDelCampo(campi.at(3));
    for (std::size_t i = 5; i < campi.size(); ++i) {
      if (campi[i] == "<fine>") {
        caso.fineInput = true;
        break;
      }
      caso.risposte.push_back(TestoDelCampo(campi[i]));
    }
    casi.push_back(std::move(caso));
  }
  return casi;
}

inline std::vector<CasoRiga> CasiRiga() {
  return CasiRiga(std::string(CIELOVIA_DATI) + "/modifiche_riga.txt");
}
