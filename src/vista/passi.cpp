#include "vista/passi.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <utility>

#include "grafo/grafo.h"

namespace {

// Every this many steps one keeps its whole network; the others what changed.
constexpr std::size_t kOgniQuanti = 32;

CapiTratta Capi(int x, int y) { return {std::min(x, y), std::max(x, y)}; }

// One step of the session.
struct Passo {
  Modifiche modifiche;                       // since the step before, unless kept whole
  std::shared_ptr<const Istantanea> intera;  // its whole network, or null
  std::vector<CapiTratta> aggiunte;          // the links its check made
  std::vector<Ragione> ragioni;              // of its check, in the order met
  bool controllo;                            // whether a check ran
};

}  // namespace

struct PassiDellaSessione::Stato {
  Avviso avvisa;
  std::vector<Passo> passi;
  std::vector<Voce> voci;
  // The network of the last step, with how every link came to be.
  Istantanea ora;
  Identita identita;
  // The check under way: its reasons, and the links it made.
  std::vector<Ragione> ragioni;
  std::vector<CapiTratta> aggiunte;
  // Whether a check has ended since the last command did.
  bool controllato = false;
  // The scan under way: its source, the hop distances as it began, and the
  // links it has made since (by slots), which the distances do not know,
  // each with the slot of the far airport it was made for.
  int sorgente = -1;
  std::vector<int> distanze;
  std::vector<std::pair<CapiTratta, int>> fatteDallaSorgente;
  RisposteDeiComandi risposte;
  // The network of the step asked for last, found again only for another.
  int passoTrovato = -1;
  Istantanea trovata;

  void Avvisa(int voce, bool nuova) const {
    if (avvisa) avvisa(voce, nuova);
  }

  // The slot of the far airport the link x-y was made for in the scan under
  // way, or -1 when the scan made none.
  [[nodiscard]] int FattaDallaSorgentePer(int x, int y) const {
    for (const auto& [capi, lontano] : fatteDallaSorgente) {
      if (capi == Capi(x, y)) return lontano;
    }
    return -1;
  }
  [[nodiscard]] bool FattaDallaSorgente(int x, int y) const {
    return FattaDallaSorgentePer(x, y) != -1;
  }

  // A shortest path from the source to slot `lontano` on the network as the
  // scan began, by slots, source first: back from `lontano`, each time to
  // the first airport of its list one leg nearer the source over a link that
  // was there then. Empty when no path reached it.
  std::vector<int> Percorso(const Grafo* g, int lontano) {
    std::vector<int> percorso;
    if (distanze[static_cast<std::size_t>(lontano)] == INT_MAX) return percorso;
    int v = lontano;
    percorso.push_back(v);
    while (v != sorgente) {
      const int vicino = distanze[static_cast<std::size_t>(v)] - 1;
      int u = -1;
      for (const Arco* a = In(g, v)->adiacenti.get(); a != nullptr && u == -1; a = a->next.get()) {
        if (!FattaDallaSorgente(v, a->dest) &&
            distanze[static_cast<std::size_t>(a->dest)] == vicino)
          u = a->dest;
      }
      if (u == -1) return {};  // the distances are not this network's
      v = u;
      percorso.push_back(v);
    }
    std::reverse(percorso.begin(), percorso.end());
    return percorso;
  }

  [[nodiscard]] const Istantanea& ReteAl(int k) {
    if (k == passoTrovato) return trovata;
    auto c = static_cast<std::size_t>(k);
    while (passi[c].intera == nullptr) --c;
    trovata = *passi[c].intera;
    for (++c; c <= static_cast<std::size_t>(k); ++c) Applica(trovata, passi[c].modifiche);
    passoTrovato = k;
    return trovata;
  }

  void NuovoPasso(const Grafo* g, bool controllo) {
    Istantanea rete = IstantaneaDi(g, identita);
    const bool avvio = passi.empty();
    for (auto& [capi, t] : rete.tratte) {
      if (std::find(aggiunte.begin(), aggiunte.end(), capi) != aggiunte.end()) {
        t.origine = Origine::Controllo;
      } else if (auto prima = ora.tratte.find(capi); prima != ora.tratte.end()) {
        t.origine = prima->second.origine;
      } else {
        t.origine = avvio ? Origine::Avvio : Origine::Utente;
      }
    }
    Passo p{{}, nullptr, std::move(aggiunte), std::move(ragioni), controllo};
    if (passi.size() % kOgniQuanti == 0) {
      p.intera = std::make_shared<const Istantanea>(rete);
    } else {
      p.modifiche = Differenza(ora, rete);
    }
    ora = std::move(rete);
    aggiunte.clear();
    ragioni.clear();
    sorgente = -1;
    const int k = static_cast<int>(passi.size());
    const int rosse = static_cast<int>(p.aggiunte.size());
    passi.push_back(std::move(p));
    if (avvio) {
      voci.push_back({k, true, "Avvio: la rete casuale", "", 0, true});
      Avvisa(static_cast<int>(voci.size()) - 1, true);
      voci.push_back({k, false, "Avvio: il primo controllo", "", rosse, false});
    } else {
      voci.push_back({k, false, "(comando in corso)", "", rosse, false});
    }
    Avvisa(static_cast<int>(voci.size()) - 1, true);
  }
};

ReteMostrata AllInizioDi(const VoceMostrata& m, std::size_t r) {
  const std::vector<Ragione>& ragioni = m.ragioni;
  std::size_t primo = r;
  while (primo > 0 && ragioni[primo - 1].sorgente == ragioni[r].sorgente) --primo;
  std::vector<CapiTratta> dopo;
  for (std::size_t k = primo; k < ragioni.size(); ++k) {
    if (ragioni[k].sorte == Sorte::Aggiunto)
      dopo.push_back(Capi(ragioni[k].ancora, ragioni[k].hub));
  }
  return Senza(m.rete, dopo);
}

PassiDellaSessione::PassiDellaSessione(Avviso avvisa) : stato_(std::make_unique<Stato>()) {
  stato_->avvisa = std::move(avvisa);
}

PassiDellaSessione::~PassiDellaSessione() = default;

void PassiDellaSessione::SorgenteIniziata(const Grafo* g, int sorgente, const int* distanze) {
  Stato& s = *stato_;
  s.identita.Guarda(g);  // airports first seen get their identities in slot order
  s.sorgente = sorgente;
  s.distanze.assign(distanze, distanze + g->dimensione);
  s.fatteDallaSorgente.clear();
}

void PassiDellaSessione::LontanoIncontrato(const Grafo* g, const Lontano& l) {
  Stato& s = *stato_;
  auto id = [&](int slot) { return slot >= 0 ? s.identita.Di(g, slot) : -1; };
  auto label = [&](int slot) { return In(g, slot)->label; };
  const bool stessaScansione = l.sorgente == s.sorgente;
  // The link is in the network already: made for another far airport of
  // this scan, or there as it began.
  const int primaPer =
      stessaScansione && l.sorte == Sorte::Presente ? s.FattaDallaSorgentePer(l.ancora, l.hub) : -1;
  // Made now, the link was not there as the scan began: the path must not take it.
  if (l.sorte == Sorte::Aggiunto)
    s.fatteDallaSorgente.emplace_back(Capi(l.ancora, l.hub), l.lontano);
  Ragione r{id(l.sorgente),
            id(l.lontano),
            l.tratte == INT_MAX ? -1 : l.tratte,
            id(l.hub),
            id(l.ancora),
            l.sorte,
            {},
            TestoDellaRagione(g, l, primaPer),
            {},
            id(primaPer)};
  std::vector<int> etichette;
  if (stessaScansione) {
    for (const int v : s.Percorso(g, l.lontano)) {
      r.percorso.push_back(id(v));
      etichette.push_back(label(v));
    }
  }
  r.didascalia = DidascaliaDellaRagione(label(l.sorgente), label(l.lontano), r.tratte, etichette);
  if (l.sorte == Sorte::Aggiunto) s.aggiunte.push_back(Capi(r.ancora, r.hub));
  s.ragioni.push_back(std::move(r));
}

void PassiDellaSessione::ControlloConcluso(const Grafo* g) {
  stato_->controllato = true;
  stato_->NuovoPasso(g, true);
}

void PassiDellaSessione::ComandoConcluso(const Grafo* g, std::string_view presi,
                                         std::string_view uscita) {
  Stato& s = *stato_;
  const std::string risposte = s.risposte.Di(presi);
  if (!s.controllato) s.NuovoPasso(g, false);
  s.controllato = false;
  Voce& v = s.voci.back();
  if (v.passo > 0 && !v.conclusa) {
    v.titolo = risposte.empty() ? "(riga vuota)" : risposte;
    v.messaggio = MessaggioDi(uscita);
  }
  v.conclusa = true;
  s.Avvisa(static_cast<int>(s.voci.size()) - 1, false);
}

int PassiDellaSessione::Voci() const { return static_cast<int>(stato_->voci.size()); }

const Voce& PassiDellaSessione::VoceN(int j) const {
  return stato_->voci[static_cast<std::size_t>(j)];
}

bool PassiDellaSessione::ControlloDi(int j) const {
  const Stato& s = *stato_;
  return s.passi[static_cast<std::size_t>(s.voci[static_cast<std::size_t>(j)].passo)].controllo;
}

VoceMostrata PassiDellaSessione::Mostrata(int j, bool prima) const {
  Stato& s = *stato_;
  const Voce& v = s.voci[static_cast<std::size_t>(j)];
  const Passo& p = s.passi[static_cast<std::size_t>(v.passo)];
  prima = prima || v.prima;
  VoceMostrata m{Mostra(s.ReteAl(v.passo), p.aggiunte, prima), p.controllo, {}, {}, {}};
  if (!prima) m.ragioni = p.ragioni;
  int aggiunte = 0;
  for (const Ragione& r : m.ragioni) aggiunte += r.sorte == Sorte::Aggiunto ? 1 : 0;
  // Before its check, the start-up's step is the random network.
  const Momento momento = !prima         ? Momento::Dopo
                          : v.passo == 0 ? Momento::Casuale
                                         : Momento::PrimaDelControllo;
  const int lontani = static_cast<int>(p.ragioni.size());
  m.nota = NotaDelleRagioni(momento, p.controllo, aggiunte, lontani);
  m.sommario = SommarioDelleRagioni(momento, p.controllo, aggiunte, lontani);
  return m;
}

int PassiDellaSessione::Intere() const {
  int n = 0;
  for (const Passo& p : stato_->passi) n += p.intera != nullptr ? 1 : 0;
  return n;
}

OsservaPassi::OsservaPassi(PassiDellaSessione& passi)
    : osservato_([&passi](const Grafo* g, const Lontano& l) { passi.LontanoIncontrato(g, l); },
                 [&passi](const Grafo* g) { passi.ControlloConcluso(g); },
                 [&passi](const Grafo* g, int sorgente, const int* distanze) {
                   passi.SorgenteIniziata(g, sorgente, distanze);
                 }) {}
