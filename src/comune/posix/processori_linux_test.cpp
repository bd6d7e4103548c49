#include "comune/processori.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <cstddef>
#include <thread>

namespace {

// Pinned to one core (as under `taskset -c 0`), the process has one core,
// however many the machine reports.
TEST(Processori, FollowsTheAffinity) {
  cpu_set_t prima;
  ASSERT_EQ(::sched_getaffinity(0, sizeof prima, &prima), 0);
  std::size_t primo = 0;
  while (!CPU_ISSET(primo, &prima)) ++primo;
  cpu_set_t uno;
  CPU_ZERO(&uno);
  CPU_SET(primo, &uno);
  ASSERT_EQ(::sched_setaffinity(0, sizeof uno, &uno), 0);
  const int pinned = ProcessoriDisponibili();
  ASSERT_EQ(::sched_setaffinity(0, sizeof prima, &prima), 0);
  EXPECT_EQ(pinned, 1);
  // And back to every core it may use, never more than the machine has.
  const int tutti = ProcessoriDisponibili();
  EXPECT_EQ(tutti, CPU_COUNT(&prima));
  EXPECT_LE(tutti, static_cast<int>(std::thread::hardware_concurrency()));
}

}  // namespace
