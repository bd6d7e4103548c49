#pragma once

#include "percorsi/heap.h"

// The scan behind TrovaCorr over the first n entries of `items`, first match
// answered, -1 for none. Two forms of the same loop: the plain one, and the
// vector one, which uses the processor's 256-bit integer vectors where it has
// them (AVX2), WebAssembly's 128-bit ones in a build for them (-msimd128),
// and is the plain loop again elsewhere.
int TrovaCorrSemplice(const HeapItem* items, int n, int v);
int TrovaCorrVettoriale(const HeapItem* items, int n, int v);

// The form TrovaCorrVettoriale stands for on this processor, chosen once when
// the program starts (and not to be called before): TrovaCorr calls it
// directly, so that the choice costs no work per scan.
using FormaScansione = int (*)(const HeapItem* items, int n, int v);
extern const FormaScansione kScansione;
