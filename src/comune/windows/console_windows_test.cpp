#include "comune/console.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <io.h>

namespace {

// The NUL device is a character device, which the C runtime's _isatty takes
// for a terminal: with standard input and output on it, the session must
// still be a scripted one.
TEST(ConsoleWindows, TheNulDeviceIsNoConsole) {
  const int nul = ::_open("NUL", _O_RDWR);
  ASSERT_GE(nul, 0);
  EXPECT_NE(::_isatty(nul), 0) << "the runtime no longer takes NUL for a terminal";
  const int ingresso = ::_dup(0);
  const int uscita = ::_dup(1);
  ::_dup2(nul, 0);
  ::_dup2(nul, 1);
  const bool console = ApriConsole();
  ::_dup2(ingresso, 0);
  ::_dup2(uscita, 1);
  for (int fd : {nul, ingresso, uscita}) ::_close(fd);
  EXPECT_FALSE(console);
}

}  // namespace
