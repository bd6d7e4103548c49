// The global allocation functions for a test build of cielovia-rete, which
// refuses one allocation of the whole process: the n-th, counted from the
// first, when the environment holds CIELOVIA_RIFIUTA=n. A refused operator
// new throws std::bad_alloc, and a refused nothrow one answers null, as when
// memory runs out. The tool runs on one thread.

#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

long daRifiutare = -1;  // -1 until the environment is read; 0 for none
long fatte = 0;         // allocations asked for so far

long DaRifiutare() {
  const char* testo = std::getenv("CIELOVIA_RIFIUTA");
  long n = 0;
  for (; testo != nullptr && *testo >= '0' && *testo <= '9'; ++testo) n = n * 10 + (*testo - '0');
  return n;
}

void* Prendi(std::size_t n) {
  if (daRifiutare < 0) daRifiutare = DaRifiutare();
  if (++fatte == daRifiutare) return nullptr;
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
