// Stereonet projection: the kernels against their radius formulas in all four
// projections, the vector projectors and their hemisphere flags, the bad
// column and bad projection boxes, and the set-up's modes and menu.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "general/console.h"
#include "math/angles.h"
#include "projection/stereo/spron.h"
#include "projection/stereo/sspro.h"
#include "support/linecheck.h"
#include "support/testsupport.h"
#include "stereotest.h"

namespace qel {
namespace {

using qeltest::countof;
using qeltest::inorder;

constexpr float tol = 2e-6f;
constexpr int allproj[] = {proj_wulff_direct, proj_wulff_retro, proj_schmidt_direct, proj_schmidt_retro};

bool isdirect(int iproj) { return iproj == proj_wulff_direct || iproj == proj_schmidt_direct; }

// The point of azimuth az and plunge p (degrees) by the formulas: colatitude
// c, r = tan(c/2) or sqrt(2) sin(c/2), North along +x when direct.
void expected(int iproj, float az, float p, float& x, float& y) {
  const double c = (90.0 - p) * M_PI / 180.0;
  const double r = iproj <= proj_wulff_retro ? std::tan(c / 2) : std::sqrt(2.0) * std::sin(c / 2);
  const double u = r * std::cos(az * M_PI / 180.0);
  const double v = r * std::sin(az * M_PI / 180.0);
  x = static_cast<float>(isdirect(iproj) ? u : v);
  y = static_cast<float>(isdirect(iproj) ? v : u);
}

class StereoProjection : public qeltest::stereotest {};

TEST_F(StereoProjection, AzimuthPlungeMatchesRadiusFormulasInAllFour) {
  // Plunges from the primitive circle to the centre, and one upward plunge
  // that spron does not turn over (it falls outside the net).
  const float az[] = {0, 90, 30, 200, 315, 137, 250};
  const float pl[] = {0, 0, 45, 30, 60, 90, -45};
  constexpr int n = 7;
  for (int iproj : allproj) {
    useproj(iproj);
    float lon[n], lat[n], x[n], y[n];
    for (int i = 0; i < n; ++i) {
      lon[i] = rad(az[i]);
      lat[i] = rad(pl[i]);
    }
    qeltest::console con;
    spron(x, y, lon, lat, n);
    EXPECT_EQ(con.out(), "");
    for (int i = 0; i < n; ++i) {
      float xe = 0, ye = 0;
      expected(iproj, az[i], pl[i], xe, ye);
      EXPECT_NEAR(x[i], xe, tol) << "proj " << iproj << " az " << az[i] << " pl " << pl[i];
      EXPECT_NEAR(y[i], ye, tol) << "proj " << iproj << " az " << az[i] << " pl " << pl[i];
    }
  }
}

TEST_F(StereoProjection, KnownRadiiAndAxes) {
  struct { float pl, wulff, schmidt; } radii[] = {
      {45, 0.414f, 0.541f}, {30, 0.577f, 0.707f}, {60, 0.268f, 0.366f}, {-45, 2.414f, 1.307f}, {0, 1, 1}};
  for (const auto& k : radii) {
    for (int iproj : allproj) {
      useproj(iproj);
      float lon = rad(123.0f), lat = rad(k.pl), x = 0, y = 0;
      spron(&x, &y, &lon, &lat, 1);
      EXPECT_NEAR(std::hypot(x, y), iproj <= proj_wulff_retro ? k.wulff : k.schmidt, 1e-3f);
    }
  }
  // North and East on the primitive: along x and y when direct, swapped when
  // retrograde.
  for (int iproj : allproj) {
    useproj(iproj);
    float lon[2] = {0.0f, rad(90.0f)}, lat[2] = {0.0f, 0.0f}, x[2], y[2];
    spron(x, y, lon, lat, 2);
    const bool d = isdirect(iproj);
    EXPECT_NEAR(x[0], d ? 1 : 0, 1e-6f);
    EXPECT_NEAR(y[0], d ? 0 : 1, 1e-6f);
    EXPECT_NEAR(x[1], d ? 0 : 1, 1e-6f);
    EXPECT_NEAR(y[1], d ? 1 : 0, 1e-6f);
  }
}

TEST_F(StereoProjection, VectorsFlagsAndRetrogradeSwap) {
  struct { float n, e, d; int flag; float xw, yw, xs, ys; } cases[] = {
      {0, 0, 1, hemi_down, 0, 0, 0, 0},
      {0, 0, -1, hemi_up, 0, 0, 0, 0},
      {-1, 0, 0, hemi_down, -1, 0, -1, 0},   // horizontal: never turned over
      {0.6f, 0, -0.8f, hemi_up, -0.333333f, 0, -0.447214f, 0},
      {0, 0.6f, 0.8f, hemi_down, 0, 0.333333f, 0, 0.447214f},
  };
  for (int iproj : allproj) {
    useproj(iproj);
    for (const auto& k : cases) {
      float x = 9, y = 9;
      int flag = 0;
      spcc2cc(&x, &y, &flag, &k.n, &k.e, &k.d, 1);
      const bool w = iproj <= proj_wulff_retro;
      const float u = w ? k.xw : k.xs, v = w ? k.yw : k.ys;
      EXPECT_EQ(flag, k.flag);
      EXPECT_NEAR(x, isdirect(iproj) ? u : v, 1e-5f) << iproj;
      EXPECT_NEAR(y, isdirect(iproj) ? v : u, 1e-5f) << iproj;
    }
  }
}

TEST_F(StereoProjection, VectorsAgreeWithKernelsAndIgnoreColatitudeLimit) {
  const float az[] = {10, 100, 250, 340};
  const float pl[] = {5, 40, 75, 0};
  for (int iproj : allproj) {
    useproj(iproj);
    for (int i = 0; i < 4; ++i) {
      float lon = rad(az[i]), lat = rad(pl[i]);
      float xk = 0, yk = 0;
      spron(&xk, &yk, &lon, &lat, 1);
      // The vector lands on the kernel's point, and so does its opposite
      // unless it is horizontal (never turned over).
      float n = std::cos(lon) * std::cos(lat), e = std::sin(lon) * std::cos(lat), d = std::sin(lat);
      float nn = -n, ne = -e, nd = -d;
      float x[2], y[2];
      int f[2];
      const float vn[2] = {n, nn}, ve[2] = {e, ne}, vd[2] = {d, nd};
      spcc2cc(x, y, f, vn, ve, vd, 2);
      const float sign = pl[i] > 0 ? 1.0f : -1.0f;
      EXPECT_NEAR(x[0], xk, 1e-5f);
      EXPECT_NEAR(y[0], yk, 1e-5f);
      EXPECT_NEAR(x[1], sign * xk, 1e-5f);
      EXPECT_NEAR(y[1], sign * yk, 1e-5f);
      EXPECT_EQ(f[0], hemi_down);
      EXPECT_EQ(f[1], pl[i] > 0 ? hemi_up : hemi_down);
    }
  }
  // A kernel limited to colatitude 60 stops short of the primitive; the
  // vector projectors still reach it.
  useproj(proj_wulff_direct);
  float clma = 60.0f;
  {
    qeltest::console con;
    swulf(clma, mode_caller);
  }
  float lon = 0.0f, lat = 0.0f, x = 0, y = 0;
  spron(&x, &y, &lon, &lat, 1);
  EXPECT_NEAR(x, std::tan(rad(30.0f)), 1e-6f);
  const float n = 1, e = 0, d = 0;
  int f = 0;
  spcc2cc(&x, &y, &f, &n, &e, &d, 1);
  EXPECT_NEAR(x, 1.0f, 1e-6f);
}

TEST_F(StereoProjection, MatrixColumnsAndBadColumn) {
  useproj(proj_wulff_direct);
  // Two matrices: columns 1, 2, 3 are North, East, Down, and North, up, East.
  const float mg[18] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, -1, 0, 1, 0};
  struct { int itype; float x1, y1; int f1; float x2, y2; int f2; } cases[] = {
      {1, 1, 0, hemi_down, 1, 0, hemi_down},
      {2, 0, 1, hemi_down, 0, 0, hemi_up},
      {3, 0, 0, hemi_down, 0, 1, hemi_down},
  };
  for (const auto& k : cases) {
    float x[2], y[2];
    int f[2];
    qeltest::console con;
    spmg2cc(x, y, f, mg, 2, k.itype);
    EXPECT_EQ(con.out(), "");
    EXPECT_NEAR(x[0], k.x1, 1e-6f);
    EXPECT_NEAR(y[0], k.y1, 1e-6f);
    EXPECT_EQ(f[0], k.f1);
    EXPECT_NEAR(x[1], k.x2, 1e-6f);
    EXPECT_NEAR(y[1], k.y2, 1e-6f);
    EXPECT_EQ(f[1], k.f2);
  }
  // Column 5: one box for the call, then column 1 of every matrix.
  float x[2], y[2];
  int f[2];
  qeltest::console con("\n");
  spmg2cc(x, y, f, mg, 2, 5);
  EXPECT_EQ(countof(con.out(), " NO SUCH TYPE AVALAIBLE"), 1);
  EXPECT_TRUE(qeltest::has(con.out(), "subroutine spmg2cc"));
  EXPECT_TRUE(inorder(con.out(), {" itype =   5",
                                  " NO SUCH TYPE AVALAIBLE", " => will do case itype = 1"}));
  EXPECT_NEAR(x[0], 1.0f, 1e-6f);
  EXPECT_NEAR(x[1], 1.0f, 1e-6f);
  // A count of 0 does and says nothing, even with a bad column.
  qeltest::console quiet;
  spmg2cc(x, y, f, mg, 0, 5);
  EXPECT_EQ(quiet.out(), "");
}

TEST_F(StereoProjection, UnknownProjectionIsReportedThenAskedWithDefaultFour) {
  struct { void (*call)(); std::string line; } cases[] = {
      {[] {
         float lon = 0, lat = 0, x, y;
         spron(&x, &y, &lon, &lat, 1);
       },
       " iproj =      0"},
      {[] {
         float n = 1, e = 0, d = 0, x, y;
         int f;
         spcc2cc(&x, &y, &f, &n, &e, &d, 1);
       },
       " iproj =   0"},
  };
  for (const auto& k : cases) {
    sprojtype.iproj = 0;
    // The box's pause, then the default of the menu.
    qeltest::console con("\n\n");
    k.call();
    EXPECT_TRUE(inorder(con.out(), {k.line, " NO SUCH PROJECTION AVALAIBLE", " STEREOGRAPHIC PROJECTION SET UP",
                                    " current projection number =    4", " Default =            4"}))
        << con.out();
    EXPECT_EQ(sprojtype.iproj, proj_schmidt_retro);
  }
}

TEST_F(StereoProjection, StartupLoadsSchmidtRetrogradeSilently) {
  sprojtype.iproj = 0;
  int iproj = 2;
  qeltest::console con;
  sspro(iproj, mode_defaults);
  EXPECT_EQ(iproj, proj_schmidt_retro);
  EXPECT_EQ(sprojtype.iproj, proj_schmidt_retro);
  EXPECT_FLOAT_EQ(schmidtparams.clatmax, rad(180.0f));
  EXPECT_FLOAT_EQ(schmidtparams.r2, 1.4142135f);
  const std::string at = " " + std::string(43, '@');
  EXPECT_EQ(con.out(), at + "\n @ subroutine sspro      \n @" + std::string(42, '=') +
                           "\n INITIALIZING STEREOGRAPHIC PROJECTION\n projection number =    4\n"
                           " projection = Schmidt, retrograde X,Y axis\n" +
                           at + "\n @ subroutine sschmidt   \n @" + std::string(42, '=') +
                           "\n INITIALIZING SCHMIDT PROJECTION\n Azimuthal Equal Area (Lambert,1772)\n");
}

TEST_F(StereoProjection, SetupModes) {
  useproj(proj_wulff_retro);
  // Mode 3: the stored number, only the kernel's lines, no question.
  {
    int iproj = 0;
    qeltest::console con;
    sspro(iproj, mode_stored);
    EXPECT_EQ(iproj, proj_wulff_retro);
    EXPECT_EQ(countof(con.out(), " INITIALIZING WULFF PROJECTION"), 1);
    EXPECT_EQ(countof(con.out(), " STEREOGRAPHIC PROJECTION SET UP"), 0);
    EXPECT_EQ(countof(con.out(), " @ subroutine sspro      "), 0);
  }
  // Mode 2: the stored number offered; the Schmidt kernel set on choosing 3.
  {
    int iproj = 0;
    schmidtparams.clatmax = 0.0f;
    qeltest::console con("3\n");
    sspro(iproj, mode_stored_menu);
    EXPECT_TRUE(inorder(con.out(), {" current projection number =    2", " Default =            2",
                                    " INITIALIZING SCHMIDT PROJECTION"}));
    EXPECT_EQ(sprojtype.iproj, proj_schmidt_direct);
    EXPECT_FLOAT_EQ(schmidtparams.clatmax, rad(180.0f));
  }
  // Mode 1 with a bad number: the box, the menu forced, whose default is the
  // bad number and is refused; the Wulff kernel set on choosing 1.
  {
    int iproj = 9;
    wulfparams.clatmax = 0.0f;
    qeltest::console con("\n\n\n1\n");
    sspro(iproj, mode_caller);
    EXPECT_TRUE(inorder(con.out(), {" iproj =     9", " NO SUCH PROJECTION AVALAIBLE",
                                    " current projection number =    9", " outside [1,4]",
                                    " INITIALIZING WULFF PROJECTION"}));
    EXPECT_EQ(iproj, proj_wulff_direct);
    EXPECT_EQ(sprojtype.iproj, proj_wulff_direct);
    EXPECT_FLOAT_EQ(wulfparams.clatmax, rad(180.0f));
  }
  // An even mode of a kernel set-up prints its title box and asks nothing.
  {
    float clma = 90.0f;
    qeltest::console con;
    sschmidt(clma, mode_caller_menu);
    EXPECT_TRUE(inorder(con.out(), {" @ subroutine sschmidt   ", " SCHMIDT PROJECTION",
                                    " Azimuthal Equal Area (Lambert,1772)", " " + std::string(43, '@')}));
    EXPECT_FLOAT_EQ(schmidtparams.clatmax, rad(90.0f));
  }
}

}  // namespace
}  // namespace qel
