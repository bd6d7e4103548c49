#include "percorsi/convenienza.h"

#include <algorithm>

namespace {

// Workers are woken only where they are expected to leave at most this share
// of the check's time on the calling thread alone: the model leaves out the
// hand-over of each table and the restarts after a repair.
constexpr double kQuotaMassima = 5.0 / 6.0;

double Lavoro(const Costi& c, int sorgenti) {
  const double scala = static_cast<double>(sorgenti) / c.aeroporti;
  return sorgenti * c.tabella * scala * scala;
}

}  // namespace

double DurataStimata(const Costi& costi, int sorgenti, int lavoratori) {
  if (costi.aeroporti <= 0 || sorgenti <= 0) return 0;
  const double lavoro = Lavoro(costi, sorgenti);
  // With the first j workers at work, the tables done by time T add up to
  // T + sum over i < j of (T - arrivo_i); the workers come in order, so the
  // right j is the largest whose last worker comes before that T.
  double durata = lavoro;
  double arrivi = 0;
  for (int j = 1; j <= lavoratori; ++j) {
    const double arrivo = costi.risveglio + (j - 1) * costi.passo;
    if (arrivo >= durata) break;
    arrivi += arrivo;
    durata = (lavoro + arrivi) / (j + 1);
  }
  return durata;
}

int LavoratoriConvenienti(const Costi& costi, int sorgenti, int processori) {
  if (costi.aeroporti <= 0 || sorgenti <= 1) return 0;
  if (costi.soli > 0 && costi.con >= costi.soli) return 0;
  const int massimo = std::min(processori - 1, sorgenti - 1);
  const double soli = DurataStimata(costi, sorgenti, 0);
  int migliore = 0;
  double durataMigliore = soli;
  for (int w = 1; w <= massimo; ++w) {
    const double d = DurataStimata(costi, sorgenti, w);
    if (d < durataMigliore) {
      migliore = w;
      durataMigliore = d;
    }
  }
  return durataMigliore <= soli * kQuotaMassima ? migliore : 0;
}
