// CMT catalogues and P,T-axis files into the stress-tensor set. In the
// catalogues the T axis becomes S3, N S2 and P S1 (azimuth and plunge in
// whole degrees); eigenvalues are converted but not kept. Columns are
// 1-based and inclusive; input on unit 12.
#include "stress/sttreadcmt.h"

#include <string>

#include "fault/fixcol.h"
#include "general/conv.h"
#include "general/dialog.h"
#include "general/fileopen.h"
#include "stress/sttread0.h"
#include "stress/stttype.h"
#include "system/freeread.h"

namespace qel {

namespace {

constexpr procid id_sttread{"sttread", "8.4", "20-04-2009"};
constexpr int unitin = 12;
constexpr int fmtdek = 3;

using fk = fixkind;

// Line 1 of an event (the location), the name, and the line of the axes:
// eigenvalue, plunge, azimuth of T, then of N, then of P.
constexpr fixfield ndkline1[] = {
    {1, 26, fk::text}, {27, 33, fk::real, 2}, {34, 41, fk::real, 2}, {42, 47, fk::real, 1}};
constexpr fixfield ndkaxes[] = {{1, 3, fk::text},      {4, 11, fk::real, 3}, {12, 14, fk::real},
                                {15, 18, fk::real},    {19, 26, fk::real, 3}, {27, 29, fk::real},
                                {30, 33, fk::real},    {34, 41, fk::real, 3}, {42, 44, fk::real},
                                {45, 48, fk::real}};
constexpr fixfield dekline1[] = {{1, 8, fk::text},       {9, 29, fk::text},     {30, 35, fk::real, 2},
                                 {37, 43, fk::real, 2},  {45, 49, fk::real, 1}};
constexpr fixfield dekaxes[] = {{1, 7, fk::real, 2},   {8, 10, fk::real},  {11, 14, fk::real},
                                {15, 21, fk::real, 2}, {22, 24, fk::real}, {25, 28, fk::real},
                                {29, 35, fk::real, 2}, {36, 38, fk::real}, {39, 42, fk::real}};

struct cmtlayout {
  int nlines;
  std::span<const fixfield> line1;
  int latk;       // value of the latitude in line 1 (longitude, depth follow)
  int namecol2;   // last column of the name: on line 2 (ndk), or 0 (line 1)
  std::span<const fixfield> axes;
  int axk;        // value of the T eigenvalue in the line of the axes
};
constexpr cmtlayout ndk{5, ndkline1, 1, 16, ndkaxes, 1};
constexpr cmtlayout dek{4, dekline1, 2, 0, dekaxes, 0};

float& col(int i, int iv) { return sttblk1.rstt(i, sttblk1.jsttacol(iv)); }
ftext<lcstt>& label(int i) { return sttblk2.cstt(i, sttblk1.jsttacol(sttblk1.ivlabel)); }

sys::rdst cmtevent(const cmtlayout& l, int i) {
  const sttblk1_t& b = sttblk1;
  std::string line;
  fixval v[10];
  for (int k = 1; k <= l.nlines; ++k) {
    const sys::rdst s = sys::ureadline(unitin, line);
    if (s != sys::rdst::ok) return s;
    if (k == 1) {
      if (!fixread(line, l.line1, v)) return sys::rdst::err;
      col(i, b.ivccstt(1)) = v[l.latk + 1].r;
      col(i, b.ivccstt(2)) = v[l.latk].r;
      col(i, b.ivccstt(3)) = v[l.latk + 2].r;
      if (l.namecol2 == 0) label(i) = v[0].t;
    } else if (k == 2 && l.namecol2 > 0) {
      label(i) = fixcols(line, 1, l.namecol2);
    } else if (k == l.nlines) {
      if (!fixread(line, l.axes, v)) return sys::rdst::err;
      for (int g = 0; g < 3; ++g) {   // T, N, P
        const int ax = 3 - g;
        col(i, b.ivplstt(ax)) = v[l.axk + 3 * g + 1].r;
        col(i, b.ivazstt(ax)) = v[l.axk + 3 * g + 2].r;
      }
    }
  }
  return sys::rdst::ok;
}

// The file opened and the columns named; the label column by `labname`.
void preamble(std::string_view varexpl, std::string_view labname) {
  sttblk1_t& b = sttblk1;
  sttblk2_t& t = sttblk2;
  opef2(t.filestt, varexpl, unitin, "old", open_asks);
  const char* names[3][2] = {{"s1_azm", "s1_plg"}, {"s2_azm", "s2_plg"}, {"s3_azm", "s3_plg"}};
  for (int k = 1; k <= 3; ++k) {
    t.rsttcolnam(b.jsttacol(b.ivazstt(k))) = names[k - 1][0];
    t.rsttcolnam(b.jsttacol(b.ivplstt(k))) = names[k - 1][1];
  }
  t.rsttcolnam(b.jsttacol(b.ivr0)) = "r0_set";
  const char* ccnames[3] = {"Longitude", "Latitude", "Depth (km)"};
  for (int k = 1; k <= b.nccstt; ++k) t.rsttcolnam(b.jsttacol(b.ivccstt(k))) = ccnames[k - 1];
  t.csttcolnam(b.jsttacol(b.ivlabel)) = labname;
}

// The end of every read: r0 (and the labels of P,T files) generated, the
// file closed, what was read told.
void readend(int n, bool generatelabels) {
  sttblk1_t& b = sttblk1;
  const sttblk2_t& t = sttblk2;
  b.nstt = n < 0 ? 0 : n;
  submenuhead(id_sttread);
  wito({"Generating r0"});
  for (int i = 1; i <= b.nstt; ++i) col(i, b.ivr0) = sttreadcom.r0set;
  if (generatelabels) {
    wito({"Generating labels"});
    for (int i = 1; i <= b.nstt; ++i) label(i) = "Generated label";
  }
  std::string dashes = "-";
  for (int k = 2; k <= 22; ++k) dashes += " -";
  wito({dashes});
  sys::uclose(unitin);
  wito({"Input file", trimmed(t.filestt), "is closed"});
  wito({"Title =", trimmed(t.titlestt)});
  wito({"Could read up to:", fint(mstt, 6), "DATA"});
  wito({"Actually read   :", fint(b.nstt, 6), "DATA"});
  wito({dashes});
}

}  // namespace

bool sttreadcmt(std::string_view varexpl, int& idata) {
  const cmtlayout& l = sttblk1.ifmtsttin == fmtdek ? dek : ndk;
  preamble(varexpl, "CMT_ID");
  sttblk2.titlestt = sttblk2.filestt.view();
  int n = 0;
  if (readevents(mstt, id_sttread, fullmaybe, [&](int i) { return cmtevent(l, i); }, n) ==
      catend::error) {
    idata = n;
    return false;
  }
  readend(n, false);
  return true;
}

bool sttreadpt(std::string_view varexpl, int& idata) {
  const sttblk1_t& b = sttblk1;
  preamble(varexpl, "label_generated");
  int n = 0;
  ftext<80> header;
  sys::rdst s = sys::freereadunit(unitin, {sttblk2.titlestt});
  if (s == sys::rdst::ok) s = sys::freereadunit(unitin, {header});
  if (s == sys::rdst::err) {
    idata = 0;
    return false;
  }
  if (s == sys::rdst::ok) {
    const bool withcc = b.nccstt == 3;
    auto record = [&](int i) {
      float a1 = 0, p1 = 0, a3 = 0, p3 = 0, x = 0, y = 0, z = 0;
      const sys::rdst r = withcc ? sys::freereadunit(unitin, {a1, p1, a3, p3, x, y, z})
                                 : sys::freereadunit(unitin, {a1, p1, a3, p3});
      if (r != sys::rdst::ok) return r;
      col(i, b.ivazstt(1)) = a1;
      col(i, b.ivplstt(1)) = p1;
      col(i, b.ivazstt(3)) = a3;
      col(i, b.ivplstt(3)) = p3;
      if (withcc) {
        col(i, b.ivccstt(1)) = x;
        col(i, b.ivccstt(2)) = y;
        col(i, b.ivccstt(3)) = z;
      }
      return r;
    };
    if (readevents(mstt, id_sttread, fullmaybe, record, n) == catend::error) {
      idata = n;
      return false;
    }
  }
  readend(n, true);
  return true;
}

}  // namespace qel
