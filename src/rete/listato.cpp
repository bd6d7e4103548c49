#include "rete/listato.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <set>
#include <string>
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

std::string Alla(long long riga, const std::string& messaggio) {
  return "riga " + std::to_string(riga) + ": " + messaggio;
}

std::string Interrotto(long long riga) {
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
  // Every line goes through here: most are told apart by their end alone.
  if (r.chiusa && !r.testo.ends_with(kTestataListato)) return 0;
  int inizio = InizioDa(r, r.testo);
  for (std::string_view pulizia : kPulizie) {
    auto dove = r.testo.rfind(pulizia);
    if (inizio == 0 && dove != std::string_view::npos) {
      inizio = InizioDa(r, r.testo.substr(dove + pulizia.size()));
    }
  }
  return inizio;
}

// An int written by "%d", the whole of `s`: never a plus sign, a leading
// zero or "-0".
bool Intero(std::string_view s, int& n) {
  const std::string_view cifre = s.substr(!s.empty() && s.front() == '-' ? 1 : 0);
  if (cifre.empty() || cifre.front() == '+') return false;
  if (cifre.front() == '0' && s != "0") return false;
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
  long long riga;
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
std::string Componi(const std::vector<RigaHUB>& righe, long long rigaConteggio, Listato& l) {
  std::map<int, int> hub;           // label -> index in l.aeroporti
  std::map<int, int> locali;        // label -> index in l.aeroporti
  std::map<int, long long> rigaDi;  // hub label -> line of its row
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
      auto voce = [&v] { return std::to_string(v.label) + "-[" + std::to_string(v.tipo) + "]"; };
      if (!viste.emplace(v.label, v.tipo).second) {
        return Alla(r.riga, voce() + " compare due volte nella stessa riga");
      }
      if (v.tipo == LDA && !hub.contains(v.label)) {
        return Alla(r.riga, voce() + " e' un HUB che non ha una riga nel listato");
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

// The parts of a listing, in order.
enum class Parte { Legenda, Vuota1, Conteggio, Vuota2, Righe, Pausa };

// A listing as far as the lines read so far go.
struct InLettura {
  Listato l;
  std::vector<RigaHUB> hub;      // its rows so far, kept until they are put together
  long long rigaConteggio = 0;   // the line of its count
  Parte parte = Parte::Legenda;  // where the next line belongs
  bool concluso = false;         // its pause came, or an error
  std::string errore;            // why it cannot be read, once concluded
};

void ChiudiListato(InLettura& x, std::string errore) {
  x.errore = std::move(errore);
  x.concluso = true;
  x.hub = {};
  if (!x.errore.empty()) {
    const long long riga = x.l.riga;
    x.l = Listato{};
    x.l.riga = riga;
  }
}

// Takes the line `numero` of the input into the listing begun before it.
void Prosegui(InLettura& x, const Riga& r, long long numero) {
  if (x.concluso) return;
  // Its rows are put together only if it turns out to be one of the last
  // two: in a long session most listings are followed by others.
  if (x.parte == Parte::Pausa && r.testo == kInvitoPausa) {
    x.concluso = true;
    return;
  }
  // A line the input ends inside may be any piece of a valid one.
  if (!r.chiusa) return ChiudiListato(x, Interrotto(x.l.riga));
  bool valida = false;
  switch (x.parte) {
    case Parte::Legenda:
      valida = r.testo == kLegendaListato;
      break;
    case Parte::Vuota1:
    case Parte::Vuota2:
      valida = r.testo.empty();
      break;
    case Parte::Conteggio:
      valida = CiSono(r.testo, x.l.nDichiarati);
      x.rigaConteggio = numero;
      break;
    case Parte::Righe:
      if (r.testo.empty()) {
        valida = true;
        break;
      }
      x.hub.push_back({numero, 0, {}});
      if (!LeggiRigaHUB(r.testo, x.hub.back()))
        ChiudiListato(x, Alla(numero, "riga HUB non valida"));
      return;
    case Parte::Pausa:
      return ChiudiListato(x, Alla(numero, "manca la pausa che chiude il listato"));
  }
  if (!valida) return ChiudiListato(x, Alla(numero, "intestazione del listato non valida"));
  x.parte = static_cast<Parte>(static_cast<int>(x.parte) + 1);
}

}  // namespace

// A listing ends at its pause, and the first line of the next one is not a
// line of any part of a listing: the listing being read is always concluded
// by the time the next one begins, which is then the only one still open.
struct LettoreTrascrizione::Stato {
  std::string riga;                     // the line being read, up to its line break
  long long numero = 0;                 // lines taken so far
  bool vuoto = true;                    // no byte came yet
  std::string errore;                   // what settled the answer before the end
  std::optional<InLettura> corrente;    // the last listing begun
  std::optional<InLettura> precedente;  // the one before it

  // Takes the next line, `chiusa` when its line break came.
  void Linea(std::string_view testo, bool chiusa) {
    ++numero;
    if (!testo.empty() && testo.back() == '\r') testo.remove_suffix(1);
    const Riga r{testo, chiusa};
    if (corrente) Prosegui(*corrente, r, numero);
    const int inizio = InizioListato(r);
    if (inizio == 2) {
      errore = Interrotto(numero);
    } else if (inizio == 1) {
      precedente = std::move(corrente);
      corrente.emplace();
      corrente->l.riga = numero;
    }
  }
};

LettoreTrascrizione::LettoreTrascrizione() : stato_(std::make_unique<Stato>()) {}

LettoreTrascrizione::~LettoreTrascrizione() = default;

bool LettoreTrascrizione::Aggiungi(std::string_view pezzo) {
  Stato& s = *stato_;
  if (!s.errore.empty()) return false;
  if (!pezzo.empty()) s.vuoto = false;
  while (!pezzo.empty()) {
    const auto fine = pezzo.find('\n');
    const std::string_view parte = pezzo.substr(0, fine);
    if (s.riga.size() + parte.size() > kRigaMassima) {
      s.errore = Alla(s.numero + 1,
                      "riga troppo lunga: piu' di " + std::to_string(kRigaMassima) + " caratteri");
      s.riga = {};
      s.corrente.reset();
      s.precedente.reset();
      return false;
    }
    if (fine == std::string_view::npos) {
      s.riga += parte;
      return true;
    }
    if (s.riga.empty()) {
      s.Linea(parte, true);
    } else {
      s.riga += parte;
      s.Linea(s.riga, true);
      s.riga.clear();
    }
    pezzo.remove_prefix(fine + 1);
  }
  return true;
}

Trascrizione LettoreTrascrizione::Concludi() {
  Stato& s = *stato_;
  Trascrizione t;
  if (s.errore.empty() && s.vuoto) s.errore = "l'ingresso e' vuoto";
  if (s.errore.empty() && !s.riga.empty()) s.Linea(s.riga, false);
  if (s.errore.empty() && !s.corrente) {
    s.errore = "nell'ingresso non c'e' un listato della rete (il comando s)";
  }
  if (!s.errore.empty()) {
    t.errore = s.errore;
    return t;
  }
  // The last listing first: its faults are the ones to tell.
  for (InLettura* x : {&*s.corrente, s.precedente ? &*s.precedente : nullptr}) {
    if (x == nullptr) break;
    if (!x->concluso) ChiudiListato(*x, Interrotto(x->l.riga));
    if (x->errore.empty()) x->errore = Componi(x->hub, x->rigaConteggio, x->l);
    if (!x->errore.empty()) {
      t.errore = x->errore;
      return t;
    }
  }
  t.ultimo = std::move(s.corrente->l);
  if (s.precedente) t.precedente = std::move(s.precedente->l);
  return t;
}

Trascrizione LeggiTrascrizione(std::string_view testo) {
  LettoreTrascrizione lettore;
  lettore.Aggiungi(testo);
  return lettore.Concludi();
}
