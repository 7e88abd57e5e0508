// The drawing of the map (code 1000 of the map module): captions, scaling,
// grid, line files, points, then the selected faults and tensors with their
// symbols, and the tensor location listing. Coordinates are read as stored;
// on a projected map they are degrees, turned into radians and projected in
// the data sets' work columns of the selected rows only.
#include <cmath>
#include <string>
#include <string_view>

#include "display/fsxsttmap.h"
#include "fault/fstype.h"
#include "fault/sdr2ap.h"
#include "general/boxes.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "math/angles.h"
#include "plot/attrib.h"
#include "plot/axes/gridxy.h"
#include "plot/caption.h"
#include "plot/subplot.h"
#include "plot/symbols.h"
#include "projection/map/contours1.h"
#include "projection/map/llgrid.h"
#include "projection/map/mapfs.h"
#include "projection/map/mappoint.h"
#include "projection/map/mapsh.h"
#include "projection/map/projlln.h"
#include "stress/stttype.h"
#include "system/farray.h"
#include "system/fmt.h"

namespace qel {

namespace {

// Work columns of the data sets the map writes.
constexpr int jrfswsp1 = jrfswork1;   // projected x of the fault locations
constexpr int jrfswsp2 = jrfswork2;   // projected y
constexpr int jrfswsp3 = jrfswork3;   // slip azimuth of the plane drawn
constexpr int jrfswsp4 = jrfswork4;   // slip plunge
constexpr int jrsttwsp1 = jrsttwork;     // projected x of the tensor locations
constexpr int jrsttwsp2 = jrsttregime;   // projected y

// The map box on the A4 portrait page (cm) and the caption positions.
constexpr float boxx0 = 2.0f, boxy0 = 2.0f, boxlx = 17.0f, boxly = 26.0f;
constexpr float captiony = 28.0f;
constexpr float runcapx = 10.5f, fscapx = 2.0f, sttcapx = 19.0f;
constexpr int just_centre = -2, just_left = -1, just_right = -3;


const std::string eq36(36, '=');

void titled(std::string_view t) {
  wito({eq36});
  wito({t});
  wito({eq36});
}

std::string i6(int v) { return fint(v, 6); }

// The rows of a selection whose location the map draws (mapsymbolshown:
// inside the grid box and the frame, shown by the projection), gathered with
// the columns each drawing needs (nothing non-finite reaches the plot file).
struct gathered {
  farr<float, mfs> x, y, a, b, c;
  farr<int, mfs> k;
  int n = 0;
};

// Columns of a location: where it is drawn (x, y) and as stored (xin, yin).
struct loccols {
  int x, y, xin, yin;
};

template <class A>
bool drawn(const A& r, int i, const loccols& c) {
  return mapsymbolshown(fsxsttmappar.lprojll, r(i, c.xin), r(i, c.yin), r(i, c.x), r(i, c.y));
}

template <class A>
void gather(gathered& g, const A& r, int i1, int nd, const loccols& c, int ja = 0, int jb = 0, int jc = 0) {
  g.n = 0;
  const int jx = c.x, jy = c.y;
  for (int i = i1; i < i1 + nd; ++i) {
    if (!drawn(r, i, c)) continue;
    ++g.n;
    g.x(g.n) = r(i, jx);
    g.y(g.n) = r(i, jy);
    if (ja) g.a(g.n) = r(i, ja);
    if (jb) g.b(g.n) = r(i, jb);
    if (jc) g.c(g.n) = r(i, jc);
  }
}

gathered buf;   // large: kept out of the stack

void captions() {
  auto& p = fsxsttmappar;
  ssubplot(p.isubplt1, mode_caller);
  int just0 = 0, just = 0;
  stextalign(just0, mode_stored);
  titled("PLOTTING INFORMATION");
  just = just_centre;
  stextalign(just, mode_caller);
  cmplotruninfo0(runcapx, captiony, mode_caller);
  just = just_left;
  stextalign(just, mode_caller);
  cmplotdatainfo0("FAULT", fsblk2.typfsnam(fsblk1.itypfs).view(), fsblk2.filefs.view(), fsblk2.titlefs.view(),
                  fsblk1.nfs, fscapx, captiony, mode_caller);
  just = just_right;
  stextalign(just, mode_caller);
  cmplotdatainfo0("STRESS TENSOR", sttblk2.typsttnam(sttblk1.itypstt).view(), sttblk2.filestt.view(),
                  sttblk2.titlestt.view(), sttblk1.nstt, sttcapx, captiony, mode_caller);
  stextalign(just0, mode_caller);
}

// The grid's extent on the page box with equal scales, its lower-left
// corner at the box's; an extent without width or height, or not finite,
// is refused and the subplot keeps its map.
void scaling() {
  titled("SCALING GRID IN A4 Portrait");
  float xmin = 0, ymin = 0, xmax = 0, ymax = 0;
  if (fsxsttmappar.lprojll) {
    extrllgrid(xmin, ymin, xmax, ymax);
  } else {
    float dx = 0, dy = 0, tic = 0;
    int npg = 0, npt = 0, igrid = 0, ndec = 0;
    sxygrid2(xmin, xmax, ymin, ymax, dx, dy, npg, tic, npt, igrid, ndec, mode_stored);
  }
  const bool finite = std::isfinite(xmin) && std::isfinite(xmax) && std::isfinite(ymin) && std::isfinite(ymax);
  if (!finite || !(xmax - xmin != 0.0f) || !(ymax - ymin != 0.0f) || !std::isfinite(xmax - xmin) ||
      !std::isfinite(ymax - ymin)) {
    warninghead(id_fsxsttmap);
    wito({"grid x min, x max =", sys::fG(xmin, 14, 6), sys::fG(xmax, 14, 6)});
    wito({"grid y min, y max =", sys::fG(ymin, 14, 6), sys::fG(ymax, 14, 6)});
    wito({"GRID EXTENT HAS NO WIDTH OR HEIGHT"});
    wito({"=> NO SCALING"});
    warningtail00();
    return;
  }
  float x0 = boxx0, y0 = boxy0, lx = boxlx, ly = boxly;
  int ixy = 1;
  sus2cm3(x0, y0, lx, ly, xmin, xmax, ymin, ymax, ixy, mode_caller);
  if (fsxsttmappar.lprojll) mapframe = {true, xmin, ymin, xmax, ymax};
}

void grid() {
  if (fsxsttmappar.lprojll) {
    titled("PLOTTING LAT LONG GRID");
    drawllgrid();
  } else {
    titled("PLOTTING X - Y GRID");
    drawxygrid();
  }
}

void linefiles() {
  if (!fsxsttmappar.lprojll) {
    titled("NO CONTOURS IN X-Y YET");
    return;
  }
  titled("PLOTTING LAT LONG CONTOURS");
  float latmin = 0, latmax = 0, longmin = 0, longmax = 0, dlat = 0, dlong = 0, tic = 0;
  int npg = 0, npt = 0, igrid = 0, ndec = 0;
  sllgrid3(latmin, latmax, longmin, longmax, dlat, dlong, npg, tic, npt, igrid, ndec, mode_stored);
  contours1(longmin, longmax, latmin, latmax, mode_caller);
}

bool fsasked() {
  const auto& p = fsxsttmappar;
  return p.locfs || p.lfsdir || p.lslip;
}
bool sttlocasked() {
  const auto& p = fsxsttmappar;
  return p.locstt || p.lshdir;
}

void checks() {
  const auto& p = fsxsttmappar;
  const auto& v = fsxsttmapvis;
  if (!v.lfs0 && fsasked()) {
    warninghead(id_fsxsttmap);
    wito({"Data name             =", fsblk2.typfsnam(fsblk1.itypfs)});
    wito({"Data ID               =", i6(fsblk1.idtypfs(fsblk1.itypfs))});
    wito({"number of fault data  =", i6(fsblk1.nfs)});
    wito({"Number of coordinates =", i6(fsblk1.nccfs)});
    wito({"Mapping requires 1 datum + 2 coordinates"});
    wito({"=> NO FAULT MAPPING"});
    warningtail00();
  }
  if (!v.lst0 && (sttlocasked() || p.lsttscreen)) {
    warninghead(id_fsxsttmap);
    wito({"Data name             =", sttblk2.typsttnam(sttblk1.itypstt)});
    wito({"Data ID               =", i6(sttblk1.idtypstt(sttblk1.itypstt))});
    wito({"number of stress data =", i6(sttblk1.nstt)});
    wito({"Number of coordinates =", i6(sttblk1.nccstt)});
    wito({"Mapping requires 1 datum + 2 coordinates"});
    wito({"=> NO STRESS MAPPING"});
    warningtail00();
  }
}

// Longitudes and latitudes in degrees into x and y (radians), then
// projected in place.
void projectrows(float* x, float* y, const float* lond, const float* latd, int n) {
  deg2rad(x, lond, n);
  deg2rad(y, latd, n);
  projlln(x, y, x, y, n);
}

// The location columns of both sets: projected into the work columns, or
// the coordinate columns themselves.
void locations(loccols& jcfs, loccols& jcst) {
  const auto& v = fsxsttmapvis;
  auto& f = fsblk1;
  auto& s = sttblk1;
  // Two coordinates at least whenever a set is selected.
  const int fx = v.lfs0 ? f.jfsacol(f.ivccfs(1)) : 0, fy = v.lfs0 ? f.jfsacol(f.ivccfs(2)) : 0;
  const int sx = v.lst0 ? s.jsttacol(s.ivccstt(1)) : 0, sy = v.lst0 ? s.jsttacol(s.ivccstt(2)) : 0;
  jcfs = {fx, fy, fx, fy};
  jcst = {sx, sy, sx, sy};
  const bool dofs = v.lfs0 && fsasked();
  const bool dostt = v.lst0 && sttlocasked();
  if (fsxsttmappar.lprojll) {
    wito({eq36});
    wito({"PROJECTING LOCATIONS"});
    wito({"Input = (Long, Lat) --> (X, Y)"});
    wito({eq36});
    if (dofs) {
      wito({"PROJECTING FAULT LOCATIONS"});
      projectrows(f.rfs.col(jrfswsp1, v.ifs01), f.rfs.col(jrfswsp2, v.ifs01), f.rfs.col(fx, v.ifs01),
                  f.rfs.col(fy, v.ifs01), v.nfs2d);
      jcfs.x = jrfswsp1;
      jcfs.y = jrfswsp2;
    }
    if (dostt) {
      wito({"PROJECTING STRESS LOCATIONS"});
      projectrows(s.rstt.col(jrsttwsp1, v.ist01), s.rstt.col(jrsttwsp2, v.ist01), s.rstt.col(sx, v.ist01),
                  s.rstt.col(sy, v.ist01), v.nst2d);
      jcst.x = jrsttwsp1;
      jcst.y = jrsttwsp2;
    }
  } else {
    wito({eq36});
    wito({"NO PROJECTION OF LOCATIONS"});
    wito({"Input = (X, Y)"});
    wito({eq36});
    if (dofs) wito({"GETTING FAULT LOCATIONS"});
    if (dostt) wito({"GETTING STRESS LOCATIONS"});
  }
}

// The current symbol type set to itype while the locations are drawn.
void locsymbols(int itype) {
  int isymb0 = 0;
  ssymboltype(isymb0, mode_stored);
  ssymboltype(itype, mode_caller);
  ussymbol(buf.x.ptr(), buf.y.ptr(), buf.n);
  ssymboltype(isymb0, mode_caller);
}

void faults(const loccols& jcfs) {
  const auto& p = fsxsttmappar;
  const auto& v = fsxsttmapvis;
  auto& f = fsblk1;
  const auto rfs = [&](int i, int j) { return f.rfs(i, j); };
  if (p.locfs) {
    titled("PLOTTING FAULT LOCATIONS");
    float size = 0;
    int iloc = 0, istrik = 0, idprk = 0, islip = 0;
    smapfs(size, iloc, istrik, idprk, islip, mode_stored);
    gather(buf, rfs, v.ifs01, v.nfs2d, jcfs);
    locsymbols(iloc);
  }
  if (!f.lfsadri || !(p.lfsdir || p.lslip)) return;
  const int p1 = p.inodal == 0 ? 1 : p.inodal;
  const int p2 = p.inodal == 0 ? f.nmultfs : p.inodal;
  auto col = [&](int iv) { return f.jfsacol(iv); };
  if (p.lfsdir) {
    titled("PLOTTING FAULT DIRECTIONS");
    for (int ip = p1; ip <= p2; ++ip) {
      gather(buf, rfs, v.ifs01, v.nfs2d, jcfs, col(f.ivazi(ip)), col(f.ivdip(ip)), col(f.ivrak(ip)));
      dmapfs(buf.x.ptr(), buf.y.ptr(), buf.a.ptr(), buf.b.ptr(), buf.c.ptr(), buf.n);
    }
  }
  if (p.lslip) {
    wito({eq36});
    wito({"PLOTTING SLIP DIRECTIONS"});
    for (int ip = p1; ip <= p2; ++ip) {
      wito({"Getting Azimuth nodal plane #", fint(ip, 3)});
      sdr2ap(f.rfs.col(jrfswsp3, v.ifs01), f.rfs.col(jrfswsp4, v.ifs01), f.rfs.col(col(f.ivazi(ip)), v.ifs01),
             f.rfs.col(col(f.ivdip(ip)), v.ifs01), f.rfs.col(col(f.ivrak(ip)), v.ifs01), v.nfs2d);
      wito({"Mapping nodal plane #", fint(ip, 3)});
      gather(buf, rfs, v.ifs01, v.nfs2d, jcfs, jrfswsp3, jrfswsp4);
      dmapslip(buf.x.ptr(), buf.y.ptr(), buf.a.ptr(), buf.b.ptr(), buf.n);
    }
    wito({eq36});
  }
}

void tensors(const loccols& jcst) {
  const auto& p = fsxsttmappar;
  const auto& v = fsxsttmapvis;
  auto& s = sttblk1;
  const auto rstt = [&](int i, int j) { return s.rstt(i, j); };
  if (p.locstt) {
    titled("PLOTTING STRESS LOCATIONS");
    float smax = 0, smin = 0;
    int iepic = 0, ish = 0;
    smapsh2(smax, smin, iepic, ish, mode_stored);
    gather(buf, rstt, v.ist01, v.nst2d, jcst);
    locsymbols(iepic);
  }
  if (p.lshdir && s.lsttshv) {
    titled("PLOTTING STRESS DIRECTIONS");
    gather(buf, rstt, v.ist01, v.nst2d, jcst, s.jsttacol(s.ivazsh));
    buf.n = 0;
    for (int i = v.ist01; i < v.ist01 + v.nst2d; ++i) {
      if (!drawn(rstt, i, jcst)) continue;
      buf.k(++buf.n) = s.istt(i, s.jsttacol(s.ivsv));
    }
    dmapsh2(buf.x.ptr(), buf.y.ptr(), buf.a.ptr(), buf.k.ptr(), buf.n);
  }
}

}  // namespace

void drawfsxsttmap() {
  auto& p = fsxsttmappar;
  const auto& v = fsxsttmapvis;
  mapframe.set = false;
  captions();
  if (p.lscalgrd) scaling();
  grid();
  if (p.lcont) linefiles();
  if (p.lpoint) {
    titled("PLOTTING LOCATIONS");
    mappoint(p.lprojll, mode_caller_menu);
  }
  checks();
  loccols jcfs{}, jcst{};
  locations(jcfs, jcst);
  if (v.lfs0) faults(jcfs);
  if (v.lst0) tensors(jcst);
  if (p.lsttscreen && v.lst0) sttloclist();
  mapframe.set = false;
}

}  // namespace qel
