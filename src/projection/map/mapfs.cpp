// Fault symbols of the maps. Templates are built about the fault position in
// user units with +y along the strike and +x down the dip, turned by minus
// the strike and moved onto the position; page centimetres become user units
// through the page x direction alone.
#include "projection/map/mapfs.h"

#include <cmath>
#include <string_view>

#include "general/console.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "math/plane2d.h"
#include "plot/axes/arrows.h"
#include "plot/symbols.h"
#include "plot/usdraw.h"
#include "projection/map/mapsymb.h"

namespace qel {

mapfspar_t mapfspar{};

namespace {

constexpr procid id_smapfs{"smapfs", " 1.0", "19-11-2009"};

constexpr mapfspar_t fsdefaults{0.4f, -4, 1, 0, 0};

constexpr float strikelength = 6.0f;   // half strike line, in location sizes
constexpr float diplength = 0.5f;      // dip mark, in half strike lines
constexpr float slipmlength = 6.0f;    // slip arrow, in location sizes
constexpr float trianglehalf = 0.3f;   // half base of the triangle, in dip marks

constexpr std::string_view help20[] = {"Location type:", "0 => no plot", "else = symbol #"};
constexpr std::string_view help30[] = {"Strike type:", "No plot ....................0",
                                       "Line along strike ..........1"};
constexpr std::string_view help40[] = {"Dip-Rake type:", "No plot ....................0",
                                       "Fixed  tail ................1", "Fixed  tail normal/reverse .2"};
constexpr std::string_view help50[] = {"Slip type:", "No plot ....................0",
                                       "Slip vector ................1"};

// The template (n points) turned by -strike about the origin, moved onto
// (x, y), drawn as a line or a closed polygon.
void drawturned(const float* xt, const float* yt, int n, float strike, float x, float y, bool closed) {
  float xw[4], yw[4];
  rot2daff(xw, yw, xt, yt, n, 0.0f, 0.0f, -strike);
  transl2d1(xw, yw, xw, yw, n, x, y);
  if (closed) uspolygon(xw, yw, n);
  else usline(xw, yw, n);
}

}  // namespace

void smapfs(float& sizeloca, int& iloca, int& istrika, int& idprka, int& islipa, int inter) {
  if (takesstored(inter) || loadsdefaults(inter)) {
    const mapfspar_t& from = takesstored(inter) ? mapfspar : fsdefaults;
    if (loadsdefaults(inter)) {
      submenuhead(id_smapfs);
      wito({"INITIALIZING FAULT MAP PARAMETERS"});
    }
    sizeloca = from.sizeloc1;
    iloca = from.iloc1;
    istrika = from.istrik1;
    idprka = from.idprk1;
    islipa = from.islip1;
  }
  const symbsetting table[] = {
      {&sizeloca, nullptr, "Location symbol size ......10", 10, "location symbol size", {}, true, 0.0f,
       100.0f, "size location symbol =", fsdefaults.sizeloc1},
      {nullptr, &iloca, "Location type .............20", 20, "location type", help20, false, 0, 0, "", 0},
      {nullptr, &istrika, "Strike type ...............30", 30, "strike type", help30, true, 0, 1,
       "istrika =", 0},
      {nullptr, &idprka, "Dip-Rake type .............40", 40, "dip-rake type", help40, true, 0, 2,
       "idprka =", 0},
      {nullptr, &islipa, "Slip type .................50", 50, "slip type", help50, true, 0, 1, "islipa =", 0},
  };
  if (!takesstored(inter) && !loadsdefaults(inter)) checksymbsettings(id_smapfs, table);
  if (showsmenu(inter)) symbsettingsmenu(id_smapfs, "FAULT MAP PARAMETERS :", table);
  mapfspar = {sizeloca, iloca, istrika, idprka, islipa};
}

void dmapfs(const float* usx, const float* usy, const float* strike, const float* /*dip*/, const float* rake,
            int nd) {
  const symbkept kept = marklocations(usx, usy, nd, mapfspar.sizeloc1, mapfspar.iloc1);

  const float sizestrk = strikelength * mapfspar.sizeloc1 * uspercm();
  const float sizedip = diplength * sizestrk;
  const float xstrk[2] = {0.0f, 0.0f}, ystrk[2] = {-sizestrk, sizestrk};
  const float xtail[2] = {0.0f, sizedip}, ytail[2] = {0.0f, 0.0f};
  const float h = trianglehalf * sizedip;
  const float xtri[4] = {0.0f, 0.0f, sizedip, 0.0f}, ytri[4] = {h, -h, 0.0f, h};

  if (mapfspar.istrik1 == 1)
    for (int i = 0; i < nd; ++i) drawturned(xstrk, ystrk, 2, strike[i], usx[i], usy[i], false);
  if (mapfspar.idprk1 == 1 || mapfspar.idprk1 == 2) {
    for (int i = 0; i < nd; ++i) {
      if (mapfspar.idprk1 == 2 && rake[i] >= 0.0f) drawturned(xtri, ytri, 4, strike[i], usx[i], usy[i], true);
      else drawturned(xtail, ytail, 2, strike[i], usx[i], usy[i], false);
    }
  }
  restoresymbol(kept);
}

void dmapslip(const float* usx, const float* usy, const float* azimt, const float* /*plnge*/, int nd) {
  if (mapfspar.islip1 != 1) return;
  const float sizeslip = slipmlength * mapfspar.sizeloc1 * uspercm();
  for (int i = 0; i < nd; ++i) {
    const float xtip = usx[i] + sizeslip * std::sin(azimt[i]);
    const float ytip = usy[i] + sizeslip * std::cos(azimt[i]);
    usarrow1(usx + i, usy + i, &xtip, &ytip, 1);
  }
}

}  // namespace qel
