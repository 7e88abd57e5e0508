// The parameter dialogs of the map projections: map origin, central and
// second meridian, first and second latitude, central angle, oblique centre,
// and the picture heading the projection menu. Angles are degrees in the
// arguments and radians in the blocks; each dialog follows the mode rule
// (0/1 the caller's values, 2/3 the stored ones, 4/5 the defaults; even
// modes run its menu) and leaves the value in force in its arguments.
// No angle is range-tested.
#pragma once
#include <functional>
#include <string_view>

#include "general/console.h"

namespace qel {

// A parameter menu shown at every output level: the head of id, body's
// lines, a rule, "UPDATE & EXIT ........99" and the tail; every answer but
// 99 goes to act, 99 leaves.
void fullmenu(const procid& id, const std::function<void()>& body, const std::function<void(int)>& act);

// A dialog of one angle: its banner, start-up lines, menu title and item,
// prompt and default (degrees).
struct angledialog {
  procid id;
  std::string_view initline, valueline, title, item, prompt;
  float def;
};
// The angle v (degrees) under the mode rule, left in stored (radians).
void angledlg(const angledialog& d, float& v, float& stored, int intera);
// A dialog of a direction: its banner, one or two start-up lines (an empty
// second one is not printed), the two value lines, the default (degrees).
struct pointdialog {
  procid id;
  std::string_view init1, init2, lonline, latline;
  float deflon, deflat;
};
// Its load step: the stored radians (modes 2, 3) or the default, announced
// (4, 5); other modes keep the values passed.
void loadpoint(const pointdialog& d, float& lond, float& latd, float lonr, float latr, int intera);

// The centre of the oblique aspects, radians, kept between calls of soblique.
struct obliquesave {
  float longr, latr;
};
extern obliquesave obliquekept;

// Map origin (default 0, 45): long0, lat0 and its plane coordinates xp0,
// yp0 under the current projection. The menu shows the raw projected origin
// as the X and Y offsets and projects it again after every answer.
void sllorig(float& long0d, float& lat0d, int intera);
// Single values of llpparam: longp1 (default 0), longp2 (0), latp1 (30),
// latp2 (60), angle1 (180).
void slong1(float& longad, int intera);
void slong2(float& longad, int intera);
void slat1(float& latad, int intera);
void slat2(float& latad, int intera);
void sangle1(float& angledeg, int intera);
// Centre of the oblique aspects (default 0, 45): stores in ab the rotation
// with rows (the point 90 degrees south of the centre, the point on the
// equator 90 degrees east, the centre), which takes the centre to the pole.
void soblique(float& longad, float& latad, int intera);
// The 14-line picture of a sphere projected onto a plane.
void screenproj();

}  // namespace qel
