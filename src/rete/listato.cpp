#include "rete/listato.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>
#include <utility>

#include "comune/terminale.h"
#include "console/listati.h"
#include "grafo/grafo.h"

namespace {

// How a screen is cleared: on a pipe, on a terminal, and on a terminal by
// the older form that also dropped the scrollback.
constexpr std::string_view kPulizie[] = {kPulisciScritto, kPulisciTerminale,
                                         "\x1b[H\x1b[2J\x1b[3J"};

struct Riga {
  std::string_view testo;  // without its line break and a carriage return before it
  bool chiusa;             // false for a last line that the input ends inside
};

std::vector<Riga> DividiRighe(std::string_view testo) {
  std::vector<Riga> righe;
  while (!testo.empty()) {
    auto fine = testo.find('\n');
    bool chiusa = fine != std::string_view::npos;
    std::string_view riga = testo.substr(0, fine);
    if (!riga.empty() && riga.back() == '\r') riga.remove_suffix(1);
    righe.push_back({riga, chiusa});
    testo.remove_prefix(chiusa ? fine + 1 : testo.size());
  }
  return righe;
}

std::string Alla(int riga, const std::string& messaggio) {
  return "riga " + std::to_string(riga) + ": " + messaggio;
}

std::string Interrotto(int riga) {
  return Alla(riga, "il listato si interrompe: l'ingresso finisce prima della pausa che lo chiude");
}

int InizioDa(const Riga& r, std::string_view resto) {
  if (resto == kTestataListato) return 1;
  if (!r.chiusa && !resto.empty() && kTestataListato.substr(0, resto.size()) == resto) return 2;
  return 0;
}

// 1 when the line opens a listing, 2 when the input ends inside the first
// line of one, else 0. A terminal that cannot clear its screen gets a line
// break instead, which leaves the first line of the listing a line of its own.
int InizioListato(const Riga& r) {
  int inizio = InizioDa(r, r.testo);
  for (std::string_view pulizia : kPulizie) {
    auto dove = r.testo.rfind(pulizia);
    if (inizio == 0 && dove != std::string_view::npos) {
      inizio = InizioDa(r, r.testo.substr(dove + pulizia.size()));
    }
  }
  return inizio;
}

// An int written by "%d", the whole of `s`.
bool Intero(std::string_view s, int& n) {
  if (s.empty() || s.front() == '+') return false;
  auto [fine, errore] = std::from_chars(s.data(), s.data() + s.size(), n);
  return errore == std::errc() && fine == s.data() + s.size();
}

// A label written by "%5d" at the front of `s`, which it then leaves behind:
// blanks only in front of a number shorter than five characters.
bool Campo(std::string_view& s, int& n) {
  std::size_t blank = s.find_first_not_of(' ');
  if (blank == std::string_view::npos) return false;
  std::size_t segno = blank + (s[blank] == '-' ? 1 : 0);
  std::size_t cifre = std::min(s.find_first_not_of("0123456789", segno), s.size());
  std::size_t lunghezza = cifre - blank;
  if (blank > 0 && blank + lunghezza != 5) return false;
  if (!Intero(s.substr(blank, lunghezza), n)) return false;
  s.remove_prefix(cifre);
  return true;
}

bool Prefisso(std::string_view& s, std::string_view p) {
  if (s.substr(0, p.size()) != p) return false;
  s.remove_prefix(p.size());
  return true;
}

struct Voce {
  int label;
  int tipo;
};

struct RigaHUB {
  int riga;
  int label;
  std::vector<Voce> voci;
};

// "%5d ->" followed by " %5d-[%d]" for each link, kind 1 or 2.
bool LeggiRigaHUB(std::string_view s, RigaHUB& r) {
  if (!Campo(s, r.label) || !Prefisso(s, " ->")) return false;
  while (!s.empty()) {
    Voce v{};
    if (!Prefisso(s, " ") || !Campo(s, v.label) || !Prefisso(s, "-[")) return false;
    if (Prefisso(s, "1]")) {
      v.tipo = LDA;
    } else if (Prefisso(s, "2]")) {
      v.tipo = LNA;
    } else {
      return false;
    }
    r.voci.push_back(v);
  }
  return true;
}

bool CiSono(std::string_view s, int& n) {
  if (!Prefisso(s, kContoPrima) || s.size() < kContoDopo.size()) return false;
  if (s.substr(s.size() - kContoDopo.size()) != kContoDopo) return false;
  s.remove_suffix(kContoDopo.size());
  return !s.empty() && s.front() != '-' && Intero(s, n);
}

// Turns the rows into airports and links, or answers why they contradict
// one another.
std::string Componi(const std::vector<RigaHUB>& righe, int rigaConteggio, Listato& l) {
  std::map<int, int> hub;     // label -> index in l.aeroporti
  std::map<int, int> locali;  // label -> index in l.aeroporti
  std::map<int, int> rigaDi;  // hub label -> line of its row
  for (const RigaHUB& r : righe) {
    auto [gia, nuova] = rigaDi.emplace(r.label, r.riga);
    if (!nuova) {
      return Alla(r.riga, "la label " + std::to_string(r.label) +
                              " e' gia' in una riga HUB (riga " + std::to_string(gia->second) +
                              "): il listato non distingue i due aeroporti");
    }
    hub[r.label] = static_cast<int>(l.aeroporti.size());
    l.aeroporti.push_back({r.label, HUB});
  }
  std::map<int, std::set<int>> hubDi;  // hub label -> labels of the hubs its row shows
  for (const RigaHUB& r : righe) {
    std::set<std::pair<int, int>> viste;
    for (const Voce& v : r.voci) {
      std::string voce = std::to_string(v.label) + "-[" + std::to_string(v.tipo) + "]";
      if (!viste.emplace(v.label, v.tipo).second) {
        return Alla(r.riga, voce + " compare due volte nella stessa riga");
      }
      if (v.tipo == LDA && !hub.contains(v.label)) {
        return Alla(r.riga, voce + " e' un HUB che non ha una riga nel listato");
      }
      if (v.tipo == LDA) hubDi[r.label].insert(v.label);
    }
  }
  std::set<std::pair<int, int>> fatte;
  for (const RigaHUB& r : righe) {
    int da = hub[r.label];
    for (const Voce& v : r.voci) {
      if (v.tipo == LDA) {
        if (!hubDi[v.label].contains(r.label)) {
          return Alla(r.riga, "il collegamento " + std::to_string(r.label) + "-" +
                                  std::to_string(v.label) + " manca nella riga di " +
                                  std::to_string(v.label) + " (riga " +
                                  std::to_string(rigaDi[v.label]) + ")");
        }
        int a = hub[v.label];
        if (fatte.emplace(std::min(da, a), std::max(da, a)).second)
          l.tratte.push_back({da, a, LDA});
        continue;
      }
      auto [dove, nuovo] = locali.emplace(v.label, static_cast<int>(l.aeroporti.size()));
      if (nuovo) l.aeroporti.push_back({v.label, LOCALE});
      l.tratte.push_back({da, dove->second, LNA});
    }
  }
  l.nHub = static_cast<int>(righe.size());
  auto mostrati = static_cast<int>(l.aeroporti.size());
  if (l.nDichiarati < mostrati) {
    return Alla(rigaConteggio, "il conteggio del listato (" + std::to_string(l.nDichiarati) +
                                   ") e' minore degli aeroporti che le sue righe mostrano (" +
                                   std::to_string(mostrati) + ")");
  }
  return {};
}

// Reads the listing whose first line is righe[k].
std::string LeggiListato(const std::vector<Riga>& righe, std::size_t k, Listato& l) {
  l = Listato{};
  l.riga = static_cast<int>(k) + 1;
  std::vector<RigaHUB> hub;
  int rigaConteggio = 0;
  // The parts of a listing, in order.
  enum { Legenda, Vuota1, Conteggio, Vuota2, Righe, Pausa } parte = Legenda;
  for (std::size_t i = k + 1;; ++i) {
    if (i >= righe.size()) return Interrotto(l.riga);
    const Riga& r = righe[i];
    const int numero = static_cast<int>(i) + 1;
    if (parte == Pausa && r.testo == kInvitoPausa) break;
    // A line the input ends inside may be any piece of a valid one.
    if (!r.chiusa) return Interrotto(l.riga);
    bool valida = false;
    switch (parte) {
      case Legenda:
        valida = r.testo == kLegendaListato;
        break;
      case Vuota1:
      case Vuota2:
        valida = r.testo.empty();
        break;
      case Conteggio:
        valida = CiSono(r.testo, l.nDichiarati);
        rigaConteggio = numero;
        break;
      case Righe:
        if (r.testo.empty()) {
          valida = true;
          break;
        }
        hub.push_back({numero, 0, {}});
        valida = LeggiRigaHUB(r.testo, hub.back());
        if (!valida) return Alla(numero, "riga HUB non valida");
        continue;
      case Pausa:
        return Alla(numero, "manca la pausa che chiude il listato");
    }
    if (!valida) return Alla(numero, "intestazione del listato non valida");
    parte = static_cast<decltype(parte)>(parte + 1);
  }
  return Componi(hub, rigaConteggio, l);
}

}  // namespace

Trascrizione LeggiTrascrizione(std::string_view testo) {
  Trascrizione t;
  if (testo.empty()) {
    t.errore = "l'ingresso e' vuoto";
    return t;
  }
  std::vector<Riga> righe = DividiRighe(testo);
  std::vector<std::size_t> inizi;
  for (std::size_t i = 0; i < righe.size(); ++i) {
    int inizio = InizioListato(righe[i]);
    if (inizio == 2) {
      t.errore = Interrotto(static_cast<int>(i) + 1);
      return t;
    }
    if (inizio == 1) inizi.push_back(i);
  }
  if (inizi.empty()) {
    t.errore = "nell'ingresso non c'e' un listato della rete (il comando s)";
    return t;
  }
  t.errore = LeggiListato(righe, inizi.back(), t.ultimo);
  if (!t.errore.empty() || inizi.size() < 2) return t;
  t.precedente.emplace();
  t.errore = LeggiListato(righe, inizi[inizi.size() - 2], *t.precedente);
  return t;
}
