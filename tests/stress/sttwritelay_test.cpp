// The stress tensor table layouts: every header and record byte for byte,
// twin types giving identical tables, the field rules (r0, labels, ids and
// coordinates too wide for their field, angles at 360, negative zero) and
// the empty set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "math/angles.h"
#include "stress/stresstest.h"
#include "general/tabfield.h"
#include "stress/sttwritelay.h"
#include "stress/stttype.h"
#include "support/linecheck.h"
#include "support/testsupport.h"
#include "system/units.h"

using namespace qel;

namespace {

auto& b = sttblk1;
auto& t = sttblk2;
float& rval(int iv, int i) { return b.rstt(i, b.jsttacol(iv)); }

// One tensor as the layouts see it, angles in degrees.
struct tensor {
  float th = 190, ph = 60, ps = -30, r0 = 0.25f;
  float cc[3] = {12.5f, 42.25f, 10};
  float az[3] = {100, 5.5f, 230}, pl[3] = {30, -25.75f, 48.5f};
  float azsh = 90;
  int id = 7, isv = 3, vqual = 1;
  std::string label = "  a b  ";
};

// A set of type id holding the tensors; a horizontal-stress id is reached
// by extending its base type.
void makeset(int id, const std::vector<tensor>& ts) {
  const bool sh = id % 50 >= 10;
  qeltest::tensorset(sh ? id - 10 : id);
  if (sh) {
    qeltest::console quiet;
    int ish = id;
    stttype(ish, stttype_extend);
  }
  b.nstt = static_cast<int>(ts.size());
  for (int i = 1; i <= b.nstt; ++i) {
    const tensor& v = ts[i - 1];
    rval(b.ivtheta, i) = rad(v.th);
    rval(b.ivphi, i) = rad(v.ph);
    rval(b.ivpsi, i) = rad(v.ps);
    rval(b.ivr0, i) = v.r0;
    for (int k = 1; k <= b.nccstt; ++k) rval(b.ivccstt(k), i) = v.cc[k - 1];
    for (int k = 1; k <= 3; ++k) {
      rval(b.ivazstt(k), i) = rad(v.az[k - 1]);
      rval(b.ivplstt(k), i) = rad(v.pl[k - 1]);
    }
    b.istt(i, b.jsttacol(b.ivsttid)) = v.id;
    t.cstt(i, b.jsttacol(b.ivlabel)) = v.label;
    if (b.lsttshv) {
      rval(b.ivazsh, i) = rad(v.azsh);
      b.istt(i, b.jsttacol(b.ivsv)) = v.isv;
      b.istt(i, b.jsttacol(b.ivqual)) = v.vqual;
    }
  }
}

// Header and records of format ifmt of the loaded set.
std::string table(int ifmt) {
  qeltest::tempdir dir;
  const std::string path = dir.file("t.txt");
  EXPECT_TRUE(sys::uopen(56, path, "new"));
  sttwritelay(56, sttouttypeof(b.idtypstt(b.itypstt))->fmt[ifmt - 1], sttwritecols());
  EXPECT_TRUE(sys::uclose(56));
  return qeltest::readfile(path);
}

std::string join(const std::vector<std::string>& f) {
  std::string s;
  for (const auto& x : f) s += (s.empty() ? " " : "\t") + x;
  return s;
}
std::string quotedall(const std::vector<std::string>& names) {
  std::vector<std::string> q;
  for (const auto& n : names) q.push_back("'" + n + "'");
  return join(q);
}

// The fields of the default tensor as written.
const std::string th = " 190.000", ph = "  60.000", ps = " -30.000", r0 = "   0.250";
const std::string x = "    12.5000", y = "    42.2500", z = "    10.0000", id = "   7";
const std::string a1 = " 100.000", p1 = "  30.000", a2 = "   5.500", p2 = " -25.750";
const std::string a3 = " 230.000", p3 = "  48.500", sh = "  90.000", sv = " 3", vq = "   1";
const std::string lab = "'a b'";

const std::vector<std::string> eun = {"theta", "phi", "psi"};
const std::vector<std::string> axn = {"S1.azimuth", "S1.plunge", "S2.azimuth",
                                      "S2.plunge",  "S3.azimuth", "S3.plunge"};

std::vector<std::string> cat(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> v;
  for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
  return v;
}

struct layoutcase {
  int id, twin, ifmt;
  std::vector<std::string> head, rec;
  std::size_t headlen, reclen;   // record length without the label
};

const std::vector<std::string> eu = {th, ph, ps}, ax = {a1, p1, a2, p2, a3, p3};

const layoutcase layouts[] = {
    {200, 250, 1, cat({eun, {"r0", "id"}, axn, {"label"}}), cat({eu, {r0, id}, ax, {lab}}), 113, 98},
    {200, 250, 2, cat({axn, {"r0", "id"}, eun, {"label"}}), cat({ax, {r0, id}, eu, {lab}}), 113, 98},
    {202, 252, 1, cat({eun, {"r0", "x-long", "y-lat", "id"}, axn, {"label"}}),
     cat({eu, {r0, x, y, id}, ax, {lab}}), 130, 122},
    {202, 252, 2, cat({axn, {"r0", "x-long", "y-lat", "id"}, eun, {"label"}}),
     cat({ax, {r0, x, y, id}, eu, {lab}}), 130, 122},
    {203, 253, 1, cat({eun, {"r0", "x-long", "y-lat", "z-depth", "id"}, axn, {"label"}}),
     cat({eu, {r0, x, y, z, id}, ax, {lab}}), 140, 134},
    {210, 260, 1, cat({eun, {"r0"}, axn, {"AzShmax", "iSv", "Svqual", "id", "label"}}),
     cat({eu, {r0}, ax, {sh, sv, vq, id, lab}}), 138, 115},
    {212, 262, 1, cat({eun, {"r0", "x-long", "y-lat"}, axn, {"AzShmax", "iSv", "Svqual", "id", "label"}}),
     cat({eu, {r0, x, y}, ax, {sh, sv, vq, id, lab}}), 155, 139},
    {213, 263, 1,
     cat({eun, {"r0", "x-long", "y-lat", "z-depth"}, axn, {"AzShmax", "iSv", "Svqual", "id", "label"}}),
     cat({eu, {r0, x, y, z}, ax, {sh, sv, vq, id, lab}}), 165, 151},
};

}  // namespace

// Each layout of both twin types: header and record byte for byte, with
// their lengths; the twins write the same file.
TEST(sttwritelay, EveryLayoutAndTwin) {
  for (const layoutcase& c : layouts) {
    SCOPED_TRACE(std::to_string(c.id) + " format " + std::to_string(c.ifmt));
    const std::string head = quotedall(c.head), rec = join(c.rec);
    EXPECT_EQ(head.size(), c.headlen);
    EXPECT_EQ(rec.size(), c.reclen + 3);   // label "a b"
    makeset(c.id, {tensor{}, tensor{}});
    const std::string want = head + "\n" + rec + "\n" + rec + "\n";
    EXPECT_EQ(table(c.ifmt), want);
    makeset(c.twin, {tensor{}, tensor{}});
    EXPECT_EQ(table(c.ifmt), want);
  }
}

// Positions of the 202/252 format 2 record: the fields land where readers of
// fixed columns expect them.
TEST(sttwritelay, CharacterPositions) {
  makeset(252, {tensor{}});
  const std::string rec = qeltest::lines(table(2))[1];
  struct pos {
    std::size_t first;
    std::string text;
  };
  for (const pos& p : {pos{2, a1}, pos{47, p3}, pos{56, r0}, pos{65, x}, pos{77, y}, pos{89, id},
                       pos{94, th}, pos{103, ph}, pos{112, ps}, pos{121, lab}}) {
    SCOPED_TRACE(p.first);
    EXPECT_EQ(rec.substr(p.first - 1, p.text.size()), p.text);
  }
}

// Field values: r0, labels, wide ids and coordinates (widened, never
// starred, so the table reads back), an angle just below 360 degrees, a
// plunge rounding to zero, an apostrophe in a label.
TEST(sttwritelay, FieldValues) {
  struct valcase {
    const char* what;
    tensor v;
    std::size_t field;   // 0-based field of the 203 record
    std::string want;
  };
  std::vector<valcase> cases;
  auto add = [&](const char* what, auto set, std::size_t field, std::string want) {
    tensor v;
    set(v);
    cases.push_back({what, v, field, std::move(want)});
  };
  add("r0 0.5", [](tensor& v) { v.r0 = 0.5f; }, 3, "   0.500");
  add("r0 1", [](tensor& v) { v.r0 = 1; }, 3, "   1.000");
  add("label of 25", [](tensor& v) { v.label = "abcdefghijklmnopqrstuvwxy"; }, 14,
      "'abcdefghijklmnopqrstuvwxy'");
  add("blank label", [](tensor& v) { v.label = ""; }, 14, "' '");
  add("apostrophe", [](tensor& v) { v.label = " it's "; }, 14, "'it's'");
  add("id 1000", [](tensor& v) { v.id = 1000; }, 7, "1000");
  add("id 10000", [](tensor& v) { v.id = 10000; }, 7, "10000");
  add("id -1000", [](tensor& v) { v.id = -1000; }, 7, "-1000");
  add("x 1,000,000", [](tensor& v) { v.cc[0] = 1000000; }, 4, "1000000.0000");
  add("x 999,999", [](tensor& v) { v.cc[0] = 999999; }, 4, "999999.0000");
  add("y -100,000", [](tensor& v) { v.cc[1] = -100000; }, 5, "-100000.0000");
  add("theta near 360", [](tensor& v) { v.th = 359.9998f; }, 0, " 360.000");
  add("plunge -0.0004", [](tensor& v) { v.pl[0] = -0.0004f; }, 9, "   0.000");
  add("plunge -0.0006", [](tensor& v) { v.pl[0] = -0.0006f; }, 9, "  -0.001");
  for (const valcase& c : cases) {
    SCOPED_TRACE(c.what);
    makeset(203, {c.v});
    const std::string rec = qeltest::lines(table(1))[1];
    std::vector<std::string> f;
    std::size_t s = 1;
    for (std::size_t e; (e = rec.find('\t', s)) != std::string::npos; s = e + 1) f.push_back(rec.substr(s, e - s));
    f.push_back(rec.substr(s));
    ASSERT_EQ(f.size(), 15u);
    EXPECT_EQ(f[c.field], c.want);
  }
}

// Widened fields of the Sh layouts: iSv and Vquality.
TEST(sttwritelay, ShIntegers) {
  tensor v;
  v.isv = 100;
  v.vqual = -12345;
  makeset(210, {v});
  const std::string rec = qeltest::lines(table(1))[1];
  EXPECT_NE(rec.find(" 90.000\t100\t-12345\t   7\t'a b'"), std::string::npos) << rec;
}

TEST(sttwritelay, EmptySet) {
  makeset(202, {});
  const std::string out = table(1);
  EXPECT_EQ(qeltest::lines(out).size(), 1u);
  EXPECT_EQ(out.substr(0, 9), " 'theta'\t");
}

// The field helpers alone: values that fit keep the width of the field.
TEST(sttwritefld, Widths) {
  struct realcase {
    float v;
    int w, d;
    const char* want;
  };
  for (const realcase& c : {realcase{0.5f, 8, 3, "   0.500"}, realcase{-0.0f, 8, 3, "   0.000"},
                            realcase{-1e-5f, 11, 4, "     0.0000"}, realcase{-12345.6f, 8, 3, "-12345.600"},
                            realcase{99999.9f, 8, 3, "99999.898"}, realcase{-5e-5f, 8, 3, "   0.000"}}) {
    SCOPED_TRACE(c.v);
    EXPECT_EQ(tabreal(c.v, c.w, c.d), c.want);
  }
  EXPECT_EQ(tabint(9999, 4), "9999");
  EXPECT_EQ(tabint(-999, 4), "-999");
  EXPECT_EQ(tabint(12, 4), "  12");
  EXPECT_EQ(tabint(-10, 2), "-10");
}
