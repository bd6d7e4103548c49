#pragma once

// What the route check has measured of the machine it runs on, in
// nanoseconds: what one distance table costs, and how late the workers come.
struct Costi {
  double tabella = 0;    // one table on networks of `aeroporti` airports
  int aeroporti = 0;     // 0 while no table has been measured
  double risveglio = 0;  // from a check's start until the first worker takes a source
  double passo = 0;      // how much later each further worker comes
  // Whole checks as they went, in ns over the cube of their sources (a check
  // grows with it); 0 while none was timed.
  double soli = 0;  // on the calling thread alone
  double con = 0;   // with workers
};

// How long a check of `sorgenti` sources is expected to take with
// `lavoratori` workers beside the calling thread: the calling thread computes
// from the start, the i-th worker from risveglio + i * passo, and the check
// ends when the tables add up to `sorgenti`. A table costs `tabella` scaled
// by the square of sorgenti / aeroporti, as Dijkstra's linear entry scans do.
// 0 when no table has been measured.
double DurataStimata(const Costi& costi, int sorgenti, int lavoratori);

// How many workers a check of `sorgenti` sources should wake on a machine
// whose process may use `processori` cores: the count that makes it
// quickest, at most one for each core beside the calling thread's and one
// for each source beside the first; 0, the calling thread alone, unless the
// workers are expected to save at least a sixth of its time, and while no
// table has been measured. Whatever the model expects, none where the checks
// timed with workers went no quicker than those on the calling thread alone:
// what the model leaves out (handing tables over, starting and ending the
// hand-out, cores that slow each other down) shows there. A pure function of
// its figures.
int LavoratoriConvenienti(const Costi& costi, int sorgenti, int processori);
