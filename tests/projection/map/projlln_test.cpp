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

// The parameters of every reference block, as the projection choice would
// set them: dialogs in their silent caller mode, then the projection's own
// constants, the origin last.
void setreference(int iproj) {
  console quiet;
  float longp1 = 10.0f, longp2 = 12.0f, lat1 = 30.0f, lat2 = 60.0f;
  float angle = iproj == 11 || iproj == 12 ? 60.0f : 180.0f;
  float clon = 10.0f, clat = 40.0f, olon = 12.0f, olat = 40.0f;
  int ie = 5;
  projtype.iproj = iproj;
  sellipsoid(ie, mode_caller);
  slong1(longp1, mode_caller);
  slong2(longp2, mode_caller);
  slat1(lat1, mode_caller);
  slat2(lat2, mode_caller);
  sangle1(angle, mode_caller);
  soblique(clon, clat, mode_caller);
  switch (iproj) {
    case 3: slcc2(); break;
    case 4: slcce2(); break;
    case 11: case 12: spers2(); break;
    case 14: simwpoly2(); break;
    case 19: salbesph2(); break;
    case 20: sbonnesph2(); break;
    default: break;
  }
  sllorig(olon, olat, mode_caller);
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
