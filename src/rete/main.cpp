// cielovia-rete: turns the transcript of a cielovia session into a picture of
// its network, in Graphviz DOT.

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "comune/descrittori.h"
#include "rete/dot.h"
#include "rete/listato.h"
#include "rete/riepilogo.h"

namespace {

constexpr std::string_view kUso =
    "Uso: cielovia-rete [FILE]\n"
    "Legge la trascrizione di una sessione di cielovia (da FILE, o dallo standard\n"
    "input senza FILE o con -), prende l'ultimo listato del comando s e scrive la\n"
    "rete in formato DOT di Graphviz sullo standard output; una riga di riepilogo\n"
    "va sullo standard error.\n"
    "\n"
    "  -h, --help   mostra questo aiuto ed esce\n"
    "\n"
    "Esempio: printf 's\\nq\\n' | cielovia | cielovia-rete | dot -Tsvg > rete.svg\n";

bool ScriviTutto(int fd, std::string_view testo) {
  return ScriviDescrittore(fd, testo.data(), testo.size());
}

void Messaggio(const std::string& testo) {
  // Nothing more can be said when standard error itself fails.
  static_cast<void>(ScriviTutto(STDERR_FILENO, "cielovia-rete: " + testo + "\n"));
}

int UsoErrato(const std::string& testo) {
  Messaggio(testo);
  static_cast<void>(ScriviTutto(STDERR_FILENO, kUso));
  return 2;
}

bool LeggiTutto(int fd, std::string& testo) {
  char blocco[1 << 16];
  for (;;) {
    const long letti = LeggiDescrittore(fd, blocco, sizeof blocco);
    if (letti <= 0) return letti == 0;
    testo.append(blocco, static_cast<std::size_t>(letti));
  }
}

}  // namespace

int main(int argc, char** argv) {
  FlussiStandardBinari();
  std::span<char*> argomenti(argv, static_cast<std::size_t>(argc));
  std::string file;
  bool conFile = false;
  bool opzioni = true;
  for (std::string_view a : argomenti.subspan(1)) {
    if (opzioni && (a == "-h" || a == "--help")) {
      if (ScriviTutto(STDOUT_FILENO, kUso)) return 0;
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

  int fd = STDIN_FILENO;
  if (conFile && file != "-") {
    fd = ApriInLettura(file.c_str());
    if (fd < 0) {
      Messaggio("impossibile aprire " + file + ": " + std::strerror(errno));
      return 1;
    }
  }
  std::string testo;
  bool letto = LeggiTutto(fd, testo);
  int erroreLettura = errno;
  if (fd != STDIN_FILENO) ChiudiDescrittore(fd);
  if (!letto) {
    Messaggio(std::string("errore di lettura: ") + std::strerror(erroreLettura));
    return 1;
  }

  Trascrizione t = LeggiTrascrizione(testo);
  if (!t.errore.empty()) {
    Messaggio(t.errore);
    return 1;
  }
  DistanzaMassima d = CalcolaDistanzaMassima(t.ultimo);
  if (!d.calcolata) {
    Messaggio("memoria insufficiente per le distanze");
    return 1;
  }
  const Listato* precedente = t.precedente ? &*t.precedente : nullptr;
  if (!ScriviTutto(STDOUT_FILENO, ScriviDot(t.ultimo, precedente))) {
    Messaggio(std::string("errore di scrittura: ") + std::strerror(errno));
    return 1;
  }
  Messaggio(Riepilogo(t.ultimo, d));
  return 0;
}
