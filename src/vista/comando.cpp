/*
 * Cuts raw session text into trimmed lines, drops the blank ones, and draws from the rest a
 * command's answers and its closing message. Chunks must reach Di in the order the commands ran,
 * since the object remembers whether the last one stopped in mid-line.
 */
#include "vista/comando.h"

#include <vector>

namespace {

constexpr std::string_view kSpazi = " \t\r\v\f";

std::string_view Rifilata(std::string_view riga) {
  const std::size_t da = riga.find_first_not_of(kSpazi);
  if (da == std::string_view::npos) return {};
  return riga.substr(da, riga.find_last_not_of(kSpazi) - da + 1);
}

// The lines of `testo` that hold more than blanks, trimmed.
std::vector<std::string_view> Righe(std::string_view testo) {
  std::vector<std::string_view> righe;
  while (!testo.empty()) {
    const std::size_t fine = testo.find('\n');
    const std::string_view riga = Rifilata(testo.substr(0, fine));
    if (!riga.empty()) righe.push_back(riga);
    testo = fine == std::string_view::npos ? std::string_view() : testo.substr(fine + 1);
  }
  return righe;
}

}  // namespace

std::string RisposteDeiComandi::Di(std::string_view presi) {
  // With no line break the whole chunk belongs to the earlier command and the flag stays set.
  // After "s x", the chunk "yz\nq\n" gives only "q".
  if (aMetaRiga_) {
    const std::size_t a_capo = presi.find('\n');
    presi = a_capo == std::string_view::npos ? std::string_view() : presi.substr(a_capo + 1);
    aMetaRiga_ = a_capo == std::string_view::npos;
  }
  // An empty chunk leaves the flag as it was; back() needs at least one byte.
  if (!presi.empty()) aMetaRiga_ = presi.back() != '\n';
  std::string risposte;
  for (const std::string_view riga : Righe(presi)) {
    if (!risposte.empty()) risposte += ' ';
    risposte += riga;
  }
  return risposte;
}

std::string MessaggioDi(std::string_view uscita) {
  const std::vector<std::string_view> righe = Righe(uscita);
  for (std::size_t k = righe.size(); k-- > 1;) {
    if (righe[k] == "Utilizzare la funzione di Stampa") return std::string(righe[k - 1]);
  }
  for (std::size_t k = righe.size(); k-- > 0;) {
    if (righe[k].starts_with("ERRORE:")) return std::string(righe[k]);
  }
  return "";
}
