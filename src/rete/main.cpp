// cielovia-rete: turns the transcript of a cielovia session into a picture of
// its network, in Graphviz DOT.

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "comune/descrittori.h"
#include "rete/dot.h"
#include "rete/lettura.h"
#include "rete/riepilogo.h"
#include "rete/uso.h"

namespace {

// Writes the whole text; false when the descriptor refuses it, errno then
// says why. Nothing ends the tool here: its caller decides what to say.
bool ProvaAScrivere(int fd, std::string_view testo) {
  return ScriviDescrittore(fd, testo.data(), testo.size());
}

bool ScriviUso(int fd) {
  return ProvaAScrivere(fd, kUsoDescrizione) && ProvaAScrivere(fd, kUsoPiattaforma);
}

void Messaggio(const std::string& testo) {
  // Nothing more can be said when standard error itself fails.
  static_cast<void>(ProvaAScrivere(STDERR_FILENO, "cielovia-rete: " + testo + "\n"));
}

int UsoErrato(const std::string& testo) {
  Messaggio(testo);
  static_cast<void>(ScriviUso(STDERR_FILENO));
  return 2;
}

// Said without taking memory, when none is left.
constexpr std::string_view kSenzaMemoria = "cielovia-rete: memoria insufficiente\n";

// Reads `fd` to its end, or until the answer is settled, a block at a time:
// false on a read error, errno then says why. The block is on the heap: the
// tool also runs on a small stack.
bool Leggi(int fd, LettoreTrascrizione& lettore) {
  std::vector<char> blocco(std::size_t{1} << 16);
  for (;;) {
    const long letti = LeggiDescrittore(fd, blocco.data(), blocco.size());
    if (letti <= 0) return letti == 0;
    if (!lettore.Aggiungi({blocco.data(), static_cast<std::size_t>(letti)})) return true;
  }
}

int Disegna(std::span<char*> argomenti) {
  std::string file;
  bool conFile = false;
  bool opzioni = true;
  for (std::string_view a : argomenti.subspan(1)) {
    if (opzioni && ChiedeAiuto(a)) {
      if (ScriviUso(STDOUT_FILENO)) return 0;
      Messaggio(std::string("errore di scrittura: ") + std::strerror(errno));
      return 1;
    }
    if (opzioni && a == "--") {
      opzioni = false;
    } else if (opzioni && a.size() > 1 && a.front() == '-') {
      return UsoErrato("opzione sconosciuta: " + std::string(a));
    } else if (conFile) {
      return UsoErrato("troppi argomenti: si legge un solo file");
    } else {
      file = a;
      conFile = true;
    }
  }

  // Run with nothing to read, from a terminal (or by a double-click), it
  // would wait for a transcript that nobody types.
  if (!conFile && IngressoDaTerminale()) {
    Messaggio("manca la trascrizione: lo standard input e' un terminale");
    static_cast<void>(ScriviUso(STDERR_FILENO));
    AttendiPrimaDiChiudere();
    return 2;
  }

  int fd = STDIN_FILENO;
  if (conFile && file != "-") {
    fd = ApriInLettura(file.c_str());
    if (fd < 0) {
      Messaggio("impossibile aprire " + file + ": " + std::strerror(errno));
      return 1;
    }
  }
  LettoreTrascrizione lettore;
  const bool letto = Leggi(fd, lettore);
  const int erroreLettura = errno;
  if (fd != STDIN_FILENO) ChiudiDescrittore(fd);
  if (!letto) {
    Messaggio(std::string("errore di lettura: ") + std::strerror(erroreLettura));
    return 1;
  }

  Trascrizione t = lettore.Concludi();
  if (!t.errore.empty()) {
    Messaggio(t.errore);
    return 1;
  }
  DistanzaMassima d = CalcolaDistanzaMassima(t.ultimo);
  if (!d.calcolata) {
    Messaggio("memoria insufficiente per le distanze");
    return 1;
  }
  // Both texts are made before the first byte goes out, so that running out
  // of memory cannot leave half a picture behind.
  const Listato* precedente = t.precedente ? &*t.precedente : nullptr;
  const std::string dot = ScriviDot(t.ultimo, precedente);
  const std::string riepilogo = "cielovia-rete: " + Riepilogo(t.ultimo, d) + "\n";
  if (!ProvaAScrivere(STDOUT_FILENO, dot)) {
    Messaggio(std::string("errore di scrittura: ") + std::strerror(errno));
    return 1;
  }
  // A summary line that standard error refuses is a failed write as well.
  return ProvaAScrivere(STDERR_FILENO, riepilogo) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  FlussiStandardBinari();
  try {
    return Disegna(std::span<char*>(argv, static_cast<std::size_t>(argc)));
  } catch (const std::bad_alloc&) {
    static_cast<void>(ProvaAScrivere(STDERR_FILENO, kSenzaMemoria));
    return 1;
  }
}
