// The triangular projection: the vertices in the five types against the
// oblique azimuthal formulas written out in double precision, the central
// angle of the longitude-latitude form, a moved centre, the vectors turned
// in place, and the type menu and dialogs on the console.
#include <cmath>
#include <string>
#include <vector>

#include "projection/triangle/triangletest.h"

using namespace qel;
using qeltest::console;
using qeltest::has;
using qeltest::inorder;
using qeltest::projectll;
using qeltest::projectxyz;
using qeltest::settype;
using qeltest::triangledefaults;
using qeltest::xy;

namespace {

class triangle : public qeltest::triangletest {};

// The oblique azimuthal projections about the centre (lon0, lat0), x east and
// y north of it, at the scales of the polar kernels: k = 1/cos c, 1,
// cos(a/2)/(1 - cos c sin(a/2)), 1/sqrt(1 + cos c), 1/(1 + cos c).
xy reference(int type, double lond, double latd, double lon0d = 45.0, double lat0d = 35.264389,
             double viewd = 40.0) {
  const double r = M_PI / 180.0;
  const double l = lond * r, p = latd * r, l0 = lon0d * r, p0 = lat0d * r;
  const double cosc = std::sin(p0) * std::sin(p) + std::cos(p0) * std::cos(p) * std::cos(l - l0);
  const double e = std::cos(p) * std::sin(l - l0);
  const double n = std::cos(p0) * std::sin(p) - std::sin(p0) * std::cos(p) * std::cos(l - l0);
  const double h = 0.5 * viewd * r;
  const double k[5] = {1.0 / cosc, 1.0, std::cos(h) / (1.0 - cosc * std::sin(h)), 1.0 / std::sqrt(1.0 + cosc),
                       1.0 / (1.0 + cosc)};
  return {static_cast<float>(k[type - 1] * e), static_cast<float>(k[type - 1] * n)};
}

void expectnear(xy got, xy want, float tol, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, tol) << what;
  EXPECT_NEAR(got.y, want.y, tol) << what;
}

}  // namespace

// The vertices with every default, and Z's distance from (0, 0) per type;
// X and Y at the same distance, 120 degrees on either side.
TEST_F(triangle, VerticesOfTheFiveTypes) {
  const float zdist[5] = {1.41421f, 0.81650f, 0.95604f, 0.65012f, 0.51764f};
  const float s60 = 0.8660254f;
  for (int type = 1; type <= 5; ++type) {
    settype(type);
    console con;
    const float d = zdist[type - 1];
    const struct {
      float lon, lat;
      xy want;
    } rows[] = {{0, 0, {-d * s60, -d / 2}}, {90, 0, {d * s60, -d / 2}}, {45, 90, {0, d}}, {45, 35.264389f, {0, 0}}};
    for (const auto& row : rows) {
      const std::string what = "type " + std::to_string(type) + " at " + std::to_string(row.lon);
      expectnear(projectll(row.lon, row.lat), row.want, 2e-5f, what + " (ll)");
      expectnear(projectxyz(row.lon, row.lat), row.want, 2e-5f, what + " (xyz)");
    }
    // g1g2 stays orthonormal: no renormalisation warning on the way.
    EXPECT_EQ(con.out(), "");
  }
}

// Points inside and outside the octant agree with the formulas; beyond the
// central angle (90 degrees) the longitude-latitude form of types 2, 4 and 5
// draws the point on the unit circle, the vector form does not limit it.
TEST_F(triangle, AgainstTheObliqueFormulas) {
  struct pt {
    float lon, lat;
  };
  const pt inside[] = {{30, 20}, {70, 50}, {10, 5}, {80, 80}, {-20, 40}, {120, -10}};
  const pt beyond[] = {{-135, -20}, {225, -60}};
  for (int type = 1; type <= 5; ++type) {
    settype(type);
    for (const pt& p : inside) {
      const std::string what = "type " + std::to_string(type) + " (" + std::to_string(p.lon) + ", " +
                               std::to_string(p.lat) + ")";
      const xy want = reference(type, p.lon, p.lat);
      expectnear(projectll(p.lon, p.lat), want, 5e-5f, what + " ll");
      expectnear(projectxyz(p.lon, p.lat), want, 5e-5f, what + " xyz");
    }
    if (type == 1 || type == 3) continue;
    for (const pt& p : beyond) {
      const xy want = reference(type, p.lon, p.lat);
      const xy ll = projectll(p.lon, p.lat);
      expectnear(projectxyz(p.lon, p.lat), want, 5e-5f, "beyond, xyz, type " + std::to_string(type));
      EXPECT_NEAR(std::hypot(ll.x, ll.y), 1.0f, 2e-6f) << "beyond, ll, type " << type;
      // Same direction from (0, 0).
      EXPECT_NEAR(std::atan2(ll.y, ll.x), std::atan2(want.y, want.x), 1e-5f) << type;
    }
  }
}

// A smaller central angle clamps the longitude-latitude form only.
TEST_F(triangle, CentralAngleClampsTheLongLatFormOnly) {
  {
    console quiet;
    float a = 30.0f;
    sfrohangle1(a, mode_caller);
  }
  EXPECT_FLOAT_EQ(frohprojblk.angle1, rad(30.0f));
  // X is 54.7356 degrees from the centre.
  const struct {
    int type;
    float r30;   // distance at 30 degrees
  } rows[] = {{2, 0.5f}, {4, 1.41421356f * 0.25881905f}, {5, 0.26794919f}};
  for (const auto& r : rows) {
    settype(r.type);
    const xy ll = projectll(0, 0), v = projectxyz(0, 0), want = reference(r.type, 0, 0);
    EXPECT_NEAR(std::hypot(ll.x, ll.y), r.r30, 1e-5f) << r.type;
    expectnear(v, want, 2e-5f, "xyz type " + std::to_string(r.type));
  }
}

// The centre moved to X with the default origin: the offsets move the
// picture so that (1, 1, 1)/sqrt(3) stays at (0, 0).
TEST_F(triangle, CentreMovedToX) {
  for (int type = 1; type <= 5; ++type) {
    settype(type);
    {
      console quiet;
      float lon = 0.0f, lat = 0.0f;
      sfrohoblique(lon, lat, mode_caller);
      float lo = 0.0f, la = 0.0f;
      sfrohllorig(lo, la, mode_stored);
      EXPECT_FLOAT_EQ(lo, 45.0f);
      EXPECT_NEAR(la, 35.264389f, 1e-5f);
    }
    const xy origin = reference(type, 45, 35.264389, 0, 0);
    EXPECT_NEAR(frohprojblk.xp0, origin.x, 2e-5f) << type;
    EXPECT_NEAR(frohprojblk.yp0, origin.y, 2e-5f) << type;
    EXPECT_GT(std::hypot(frohprojblk.xp0, frohprojblk.yp0), 0.1f) << type;
    expectnear(projectll(45, 35.264389f), {0, 0}, 2e-5f, "diagonal ll");
    expectnear(projectxyz(45, 35.264389f), {0, 0}, 2e-5f, "diagonal xyz");
    // X, the new centre, lands at minus the offsets.
    expectnear(projectxyz(0, 0), {-frohprojblk.xp0, -frohprojblk.yp0}, 2e-5f, "X");
    triangledefaults();
  }
}

// The vectors come back turned by g1g2, once per call.
TEST_F(triangle, VectorsTurnedInPlace) {
  const float s6 = std::sqrt(6.0f), s2 = std::sqrt(2.0f), s3 = std::sqrt(3.0f);
  float xs[3] = {1, 0, 0}, ys[3] = {0, 1, 0}, zs[3] = {0, 0, 1};
  float xa[3], ya[3];
  frohprojxyz(xa, ya, xs, ys, zs, 3);
  // Column k of g1g2 is axis k turned: (g1, g2, g3) components.
  const float want[3][3] = {{1 / s6, -1 / s2, 1 / s3}, {1 / s6, 1 / s2, 1 / s3}, {-2 / s6, 0, 1 / s3}};
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(xs[k], want[k][0], 1e-6f) << k;
    EXPECT_NEAR(ys[k], want[k][1], 1e-6f) << k;
    EXPECT_NEAR(zs[k], want[k][2], 1e-6f) << k;
  }
  // A second call turns them again.
  float tx[3], ty[3], tz[3];
  for (int k = 0; k < 3; ++k) {
    tx[k] = frohprojblk.g1g2(1, 1) * xs[k] + frohprojblk.g1g2(1, 2) * ys[k] + frohprojblk.g1g2(1, 3) * zs[k];
    ty[k] = frohprojblk.g1g2(2, 1) * xs[k] + frohprojblk.g1g2(2, 2) * ys[k] + frohprojblk.g1g2(2, 3) * zs[k];
    tz[k] = frohprojblk.g1g2(3, 1) * xs[k] + frohprojblk.g1g2(3, 2) * ys[k] + frohprojblk.g1g2(3, 3) * zs[k];
  }
  frohprojxyz(xa, ya, xs, ys, zs, 3);
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(xs[k], tx[k], 1e-6f);
    EXPECT_NEAR(ys[k], ty[k], 1e-6f);
    EXPECT_NEAR(zs[k], tz[k], 1e-6f);
  }
  // The longitude-latitude form may write over its inputs.
  float lon[2] = {0, rad(90.0f)}, lat[2] = {0, 0};
  frohprojll(lon, lat, lon, lat, 2);
  EXPECT_NEAR(lon[0], -1.22474f, 2e-5f);
  EXPECT_NEAR(lat[1], -0.70711f, 2e-5f);
}

namespace {

std::string head(const std::string& name) { return " @ subroutine " + name + std::string(11 - name.size(), ' '); }

const std::vector<std::string> gnomonictitles = {head("sfrohproj"), " GNOMOMIC OBLIQUE", " 2 parameters:",
                                                 "   1 central meridien", "   1 central parallel"};

}  // namespace

// Start-up: the defaults announced, no question asked.
TEST_F(triangle, StartupLines) {
  console con;
  frohprojblk = frohprojblk_t{};
  int iproj = 7;
  sfrohproj(iproj, mode_defaults);
  EXPECT_EQ(iproj, 1);
  std::vector<std::string> want = {head("sfrohproj"), " INITIALIZING TRIANGULAR PROJECTION",
                                   " Gnonomic oblique. Number =    1", head("sfrohobliqu"),
                                   " INITIALIZING CENTRAL LOCATION ", " FOR TRIANGULAR PROJECTION ",
                                   " Central longitude =   45.000", " Central latitude  =   35.264",
                                   head("sfrohangle1"), " INITIALIZING CENTRAL ANGLE ", " central angle =   90.000",
                                   head("sfrohangle2"), " INITIALIZING ANGLE OF VIEW", " Angle of view =   40.000",
                                   head("sfrohllorig"), " INITIALIZING TRIANGULAR PROJECTION ORIGIN",
                                   " Origin longitude =   45.000", " Origin latitude  =   35.264"};
  want.insert(want.end(), gnomonictitles.begin(), gnomonictitles.end());
  EXPECT_TRUE(inorder(con.out(), want)) << con.out();
  EXPECT_FALSE(has(con.out(), "Enter"));
  EXPECT_NEAR(frohprojblk.sangle2o2, std::sin(rad(20.0f)), 1e-7f);
  EXPECT_NEAR(frohprojblk.cangle2o2, std::cos(rad(20.0f)), 1e-7f);
  EXPECT_NEAR(frohprojblk.xp0, 0.0f, 1e-6f);
  EXPECT_NEAR(frohprojblk.yp0, 0.0f, 1e-6f);
}

// Mode 1: a bad type is reset inside its box, a good one taken; the title
// lines and no menu.
TEST_F(triangle, CallersTypeWithoutMenu) {
  {
    console con("\n");
    int iproj = 0;
    sfrohproj(iproj, mode_caller);
    EXPECT_EQ(iproj, 1);
    std::vector<std::string> want = {"  projection nb =    0",
                                     " ==> NO SUCH PROJECTION NB", " ==> RESETTING TO:", "  projection nb =    1"};
    want.insert(want.end(), gnomonictitles.begin(), gnomonictitles.end());
    EXPECT_TRUE(inorder(con.out(), want)) << con.out();
    EXPECT_TRUE(has(con.out(), "ERROR"));
    EXPECT_FALSE(has(con.out(), "TRIANGULAR PROJECTION"));
  }
  console con;
  int iproj = 4;
  sfrohproj(iproj, mode_caller);
  EXPECT_EQ(frohprojblk.iproj, 4);
  EXPECT_TRUE(inorder(con.out(), {" LAMBERT (1772) AZIMUTHAL EQUAL AREA OBLIQUE", " 3 parameters:",
                                  "   1 maximum angle from center", "   1 central meridien",
                                  "   1 central parallel"}));
  EXPECT_FALSE(has(con.out(), "Enter"));
}

// Mode 2: an unknown answer is refused with its box, a type stays pending
// until 99, then the type's dialogs and the origin dialog show their menus.
TEST_F(triangle, TypeMenu) {
  console con("7\n\n3\n99\n\n\n\n");
  int iproj = 0;
  sfrohproj(iproj, mode_stored_menu);
  EXPECT_EQ(iproj, 3);
  EXPECT_EQ(frohprojblk.iproj, 3);
  const std::string out = con.out();
  EXPECT_TRUE(inorder(out, {" @ subroutine sfrohproj  ", "        TRIANGULAR PROJECTION        ",
                            "  (longitude,latitude) -------> (x,y)", "                &&& \\                ",
                            " current projection number:    1", " setting projection number:    1",
                            " GENERAL:", "  Gnonomic oblique ......................1",
                            "  Perspective oblique ...................3", " EQUIVALENT:",
                            "  Lambert azimutal equal area oblique ...4", " CONFORMAL:",
                            "  Stereographic (inversion) oblique .....5", " SET AND EXIT ..........................99",
                            " UNKNOWN ANSWER !", " ==> BACK TO MENU WITHOUT ACTION",
                            " current projection number:    1", " setting projection number:    3",
                            " PERSPECTIVE OBLIQUE", " ANGLE OF VIEW SET UP",
                            " OBLIQUE PROJECTIONS CENTRAL LOCATION SET UP", " TRIANGULAR PROJECTION ORIGIN SET UP"}))
      << out;
  EXPECT_FALSE(has(out, "CENTRAL ANGLE SET UP"));
}

// 99 with no change keeps the type and still runs its dialogs; below the
// second output level the type menu and the origin menu show only their
// banners.
TEST_F(triangle, TypeMenuKeptAndQuiet) {
  for (bool level2 : {true, false}) {
    iocom.lwito(2) = level2;
    console con("99\n\n\n");
    int iproj = 0;
    sfrohproj(iproj, mode_stored_menu);
    iocom.lwito(2) = true;
    EXPECT_EQ(frohprojblk.iproj, 1);
    const std::string out = con.out();
    EXPECT_TRUE(inorder(out, {" GNOMOMIC OBLIQUE", " OBLIQUE PROJECTIONS CENTRAL LOCATION SET UP",
                              " @ subroutine sfrohllorig"}))
        << out;
    EXPECT_EQ(has(out, " TRIANGULAR PROJECTION ORIGIN SET UP"), level2);
    EXPECT_EQ(has(out, "TRIANGULAR PROJECTION        "), level2);
  }
}

// The origin dialog shows the origin's projection as the offsets and makes
// them the offsets at the end; the angle of view sets its half-angle.
TEST_F(triangle, OriginAndAngleOfViewDialogs) {
  {
    console con("1\n0\n2\n0\n5\n99\n");
    float lo = 0.0f, la = 0.0f;
    sfrohllorig(lo, la, mode_stored_menu);
    EXPECT_TRUE(inorder(con.out(), {" Origin longitude ......1   45.000",
                                    " Enter origin longitude in degrees", " Origin longitude ......1    0.000",
                                    " Enter origin latitude in degrees", " X offset ...............   -1.225",
                                    " Y offset ...............   -0.707"}))
        << con.out();
  }
  EXPECT_NEAR(frohprojblk.xp0, -1.22474f, 2e-5f);
  EXPECT_NEAR(frohprojblk.yp0, -0.70711f, 2e-5f);
  EXPECT_EQ(frohprojblk.long0, 0.0f);
  expectnear(projectll(0, 0), {0, 0}, 2e-5f, "origin");
  {
    console con("1\n90\n99\n");
    float a = 0.0f;
    sfrohangle2(a, mode_stored_menu);
    EXPECT_TRUE(inorder(con.out(), {" ANGLE OF VIEW SET UP", " Angle of view .........1   40.000",
                                    " UPDATE & EXIT ........99", " Angle of view .........1   90.000"}));
  }
  EXPECT_NEAR(frohprojblk.sangle2o2, std::sqrt(0.5f), 1e-6f);
  EXPECT_NEAR(frohprojblk.cangle2o2, std::sqrt(0.5f), 1e-6f);
}

// A projection asked for before any type is set reports it, reloads every
// default through the menus, then projects.
TEST(triangleunset, ProjectionResetsTheSettings) {
  qeltest::resetconsole();
  {
    console quiet;
    trigoset();
  }
  frohprojblk = frohprojblk_t{};
  console con("\n\n\n\n\n99\n\n\n");
  const xy p = projectll(45, 90);
  EXPECT_TRUE(inorder(con.out(), {" iproj =     0", " NO SUCH PROJECTION AVALAIBLE",
                                  " ==> RESET PROJECTION", " INITIALIZING TRIANGULAR PROJECTION",
                                  " OBLIQUE PROJECTIONS CENTRAL LOCATION SET UP", " CENTRAL ANGLE SET UP",
                                  " ANGLE OF VIEW SET UP", " TRIANGULAR PROJECTION ORIGIN SET UP"}))
      << con.out();
  EXPECT_EQ(frohprojblk.iproj, 1);
  EXPECT_NEAR(p.y, 1.41421f, 2e-5f);
  qeltest::resetconsole();
}
