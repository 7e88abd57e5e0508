// Integer axis ranges: step tables by range width and the origin put on a
// multiple of a step.
#include "plot/axes/intaxis.h"

#include <cstdlib>
#include <span>

#include "general/boxes.h"
#include "general/console.h"
#include "general/dialog.h"

namespace qel {
namespace {

// Chooses tick steps for integer axes. int2sbint2 looks up the absolute width in one of four step
// tables chosen by itype and returns the step, signed like the width, the subinterval count and
// nlab. An unknown itype makes the whole width one step. int2ax2 makes the base's sign agree with
// the axis direction and puts the origin on a multiple of the base, or of the table step when the
// base is 0. It keeps imax as the end.
constexpr procid id_int2sbint2{"int2sbint2", " 2.0", "15-09-2007"};
constexpr procid id_int2ax2{"int2ax2", " 2.0", "15-09-2007"};

// One row of a step table: widths up to wmax (inclusive) take this row.
struct steprow {
  int wmax;
  int step;
  int nsub;
  int nlab;
};
// The largest 32-bit int, so the last row catches every width.
constexpr int wany = 2147483647;   // the last row of every table

// Example: width 30 in tab100 falls in the row {50, 5, 5, 2}, giving step 5, 5 subintervals and
// nlab 2.
constexpr steprow tab100[] = {
    {5, 1, 1, 1},           {9, 2, 2, 1},          {25, 5, 5, 1},          {50, 5, 5, 2},
    {99, 10, 2, 2},         {250, 50, 5, 1},       {500, 50, 5, 2},        {999, 100, 2, 2},
    {2500, 500, 5, 1},      {5000, 500, 5, 2},     {9999, 1000, 2, 2},     {25000, 5000, 5, 1},
    {wany, 5000, 5, 2}};
constexpr steprow tab110[] = {
    {5, 1, 1, 1},           {9, 2, 2, 1},          {25, 5, 5, 1},          {105, 5, 5, 2},
    {210, 10, 5, 2},        {510, 10, 2, 5},       {1050, 50, 5, 2},       {2100, 100, 5, 2},
    {5100, 100, 2, 5},      {10500, 500, 5, 2},    {20999, 1000, 5, 2},    {51000, 1000, 2, 5},
    {wany, 5000, 5, 2}};
constexpr steprow tab200[] = {
    {5, 1, 1, 1},     {30, 5, 5, 1},     {90, 15, 3, 1},     {180, 30, 3, 1},
    {720, 90, 3, 1},  {1440, 180, 2, 1}, {3600, 360, 4, 1},  {wany, 1800, 5, 1}};
constexpr steprow tab210[] = {
    {5, 1, 1, 1},     {30, 5, 5, 1},     {90, 5, 5, 2},      {180, 15, 3, 2},
    {720, 90, 3, 1},  {1440, 180, 2, 1}, {3600, 360, 4, 1},  {wany, 1800, 5, 1}};

std::span<const steprow> steptable(int itype) {
  switch (itype) {
    case 100: return tab100;
    case 110: return tab110;
    case 200: return tab200;
    case 210: return tab210;
    // An empty span marks an unknown itype.
    default: return {};
  }
}

void numline(std::string_view text, int v) { wito({text, fint(v, 6)}); }

// Origin on a multiple of g: a negative quotient always goes one step further.
int originon(int imin, int g) {
  // Example: imin = -7, g = 5 gives q = -1 by truncation and origin -10; imin = -10 gives q = -2
  // and origin -15.
  const int q = imin / g;
  return q >= 0 ? q * g : (q - 1) * g;
}

}  // namespace

void int2sbint2(int& intsb1w, int& intsb2n, int& intklab, int intw0, int itype) {
  const int w = std::abs(intw0);
  const std::span<const steprow> tab = steptable(itype);
  int step = 0, nsub = 0, nlab = 1;
  if (!tab.empty()) {
    // Rows ascend by wmax, so the first row whose wmax is at least w wins.
    for (const steprow& r : tab) {
      if (w <= r.wmax) {
        step = r.step;
        nsub = r.nsub;
        nlab = r.nlab;
        break;
      }
    }
  } else {
    warninghead(id_int2sbint2);
    numline("itype =", itype);
    wito({"UNKNOWN TYPE"});
    wito({"=> SETTING SUBINTERVAL = INTERVAL"});
    warningtail00();
    step = w;
    nsub = 1;
    if (w == 0) {
      warninghead(id_int2sbint2);
      numline("interval width =", intw0);
      wito({"UNEXPECTED INTERVAL WIDTH = 0"});
      wito({"=> SETTING SUBINTERVAL WIDTH = 1"});
      warningtail00();
      step = 1;
    }
    // No table: a number at every tick, as for the smallest widths.
    nlab = 1;
  }
  // The step takes the sign of the width, so a reverse axis steps downwards.
  if (intw0 < 0) step = -step;
  intsb1w = step;
  intsb2n = nsub;
  intklab = nlab;
}

void int2ax2(int& iaxmina, int& iaxmaxa, int& iaxd, int& iaxsbn, int& intklab, int imin, int imax,
             int ibase, int itype) {
  int b = ibase;
  // A rising axis needs a positive base and a falling one a negative base; a mismatch is reported
  // and the base is negated.
  const bool direct = imin < imax && ibase < 0;
  const bool reverse = imin > imax && ibase > 0;
  if (direct || reverse) {
    warninghead(id_int2ax2);
    numline("Origin =", imin);
    numline("End    =", imax);
    wito({direct ? "End > Origin" : "End < Origin"});
    wito({direct ? "=> DIRECT AXIS" : "=> REVERSE AXIS"});
    numline("base =", ibase);
    wito({direct ? "base > 0 REQUIRED" : "base < 0 REQUIRED"});
    wito({"=> VERIFY AXIS SET UP"});
    wito({"=> WILL USE -BASE"});
    warningtail00();
    b = -ibase;
  }
  int step = 0, nsub = 0, nlab = 0, origin = 0;
  const int end = imax;
  // Example with base 0 and itype 100: imin 3, imax 47 give width 44, step 5 and origin 0.
  if (b != 0) {
    origin = originon(imin, b);
    int2sbint2(step, nsub, nlab, end - origin, itype);
  } else {
    int2sbint2(step, nsub, nlab, imax - imin, itype);
    origin = originon(imin, step);
  }
  iaxd = step;
  iaxsbn = nsub;
  intklab = nlab;
  iaxmaxa = end;
  iaxmina = origin;
}

}  // namespace qel
