#include "comune/processori.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <bit>
#include <cstdint>

namespace {

// Pinned to one core, the process has one core, however many the machine
// reports; and back to every core it may use.
TEST(Processori, FollowsTheAffinity) {
  DWORD_PTR prima = 0;
  DWORD_PTR sistema = 0;
  ASSERT_NE(::GetProcessAffinityMask(::GetCurrentProcess(), &prima, &sistema), 0);
  const DWORD_PTR uno = prima & (~prima + 1);  // the lowest core it may use
  ASSERT_NE(::SetProcessAffinityMask(::GetCurrentProcess(), uno), 0);
  const int pinned = ProcessoriDisponibili();
  ASSERT_NE(::SetProcessAffinityMask(::GetCurrentProcess(), prima), 0);
  EXPECT_EQ(pinned, 1);
  EXPECT_EQ(ProcessoriDisponibili(), std::popcount(static_cast<std::uint64_t>(prima)));
}

}  // namespace
