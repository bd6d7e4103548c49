#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

extern char** environ;

namespace {

struct Esecuzione {
  int stato;
  std::string uscita;
};

// Runs the built program with `ingresso` on a pipe as its standard input and
// collects its standard output from another; no shell in between.
Esecuzione EseguiBinario(const std::string& ingresso) {
  int verso[2];
  int da[2];
  EXPECT_EQ(::pipe(verso), 0);
  EXPECT_EQ(::pipe(da), 0);
  posix_spawn_file_actions_t azioni;
  posix_spawn_file_actions_init(&azioni);
  posix_spawn_file_actions_adddup2(&azioni, verso[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&azioni, da[1], STDOUT_FILENO);
  for (int fd : {verso[0], verso[1], da[0], da[1]}) posix_spawn_file_actions_addclose(&azioni, fd);
  char percorso[] = CIELOVIA_BINARIO;
  char* argomenti[] = {percorso, nullptr};
  pid_t figlio = 0;
  const int errore = posix_spawn(&figlio, percorso, &azioni, nullptr, argomenti, environ);
  posix_spawn_file_actions_destroy(&azioni);
  ::close(verso[0]);
  ::close(da[1]);
  EXPECT_EQ(errore, 0) << CIELOVIA_BINARIO;

  // The input is far smaller than a pipe's buffer: write it all, then read.
  const char* dati = ingresso.data();
  std::size_t resto = ingresso.size();
  while (resto > 0) {
    ssize_t scritti = ::write(verso[1], dati, resto);
    if (scritti < 0 && errno == EINTR) continue;
    if (scritti <= 0) break;
    dati += scritti;
    resto -= static_cast<std::size_t>(scritti);
  }
  ::close(verso[1]);

  Esecuzione esito{-1, {}};
  char blocco[4096];
  for (;;) {
    ssize_t letti = ::read(da[0], blocco, sizeof blocco);
    if (letti < 0 && errno == EINTR) continue;
    if (letti <= 0) break;
    esito.uscita.append(blocco, static_cast<std::size_t>(letti));
  }
  ::close(da[0]);
  int stato = 0;
  if (errore == 0 && ::waitpid(figlio, &stato, 0) == figlio && WIFEXITED(stato)) {
    esito.stato = WEXITSTATUS(stato);
  }
  return esito;
}

TEST(Binario, ListsTheStartUpNetworkThroughAPipe) {
  auto esito = EseguiBinario("s\nq\n");
  EXPECT_EQ(esito.stato, 0);
  ASSERT_NE(esito.uscita.find("\nCi sono 60 Aereoporti ( HUB e Locali )\n\n"), std::string::npos)
      << esito.uscita;
  // One row per hub, labels 100 to 119, in order.
  std::size_t dove = 0;
  for (int label = 100; label < 120; ++label) {
    dove = esito.uscita.find("\n  " + std::to_string(label) + " ->", dove);
    EXPECT_NE(dove, std::string::npos) << label;
  }
  int righe = 0;
  for (auto k = esito.uscita.find(" ->"); k != std::string::npos;
       k = esito.uscita.find(" ->", k + 1)) {
    ++righe;
  }
  EXPECT_EQ(righe, 20);
  // Scripted: screens begin with a form feed, and it ends at the menu prompt.
  EXPECT_EQ(esito.uscita.substr(0, 1), "\f");
  EXPECT_EQ(esito.uscita.substr(esito.uscita.size() - 8), "Scegli: ");
}

}  // namespace
