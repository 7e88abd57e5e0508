// The map module: its settings, the selection of the data and tensors of one
// visit, the menu and its codes, the plot file, and the tensor location
// listing. The drawing itself is in fsxsttmapdraw.cpp.
#include "display/fsxsttmap.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "fault/fsstatus.h"
#include "fault/fstype.h"
#include "fault/sfs.h"
#include "general/boxes.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "general/prompts.h"
#include "general/runinfo.h"
#include "plot/attrib.h"
#include "plot/axes/gridxy.h"
#include "plot/plotctl.h"
#include "plot/plotparam.h"
#include "plot/subplot.h"
#include "projection/map/llgrid.h"
#include "projection/map/mapfs.h"
#include "projection/map/mappoint.h"
#include "projection/map/mapsh.h"
#include "projection/map/sprojll2.h"
#include "stress/sstt.h"
#include "stress/sttstatus.h"
#include "stress/stttype.h"
#include "system/fmt.h"

namespace qel {

fsxsttmappar_t fsxsttmappar{};
// Ranges of one visit, rebuilt by selectall() on every entry to fsxsttmap; codes 101, 102, 201 and
// 202 then narrow them.
fsxsttmapvisit_t fsxsttmapvis{};
constexpr procid id_fsxsttmap{"fsxsttmap", " 3.5", "31-05-2010"};

namespace {

constexpr float maptextsize = 0.5f;   // text height (cm) while the module draws
constexpr int namewidth = 20;         // characters of the plot file name shown
constexpr int listwidth = 8;          // characters of a name in the listing

// Settings that persist between visits; fsxsttmap overwrites the whole struct with mapdefaults()
// when loadsdefaults accepts the mode, and the menu codes edit single fields.
fsxsttmappar_t mapdefaults() {
  fsxsttmappar_t p{};
  p.pfnam = "qel.map.ps";
  p.isubplt1 = 31;
  p.inodal = 0;
  p.lprojll = false;
  p.lscalgrd = true;
  p.lcont = false;
  p.lpoint = false;
  p.locfs = true;
  p.lfsdir = false;
  p.lslip = false;
  p.locstt = false;
  p.lshdir = true;
  p.lsttscreen = true;
  return p;
}

std::string tf(bool v) { return sys::fL(v, 1); }
std::string i6(int v) { return fint(v, 6); }

// The start-up calls of the pieces the map draws with.
void loadpieces() {
  // The same scratch variables serve all five default calls; only the lprojll flag is a real
  // setting.
  auto& p = fsxsttmappar;
  float a1 = 0, a2 = 0, a3 = 0, a4 = 0, a5 = 0, a6 = 0, a7 = 0;
  int n1 = 0, n2 = 0, n3 = 0, n4 = 0;
  sllgrid3(a1, a2, a3, a4, a5, a6, n1, a7, n2, n3, n4, mode_defaults);
  sxygrid2(a1, a2, a3, a4, a5, a6, n1, a7, n2, n3, n4, mode_defaults);
  mappoint(p.lprojll, mode_defaults);
  smapsh2(a1, a2, n1, n2, mode_defaults);
  smapfs(a1, n1, n2, n3, n4, mode_defaults);
}

// All n items of a set (capacity m) selected; mappable with two
// coordinates and one item at least; an empty set shows its box.
void selectset(bool& l0, int& i01, int& i02, int& n2d, int ncc, int n, int m, std::string_view what) {
  // Mappable needs two coordinates; the range always starts at row 1.
  l0 = ncc >= 2;
  i01 = 1;
  // An empty set still gets the range 1..1 (n2d = 1), but l0 is false, so nothing of it is drawn
  // or listed.
  if (n < 1) {
    warninghead(id_fsxsttmap);
    wito({what, i6(n)});
    warningtail00();
    l0 = false;
    i02 = 1;
  } else {
    // Rows beyond the capacity are never selected: n = 500 with m = 300 gives i02 = 300 and n2d =
    // 300.
    i02 = std::min(n, m);
  }
  n2d = i02 - i01 + 1;
}

// Entry of a visit: every datum and tensor selected, the empty-set boxes,
// the planes to map checked against the set.
void selectall() {
  auto& v = fsxsttmapvis;
  auto& p = fsxsttmappar;
  selectset(v.lfs0, v.ifs01, v.ifs02, v.nfs2d, fsblk1.nccfs, fsblk1.nfs, mfs, "number of fault data =");
  // A plane choice above the set's plane count, such as 2 on a one-plane set, falls back to 0
  // (every plane) with a warning.
  if (p.inodal > fsblk1.nmultfs) {
    warninghead(id_fsxsttmap);
    wito({"Data name              =", fsblk2.typfsnam(fsblk1.itypfs)});
    wito({"Data ID                =", i6(fsblk1.idtypfs(fsblk1.itypfs))});
    wito({"Number of fault data   =", i6(fsblk1.nfs)});
    wito({"Number of nodal planes =", i6(fsblk1.nmultfs)});
    wito({"Nodal planes to plot   =", i6(p.inodal)});
    wito({"Nodal planes to plot > total"});
    wito({"=> RESETTING:"});
    p.inodal = 0;
    wito({"Nodal planes to plot   =", i6(p.inodal)});
    warningtail00();
  }
  // Tensors are selected like the faults, with their own capacity mstt.
  selectset(v.lst0, v.ist01, v.ist02, v.nst2d, sttblk1.nccstt, sttblk1.nstt, mstt, "number of stress tensor =");
}

void menubody() {
  const auto& p = fsxsttmappar;
  const auto& v = fsxsttmapvis;
  const std::string d43(frame_width, '-'), d29(29, '-');
  wito({d43});
  wito({"PLOT PARAMS"});
  wito({d43});
  // Only the first namewidth (20) characters of the file name are shown.
  wito({"plot file name:", p.pfnam.view().substr(0, namewidth)});
  wito({"scaling ....................10"});
  wito({"use projection .............13", tf(p.lprojll)});
  wito({"set map projection .........14"});
  wito({"plot params ................15"});
  wito({"close file = end plot ......20"});
  wito({"open plot file  ............30"});
  wito({"Plot contours ..............51", tf(p.lcont)});
  wito({"Plot location symbols ......52", tf(p.lpoint)});
  // The label follows lprojll, and gridmenu opens the matching grid (longitude-latitude or X-Y)
  // for code 53.
  wito({p.lprojll ? "lat long grid ..............53" : "X Y grid ...................53"});
  wito({"scale to fit grid ..........54", tf(p.lscalgrd)});
  fsstatus(0, mode_caller);
  wito({d29});
  wito({"map faults                    :", tf(v.lfs0)});
  // The fault range and symbol codes are listed only when faults can be mapped.
  if (v.lfs0) {
    wito({"nb of faults to map           :", i6(v.nfs2d)});
    wito({"initial fault to map .......101", i6(v.ifs01)});
    wito({"final   fault to map .......102", i6(v.ifs02)});
    wito({"Fault symbols ..............103"});
    wito({"Fault map symbols ..........104"});
    wito({"Nodal planes to plot .......105", i6(p.inodal)});
    wito({"map fault locations ........151", tf(p.locfs)});
    wito({"map fault directions .......152", tf(p.lfsdir)});
    wito({"map slip  directions .......153", tf(p.lslip)});
  }
  sttstatus(0, mode_caller);
  wito({d29});
  wito({"map stress tensors            :", tf(v.lst0)});
  if (v.lst0) {
    wito({"nb of tensors to map          :", i6(v.nst2d)});
    wito({"initial tensor to map ......201", i6(v.ist01)});
    wito({"final   tensor to map ......202", i6(v.ist02)});
    wito({"Stress symbols .............203"});
    wito({"Stress map symbols .........204"});
    wito({"Write stress variables .....210", tf(p.lsttscreen)});
    wito({"map stress location ........251", tf(p.locstt)});
    // Code 252 is offered only when the tensor set carries Shmax and the vertical axis.
    if (sttblk1.lsttshv) wito({"map sh directions ..........252", tf(p.lshdir)});
  }
  wito({d43});
  wito({"RUN => CREATE MAP .........1000"});
  wito({"RETURN TO MAIN ..............99"});
}

// The planes to map, printed whatever the output levels.
void nodalmenu() {
  auto& p = fsxsttmappar;
  const std::string d30(30, '-');
  wito({d30});
  wito({"NODAL PLANES TO PLOT:"});
  wito({"Available nodal planes      :", i6(fsblk1.nmultfs)});
  wito({"Current set up              :", i6(p.inodal)});
  wito({"All available...............0"});
  wito({"First  only ................1"});
  if (fsblk1.nmultfs >= 2) wito({"Second only ................2"});
  wito({d30});
  // The answer is bounded to 0..nmultfs, and the current choice is the default.
  inintegvindef(p.inodal, "your choice", p.inodal, 0, fsblk1.nmultfs);
}

// The last index of a range over n items (n of them at most the capacity
// m). An empty set has no range: a box, and the index stays where it is.
void lastindex(int& i2, int i1, int n, int m, std::string_view vnam, std::string_view what) {
  // The upper bound is min(n, m); with n = 0 and i1 = 1, top is 0 < 1, so the warning is shown and
  // i2 stays unchanged.
  const int top = std::min(n, m);
  if (top < i1) {
    warninghead(id_fsxsttmap);
    wito({what, i6(n)});
    wito({"=> NO CHANGE:", vnam, "=", i6(i2)});
    warningtail00();
    return;
  }
  inintegvindef(i2, vnam, i2, i1, top);
}

void scalingmenu() {
  auto& p = fsxsttmappar;
  // The map subplot is selected first so that the scaling menu of sus2cm1 edits the map's scales.
  ssubplot(p.isubplt1, mode_caller);
  float xp0 = 0, yp0 = 0, xx = 0, xy = 0, yx = 0, yy = 0;
  sus2cm1(xp0, yp0, xx, xy, yx, yy, mode_stored_menu);
}

void gridmenu() {
  float a1 = 0, a2 = 0, a3 = 0, a4 = 0, a5 = 0, a6 = 0, a7 = 0;
  int n1 = 0, n2 = 0, n3 = 0, n4 = 0;
  if (fsxsttmappar.lprojll) {
    sllgrid3(a1, a2, a3, a4, a5, a6, n1, a7, n2, n3, n4, mode_stored_menu);
  } else {
    sxygrid2(a1, a2, a3, a4, a5, a6, n1, a7, n2, n3, n4, mode_stored_menu);
  }
}

// The action of one code (the plot file is handled afterwards).
void act(int irep) {
  auto& p = fsxsttmappar;
  auto& v = fsxsttmapvis;
  float a1 = 0, a2 = 0;
  int n1 = 0, n2 = 0, n3 = 0, n4 = 0;
  // Codes 20, 30, 1000 and 99 do nothing here; plotfile and the loop in fsxsttmap handle them.
  switch (irep) {
    case 10: scalingmenu(); break;
    case 13: inlogicdef(p.lprojll, "project coordinates ?", p.lprojll); break;
    case 14: sprojll2(n1, mode_stored_menu); break;
    case 15: splotparam2(mode_caller_menu); break;
    case 51: inlogicdef(p.lcont, "Plot contours ?", p.lcont); break;
    case 52: inlogicdef(p.lpoint, "symbol lat-long ?", p.lpoint); break;
    case 53: gridmenu(); break;
    case 54: inlogicdef(p.lscalgrd, "scale plot to grid ?", p.lscalgrd); break;
    case 101:
      // The upper bound min(ifs02, mfs) keeps the first row at or below the last; nfs2d is then
      // recomputed, e.g. 3..10 gives 8.
      inintegvindef(v.ifs01, "initial fault to map", v.ifs01, 1, std::min(v.ifs02, mfs));
      v.nfs2d = v.ifs02 - v.ifs01 + 1;
      break;
    case 102:
      lastindex(v.ifs02, v.ifs01, fsblk1.nfs, mfs, "final fault to map", "number of fault data =");
      // lastindex may leave ifs02 unchanged; the recount is then simply the old value.
      v.nfs2d = v.ifs02 - v.ifs01 + 1;
      break;
    case 103: sfs(mode_stored_menu); break;
    case 104: smapfs(a1, n1, n2, n3, n4, mode_stored_menu); break;
    case 105: nodalmenu(); break;
    case 151: inlogicdef(p.locfs, "map fault locations", p.locfs); break;
    case 152: inlogicdef(p.lfsdir, "map fault directions", p.lfsdir); break;
    case 153: inlogicdef(p.lslip, "map slip directions", p.lslip); break;
    case 201:
      inintegvindef(v.ist01, "initial tensor to map", v.ist01, 1, std::min(v.ist02, mstt));
      v.nst2d = v.ist02 - v.ist01 + 1;
      break;
    case 202:
      lastindex(v.ist02, v.ist01, sttblk1.nstt, mstt, "final tensor to map", "number of stress tensor =");
      v.nst2d = v.ist02 - v.ist01 + 1;
      break;
    case 203: sstt(mode_stored_menu); break;
    case 204: smapsh2(a1, a2, n1, n2, mode_stored_menu); break;
    case 210: inlogicdef(p.lsttscreen, "list stress params on screen", p.lsttscreen); break;
    case 251: inlogicdef(p.locstt, "map stress location", p.locstt); break;
    case 252: inlogicdef(p.lshdir, "map sh directions", p.lshdir); break;
    default: break;
  }
}

// The plot file after a code; the text height the module restores is kept
// in textsize0.
void plotfile(int irep, float& textsize0) {
  auto& p = fsxsttmappar;
  // A copy, because stextsize takes its argument by reference.
  float h = maptextsize;
  // Code 20 closes the file, 1000 on an open file starts a new page, and 30 on an open file goes
  // through plinit again; 30 or 1000 with no file open opens one.
  if (irep == 20) {
    plend();
  } else if (irep == 1000 && iocom.lop) {
    newpage();
  } else if (irep == 30 && iocom.lop) {
    plinit(p.pfnam, mode_stored_menu);
  } else if ((irep == 30 || irep == 1000) && !iocom.lop) {
    plinit(p.pfnam, mode_stored_menu);
    // Checked again because plinit may leave no file open; when one is open, the height in force
    // is saved for the restore on exit and the map height is set.
    if (iocom.lop) {
      stextsize(textsize0, mode_stored);
      stextsize(h, mode_caller);
    }
  }
}

// Cuts or pads to exactly w characters: "Longitude" gives "Longitud", and "X" gives "X" plus seven
// spaces.
std::string name8(std::string_view s, int w = listwidth) {
  std::string t(s.substr(0, static_cast<std::size_t>(w)));
  t.resize(static_cast<std::size_t>(w), ' ');
  return t;
}

}  // namespace

void fsxsttmap(int intera) {
  auto& p = fsxsttmappar;
  // Start-up modes only reset the settings and the pieces' defaults and return without showing a
  // menu.
  if (loadsdefaults(intera)) {
    submenuhead(id_fsxsttmap);
    wito({"INITIALIZING PARAMETERS"});
    p = mapdefaults();
    loadpieces();
    return;
  }
  ssubinfo(id_fsxsttmap, 2, intera);
  // textsize0 starts at the map height, so the restore on exit is harmless when no file was open
  // on entry.
  float textsize0 = maptextsize;
  if (iocom.lop) {
    float h = maptextsize;
    stextsize(textsize0, mode_stored);
    stextsize(h, mode_caller);
  }
  // Run once per entry, so range edits made inside the loop last until the module is left.
  selectall();
  for (;;) {
    submenuhead(id_fsxsttmap);
    // The menu text is printed only at this output level, but a choice is read every time.
    if (level2()) {
      menubody();
      menutail();
    }
    const int irep = yourchoice1();
    act(irep);
    // plotfile runs before the drawing, so 1000 with no file open first opens one; since lop is
    // then true, the same code also draws the map.
    plotfile(irep, textsize0);
    if (irep == 1000 && iocom.lop) drawfsxsttmap();
    if (irep == code_exit) break;
  }
  // Puts back the text height saved on entry or when the file was opened.
  if (iocom.lop) stextsize(textsize0, mode_caller);
}

void sttloclist() {
  const auto& v = fsxsttmapvis;
  const auto& b = sttblk1;
  const std::string eq(36, '=');
  // Names are cut or padded to 8 characters by default; values are written 8 wide with 3 decimals.
  auto name = [&](int iv, int w = listwidth) { return name8(sttblk2.varsttnam(iv).view(), w); };
  auto real = [&](int i, int iv) { return freal(b.rstt(i, b.jsttacol(iv)), listwidth, 3); };
  // The first two coordinate variables of the tensor set give the X and Y columns.
  const int ivx = b.ivccstt(1), ivy = b.ivccstt(2);
  wito({eq});
  wito({"Selected stress tensor spatial data"});
  wito({eq});
  if (b.lsttshv) {
    // The vertical-axis heading is 3 wide, matching the 2-wide integer plus a space in each row.
    wito({"| nb|" + name(ivx) + "|" + name(ivy) + "|" + name(b.ivazsh) + "|" +
          name(b.ivsv, 3) + "|"});
    // The rows are the visit's selected range; drawfsxsttmap calls this only when tensors are
    // selected.
    for (int i = v.ist01; i <= v.ist02; ++i)
      wito({"|" + fint(i, 3) + "|" + real(i, ivx) + "|" + real(i, ivy) + "|" + real(i, b.ivazsh) + "|" +
            fint(b.istt(i, b.jsttacol(b.ivsv)), 2) + " |"});
  } else {
    wito({"| nb|" + name(ivx) + "|" + name(ivy) + "|"});
    for (int i = v.ist01; i <= v.ist02; ++i) wito({"|" + fint(i, 3) + "|" + real(i, ivx) + "|" + real(i, ivy) + "|"});
  }
  wito({eq});
}

}  // namespace qel
