// Shared set-up of the stress-tensor display tests: the standard objects
// loaded, a small set built in memory, the menu driven with its answers, the
// plot file rendered by Ghostscript.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "display/sttdisplay.h"
#include "general/console.h"
#include "general/mode.h"
#include "math/angles.h"
#include "math/mathtest.h"
#include "plot/psfile.h"
#include "plot/subplot.h"
#include "projection/stereo/sqelaxis.h"
#include "projection/stereo/sqelhst.h"
#include "projection/stereo/sqelplot.h"
#include "projection/stereo/sspro.h"
#include "projection/triangle/frohproj.h"
#include "projection/triangle/frohrep.h"
#include "stress/sstt.h"
#include "stress/stttype.h"
#include "support/linecheck.h"
#include "support/plotscratch.h"
#include "support/testsupport.h"

namespace qeltest {

using vec = std::array<float, 3>;   // North, East, Down

constexpr float tol = 1e-5f;

inline vec cross(const vec& a, const vec& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

class sttdisp : public ::testing::Test {
 protected:
  tempdir tmp;
  std::filesystem::path here;
  qel::sttblk1_t& b = qel::sttblk1;

  void SetUp() override {
    here = std::filesystem::current_path();
    std::filesystem::current_path(tmp.path());
    fillangles();
    console quiet;
    int m = qel::mode_defaults, ip = 0;
    qel::sqelplot(m);
    qel::sqelaxis(m);
    qel::sqelhst(m);
    qel::sspro(ip, m);
    qel::sfrohproj(ip, m);
    qel::sfrohrep(qel::sfrohrep_defaults);
    qel::sstt(m);
    qel::sttdisplay(m);
    qel::iocom.lwito(2) = true;
  }
  void TearDown() override {
    closescratchplot(qel::psunit);
    std::filesystem::current_path(here);
  }

  // Types with the horizontal-stress columns extend their base type.
  void settype(int id) {
    console quiet;
    int i = 0;
    qel::stttype(i, qel::mode_defaults);
    const bool shv = (id / 10) % 5 == 1;   // 210..213, 260..263
    int base = shv ? id - 10 : id;
    qel::stttype(base, qel::mode_caller);
    if (shv) qel::stttype(id, qel::stttype_extend);
  }
  int col(int iv) const { return b.jsttacol(iv); }
  // Tensor i from S1 and S2 (unit vectors); S3 = S1 x S2; iSv when the type
  // has it.
  void put(int i, const vec& s1, const vec& s2, float r0, int isv = 0) {
    const vec s3 = cross(s1, s2);
    const vec s[3] = {s1, s2, s3};
    for (int k = 1; k <= 3; ++k) {
      for (int r = 1; r <= 3; ++r) b.sgstt(r, k, i) = s[k - 1][r - 1];
      float az = std::atan2(s[k - 1][1], s[k - 1][0]);
      if (az < 0) az += 2 * qel::anglerad.pi1o1;
      b.rstt(i, col(b.ivazstt(k))) = az;
      b.rstt(i, col(b.ivplstt(k))) = std::asin(s[k - 1][2]);
    }
    b.rstt(i, col(b.ivr0)) = r0;
    b.istt(i, col(b.ivsttid)) = 10 + i;
    if (b.lsttshv) b.istt(i, col(b.ivsv)) = isv;
    b.nstt = std::max(b.nstt, i);
  }
  // The three regime cases and a tensor whose axes plunge equally.
  void regimeset() {
    settype(260);
    put(1, {0, 0, 1}, {1, 0, 0}, 1.0f, 1);     // S1 vertical
    put(2, {1, 0, 0}, {0, 0, 1}, 0.5f, 2);     // S2 vertical
    put(3, {1, 0, 0}, {0, 1, 0}, 0.0f, 3);     // S3 vertical
    // Axes at azimuths 0, 120, 240 degrees, each plunging 35.26 degrees.
    const float c = 1.0f / std::sqrt(3.0f);
    put(4, {std::sqrt(2.0f / 3.0f), 0, c}, {-1.0f / std::sqrt(6.0f), 1.0f / std::sqrt(2.0f), c}, 0.25f, 1);
  }
  std::string run(const std::string& in) {
    console con(in);
    qel::sttdisplay(qel::mode_caller_menu);
    return con.out();
  }
  // Ghostscript renders the file with the pages its trailer counts.
  static void rendered(const std::string& file, int pages) {
    const std::string ps = readfile(file);
    ASSERT_NE(ps.find("%%Pages: " + std::string(pages < 10 ? "  " : " ") + std::to_string(pages)),
              std::string::npos);
    const std::string cmd = "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=nullpage " + file + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char buf[256];
    while (fgets(buf, sizeof buf, p)) out += buf;
    EXPECT_EQ(pclose(p), 0) << out;
    EXPECT_EQ(out, "");
  }
  // Axis k of tensor i at azimuth az and plunge pl (degrees), without its
  // matrix: enough for the pages drawn from the angles.
  void angles(int i, int k, float az, float pl) {
    b.rstt(i, col(b.ivazstt(k))) = qel::rad(az);
    b.rstt(i, col(b.ivplstt(k))) = qel::rad(pl);
    b.istt(i, col(b.ivsttid)) = 10 + i;
    b.nstt = std::max(b.nstt, i);
  }
  // The user window of subplot s: xmin, xmax, ymin, ymax.
  static std::vector<float> window(int s) {
    int sp = s;
    qel::ssubplot(sp, qel::mode_caller);
    float x0 = 0, y0 = 0, w = 0, h = 0, u1 = 0, u2 = 0, v1 = 0, v2 = 0;
    int ixy = 0;
    qel::sus2cm3(x0, y0, w, h, u1, u2, v1, v2, ixy, qel::mode_stored);
    return {u1, u2, v1, v2};
  }
  float work1(int i) const { return b.rstt(i, qel::jrsttwsp1); }
  float work2(int i) const { return b.rstt(i, qel::jrsttwsp2); }
};

}  // namespace qeltest
