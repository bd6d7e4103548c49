// The global allocation functions for a test build of cielovia-rete, which
// refuses allocations of the whole process, counted from the first: the
// n-th alone when the environment holds CIELOVIA_RIFIUTA=n, or the n-th and
// every one after it, as when memory is really gone, with
// CIELOVIA_RIFIUTA_DA=n. A refused operator new throws std::bad_alloc, and a
// refused nothrow one answers null, as when memory runs out. The tool runs
// on one thread.

#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

bool letto = false;    // whether the environment was read
long daRifiutare = 0;  // the one allocation to refuse, 0 for none
long daQui = 0;        // the first of those to refuse all from, 0 for none
long fatte = 0;        // allocations asked for so far

long Numero(const char* nome) {
  const char* testo = std::getenv(nome);
  long n = 0;
  for (; testo != nullptr && *testo >= '0' && *testo <= '9'; ++testo) n = n * 10 + (*testo - '0');
  return n;
}

void* Prendi(std::size_t n) {
  if (!letto) {
    letto = true;
    daRifiutare = Numero("CIELOVIA_RIFIUTA");
    daQui = Numero("CIELOVIA_RIFIUTA_DA");
  }
  ++fatte;
  if (fatte == daRifiutare || (daQui > 0 && fatte >= daQui)) return nullptr;
  return std::malloc(n == 0 ? 1 : n);
}

void* PrendiOLancia(std::size_t n) {
  void* p = Prendi(n);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

}  // namespace

void* operator new(std::size_t n) { return PrendiOLancia(n); }
void* operator new[](std::size_t n) { return PrendiOLancia(n); }
void* operator new(std::size_t n, const std::nothrow_t& /*unused*/) noexcept { return Prendi(n); }
void* operator new[](std::size_t n, const std::nothrow_t& /*unused*/) noexcept { return Prendi(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t /*unused*/) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t /*unused*/) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t& /*unused*/) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t& /*unused*/) noexcept { std::free(p); }
