// Benchmark of the misfit kernel: rates every tensor of a list against every
// fault-slip datum of a type-100 column file, PASSES times with the kernel
// (vectors) and PASSES times one plane at a time with the library arc
// cosine, and prints both rates (of the fastest pass of each) and their
// largest differences (default settings, calculation level 1, one thread).
// Then the whole cube (level 4: every layer of every tensor
// against every datum) on one thread and on THREADS threads: the time of the
// fastest pass of each, the speed-up and whether every layer and global
// error is the same bits.
//
//   misfit_bench [-t THREADS] FAULTS TENSORS [PASSES [OUT]]
//   (THREADS: every hardware thread by default)
//
// FAULTS: title line, quoted column names, then strike dip rake (degrees).
// TENSORS: one "theta phi psi r0" a line (degrees), lines starting with #
// skipped. OUT: "row global_error" of every tensor from the kernel.
// A file it cannot use ends the run at once with status 2 and one line on
// standard error naming the file, the line and what is wrong. It never
// reads standard input.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "analysis/fsxstt.h"
#include "analysis/misfitplane.h"
#include "analysis/sfsinv4.h"
#include "analysis/sttonfs2.h"
#include "fault/egfs.h"
#include "fault/fstype.h"
#include "general/console.h"
#include "math/angles.h"
#include "math/euler.h"
#include "stress/sg2ap2.h"
#include "stress/stttype.h"
#include "system/freeread.h"
#include "system/threads.h"
#include "system/units.h"

using namespace qel;

namespace {

constexpr int quietunit = 98;   // the program's messages go here while the sets load
constexpr int dataunit = 12;

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "misfit_bench: %s\n", what.c_str());
  std::exit(2);
}

// Ends the run on line `line` (1 on) of data file `file` (its role `what`).
[[noreturn]] void failat(const char* what, const char* file, std::size_t line, const std::string& why) {
  fail(std::string(what) + " " + file + ": line " + std::to_string(line) + ": " + why);
}

// The lines of a data file, read as a whole; any file that cannot be read
// ends the run.
std::vector<std::string> readlines(const char* file, const char* what) {
  if (!sys::uopen(dataunit, file, "old")) fail(std::string(what) + " " + file + ": cannot open");
  std::vector<std::string> lines;
  std::string line;
  sys::rdst r;
  while ((r = sys::ureadline(dataunit, line)) == sys::rdst::ok) lines.push_back(line);
  sys::uclose(dataunit);
  if (r == sys::rdst::err) failat(what, file, lines.size() + 1, "cannot be read");
  return lines;
}

bool blank(const std::string& line) { return line.find_first_not_of(" \t\r") == std::string::npos; }

// Reads v.size() numbers from one line: false when it holds fewer or another
// value comes first.
bool numbers(const std::string& line, std::span<float> v) {
  std::fill(v.begin(), v.end(), std::nanf(""));
  const std::vector<sys::fitem> items(v.begin(), v.end());
  const auto nomore = [](std::string&) { return sys::rdst::eof; };
  return sys::freeread(line, nomore, items) == sys::rdst::ok &&
         std::all_of(v.begin(), v.end(), [](float x) { return std::isfinite(x); });
}

// The fault table: a title line, a line of three column names, then one datum
// a line (strike, dip and rake in degrees; further values ignored; empty lines
// skipped). Read here as a whole, so that a file that is not such a table ends
// the run with its reason instead of opening the column reader's dialogue.
void loadfaults(const char* file) {
  const std::vector<std::string> lines = readlines(file, "FAULTS");
  auto bad = [&](std::size_t line, const std::string& why) { failat("FAULTS", file, line, why); };
  ftext<80> title;
  if (lines.empty() || sys::freeread(lines[0], {title}) != sys::rdst::ok) bad(1, "no title");
  ftext<11> names[3];
  if (lines.size() < 2 || sys::freeread(lines[1], {names[0], names[1], names[2]}) != sys::rdst::ok)
    bad(2, "no column names (three expected: strike dip rake)");
  float sdr[3];
  if (numbers(lines[1], sdr)) bad(2, "a datum where the column names belong");

  int id = 0;
  fstype(id, 5);
  id = 100;
  fstype(id, 1);
  auto& fb = fsblk1;
  const int jcol[3] = {fb.jfsacol(fb.ivazi(1)), fb.jfsacol(fb.ivdip(1)), fb.jfsacol(fb.ivrak(1))};
  int n = 0;
  for (std::size_t k = 2; k < lines.size(); ++k) {
    if (blank(lines[k])) continue;
    if (!numbers(lines[k], sdr)) bad(k + 1, "a datum needs three numbers (strike dip rake)");
    if (n == mfs) bad(k + 1, "more than " + std::to_string(mfs) + " data");
    ++n;
    for (int v = 0; v < 3; ++v) fb.rfs(n, jcol[v]) = sdr[v];
  }
  if (n == 0) fail(std::string("FAULTS ") + file + ": no datum after the title and column names");
  fsblk2.titlefs.assign(title.trim());
  for (int v = 0; v < 3; ++v) fsblk2.rfscolnam(jcol[v]).assign(names[v].trim());
  fb.nfs = n;
  for (int v = 0; v < 3; ++v) deg2rad(fb.rfs.col(jcol[v]), fb.rfs.col(jcol[v]), n);
  sdr2egfs(1, 1, n);
}

void loadtensors(const char* file) {
  const std::vector<std::string> lines = readlines(file, "TENSORS");
  int id = 0;
  stttype(id, 5);
  id = 200;
  stttype(id, 1);
  auto& b = sttblk1;
  int n = 0;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const std::string& line = lines[k];
    if (blank(line) || line[line.find_first_not_of(" \t\r")] == '#') continue;
    if (n == mstt) failat("TENSORS", file, k + 1, "more than " + std::to_string(mstt) + " tensors");
    float t[4];   // theta phi psi r0
    if (!numbers(line, t)) failat("TENSORS", file, k + 1, "a tensor needs four numbers (theta phi psi r0)");
    ++n;
    b.rstt(n, b.jsttacol(b.ivtheta)) = rad(t[0]);
    b.rstt(n, b.jsttacol(b.ivphi)) = rad(t[1]);
    b.rstt(n, b.jsttacol(b.ivpsi)) = rad(t[2]);
    b.rstt(n, b.jsttacol(b.ivr0)) = t[3];
  }
  if (n == 0) fail(std::string("TENSORS ") + file + ": no tensor");
  b.nstt = n;
  auto col = [&](int iv) { return b.rstt.col(b.jsttacol(iv)); };
  eu2se231(b.sgstt.col(1, 1, 1), col(b.ivtheta), col(b.ivphi), col(b.ivpsi), n, mstt);
  sg2ap2(1, n);
}

struct snapshot {
  std::vector<float> drake, ftm;
};

snapshot take(int nfs, int nt) {
  snapshot s;
  const auto& c = fsxsttblk;
  for (int j = 1; j <= nt; ++j) {
    const float* d = fsxsttblk.rfsxstt.col(j, c.kdrake(1), 1);
    s.drake.insert(s.drake.end(), d, d + nfs);
    s.ftm.push_back(sttblk1.rstt(j, sttblk1.jsttacol(sttblk1.ivftm)));
  }
  return s;
}

// Seconds of one call over tensors 1..nt at level icalc.
double once(void (*call)(int, int, int), int nt, int icalc) {
  const auto t0 = std::chrono::steady_clock::now();
  call(1, nt, icalc);
  const std::chrono::duration<double> dt = std::chrono::steady_clock::now() - t0;
  return dt.count();
}

// Seconds of the fastest of the passes of the call over tensors 1..nt (the
// one least disturbed by other work on the machine), after one pass to warm
// up.
double timed(void (*call)(int, int, int), int nt, int passes) {
  call(1, nt, 1);
  double best = 1e30;
  for (int k = 0; k < passes; ++k) best = std::min(best, once(call, nt, 1));
  return best;
}

// Every layer and the global error of tensors 1..nt.
std::vector<float> wholecube(int nfs, int nt) {
  std::vector<float> v;
  for (int j = 1; j <= nt; ++j) {
    for (int k = 1; k <= mlayfsxstt; ++k) {
      const float* l = fsxsttblk.rfsxstt.col(j, k, 1);
      v.insert(v.end(), l, l + nfs);
    }
    v.push_back(sttblk1.rstt(j, sttblk1.jsttacol(sttblk1.ivftm)));
  }
  return v;
}

float largestdiff(const std::vector<float>& a, const std::vector<float>& b) {
  float d = 0;
  for (std::size_t k = 0; k < a.size(); ++k) d = std::max(d, std::fabs(a[k] - b[k]));
  return d;
}

}  // namespace

int main(int argc, char** argv) {
  int threads = static_cast<int>(std::thread::hardware_concurrency());
  if (argc >= 3 && std::strcmp(argv[1], "-t") == 0) {
    threads = std::atoi(argv[2]);
    argc -= 2;
    argv += 2;
  }
  if (argc < 3 || argc > 5 || threads < 1) {
    std::fprintf(stderr, "usage: misfit_bench [-t THREADS] FAULTS TENSORS [PASSES [OUT]]\n");
    return 2;
  }
  const int passes = argc >= 4 ? std::atoi(argv[3]) : 20;
  if (passes < 1) fail("PASSES must be at least 1");

  // A batch run: the keyboard is an empty stream, so that any question of
  // the program's ends the run instead of waiting.
  std::istringstream nokeyboard;
  sys::setconsole(&nokeyboard, nullptr);
  sys::uopen(quietunit, "/dev/null", "unknown");
  iocom.iti = iocom.itier = keyboard_unit;
  iocom.ito = iocom.itoer = quietunit;
  iocom.lcrerr = false;   // a box (the array limit reached) does not wait
  iocom.lwito(1) = iocom.lwito(2) = true;
  trigoset();
  sfsxstt(5);
  loadfaults(argv[1]);
  loadtensors(argv[2]);
  float pc = 0;
  int iftmg = 0, ifp = 0, iftm = 0;
  sfsinv4(pc, iftmg, ifp, iftm, quietunit, 5);
  sfsinv4(pc, iftmg, ifp, iftm, quietunit, 3);
  const int nfs = fsblk1.nfs, nt = sttblk1.nstt;

  sys::setthreadcount(1);
  const double tplain = timed(sttonfs2plain, nt, passes);
  const snapshot plain = take(nfs, nt);
  const double tkernel = timed(sttonfs2, nt, passes);
  const snapshot kernel = take(nfs, nt);

  const double planes = static_cast<double>(nfs) * nt;   // level 1, first plane
  std::printf("vectors: %s, %d floats\n", misfittarget(), misfitlanewidth());
  std::printf("kernel: %.1f M plane-evaluations/s\n", planes / tkernel / 1e6);
  std::printf("plain: %.1f M plane-evaluations/s\n", planes / tplain / 1e6);
  std::printf("speed-up: %.2f\n", tplain / tkernel);
  std::printf("largest drake difference (deg): %g\n", largestdiff(kernel.drake, plain.drake));
  std::printf("largest global error difference (deg): %g\n", largestdiff(kernel.ftm, plain.ftm));
  if (argc == 5) {
    std::FILE* f = std::fopen(argv[4], "w");
    if (!f) fail(std::string("cannot write ") + argv[4]);
    for (int j = 1; j <= nt; ++j) std::fprintf(f, "%d %.6f\n", j, kernel.ftm[j - 1]);
    std::fclose(f);
  }

  // The whole cube, one thread against THREADS, passes taken in turn.
  double best1 = 1e30, bestn = 1e30;
  bool same = true;
  for (int k = 0; k < passes; ++k) {
    sys::setthreadcount(1);
    best1 = std::min(best1, once(sttonfs2, nt, 4));
    const std::vector<float> one = wholecube(nfs, nt);
    sys::setthreadcount(threads);
    bestn = std::min(bestn, once(sttonfs2, nt, 4));
    const std::vector<float> many = wholecube(nfs, nt);
    same = same && std::memcmp(one.data(), many.data(), one.size() * sizeof(float)) == 0;
  }
  std::printf("cube of %d tensors x %d data (level 4, every layer):\n", nt, nfs);
  std::printf("1 thread: %.4f s\n", best1);
  std::printf("%d threads: %.4f s\n", threads, bestn);
  std::printf("speed-up: %.2f\n", best1 / bestn);
  std::printf("layers and global errors identical: %s\n", same ? "yes" : "NO");
  return same ? 0 : 1;
}
