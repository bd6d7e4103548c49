// The session of terminale.h: its reader and writer, with no platform code;
// the console under an interactive one is behind console.h.
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "comune/console.h"
#include "comune/descrittori.h"
#include "comune/terminale.h"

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

constexpr std::size_t kBlocco = 1 << 16;

// Makes at least one more byte available; false at end of input.
bool Riempi(Stato& s) {
  if (s.pos < s.ingresso.size()) return true;
  if (s.fdIngresso < 0) return false;
  s.pos = 0;
  // Read straight into the buffer: a block this size has no place on the
  // stack, which may be as small as 64 KiB (ulimit -s).
  s.ingresso.resize(kBlocco);
  std::size_t letti = 0;
  if (s.interattivo) {
    letti = LeggiRisposta(s.uscita, s.fdIngresso, s.ingresso.data(), kBlocco);
  } else {
    SvuotaUscita();
    letti = LeggiQualcosa(s.fdIngresso, s.ingresso.data(), kBlocco);
  }
  s.ingresso.resize(letti);
  if (letti == 0) {
    s.fdIngresso = -1;  // ended: never ask again
    return false;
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

TerminaleScritto::~TerminaleScritto() { attuale = precedente_; }

const std::string& TerminaleScritto::Uscita() {
  Stato& s = *proprio_;
  if (s.raccogli) s.raccolta += s.uscita;
  s.uscita.clear();
  return s.raccolta;
}

void Scrivi(std::string_view testo) {
  Stato& s = *attuale;
  s.uscita.append(testo);
  if (s.uscita.size() >= kBlocco) SvuotaUscita();
}

void ScriviNumero(int n, int larghezza) {
  char cifre[16];
  auto* fine = std::to_chars(cifre, cifre + sizeof cifre, n).ptr;
  auto lunghezza = static_cast<int>(fine - cifre);
  Stato& s = *attuale;
  if (lunghezza < larghezza) s.uscita.append(static_cast<std::size_t>(larghezza - lunghezza), ' ');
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
  if (attuale->interattivo) {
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
  if (attuale->interattivo) {
    AttendiTasto(attuale->ingresso);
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
