// The qel program as a whole: the end picture follows the clock, and the end
// of the keyboard input stops the run at once with a failure status.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "general/banners.h"
#include "general/console.h"
#include "support/testsupport.h"

namespace {

struct run {
  std::string out;
  int status;
};

// Runs qel in dir on `input`, or on the file `from` when one is named.
run runqel(const qeltest::tempdir& dir, const std::string& input, long long epoch, const char* from = nullptr) {
  qeltest::writefile(dir.file("stdin.txt"), input);
  std::string cmd = "cd '" + dir.path() + "' && SOURCE_DATE_EPOCH=" + std::to_string(epoch) +
                    " '" + QEL_BINARY + "' < " + (from ? from : "stdin.txt") + " 2>&1";
  run r{"", -1};
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) r.out.append(buf, n);
  int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

std::string picture(qel::endpicture p) {
  qeltest::console con;
  qel::initsio();
  con.clear();
  p();
  return con.out();
}

}  // namespace

TEST(Qel, EndPictureFollowsTheLastDigitOfTheSeconds) {
  qeltest::tempdir dir;
  for (int s = 0; s <= 9; ++s) {
    SCOPED_TRACE(s);
    run r = runqel(dir, "\n9999\n", 1700000000LL + s);
    EXPECT_EQ(r.status, 0);
    std::string want = " @ EXECUTION TERMINATED AT: 22:13:2" + std::to_string(s) + "\n @" + std::string(42, '-') +
                       "\n" + picture(qel::endpicturefor(static_cast<char>('0' + s))) + " " +
                       std::string(43, '@') + "\n";
    ASSERT_GE(r.out.size(), want.size());
    EXPECT_EQ(r.out.substr(r.out.size() - want.size()), want);
  }
}

TEST(Qel, EndOfKeyboardInputStopsTheRunPromptly) {
  qeltest::tempdir dir;
  // In the start banner, at the main menu, inside a menu's dialogue.
  for (const char* input : {"", "\n", "\n5100\n2\n"}) {
    SCOPED_TRACE(input);
    auto t0 = std::chrono::steady_clock::now();
    run r = runqel(dir, input, 1700000000LL);
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    EXPECT_EQ(r.status, 1);
    EXPECT_LT(secs, 5.0);
    EXPECT_NE(r.out.find("END OF KEYBOARD INPUT"), std::string::npos) << r.out.substr(r.out.size() > 300 ? r.out.size() - 300 : 0);
  }
}

// Check fix for a keyboard line without end read without limit: memory grew
// to gigabytes. The run now stops at once, its memory far below that.
TEST(Qel, KeyboardLineWithoutEndStopsTheRun) {
  qeltest::tempdir dir;
  run r = runqel(dir, "", 1700000000LL, "/dev/zero");
  rusage ru{};
  getrusage(RUSAGE_CHILDREN, &ru);
  EXPECT_LT(ru.ru_maxrss, 512L * 1024) << "kB";
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("KEYBOARD INPUT LINE LONGER THAN 65536 CHARACTERS ===> STOPPING EXECUTION"),
            std::string::npos);
}
