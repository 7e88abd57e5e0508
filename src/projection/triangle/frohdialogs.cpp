// The four dialogs of the triangular projection: centre, central angle,
// angle of view and origin. Degrees in the arguments, radians in the block;
// values shown as F8.3; no angle is range-tested.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "general/dialog.h"
#include "general/menu.h"
#include "general/mode.h"
#include "math/angles.h"
#include "math/euler.h"
#include "math/matrix3.h"
#include "projection/map/projdialogs.h"
#include "projection/triangle/frohproj.h"

namespace qel {

namespace {

constexpr std::string_view exitline = "UPDATE & EXIT ........99";
// The latitude of (1, 1, 1)/sqrt(3), degrees.
constexpr float latdiagonal = 35.264389f;
// With latdiagonal, this gives the default centre and origin on the diagonal, where North, East
// and Down components are equal.
constexpr float londiagonal = 45.0f;

std::string value(float v) { return freal(v, 8, 3); }

const angledialog dangle1{{"sfrohangle1", "    ", "          "}, "INITIALIZING CENTRAL ANGLE ",
                          "central angle =", "CENTRAL ANGLE SET UP", "central angle .........1",
                          "central angle in degrees", 90.0f};
const angledialog dangle2{{"sfrohangle2", "    ", "          "}, "INITIALIZING ANGLE OF VIEW",
                          "Angle of view =", "ANGLE OF VIEW SET UP", "Angle of view .........1",
                          "angle of view in degrees", 40.0f};

const pointdialog dcentre{{"sfrohobliqu", "    ", "          "}, "INITIALIZING CENTRAL LOCATION ",
                          "FOR TRIANGULAR PROJECTION ", "Central longitude =", "Central latitude  =",
                          londiagonal, latdiagonal};
const pointdialog dorigin{{"sfrohllorig", "    ", "          "}, "INITIALIZING TRIANGULAR PROJECTION ORIGIN", "",
                          "Origin longitude =", "Origin latitude  =", londiagonal, latdiagonal};

// The origin projected with the offsets at 0.
void projectorigin(float long0d, float lat0d, float& x, float& y) {
  const float lon = rad(long0d), lat = rad(lat0d);
  // frohprojll reads the block, so the current centre, angles and g1g2 apply. The caller zeroes
  // xp0 and yp0 first, so the result is the raw projected position.
  frohprojll(&x, &y, &lon, &lat, 1);
}

}  // namespace

void sfrohangle1(float& angledeg, int intera) { angledlg(dangle1, angledeg, frohprojblk.angle1, intera); }

void sfrohangle2(float& angledeg, int intera) {
  angledlg(dangle2, angledeg, frohprojblk.angle2, intera);
  // The half-angle sine and cosine are kept in the block and must be recomputed after every call
  // that can change angle2.
  frohprojblk.sangle2o2 = std::sin(0.5f * frohprojblk.angle2);
  frohprojblk.cangle2o2 = std::cos(0.5f * frohprojblk.angle2);
}

// g1 = the direction 90 degrees below the centre, g2 = the horizontal one
// 90 degrees east of it, g3 = the centre, as the rows of g1g2 (built as
// columns, then transposed).
void sfrohoblique(float& longad, float& latad, int intera) {
  frohprojblk_t& b = frohprojblk;
  // loadpoint handles the default and stored cases. The menu that follows edits only the degree
  // values.
  loadpoint(dcentre, longad, latad, b.longcr0, b.latcr0, intera);
  if (showsmenu(intera)) {
    auto body = [&] {
      ruled({"OBLIQUE PROJECTIONS CENTRAL LOCATION SET UP"});
      wito({"central longitude .....1", value(longad)});
      wito({"central latitude ......2", value(latad)});
    };
    // Code 1 asks for the longitude and code 2 for the latitude; any other code is ignored here.
    fullmenu(dcentre.id, body, [&](int irep) {
      if (irep == 1) askreal(longad, "central longitude in degrees");
      else if (irep == 2) askreal(latad, "central latitude in degrees");
    });
  }
  // The block is rewritten from the degree values in every mode, so menu edits take effect.
  const float lc = rad(longad), bc = rad(latad);
  b.longcr0 = lc;
  b.latcr0 = bc;
  // Example: a centre at (45, 35.26) gives g1 at (45, -54.74) on the same meridian, g2 at (135, 0)
  // on the equator, and g3 the centre. These are three mutually orthogonal unit vectors.
  const float lons[3] = {lc, lc + anglerad.pi1o2, lc};
  const float lats[3] = {bc - anglerad.pi1o2, 0.0f, bc};
  float g[9];
  float x[3], y[3], z[3];
  // Each converted point j becomes column j of g.
  ll2ccn(x, y, z, lons, lats, 3);
  for (int j = 1; j <= 3; ++j) {
    m33(g, 1, j) = x[j - 1];
    m33(g, 2, j) = y[j - 1];
    m33(g, 3, j) = z[j - 1];
  }
  // After transposition the rows are g1, g2, g3, so g1g2 times a vector gives its components along
  // those three directions.
  mtrans(g, g);
  // The nine floats are copied in the storage order of m33.
  std::copy(g, g + 9, b.g1g2.a_);
}

void sfrohllorig(float& long0d, float& lat0d, int intera) {
  frohprojblk_t& b = frohprojblk;
  loadpoint(dorigin, long0d, lat0d, b.long0, b.lat0, intera);
  // Zeroed before projectorigin, so the offsets computed below never include an earlier offset.
  b.xp0 = 0.0f;
  b.yp0 = 0.0f;
  float x = 0.0f, y = 0.0f;
  projectorigin(long0d, lat0d, x, y);
  if (showsmenu(intera)) {
    auto body = [&] {
      ruled({"TRIANGULAR PROJECTION ORIGIN SET UP"});
      wito({"Origin longitude ......1", value(long0d)});
      wito({"Origin latitude .......2", value(lat0d)});
      wito({"X offset ...............", value(x)});
      wito({"Y offset ...............", value(y)});
      rule();
      wito({exitline});
    };
    // Codes 1 and 2 ask for the value and re-project the origin, so the menu shows current
    // offsets. Other codes return without re-projecting.
    menurun(dorigin.id, body, [&](int irep) {
      if (irep == 1) askreal(long0d, "origin longitude in degrees");
      else if (irep == 2) askreal(lat0d, "origin latitude in degrees");
      else return;
      projectorigin(long0d, lat0d, x, y);
    });
  }
  // Stored after the menu, with the offsets from the last projection of the final origin.
  b.long0 = rad(long0d);
  b.lat0 = rad(lat0d);
  b.xp0 = x;
  b.yp0 = y;
}

}  // namespace qel
