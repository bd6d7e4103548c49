#include "rete/lettura.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <exception>
#include <optional>
#include <random>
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

// What the buffer of a line keeps between lines.
constexpr std::size_t kBloccoRiga = std::size_t{1} << 16;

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
// break instead, which leaves the first line of the listing a line of its
// own. The menu's prompt begins as that line does: a line the input ends
// inside, with no clear in it, right after the menu's last rule, is the
// prompt cut short.
int InizioListato(const Riga& r, bool dopoTratto) {
  // Every line goes through here: most are told apart by their end alone.
  if (r.chiusa && !r.testo.ends_with(kTestataListato)) return 0;
  const bool invito = !r.chiusa && dopoTratto && kInvitoScelta.starts_with(r.testo);
  int inizio = invito ? 0 : InizioDa(r, r.testo);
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
  int indice;  // in Listato::aeroporti, once the rows are put together
};

// One hub row; its entries are a run of the listing's `voci`.
struct RigaHUB {
  long long riga;     // its line in the input
  int label;          // the hub's label
  std::size_t prima;  // where its entries begin in `voci`
  std::size_t dopo;   // one past its last entry
};

// "%5d ->" followed by " %5d-[%d]" for each link, kind 1 or 2, whose
// entries go to the end of `voci`.
bool LeggiRigaHUB(std::string_view s, RigaHUB& r, std::vector<Voce>& voci) {
  r.prima = voci.size();
  r.dopo = r.prima;
  if (!Campo(s, r.label) || !Prefisso(s, " ->")) return false;
  while (!s.empty()) {
    Voce v{0, 0, -1};
    if (!Prefisso(s, " ") || !Campo(s, v.label) || !Prefisso(s, "-[")) return false;
    if (Prefisso(s, "1]")) {
      v.tipo = LDA;
    } else if (Prefisso(s, "2]")) {
      v.tipo = LNA;
    } else {
      return false;
    }
    voci.push_back(v);
  }
  r.dopo = voci.size();
  return true;
}

bool CiSono(std::string_view s, int& n) {
  if (!Prefisso(s, kContoPrima) || s.size() < kContoDopo.size()) return false;
  if (s.substr(s.size() - kContoDopo.size()) != kContoDopo) return false;
  s.remove_suffix(kContoDopo.size());
  return !s.empty() && s.front() != '-' && Intero(s, n);
}

// The key of the label table's hash: a random odd multiplier drawn once per
// run, so that no listing can be made in advance whose labels all share a
// place (with a fixed hash, 320,000 crafted labels took minutes to read).
std::uint64_t Moltiplicatore() {
  static const std::uint64_t moltiplicatore = [] {
    std::uint64_t m = 0x9E3779B97F4A7C15ULL;
    try {
      std::random_device caso;
      m ^= (static_cast<std::uint64_t>(caso()) << 32) ^ caso();
    } catch (const std::exception&) {
      // No source of randomness: the clock, which no one can foresee either.
      m ^= static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    }
    return m | 1;
  }();
  return moltiplicatore;
}

// The airports of one kind by label: open addressing over a table of at
// least twice as many places as airports, each place an index in
// `aeroporti` or -1. A lookup costs a few probes whatever the labels, where
// a tree would cost its depth and a node of its own per airport: the place
// is the top bits of the label times a random odd number, which any two
// labels share with a chance of two in the table's size, whoever chose them.
class IndiceLabel {
 public:
  IndiceLabel(const std::vector<AeroportoListato>& aeroporti, std::size_t quanti)
      : aeroporti_(aeroporti), moltiplicatore_(Moltiplicatore()), bits_(Bit(quanti)) {
    posti_.assign(std::size_t{1} << bits_, -1);
  }
  // The index of `label`, or -1.
  [[nodiscard]] int Trova(int label) const {
    const std::size_t posto = Posto(label);
    return posto < posti_.size() ? posti_[posto] : -1;
  }
  // Files `indice` under `label`, which Trova does not know yet; the table
  // always has room for it.
  void Aggiungi(int label, int indice) {
    const std::size_t posto = Posto(label);
    if (posto < posti_.size()) posti_[posto] = indice;
  }

 private:
  // The place of `label`, or the free one where it would go; past the end
  // of the table should it have no free place and not hold `label`.
  [[nodiscard]] std::size_t Posto(int label) const {
    const auto chiave = static_cast<std::uint64_t>(static_cast<std::uint32_t>(label));
    const std::size_t maschera = posti_.size() - 1;
    auto i = static_cast<std::size_t>((chiave * moltiplicatore_) >> (64 - bits_));
    for (std::size_t visti = 0; visti < posti_.size(); ++visti) {
      const int indice = posti_[i];
      if (indice < 0 || aeroporti_[static_cast<std::size_t>(indice)].label == label) return i;
      i = (i + 1) & maschera;
    }
    return posti_.size();
  }

  // How many bits the places of `quanti` airports take: at least twice as
  // many places, and 16 at least.
  static int Bit(std::size_t quanti) {
    int bits = 4;
    while ((std::size_t{1} << bits) < 2 * quanti) ++bits;
    return bits;
  }

  const std::vector<AeroportoListato>& aeroporti_;
  std::uint64_t moltiplicatore_;
  int bits_;
  std::vector<int> posti_;
};

// The rows being put together into a listing, in three steps, each
// answering the first contradiction it meets in the order of the rows and
// their entries, or nothing. Time and memory stay linear in the entries,
// since a listing may show a million links (a complete network of 1,500
// hubs, every link in two rows).
class Composizione {
 public:
  Composizione(const std::vector<RigaHUB>& righe, std::vector<Voce>& voci, Listato& l)
      : righe_(righe),
        voci_(voci),
        l_(l),
        hub_(l.aeroporti, righe.size()),
        locali_(l.aeroporti, ContaLocali(voci)) {}

  // The hubs, in row order: no label on two rows.
  std::string Hub() {
    l_.aeroporti.reserve(righe_.size());
    for (const RigaHUB& r : righe_) {
      const int gia = hub_.Trova(r.label);
      if (gia >= 0) {
        return Alla(r.riga, "la label " + std::to_string(r.label) +
                                " e' gia' in una riga HUB (riga " +
                                std::to_string(righe_[static_cast<std::size_t>(gia)].riga) +
                                "): il listato non distingue i due aeroporti");
      }
      hub_.Aggiungi(r.label, static_cast<int>(l_.aeroporti.size()));
      l_.aeroporti.push_back({r.label, HUB});
    }
    return {};
  }

  // Each entry gets the index of its airport, a local airport its place
  // when first shown; the rows that show each hub are counted for the check
  // of both ends. A mark per airport, set to the row, tells an entry shown
  // twice in that row.
  std::string Voci() {
    marca_.assign(l_.aeroporti.size(), -1);
    inizioMostra_.assign(righe_.size() + 1, 0);
    for (std::size_t x = 0; x < righe_.size(); ++x) {
      const RigaHUB& r = righe_[x];
      for (std::size_t p = r.prima; p < r.dopo; ++p) {
        Voce& v = voci_[p];
        auto voce = [&v] { return std::to_string(v.label) + "-[" + std::to_string(v.tipo) + "]"; };
        if (v.tipo == LDA) {
          v.indice = hub_.Trova(v.label);
          if (v.indice < 0)
            return Alla(r.riga, voce() + " e' un HUB che non ha una riga nel listato");
          ++inizioMostra_[static_cast<std::size_t>(v.indice) + 1];
          anelli_ += static_cast<std::size_t>(v.indice) == x ? 1 : 0;
        } else {
          v.indice = Locale(v.label);
        }
        int& m = marca_[static_cast<std::size_t>(v.indice)];
        if (m == static_cast<int>(x)) {
          return Alla(r.riga, voce() + " compare due volte nella stessa riga");
        }
        m = static_cast<int>(x);
      }
    }
    return {};
  }

  // The links, each once: a hub link must be shown in the rows of both its
  // ends. `mostra` holds, hub by hub, the rows that show it, so that those
  // of hub x, marked, answer for each hub of x's row whether its row shows x.
  std::string Tratte() {
    for (std::size_t y = 0; y < righe_.size(); ++y) inizioMostra_[y + 1] += inizioMostra_[y];
    const std::vector<int> mostra = Mostra();
    std::fill(marca_.begin(), marca_.end(), -1);
    l_.tratte.reserve(ContaLocali(voci_) + (mostra.size() + anelli_) / 2);
    for (std::size_t x = 0; x < righe_.size(); ++x) {
      const RigaHUB& r = righe_[x];
      for (auto k = static_cast<std::size_t>(inizioMostra_[x]);
           k < static_cast<std::size_t>(inizioMostra_[x + 1]); ++k) {
        marca_[static_cast<std::size_t>(mostra[k])] = static_cast<int>(x);
      }
      const int da = static_cast<int>(x);
      for (std::size_t p = r.prima; p < r.dopo; ++p) {
        const Voce& v = voci_[p];
        if (v.tipo == LNA) {
          l_.tratte.push_back({da, v.indice, LNA});
        } else if (marca_[static_cast<std::size_t>(v.indice)] != da) {
          return Alla(r.riga,
                      "il collegamento " + std::to_string(r.label) + "-" + std::to_string(v.label) +
                          " manca nella riga di " + std::to_string(v.label) + " (riga " +
                          std::to_string(righe_[static_cast<std::size_t>(v.indice)].riga) + ")");
        } else if (v.indice >= da) {
          // Shown by both rows: taken once, from the row that comes first.
          l_.tratte.push_back({da, v.indice, LDA});
        }
      }
    }
    return {};
  }

 private:
  static std::size_t ContaLocali(const std::vector<Voce>& voci) {
    std::size_t n = 0;  // entries of kind 2: at least as many as the local airports
    for (const Voce& v : voci) n += v.tipo == LNA ? 1 : 0;
    return n;
  }

  // The index of local airport `label`, which gets one when first shown.
  int Locale(int label) {
    int i = locali_.Trova(label);
    if (i < 0) {
      i = static_cast<int>(l_.aeroporti.size());
      locali_.Aggiungi(label, i);
      l_.aeroporti.push_back({label, LOCALE});
      marca_.push_back(-1);
    }
    return i;
  }

  // Hub by hub, from inizioMostra_, the rows that show it.
  [[nodiscard]] std::vector<int> Mostra() const {
    std::vector<int> mostra(static_cast<std::size_t>(inizioMostra_.back()));
    std::vector<int> dove(inizioMostra_.begin(), inizioMostra_.end() - 1);
    for (std::size_t x = 0; x < righe_.size(); ++x) {
      for (std::size_t p = righe_[x].prima; p < righe_[x].dopo; ++p) {
        if (voci_[p].tipo != LDA) continue;
        mostra[static_cast<std::size_t>(dove[static_cast<std::size_t>(voci_[p].indice)]++)] =
            static_cast<int>(x);
      }
    }
    return mostra;
  }

  const std::vector<RigaHUB>& righe_;
  std::vector<Voce>& voci_;
  Listato& l_;
  IndiceLabel hub_;
  IndiceLabel locali_;
  std::vector<int> marca_;         // per airport, the last row that marked it
  std::vector<int> inizioMostra_;  // per hub and one more, where the rows that show it begin
  std::size_t anelli_ = 0;         // hub links from a hub to itself
};

// Turns the rows into airports and links, or answers why they contradict
// one another.
std::string Componi(const std::vector<RigaHUB>& righe, std::vector<Voce>& voci,
                    long long rigaConteggio, Listato& l) {
  Composizione c(righe, voci, l);
  std::string errore = c.Hub();
  if (errore.empty()) errore = c.Voci();
  if (errore.empty()) errore = c.Tratte();
  if (!errore.empty()) return errore;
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
  std::vector<Voce> voci;        // the entries of those rows, one run per row
  long long rigaConteggio = 0;   // the line of its count
  Parte parte = Parte::Legenda;  // where the next line belongs
  bool concluso = false;         // its pause came, or an error
  std::string errore;            // why it cannot be read, once concluded
};

void ChiudiListato(InLettura& x, std::string errore) {
  x.errore = std::move(errore);
  x.concluso = true;
  x.hub = {};
  x.voci = {};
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
      x.hub.push_back({numero, 0, 0, 0});
      if (!LeggiRigaHUB(r.testo, x.hub.back(), x.voci))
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
  bool dopoTratto = false;              // the line before was the menu's last rule
  std::optional<InLettura> corrente;    // the last listing begun
  std::optional<InLettura> precedente;  // the one before it

  // Takes the next line, `chiusa` when its line break came.
  void Linea(std::string_view testo, bool chiusa) {
    ++numero;
    if (!testo.empty() && testo.back() == '\r') testo.remove_suffix(1);
    const Riga r{testo, chiusa};
    if (corrente) Prosegui(*corrente, r, numero);
    const int inizio = InizioListato(r, dopoTratto);
    dopoTratto = testo == kTrattoMenu;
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
      // A long row leaves no buffer of its size behind for the rest of the run.
      if (s.riga.capacity() > kBloccoRiga) s.riga.shrink_to_fit();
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
    if (x->errore.empty()) x->errore = Componi(x->hub, x->voci, x->rigaConteggio, x->l);
    x->hub = {};
    x->voci = {};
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
