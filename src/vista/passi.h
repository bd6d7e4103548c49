#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "percorsi/osservazione.h"
#include "vista/comando.h"
#include "vista/istantanea.h"
#include "vista/ragioni.h"

struct Grafo;

// The steps of a session, as a view beside the terminal shows them: a step
// at the end of every route check and of every command that ran none, each
// with the network as it was then, the links its check added and why, and
// how every link came to be (the start-up's draws, a command, a check).
//
// The list of steps shows entries: the start-up's step twice (the random
// network before its check, then after it), every later step once. Each
// entry is told as it comes, and again once its command has ended, with
// what the list shows of it.
//
// It learns of the session from the route check's observers and from
// ComandoConcluso, and keeps of each step what changed since the one before
// (with the whole network every few steps, to find one quickly).

// An entry of the list of steps.
struct Voce {
  int passo;              // the step whose network it shows
  bool prima;             // as it was before the step's check
  std::string titolo;     // the start-up's own, or the command's letter and answers
  std::string messaggio;  // what its command ended with, or empty
  int aggiunte;           // links its step's check added, drawn in red; 0 with `prima`
  bool conclusa;          // its command has ended
};

// What an entry shows: its network, and its check's reasons.
struct VoceMostrata {
  ReteMostrata rete;
  bool controllo;                // whether a check ran in its step
  std::vector<Ragione> ragioni;  // of its check, in the order met; none with `prima`
  std::string nota;              // the note above the reasons
  std::string sommario;          // what its check did, in a line (the note without its hint)
};

// The network of `m` as the route check found it when the scan of the
// source of its reason r began: `m`'s less the links its check added for
// that source and for the sources after it.
ReteMostrata AllInizioDi(const VoceMostrata& m, std::size_t r);

class PassiDellaSessione {
 public:
  // `avvisa` (when set) is told of entry `voce` as it comes (`nuova`) and
  // once its command has ended.
  using Avviso = std::function<void(int voce, bool nuova)>;
  explicit PassiDellaSessione(Avviso avvisa = nullptr);
  ~PassiDellaSessione();
  PassiDellaSessione(const PassiDellaSessione&) = delete;
  PassiDellaSessione& operator=(const PassiDellaSessione&) = delete;

  // What the route check tells (percorsi/osservazione.h).
  void SorgenteIniziata(const Grafo* g, int sorgente, const int* distanze);
  void LontanoIncontrato(const Grafo* g, const Lontano& l);
  void ControlloConcluso(const Grafo* g);
  // Start-up, or a command, has ended, its pause included: `presi` the bytes
  // the session's reads took meanwhile, `uscita` those it wrote.
  void ComandoConcluso(const Grafo* g, std::string_view presi, std::string_view uscita);

  [[nodiscard]] int Voci() const;
  // Entry j, from 0 to Voci() - 1.
  [[nodiscard]] const Voce& VoceN(int j) const;
  // With `prima`, as it was before its step's check, whatever the entry.
  [[nodiscard]] VoceMostrata Mostrata(int j, bool prima = false) const;
  // Whether a route check ran in the step of entry j (what Mostrata says
  // too, without making its network).
  [[nodiscard]] bool ControlloDi(int j) const;
  // The number of steps kept whole so far (the first, and one every few).
  [[nodiscard]] int Intere() const;

 private:
  struct Stato;
  std::unique_ptr<Stato> stato_;
};

// The route check observed for `passi` while it lives.
class OsservaPassi {
 public:
  explicit OsservaPassi(PassiDellaSessione& passi);

 private:
  ControlloOsservato osservato_;
};
