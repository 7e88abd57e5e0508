// The records of the misfit result file: information blocks, the fault and
// tensor tables, the matrices of the misfit cube (faults or tensors on
// lines) and the global error per tensor. Every record keeps its field
// widths in both layouts; the layout picks the separator, the tensor table
// shape and the column blocking of the matrices.
#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/fsxstt.h"
#include "analysis/fsxsttwrite.h"
#include "analysis/sfsinv4.h"
#include "fault/fstype.h"
#include "general/console.h"
#include "general/datastatus.h"
#include "general/mode.h"
#include "general/runinfo.h"
#include "math/angles.h"
#include "stress/stttype.h"
#include "system/fmt.h"
#include "system/units.h"

namespace qel {

namespace {

using sys::fA;
using sys::fF;
using sys::fI;

// Width of the double and single rules written by dbl and sgl; shortrule uses frame_width instead.
constexpr int rule_width = 92;     // the double and single rules
// In the printing layout a matrix is cut into blocks of 10 columns, each block with its own two
// header records; the tabulated layout writes one block holding every column.
constexpr int print_block = 10;    // matrix columns per block, printing layout
// A record that already holds 500 column fields is written, and the next field starts a
// continuation record with no leading fields.
constexpr int record_cols = 500;   // matrix columns per record at most
// Tensor labels are cut to 20 characters and then written in a 20-character field.
constexpr int label_width = 20;    // characters of a tensor label written

// Linear search of itype among the codes; every option test of fsxsttwriteout goes through it.
bool among(int itype, std::initializer_list<int> codes) {
  return std::find(codes.begin(), codes.end(), itype) != codes.end();
}

// The records of one output: the unit and the separator of its layout.
struct out {
  int iu;
  // Tabulated layout: it selects the tab separator, a single-block matrix and the one-table form
  // of the tensor table.
  bool ltab;
  // Placed before every field after the first, including each matrix column.
  std::string sep;

  void line(std::string_view s) const { sys::uwriteline(iu, s); }
  void msg(std::initializer_list<std::string_view> its) const { sys::wline(iu, its); }
  void msgs(std::initializer_list<std::string_view> texts) const {
    for (std::string_view t : texts) msg({t});
  }
  void dbl() const { line(sys::repeat('=', rule_width)); }
  void sgl() const { line(sys::repeat('-', rule_width)); }
  void shortrule() const { msg({sys::repeat('-', frame_width)}); }
  // The text sits between two double rules; it opens each information block.
  void title(std::string_view t) const {
    dbl();
    msg({t});
    dbl();
  }
  void labint(std::string_view label, int v) const { msg({label, fI(v, 5)}); }
  // The two leading fields of a record: one blank, index and id.
  std::string lead(const std::string& a, const std::string& b) const { return " " + a + sep + b; }
};

// The fault id is read from the integer column that jfsacol assigns to the ivind variable; it
// labels the fault rows and columns of every matrix.
int faultid(int i) { return fsblk1.ifs(i, fsblk1.jfsacol(fsblk1.ivind)); }
int tensorid(int j) { return sttblk1.istt(j, sttblk1.jsttacol(sttblk1.ivsttid)); }
// The stored value of the fault's column for variable iv goes through deg, so the table shows
// degrees.
float fsangle(int i, int iv) { return deg(fsblk1.rfs(i, fsblk1.jfsacol(iv))); }
float sttreal(int j, int iv) { return sttblk1.rstt(j, sttblk1.jsttacol(iv)); }
float sttangle(int j, int iv) { return deg(sttreal(j, iv)); }
// The label is a view of the tensor's text column, so the caller must use it before that column
// changes.
std::string_view label(int j) { return sttblk2.cstt(j, sttblk1.jsttacol(sttblk1.ivlabel)).view(); }

void faultstatus(const out& o) {
  const fsblk1_t& b = fsblk1;
  const fsblk2_t& t = fsblk2;
  int ilist = 0;
  // ilist is 0 and the mode is mode_caller; the fault set's types, names and column maps are
  // handed over with its limits, and the result goes to unit o.iu.
  datastatus4("FAULT", t.typfsnam(b.itypfs), b.idtypfs(b.itypfs), t.filefs, t.titlefs, b.nfs, mfs,
              t.varfsnam.ptr(), b.nvafs, mvafs, b.ivafstype.ptr(), b.jfsacol.ptr(), t.rfscolnam.ptr(),
              b.ncolrfs, mcolrfs, t.ifscolnam.ptr(), b.ncolifs, mcolifs, t.cfscolnam.ptr(), b.ncolcfs,
              mcolcfs, ilist, o.iu, mode_caller);
}

void tensorstatus(const out& o) {
  const sttblk1_t& b = sttblk1;
  const sttblk2_t& t = sttblk2;
  int ilist = 0;
  datastatus4("STRESS TENSOR", t.typsttnam(b.itypstt), b.idtypstt(b.itypstt), t.filestt, t.titlestt,
              b.nstt, mstt, t.varsttnam.ptr(), b.nvastt, mvastt, b.ivastttype.ptr(), b.jsttacol.ptr(),
              t.rsttcolnam.ptr(), b.ncolrstt, mcolrstt, t.isttcolnam.ptr(), b.ncolistt, mcolistt,
              t.csttcolnam.ptr(), b.ncolcstt, mcolcstt, ilist, o.iu, mode_caller);
}

// One header and one record per fault from ifs01 to ifs02 inclusive; each plane adds a strike,
// dip, rake triple, so with nmultfs 2 a record has the two leading fields plus 6 angles of width 6
// with 1 decimal.
void faulttable(const out& o, int ifs01, int ifs02) {
  const fsblk1_t& b = fsblk1;
  o.sgl();
  std::string h = o.lead(fA("index", 5), fA("id", 5));
  for (int p = 1; p <= b.nmultfs; ++p) h += o.sep + fA("strike", 6) + o.sep + fA("dip", 6) + o.sep + fA("rake", 6);
  o.line(h);
  for (int i = ifs01; i <= ifs02; ++i) {
    std::string r = o.lead(fI(i, 5), fI(faultid(i), 5));
    for (int p = 1; p <= b.nmultfs; ++p)
      for (int iv : {b.ivazi(p), b.ivdip(p), b.ivrak(p)}) r += o.sep + fF(fsangle(i, iv), 6, 1);
    o.line(r);
  }
}

// Each name is placed in an 8-character field after the separator; these headers line up with the
// 8-wide values of angles8 and ratio.
std::string fields8(const out& o, std::initializer_list<std::string_view> names) {
  std::string s;
  for (std::string_view n : names) s += o.sep + fA(n, 8);
  return s;
}

// Each variable of tensor j is written in degrees, 8 wide with 3 decimals.
std::string angles8(const out& o, int j, std::initializer_list<int> vars) {
  std::string s;
  for (int iv : vars) s += o.sep + fF(sttangle(j, iv), 8, 3);
  return s;
}

// Tabulated layout: one table holding the Euler angles, r0, the three axes and the label. Printing
// layout: two tables, the first with the Euler angles, r0 and the label, the second under its own
// single rule with the axes and r0 again. Rows run from ist01 to ist02.
void tensortable(const out& o, int ist01, int ist02) {
  const sttblk1_t& b = sttblk1;
  const std::string r0 = fA("r0", 8);
  // r0 is a ratio, so it skips deg and keeps 5 decimals.
  auto ratio = [&](int j) { return o.sep + fF(sttreal(j, b.ivr0), 8, 5); };
  auto lab = [&](int j) { return o.sep + fA(label(j).substr(0, label_width), label_width); };
  const std::initializer_list<int> euler = {b.ivtheta, b.ivphi, b.ivpsi};
  const std::initializer_list<int> axes = {b.ivazstt(1), b.ivplstt(1), b.ivazstt(2),
                                           b.ivplstt(2), b.ivazstt(3), b.ivplstt(3)};
  const std::string axisnames =
      fields8(o, {"S1azimuth", "S1plunge", "S2azimuth", "S2plunge", "S3azimuth", "S3plunge"});
  o.sgl();
  const std::string head = o.lead(fA("index", 5), fA("id", 5)) + fields8(o, {"theta", "phi", "psi", "r0"});
  if (o.ltab) {
    o.line(head + axisnames + o.sep + fA("label", label_width));
    for (int j = ist01; j <= ist02; ++j)
      o.line(o.lead(fI(j, 5), fI(tensorid(j), 5)) + angles8(o, j, euler) + ratio(j) + angles8(o, j, axes) + lab(j));
    // The printing form below must not run after the tabulated table.
    return;
  }
  o.line(head + o.sep + fA("label", label_width));
  for (int j = ist01; j <= ist02; ++j)
    o.line(o.lead(fI(j, 5), fI(tensorid(j), 5)) + angles8(o, j, euler) + ratio(j) + lab(j));
  o.sgl();
  o.line(o.lead(fA("index", 5), fA("id", 5)) + axisnames + o.sep + r0);
  for (int j = ist01; j <= ist02; ++j)
    o.line(o.lead(fI(j, 5), fI(tensorid(j), 5)) + angles8(o, j, axes) + ratio(j));
}

// A record of a matrix: its leading fields, then its columns, cut after
// every 500 columns into continuation records.
class record {
 public:
  record(const out& o, std::string lead) : o_(o), s_(std::move(lead)) {}
  void add(const std::string& field) {
    // The check runs before the field is added, so 1200 columns give records of 500, 500 and 200;
    // each continuation starts with the separator because s_ was cleared.
    if (n_ == record_cols) {
      o_.line(s_);
      s_.clear();
      n_ = 0;
    }
    s_ += o_.sep + field;
    ++n_;
  }
  // Writes whatever is left; a record that received no field is written with its leading fields
  // alone.
  void end() { o_.line(s_); }

 private:
  const out& o_;
  std::string s_;
  int n_ = 0;
};

// The two sets of a matrix: rows (faults or tensors of the range) and
// columns (every tensor computed or every datum of the set).
struct axisset {
  // Inclusive index range of the rows; id turns an index into the id shown in the second leading
  // field.
  int first, last;
  int (*id)(int);
};

// A matrix of cube values, column block by column block.
void matrix(const out& o, axisset rows, int ncol, int (*colid)(int), const std::function<float(int, int)>& value,
            int ndec) {
  // max(ncol, 1) keeps the step above 0 in the tabulated layout. For example, printing with ncol
  // 25 gives 3 blocks covering columns 1-10, 11-20 and 21-25. With ncol 0 printing writes nothing,
  // while tabulated writes headers and rows holding only their leading fields.
  const int step = o.ltab ? std::max(ncol, 1) : print_block;
  const int nblock = o.ltab ? 1 : (ncol + print_block - 1) / print_block;
  for (int k = 1; k <= nblock; ++k) {
    const int c1 = (k - 1) * step + 1;
    const int c2 = std::min(k * step, ncol);
    o.sgl();
    // The first header carries the column indexes and the second their ids, both 7 wide, so they
    // line up with the value fields.
    record h1(o, o.lead(fA(" ", 5), fA("\\indx", 5)));
    for (int c = c1; c <= c2; ++c) h1.add(fI(c, 7));
    h1.end();
    record h2(o, o.lead(fA("indx", 5), fA("id\\id ", 5)));
    for (int c = c1; c <= c2; ++c) h2.add(fI(colid(c), 7));
    h2.end();
    for (int r = rows.first; r <= rows.last; ++r) {
      record rec(o, o.lead(fI(r, 5), fI(rows.id(r), 5)));
      for (int c = c1; c <= c2; ++c) rec.add(fF(value(r, c), 7, ndec));
      rec.end();
    }
  }
}

// Layer k of the misfit cube at fault ifs and tensor ist; the fault index always comes first.
float cube(int ifs, int ist, int k) { return fsxsttblk.rfsxstt(ifs, ist, k); }

// Block 10: the five per-plane quantities, tensors on lines.
struct section {
  std::vector<std::string_view> titles;
  // For plane p, layer(p) gives the cube layer of this quantity.
  const farr<int, 2>& layer;
  // When set, the cube value goes through deg before it is written.
  bool todeg;
  int ndec;
};

// For each of the five sections, writes its titles and then one matrix per plane. Rows are the
// tensors of the range and columns are every fault 1..nfs. The lambda receives (row j, column i)
// and reads cube(i, j, k), fault first.
void perplane(const out& o, axisset tensors) {
  const fsxsttblk_t& c = fsxsttblk;
  const std::string_view stt = "PER  STRESS TENSOR    &    FAULT DATA";
  const std::string_view lines = "     STRESS <-> LINE";
  const std::string_view both = "     STRESS <-> LINE       FAULT <-> COLUMNS";
  const section sections[] = {
      {{"ANGLE BETWEEN SHEAR STRESS AND SLIP", "IN DEGREES & IN [0,180]", stt, lines}, c.kdrake, false, 3},
      {{"RAKE PREDICTED FROM SHEAR STRESS", "IN DEGREES & IN [-180,+180]", stt, lines}, c.kprake, true, 2},
      {{"r0 TO MATCH RAKE WITH GIVEN ORIENTATION", "r0 = (sig1-sig2)/ (sig1-sig3) IN [0,1]",
        "with sig1 > sig2 > sig3", "r0 outside [0,1] => match is impossible", stt, both},
       c.kr0match, false, 4},
      {{"NORMALISED SHEAR STRESS IN [0,1]", stt, both}, c.ktau, false, 4},
      {{"NORMALISED NORMAL STRESS IN [0,1]", stt, both}, c.ksign, false, 4},
  };
  const int nmult = fsblk1.nmultfs;
  for (const section& s : sections) {
    o.sgl();
    for (std::string_view t : s.titles) o.msg({t});
    for (int p = 1; p <= nmult; ++p) {
      o.sgl();
      if (nmult == 1) o.msg({"FAULT PLANE <-> COLUMNS"});
      else o.msg({p == 1 ? "1st NODAL PLANE<-> COLUMNS" : "2nd NODAL PLANE<-> COLUMNS"});
      // k and todeg are copied into the lambda, because the matrix call reads them for every
      // value.
      const int k = s.layer(p);
      const bool todeg = s.todeg;
      matrix(o, tensors, fsblk1.nfs, faultid,
             [k, todeg](int j, int i) { return todeg ? deg(cube(i, j, k)) : cube(i, j, k); }, s.ndec);
    }
  }
}

// Blocks 3 and 5: the status of a data set and the range written.
struct labelled {
  std::string_view label;
  int value;
};
// Title, status of the set, short rule, parameter heading, and the first and last index written.
void dataset(const out& o, std::string_view title, void (*status)(const out&), std::string_view params,
             labelled first, labelled last) {
  o.title(title);
  status(o);
  o.shortrule();
  o.msg({params});
  o.labint(first.label, first.value);
  o.labint(last.label, last.value);
}

// Blocks 8 and 9: the individual errors, faults or tensors on lines.
void errors(const out& o, std::initializer_list<std::string_view> titles, axisset rows, int ncol, int (*colid)(int),
            const std::function<float(int, int)>& value) {
  o.sgl();
  o.msg({"INDIVIDUAL ERROR IN DEGREES & IN [0,180]"});
  o.msgs(titles);
  matrix(o, rows, ncol, colid, value, 3);
}

void globalerror(const out& o, int ist01, int ist02) {
  const sttblk1_t& b = sttblk1;
  // The column heading and the values both come from the tensor variable ivftm.
  const std::string_view name = sttblk2.varsttnam(b.ivftm).view();
  o.sgl();
  o.msg({"ERROR FUNCTION = ", name});
  o.msgs({"GLOBAL ERROR IN DEGREES & IN [0,180]", "PER  STRESS TENSOR", "     STRESS <-> LINE"});
  o.sgl();
  o.line(o.lead(fA("index", 5), fA("id", 5)) + o.sep + fA(name, 10));
  // Values are stored per tensor and written 7 wide with 3 decimals, without deg.
  for (int j = ist01; j <= ist02; ++j) o.line(o.lead(fI(j, 5), fI(tensorid(j), 5)) + o.sep + fF(sttreal(j, b.ivftm), 7, 3));
}

}  // namespace

// Exactly eight option codes are accepted; fsxsttwriteout keys every block on these same codes.
bool fsxsttwriteoption(int itype) { return among(itype, {100, 101, 200, 201, 202, 300, 301, 302}); }

// Information blocks are written first, in a fixed order. Then, by itype: fault table (101, 301,
// 302), tensor table (201, 202, 301, 302), misfit heading, fault-line errors (100, 101, 300-302),
// tensor-line errors (200-202, 300-302), per-plane quantities (202, 302) and global error
// (200-202, 300-302). For example, itype 100 adds only the fault-line matrix. Its columns are
// tensors 1..nsttcomp, not ist01..ist02.
void fsxsttwriteout(int iu, int itype, bool ltab, bool appended, std::string_view fnam, int nsttcomp, int ist01,
                    int ist02, int ifs01, int ifs02) {
  const out o{iu, ltab, ltab ? "\t" : " "};
  if (appended) o.title("APPENDED OUTPUT");
  o.title("SOFTWARE/HARDWARE INFORMATION");
  writeruninfo0(iu, 0);
  o.title("OUTPUT INFORMATION");
  o.msg({"Result output file    :", fnam});
  o.labint("Output option         :", itype);
  o.msg({"Tabulated format      :", sys::fL(ltab, 1)});
  dataset(o, "FAULT & SLIP DATA", faultstatus, "FAULT DATA PARAMETERS", {"initial fault data    :", ifs01},
          {"final   fault data    :", ifs02});
  if (among(itype, {101, 301, 302})) faulttable(o, ifs01, ifs02);
  dataset(o, "STRESS TENSOR", tensorstatus, "STRESS TENSORS PARAMETERS", {"initial stress tensor :", ist01},
          {"final   stress tensor :", ist02});
  if (among(itype, {201, 202, 301, 302})) tensortable(o, ist01, ist02);
  o.title("MISFIT ANALYSIS");
  // In summary mode sfsinv4 writes the stored settings to iu and copies them into these locals,
  // which are not used afterwards.
  float pc = 0.0f;
  int iftmg = 0, ifp = 0, iftm = 0;
  sfsinv4(pc, iftmg, ifp, iftm, iu, sfsinv4_summary);
  o.msg({"ANALYSIS PARAMETERS"});
  o.labint("Analysed up to tensor :", nsttcomp);
  // Layer of the cube holding the individual error; both error matrices read it.
  const int kerror = fsxsttblk.kerror;
  const axisset faults{ifs01, ifs02, faultid};
  const axisset tensors{ist01, ist02, tensorid};
  if (among(itype, {100, 101, 300, 301, 302}))
    errors(o, {"PER  FAULT DATA       &    STRESS TENSOR", "     FAULT <-> LINE        STRESS <-> COLUMNS"},
           faults, nsttcomp, tensorid, [kerror](int i, int j) { return cube(i, j, kerror); });
  if (among(itype, {200, 201, 202, 300, 301, 302}))
    errors(o, {"PER  STRESS TENSOR    &    FAULT DATA", "     STRESS <-> LINE       FAULT <-> COLUMNS"},
           tensors, fsblk1.nfs, faultid, [kerror](int j, int i) { return cube(i, j, kerror); });
  if (among(itype, {202, 302})) perplane(o, tensors);
  if (among(itype, {200, 201, 202, 300, 301, 302})) globalerror(o, ist01, ist02);
}

}  // namespace qel
