#pragma once

#include "percorsi/heap.h"

// The scan behind TrovaCorr over the first n entries of `items`, first match
// answered, -1 for none. Two forms of the same loop: the plain one, and the
// vector one, which uses the processor's 256-bit integer vectors where it has
// them and is the plain loop again elsewhere; the choice is made once, when
// the program starts. Only this file's code is built for those vectors.
int TrovaCorrSemplice(const HeapItem* items, int n, int v);
int TrovaCorrVettoriale(const HeapItem* items, int n, int v);
