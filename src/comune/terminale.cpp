// The session of terminale.h: its reader and writer, with no platform code;
// the console under an interactive one is behind console.h.
#include "comune/terminale.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>

#include "comune/console.h"
#include "comune/descrittori.h"
#include "comune/disciplina.h"

struct Stato {
  bool interattivo = false;

  // Input: bytes already read and not yet taken, from `fdIngresso` when it is
  // not -1, else from the scripted text alone.
  int fdIngresso = -1;
  std::string ingresso;
  std::size_t pos = 0;
  // True while a line has been started and not finished: the last byte taken
  // was not a line break, or a read looked at a byte and left it pending.
  bool aMetaRiga = false;
  // On a terminal, how many bytes of `ingresso` make whole lines, up to its
  // last line break: an answer counts once Enter ends its line, so the reads
  // take only these, and all that is left once the input has ended. Bytes
  // after them are typed ahead (a pause's key read with more behind it).
  std::size_t righeIntere = 0;
  // How many bytes at the end of `ingresso` came raw, read with a pause's
  // key, and are not yet edited as `disciplina` says: each line of them is
  // edited once the reads come to it, as the terminal would have edited it
  // had it come after the pause (a byte that turns out to be the key of a
  // later pause is that key, whatever it is).
  std::size_t grezzi = 0;
  Disciplina disciplina;
  ConsoleSimulata* simulata = nullptr;  // answers in place of the console when given

  // Output: bytes not yet handed over; they go to `fdUscita` when it is not
  // -1, else to `raccolta` when collecting, else nowhere.
  std::string uscita;
  int fdUscita = -1;
  bool raccogli = false;
  std::string raccolta;
};

namespace {

Stato reale;
Stato* attuale = &reale;
// Where the bytes taken are kept while a RisposteRaccolte lives.
std::string* risposte = nullptr;
// Where the bytes written are kept while an UscitaRaccolta lives.
std::string* scritti = nullptr;

// Keeps a byte taken. They are only shown: should there be no memory for
// one, the session goes on without it.
void Tieni(int c) {
  try {
    risposte->push_back(static_cast<char>(c));
  } catch (const std::bad_alloc&) {
  }
}

// Keeps bytes written, as Tieni keeps those taken.
void TieniScritti(std::string_view testo) {
  try {
    scritti->append(testo);
  } catch (const std::bad_alloc&) {
  }
}

constexpr std::size_t kBlocco = 1 << 16;

// How many bytes of `ingresso` the reads may take.
std::size_t Disponibili(const Stato& s) {
  return s.interattivo ? s.righeIntere : s.ingresso.size();
}

// Edits the first line of the raw bytes: once it has ended, it counts as a
// whole line; the end character on an empty line ends the input there, and
// what came after it is never read, as on the terminal.
void ModificaGrezzi(Stato& s) {
  const std::size_t da = s.ingresso.size() - s.grezzi;
  std::string riga;
  const RigaModificata modificata =
      ModificaRiga(std::string_view(s.ingresso).substr(da), s.disciplina, riga);
  s.ingresso.replace(da, modificata.presi, riga);
  s.grezzi -= modificata.presi;
  if (modificata.fine == FineRiga::ACapo) s.righeIntere = da + riga.size();
  if (modificata.fine == FineRiga::FineInput) {
    s.ingresso.resize(da);
    s.grezzi = 0;
    s.fdIngresso = -1;
    s.righeIntere = da;
  }
}

// Makes at least one more byte available; false at end of input.
bool Riempi(Stato& s) {
  while (s.pos >= Disponibili(s)) {
    if (s.grezzi > 0) {
      ModificaGrezzi(s);
      continue;
    }
    if (s.fdIngresso < 0) return false;
    // What is left (a line not yet ended) stays, and the read goes after it,
    // straight into the buffer: a block this size has no place on the stack,
    // which may be as small as 64 KiB (ulimit -s).
    s.ingresso.erase(0, s.pos);
    s.righeIntere -= std::min(s.righeIntere, s.pos);
    s.pos = 0;
    const std::size_t resto = s.ingresso.size();
    s.ingresso.resize(resto + kBlocco);
    char* dove = s.ingresso.data() + resto;
    std::size_t letti = 0;
    if (s.simulata != nullptr) {
      SvuotaUscita();
      letti = s.simulata->Risposta(dove, kBlocco);
    } else if (s.interattivo) {
      letti = LeggiRisposta(s.uscita, s.fdIngresso, dove, kBlocco);
    } else {
      SvuotaUscita();
      letti = LeggiQualcosa(s.fdIngresso, dove, kBlocco);
    }
    s.ingresso.resize(resto + letti);
    if (letti == 0) {
      s.fdIngresso = -1;  // ended: never ask again
      s.righeIntere = s.ingresso.size();
    } else {
      const auto a_capo = std::string_view(s.ingresso).substr(resto).rfind('\n');
      if (a_capo != std::string_view::npos) s.righeIntere = resto + a_capo + 1;
    }
  }
  return true;
}

int Guarda(Stato& s) {
  if (!Riempi(s)) return kFineInput;
  return static_cast<unsigned char>(s.ingresso[s.pos]);
}

int Prendi(Stato& s) {
  int c = Guarda(s);
  if (c == kFineInput) return c;
  ++s.pos;
  s.aMetaRiga = c != '\n';
  if (risposte != nullptr) Tieni(c);
  return c;
}

bool Spazio(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

[[noreturn]] void Abbandona(const char* cosa, int errore) {
  RipristinaConsole();
  std::string riga = "cielovia: ";
  riga += cosa;
  riga += ": ";
  riga += std::strerror(errore);
  riga += '\n';
  // Nothing better can be done should standard error fail as well.
  static_cast<void>(ScriviDescrittore(kErroreStandard, riga.data(), riga.size()));
  std::_Exit(1);
}

void ScriviTutto(int fd, const char* dati, std::size_t n) {
  if (!ScriviDescrittore(fd, dati, n)) Abbandona(kErroreScrittura, errno);
}

std::size_t LeggiQualcosa(int fd, char* dati, std::size_t n) {
  const long letti = LeggiDescrittore(fd, dati, n);
  if (letti < 0) Abbandona(kErroreLettura, errno);
  return static_cast<std::size_t>(letti);
}

void ApriTerminale() {
  reale = Stato{};
  reale.fdIngresso = kIngressoStandard;
  reale.fdUscita = kUscitaStandard;
  reale.interattivo = ApriConsole();
  attuale = &reale;
}

TerminaleScritto::TerminaleScritto(std::string ingresso, bool raccogli)
    : precedente_(attuale), proprio_(std::make_unique<Stato>()) {
  proprio_->ingresso = std::move(ingresso);
  proprio_->raccogli = raccogli;
  attuale = proprio_.get();
}

TerminaleScritto::TerminaleScritto(ConsoleSimulata& console) : TerminaleScritto("") {
  proprio_->interattivo = true;
  proprio_->simulata = &console;
  proprio_->fdIngresso = kIngressoStandard;  // never read: the console answers
}

TerminaleScritto::~TerminaleScritto() { attuale = precedente_; }

const std::string& TerminaleScritto::Uscita() {
  Stato& s = *proprio_;
  if (s.raccogli) s.raccolta += s.uscita;
  s.uscita.clear();
  return s.raccolta;
}

void Scrivi(std::string_view testo) {
  Stato& s = *attuale;
  if (scritti != nullptr) TieniScritti(testo);
  s.uscita.append(testo);
  if (s.uscita.size() >= kBlocco) SvuotaUscita();
}

void ScriviNumero(int n, int larghezza) {
  char cifre[16];
  auto* fine = std::to_chars(cifre, cifre + sizeof cifre, n).ptr;
  auto lunghezza = static_cast<int>(fine - cifre);
  Stato& s = *attuale;
  if (lunghezza < larghezza) {
    const auto spazi = static_cast<std::size_t>(larghezza - lunghezza);
    if (scritti != nullptr) TieniScritti(std::string(spazi, ' '));
    s.uscita.append(spazi, ' ');
  }
  Scrivi(std::string_view(cifre, static_cast<std::size_t>(lunghezza)));
}

void SvuotaUscita() {
  Stato& s = *attuale;
  if (s.uscita.empty()) return;
  if (s.fdUscita >= 0) {
    ScriviTutto(s.fdUscita, s.uscita.data(), s.uscita.size());
  } else if (s.raccogli) {
    s.raccolta += s.uscita;
  }
  s.uscita.clear();
}

// Home and erase the screen; the scrollback keeps what was there before.
void PulisciSchermo() {
  if (attuale->interattivo && attuale->simulata == nullptr) {
    PulisciConsole();
  } else {
    Scrivi(kPulisciScritto);
  }
}

void ChiudiRiga() {
  if (attuale->interattivo) Scrivi("\n");
}

void Pausa() {
  Scrivi(kInvitoPausa);
  Stato& s = *attuale;
  if (s.interattivo) {
    // What was typed ahead begins after the line of the answer before, whose
    // rest (its Enter at least) is that answer's own; the key is taken from
    // there before any is waited for.
    std::size_t daTasto = s.pos;
    if (s.aMetaRiga) {
      const auto a_capo = s.ingresso.find('\n', s.pos);
      daTasto = a_capo == std::string::npos ? s.ingresso.size() : a_capo + 1;
    }
    std::size_t grezziDa = s.ingresso.size() - s.grezzi;
    const TastoPreso preso = s.simulata != nullptr ? s.simulata->Tasto(s.ingresso, daTasto)
                                                   : AttendiTasto(s.ingresso, daTasto);
    // The raw bytes are those that were and those read meanwhile, less the
    // key's where it took some of theirs.
    if (grezziDa > daTasto) {
      grezziDa = std::max(daTasto, grezziDa - std::min(grezziDa, preso.lunghezza));
    }
    s.grezzi = s.ingresso.size() - grezziDa;
    s.disciplina = preso.disciplina;
    // The key's bytes have left: whole lines are counted again, from those
    // before the answer's end up to the raw bytes, which count once edited.
    s.righeIntere = std::min(s.righeIntere, daTasto);
    const auto a_capo = std::string_view(s.ingresso).substr(0, grezziDa).rfind('\n');
    if (a_capo != std::string_view::npos && a_capo >= daTasto) s.righeIntere = a_capo + 1;
    Scrivi("\n");
  } else {
    Scrivi("\n");
    SvuotaUscita();
  }
}

void Rifiuta(std::string_view messaggio) {
  Scrivi(messaggio);
  Pausa();
}

int LeggiCarattere() { return Prendi(*attuale); }

bool LeggiNumero(int& n) {
  Stato& s = *attuale;
  int c = Guarda(s);
  while (c != kFineInput && Spazio(c)) {
    Prendi(s);
    c = Guarda(s);
  }
  bool negativo = false;
  if (c == '+' || c == '-') {
    negativo = c == '-';
    Prendi(s);
    c = Guarda(s);
  }
  bool cifre = false;
  bool fuoriScala = false;
  long long valore = 0;
  while (c >= '0' && c <= '9') {
    cifre = true;
    if (!fuoriScala) {
      valore = valore * 10 + (c - '0');
      if (valore > static_cast<long long>(INT_MAX) + 1) fuoriScala = true;
    }
    Prendi(s);
    c = Guarda(s);
  }
  if (c != kFineInput) s.aMetaRiga = true;  // the byte that stopped the read stays pending
  if (!cifre) return false;
  if (negativo) valore = -valore;
  if (fuoriScala || valore > INT_MAX || valore < INT_MIN) return false;
  n = static_cast<int>(valore);
  return true;
}

bool ScartaRiga() {
  Stato& s = *attuale;
  while (s.aMetaRiga) {
    if (Prendi(s) == kFineInput) return false;
  }
  if (s.interattivo) ScartaInAttesa();
  return true;
}

RisposteRaccolte::RisposteRaccolte() { risposte = &presi_; }

RisposteRaccolte::~RisposteRaccolte() { risposte = nullptr; }

std::string RisposteRaccolte::Presi() {
  std::string presi;
  presi.swap(presi_);
  return presi;
}

UscitaRaccolta::UscitaRaccolta() { scritti = &scritti_; }

UscitaRaccolta::~UscitaRaccolta() { scritti = nullptr; }

std::string UscitaRaccolta::Scritti() {
  std::string testo;
  testo.swap(scritti_);
  return testo;
}
