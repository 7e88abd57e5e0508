// Points of the maps. The points live in the curve buffer (x or longitude in
// xp, y or latitude in yp: the two columns of rvar as the column reader
// fills them); projected points are radians in, plane coordinates out.
#include "projection/map/mappoint.h"

#include <cmath>
#include <string>
#include <string_view>

#include "general/boxes.h"
#include "general/colfile.h"
#include "general/console.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "math/angles.h"
#include "plot/attrib.h"
#include "plot/axes/curvebuf.h"
#include "plot/symbols.h"
#include "projection/map/llgrid.h"
#include "projection/map/projlln.h"
#include "system/fmt.h"
#include "system/ftext.h"

namespace qel {

mappointpar_t mappointpar{};

namespace {

constexpr procid id_mappoint{"mappoint", "", ""};

constexpr mappointpar_t ptdefaults{true, 0.0f, 0.0f, -5, 0.3f, 1, 1};

constexpr int ptunit = 12;         // unit of the point file
constexpr int nptvar = 2;          // variables of the point file
constexpr int namewidth = 8;       // names and values in the listing

// What one visit keeps between its requests.
struct visit {
  ftext<80> fnam;
  ftext<80> title;
  ftext<10> namvar[nptvar] = {ftext<10>("X-long"), ftext<10>("Y-lat")};
  ftext<10> namrcol[nptvar] = {ftext<10>("X-long"), ftext<10>("Y-lat")};
  int np = 0;
};

// The plot attributes the points use.
struct ptattrib {
  int line, fill, type;
  float size;
};

void setattrib(ptattrib& a, int intera) {
  slinecolor(a.line, intera);
  sfillcolor(a.fill, intera);
  ssymboltype(a.type, intera);
  ssymbolsize(a.size, intera);
}

void ruleline() { wito({std::string(22, '=')}); }

void projecting() {
  ruleline();
  wito({"PROJECTING LOCATIONS"});
  wito({"LONG, LAT (input) --> X, Y"});
}

void noprojection() {
  ruleline();
  wito({"NO PROJECTION"});
  wito({"X, Y = input "});
  ruleline();
}


// The points as typed or read, kept while the buffer takes their projection.
farr<float, mp> xin, yin;
void keepinput(int np) {
  for (int k = 1; k <= np; ++k) {
    xin(k) = cc2dbuff.xp(k);
    yin(k) = cc2dbuff.yp(k);
  }
}

// One symbol at each of the np points of the buffer that the map draws
// (mapsymbolshown: inside the grid box and the frame, shown and placed by
// the projection).
void plotpoints(int np, bool projected) {
  ruleline();
  wito({"PLOTTING LOCATION"});
  ruleline();
  farr<float, mp> x, y;
  int n = 0;
  for (int k = 1; k <= np; ++k) {
    if (!mapsymbolshown(projected, xin(k), yin(k), cc2dbuff.xp(k), cc2dbuff.yp(k))) continue;
    ++n;
    x(n) = cc2dbuff.xp(k);
    y(n) = cc2dbuff.yp(k);
  }
  ussymbol(x.ptr(), y.ptr(), n);
}

// A name cut or blank-padded to the width of the listing.
std::string name8(std::string_view s) {
  std::string t(s.substr(0, namewidth));
  t.resize(namewidth, ' ');
  return t;
}

std::string row(const std::string& nb, const std::string& x, const std::string& y) {
  return "|" + nb + "|" + x + "|" + y + "|";
}

// The plotted coordinates, counted with the running point.
void listing(const visit& v) {
  ruleline();
  wito({"Plotted coordinates:"});
  ruleline();
  wito({row(" nb", name8(v.namvar[0].view()), name8(v.namvar[1].view()))});
  wito({row(" nb", name8(v.namrcol[0].view()), name8(v.namrcol[1].view()))});
  for (ptblock.ip = 1; ptblock.ip <= v.np; ++ptblock.ip) {
    const int k = ptblock.ip;
    wito({row(fint(k, 3), freal(cc2dbuff.xp(k), namewidth, 3), freal(cc2dbuff.yp(k), namewidth, 3))});
  }
  ruleline();
}

void singlepoint(visit& v, bool lproj) {
  v.np = 1;
  if (lproj) {
    projecting();
    xin(1) = mappointpar.xr1;
    yin(1) = mappointpar.yr1;
    cc2dbuff.xp(1) = rad(mappointpar.xr1);
    cc2dbuff.yp(1) = rad(mappointpar.yr1);
    projlln(cc2dbuff.xp(), cc2dbuff.yp(), cc2dbuff.xp(), cc2dbuff.yp(), 1);
  } else {
    noprojection();
    cc2dbuff.xp(1) = mappointpar.xr1;
    cc2dbuff.yp(1) = mappointpar.yr1;
    keepinput(1);
  }
  plotpoints(1, lproj);
  if (mappointpar.lscreen) listing(v);
}

void pointset(visit& v, bool lproj) {
  // The reader's settings, afresh at every request.
  int idisp = 4, iskip = 2, ititle = 1, iheader = 2;
  int jcol[nptvar] = {1, 2}, jfcol[nptvar] = {1, 2};
  int nvar = nptvar, nrcol = 0, ierr = 0;
  v.namvar[0] = "X-long";
  v.namvar[1] = "Y-lat";
  readreal6(ierr, v.title, v.fnam, "long-lat data input", ptunit, idisp, iskip, ititle, iheader, jcol,
            jfcol, tarr(v.namvar), nvar, nptvar, cc2dbuff.rvar.col(1), tarr(v.namrcol), v.np, nrcol, mp,
            nptvar, 1, mode_caller_menu);
  if (ierr != 0) {
    warninghead(id_mappoint);
    wito({"INPUT FILE HAS NOT BEEN READ"});
    wito({"====> NO DATA"});
    wito({"====> SKIPPING PLOT"});
    warningtail00();
    v.np = 0;
    return;
  }
  wito({"INPUT FILE HAS BEEN READ"});
  wito({"NB OF DATA =", fint(v.np, 6)});
  wito({"====> GOING TO PLOT"});
  keepinput(v.np);
  if (lproj) {
    projecting();
    deg2rad(cc2dbuff.xp(), cc2dbuff.xp(), v.np);
    deg2rad(cc2dbuff.yp(), cc2dbuff.yp(), v.np);
    projlln(cc2dbuff.xp(), cc2dbuff.yp(), cc2dbuff.xp(), cc2dbuff.yp(), v.np);
  } else {
    noprojection();
  }
  plotpoints(v.np, lproj);
  if (mappointpar.lscreen) listing(v);
}

void menu(bool lproj) {
  submenuhead(id_mappoint);
  rule();
  wito({"MAPPING POINTS"});
  rule();
  wito({"use projection .............13", sys::fL(lproj, 1)});
  wito({"screen listing .............14", sys::fL(mappointpar.lscreen, 1)});
  wito({"line color .................51", fint(mappointpar.icolorl1, 6)});
  wito({"fill color .................52", fint(mappointpar.icolorf1, 6)});
  wito({"symbol type ................53", fint(mappointpar.isymtyp1, 6)});
  wito({"symbol size ................54", freal(mappointpar.rsymsiz1, 8, 3)});
  wito({"X or longitude .............10", freal(mappointpar.xr1, 8, 3)});
  wito({"Y or latitude ..............20", freal(mappointpar.yr1, 8, 3)});
  rule();
  wito({"Plot single point (x,y ) ..100"});
  wito({"Plot set of point (file) ..200"});
  rule();
  wito({"RETURN TO MAIN .............99"});
  menutail();
}

}  // namespace

void mappoint(bool& lprojlla, int intera) {
  if (loadsdefaults(intera)) {
    submenuhead(id_mappoint);
    wito({"INITIALIZING PARAMETERS"});
    mappointpar = ptdefaults;
    return;
  }
  ptattrib entry{};
  setattrib(entry, mode_stored);
  mappointpar_t& p = mappointpar;
  slinecolor(p.icolorl1, mode_caller);
  sfillcolor(p.icolorf1, mode_caller);
  ssymboltype(p.isymtyp1, mode_caller);
  ssymbolsize(p.rsymsiz1, mode_caller);
  visit v;
  for (;;) {
    menu(lprojlla);
    switch (yourchoice1()) {
      case 13: lprojlla = askyes("project coordinates ?", lprojlla); break;
      case 14: p.lscreen = askyes("coord on sreen ?", p.lscreen); break;
      case 51: slinecolor(p.icolorl1, mode_caller_menu); break;
      case 52: sfillcolor(p.icolorf1, mode_caller_menu); break;
      case 53: ssymboltype(p.isymtyp1, mode_caller_menu); break;
      case 54: ssymbolsize(p.rsymsiz1, mode_caller_menu); break;
      case 10: askreal(p.xr1, "X or long-deg"); break;
      case 20: askreal(p.yr1, "Y or lat-deg"); break;
      case 100: singlepoint(v, lprojlla); break;
      case 200: pointset(v, lprojlla); break;
      case code_exit: setattrib(entry, mode_caller); return;
      default: break;
    }
  }
}

}  // namespace qel
