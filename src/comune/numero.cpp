// The "%d" reader of the session (terminale.h), as the standard formatted
// read takes a number.
#include <climits>

#include "comune/terminale.h"
#include "comune/terminale_interno.h"

namespace {

bool Spazio(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

bool LeggiNumero(int& n) {
  Terminale& s = TerminaleAttuale();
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
