// The thread count read from QEL_THREADS and the loop spread over the pool.
#include "system/threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

using namespace qel::sys;

TEST(threads, CountFromTheEnvironmentValue) {
  struct row {
    const char* value;
    int count;
    bool unreadable;
  };
  const row rows[] = {
      {nullptr, 8, false}, {"", 8, false},     {"  ", 8, false},     // unset or empty: every hardware thread
      {"3", 3, false},     {" 12 ", 12, false}, {"1", 1, false},
      {"0", 1, true},      {"-2", 1, true},     {"x", 1, true},      // non-positive or unreadable: one
      {"3x", 1, true},     {"2.5", 1, true},    {"+4", 1, true},
      {"99999999999999999999", 256, false},                        // more than the pool takes
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.value ? r.value : "(unset)");
    const threadsetting s = threadsfrom(r.value, 8);
    EXPECT_EQ(s.count, r.count);
    EXPECT_EQ(s.unreadable, r.unreadable);
  }
  EXPECT_EQ(threadsfrom(nullptr, 0).count, 1);   // the hardware count unknown
}

// Every item runs once, on a worker below the count, whatever the count,
// also after the count went down and up again.
TEST(threads, EveryItemOnceOnAWorkerBelowTheCount) {
  const int keep = threadcount();
  for (int threads : {1, 8, 3, 1, 5}) {
    for (int n : {0, 1, 2, 7, 1000}) {
      SCOPED_TRACE(std::to_string(threads) + " threads, " + std::to_string(n) + " items");
      setthreadcount(threads);
      std::vector<std::atomic<int>> runs(n);
      std::atomic<bool> workerok{true};
      parallelfor(n, [&](int w, int i) {
        runs[i].fetch_add(1);
        if (w < 0 || w >= threads) workerok = false;
      });
      for (int i = 0; i < n; ++i) EXPECT_EQ(runs[i].load(), 1) << i;
      EXPECT_TRUE(workerok);
    }
  }
  setthreadcount(keep);
}
