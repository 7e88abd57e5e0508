// The dispatcher against points computed with PROJ (tests/data/map), the
// map origin, shared arrays, the oblique frame and a projection number out
// of range.
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "math/frames.h"
#include "projection/map/albers.h"
#include "projection/map/azimuthal.h"
#include "projection/map/bonne.h"
#include "projection/map/lcc.h"
#include "projection/map/polyconic.h"
#include "projection/map/maptest.h"

using namespace qel;
using qeltest::console;
using qeltest::xy;

namespace {

class projlln_t : public qeltest::maptest {};

// One block of the reference file.
struct refblock {
  int iproj = 0;
  double scale = 1.0, tol = 0.0;
  std::string definition;
  std::vector<float> lon, lat;     // degrees, the origin first
  std::vector<double> x, y;        // PROJ's plane
};

std::vector<refblock> readrefs() {
  std::ifstream in(std::string(QEL_TEST_DATA) + "/map/projref.txt");
  std::vector<refblock> v;
  for (std::string line; std::getline(in, line);) {
    std::istringstream s(line);
    std::string key;
    s >> key;
    if (key == "projection") {
      v.emplace_back();
      s >> v.back().iproj >> v.back().scale >> v.back().tol;
      std::getline(s, v.back().definition);
    } else if (key == "accept") {
      float lo = 0, la = 0;
      s >> lo >> la;
      v.back().lon.push_back(lo);
      v.back().lat.push_back(la);
    } else if (key == "expect") {
      double x = 0, y = 0;
      s >> x >> y;
      v.back().x.push_back(x);
      v.back().y.push_back(y);
    }
  }
  return v;
}

// The constants of projection iproj from the current parameters, and the
// origin, as the projection choice leaves them.
void choose(int iproj, float olon = 0.0f, float olat = 45.0f) {
  projtype.iproj = iproj;
  switch (iproj) {
    case 3: slcc2(); break;
    case 4: slcce2(); break;
    case 11: case 12: spers2(); break;
    case 14: simwpoly2(); break;
    case 19: salbesph2(); break;
    case 20: sbonnesph2(); break;
    default: break;
  }
  qeltest::setorigin(olon, olat);
}

// The parameters of every reference block, as the projection choice would
// set them: dialogs in their silent caller mode, then the projection's own
// constants, the origin last.
void setreference(int iproj) {
  console quiet;
  float longp1 = 10.0f, longp2 = 12.0f, lat1 = 30.0f, lat2 = 60.0f;
  float angle = iproj == 11 || iproj == 12 ? 60.0f : 180.0f;
  float clon = 10.0f, clat = 40.0f;
  int ie = 5;
  sellipsoid(ie, mode_caller);
  slong1(longp1, mode_caller);
  slong2(longp2, mode_caller);
  slat1(lat1, mode_caller);
  slat2(lat2, mode_caller);
  sangle1(angle, mode_caller);
  soblique(clon, clat, mode_caller);
  choose(iproj, 12.0f, 40.0f);
}

TEST_F(projlln_t, AllProjectionsAgreeWithProjFromTheOrigin) {
  const std::vector<refblock> refs = readrefs();
  ASSERT_EQ(refs.size(), 25u);
  for (const refblock& b : refs) {
    setreference(b.iproj);
    const int n = static_cast<int>(b.lon.size());
    std::vector<float> lon(n), lat(n), x(n), y(n);
    for (int i = 0; i < n; ++i) {
      lon[i] = rad(b.lon[i]);
      lat[i] = rad(b.lat[i]);
    }
    const std::vector<float> lon0 = lon, lat0 = lat;
    projlln(x.data(), y.data(), lon.data(), lat.data(), n);
    EXPECT_EQ(lon, lon0) << "inputs kept, projection " << b.iproj;
    EXPECT_EQ(lat, lat0) << "inputs kept, projection " << b.iproj;
    EXPECT_EQ(x[0], 0.0f) << "origin, projection " << b.iproj;
    EXPECT_EQ(y[0], 0.0f) << "origin, projection " << b.iproj;
    for (int i = 1; i < n; ++i) {
      const double ex = b.scale * (b.x[i] - b.x[0]), ey = b.scale * (b.y[i] - b.y[0]);
      EXPECT_NEAR(x[i], ex, b.tol) << "projection " << b.iproj << " at " << b.lon[i] << " " << b.lat[i];
      EXPECT_NEAR(y[i], ey, b.tol) << "projection " << b.iproj << " at " << b.lon[i] << " " << b.lat[i];
    }
    // The same call on shared arrays.
    projlln(lon.data(), lat.data(), lon.data(), lat.data(), n);
    EXPECT_EQ(lon, x) << "shared arrays, projection " << b.iproj;
    EXPECT_EQ(lat, y) << "shared arrays, projection " << b.iproj;
  }
}

}  // namespace

namespace {

const float lonsd[] = {-150.0f, -20.0f, 0.0f, 35.0f, 100.0f, 170.0f};
const float latsd[] = {-70.0f, 15.0f, 0.0f, 50.0f, 80.0f, -30.0f};
constexpr int npts = 6;

void projectall(float* x, float* y) {
  float lon[npts], lat[npts];
  for (int i = 0; i < npts; ++i) {
    lon[i] = rad(lonsd[i]);
    lat[i] = rad(latsd[i]);
  }
  projlln(x, y, lon, lat, npts);
}

// Only the projections 1, 2, 3, 4, 13, 14, 24 and 25 read the central
// meridian; an empty call writes nothing.
TEST_F(projlln_t, CentralMeridianReadByItsProjectionsOnly) {
  for (int ip = 1; ip <= nproj; ++ip) {
    choose(ip, 20.0f, 30.0f);
    float x1[npts], y1[npts], x2[npts], y2[npts];
    projectall(x1, y1);
    const float keep = llpparam.longp1;
    llpparam.longp1 = keep + rad(7.0f);
    projectall(x2, y2);
    llpparam.longp1 = keep;
    bool same = true;
    for (int i = 0; i < npts; ++i) same = same && x1[i] == x2[i] && y1[i] == y2[i];
    const bool reads = ip <= 4 || ip == 13 || ip == 14 || ip == 24 || ip == 25;
    EXPECT_EQ(same, !reads) << "projection " << ip;
    float x = 7.0f, y = 8.0f;
    projlln(&x, &y, &x, &y, 0);
    EXPECT_EQ(x, 7.0f);
    EXPECT_EQ(y, 8.0f);
  }
}

// With the oblique centre at the north pole the oblique aspects give the
// polar ones (orthographic: with angle1 = 180).
TEST_F(projlln_t, ObliqueCentreAtThePoleGivesThePolarAspects) {
  {
    qeltest::console quiet;
    float lon = 0.0f, lat = 90.0f, a = 60.0f;
    soblique(lon, lat, mode_caller);
    sangle1(a, mode_caller);   // the perspectives at 60; the others clamp nothing here
  }
  const int pairs[][2] = {{6, 5}, {8, 7}, {12, 11}, {18, 17}, {10, 9}};
  const float lond[] = {-150.0f, -20.0f, 35.0f, 100.0f, 170.0f};
  const float latd[] = {40.0f, 75.0f, 50.0f, 80.0f, 62.0f};
  for (const auto& p : pairs) {
    float xo[5], yo[5], xp[5], yp[5], lon[5], lat[5];
    for (int i = 0; i < 5; ++i) {
      lon[i] = rad(lond[i]);
      lat[i] = rad(latd[i]);
    }
    choose(p[0], 10.0f, 60.0f);
    projlln(xo, yo, lon, lat, 5);
    choose(p[1], 10.0f, 60.0f);
    projlln(xp, yp, lon, lat, 5);
    for (int i = 0; i < 5; ++i) {
      EXPECT_NEAR(xo[i], xp[i], 2e-6f) << p[0] << " and " << p[1] << ", point " << i;
      EXPECT_NEAR(yo[i], yp[i], 2e-6f) << p[0] << " and " << p[1] << ", point " << i;
    }
  }
}

// An origin placed at the oblique centre lands at (0, 0) for any centre,
// the poles included, and no point of the oblique aspects is NaN.
TEST_F(projlln_t, OriginAtTheObliqueCentre) {
  const float centres[][2] = {{0, 90}, {0, -90}, {180, 90}, {-75, -90}, {10, 40}, {123.4f, -66.6f}, {0, 0}};
  for (const auto& c : centres) {
    {
      qeltest::console quiet;
      float lon = c[0], lat = c[1];
      soblique(lon, lat, mode_caller);
    }
    for (int ip : {6, 8, 10, 12, 18}) {
      choose(ip, c[0], c[1]);
      const xy o = qeltest::project(c[0], c[1]);
      EXPECT_EQ(o.x, 0.0f) << ip << " centre " << c[0] << " " << c[1];
      EXPECT_EQ(o.y, 0.0f) << ip << " centre " << c[0] << " " << c[1];
      float x[npts], y[npts];
      projectall(x, y);
      for (int i = 0; i < npts; ++i) EXPECT_FALSE(std::isnan(x[i]) || std::isnan(y[i])) << ip << " point " << i;
    }
  }
}

int hookmode = -1;
void testsetup(int& iproja, int intera) {
  hookmode = intera;
  iproja = 22;
  projtype.iproj = 22;
}

// A projection number out of range: the error box, the set-up in mode 4
// (or, without one, the start-up projection), then the dispatch.
TEST_F(projlln_t, ProjectionOutOfRangeIsReset) {
  for (bool withhook : {false, true}) {
    setprojsetuphook(withhook ? testsetup : nullptr);
    projtype.iproj = 26;
    qeltest::console con("\n");
    const xy p = qeltest::project(30.0f, 45.0f);
    const std::string out = con.out();
    EXPECT_TRUE(qeltest::has(out, "subroutine projlln"));
    EXPECT_TRUE(qeltest::inorder(out, {" iproj =    26", " NO SUCH PROJECTION AVALAIBLE", " ==> RESET PROJECTION",
                                       " ===> HIT RETURN TO CONTINUE"}))
        << out;
    EXPECT_EQ(projtype.iproj, withhook ? 22 : 15);
    if (withhook) {
      EXPECT_EQ(hookmode, mode_defaults_menu);
      EXPECT_NEAR(p.x, rad(30.0f) * std::cos(rad(45.0f)) - llorig.xp0, 1e-6f) << "sinusoidal";
    } else {
      EXPECT_NEAR(p.y, std::log(std::tan(rad(67.5f))) - llorig.yp0, 1e-6f) << "Mercator";
    }
  }
  setprojsetuphook(nullptr);
}

}  // namespace

// What a map shows: the orthographic and gnomonic projections the hemisphere
// of their centre (the orthographic its rim too), the perspective what lies
// before its horizon (z at least sin(angle1 / 2) on the unit sphere: 30
// degrees of angle of view from the centre for angle1 = 120), the others
// every point. The oblique centre is (0, 45): its antipode is (180, -45).
TEST_F(projlln_t, HiddenSideOfTheGlobeIsNotShown) {
  {
    qeltest::console quiet;
    float lon = 0.0f, lat = 45.0f, a = 120.0f;
    soblique(lon, lat, mode_caller);
    sangle1(a, mode_caller);
  }
  struct pointcase {
    float lon, lat;
    bool ortho, gnomo, persp;   // shown by the polar aspect
    bool oortho, ognomo, opersp;  // shown by the oblique aspect
  };
  const pointcase cases[] = {
      // lon, lat: distance from the pole / from (0, 45) in degrees
      {0, 90, true, true, true, true, true, false},           // 0 / 45
      {10, 65, true, true, true, true, true, true},           // 25 / 21
      {10, 5, true, true, false, true, true, false},          // 85 / 41
      {100, 0, true, false, false, false, false, false},      // 90, the polar rim / 97
      {0, -30, false, false, false, true, true, false},       // 120 / 75
      {180, 40, true, true, false, false, false, false},      // 50 / 95
      {180, -45, false, false, false, false, false, false},   // 135 / 180, the oblique antipode
  };
  for (const pointcase& c : cases) {
    const float lon = rad(c.lon), lat = rad(c.lat);
    const std::pair<int, bool> want[] = {{9, c.ortho},   {17, c.gnomo},  {11, c.persp},
                                         {10, c.oortho}, {18, c.ognomo}, {12, c.opersp}};
    for (const auto& [ip, shown] : want) {
      choose(ip);
      EXPECT_EQ(llshown(lon, lat), shown) << "projection " << ip << " at " << c.lon << " " << c.lat;
    }
  }
  // Every other projection shows the whole globe.
  for (int ip = 1; ip <= nproj; ++ip) {
    if (ip == 9 || ip == 10 || ip == 11 || ip == 12 || ip == 17 || ip == 18) continue;
    choose(ip);
    EXPECT_TRUE(llshown(rad(180.0f), rad(-45.0f))) << ip;
  }
}
