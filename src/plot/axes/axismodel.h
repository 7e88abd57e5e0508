// The axis record: 15 numbered axes (user bounds, annotation, ticks, label,
// link between user units and annotation values) and one box built from two
// of them, with the set-up operations of the axes. Axis numbers are 1..15.
#pragma once
#include "general/mode.h"
#include "system/farray.h"
#include "system/ftext.h"

namespace qel {

constexpr int maxaxis = 15;         // axes 1..15
constexpr int maxbox = 1;           // box 1 only
constexpr int axislablen = 30;      // characters of an axis label
constexpr int boxlablen = 25;       // characters of the box label

struct axisblk7a_t {
  farr<float, maxaxis> usa1;        // user-space first bound
  farr<float, maxaxis> usa2;        // user-space last bound
  farr<float, maxaxis> wau1;        // annotation first value
  farr<float, maxaxis> wau2;        // annotation last value
  farr<float, maxaxis> waud;        // annotation step, signed towards wau2
  farr<float, maxaxis> walas;       // annotation text size, cm
  farr<float, maxaxis> waous;       // annotation = user x scale (link type 2)
  farr<int, maxaxis> nawdig;        // decimals of the numbers
  farr<int, maxaxis> nasubint;      // sub-tick intervals per step
  farr<int, maxaxis> nlabintk;      // tick intervals between written numbers
  farr<int, maxaxis> iuswdtyp;      // link: 0 independent, 1 equal, 2 scaled
  farr<int, maxbox> ibax;           // X axis of the box
  farr<int, maxbox> ibay;           // Y axis of the box
  farr<int, maxbox> ibclip;         // clipping flag (stored only)
  farr<int, maxbox> i0mark;         // 1: lines X = 0 and Y = 0
  farr3<int, 2, 3, maxbox> ibborder;   // (1,1) left (2,1) right (1,2) bottom (2,2) top
};
extern axisblk7a_t axisblk7a;

struct axisblk7b_t {
  farr<ftext<axislablen>, maxaxis> walab;   // axis labels
  farr<ftext<boxlablen>, maxbox> wblab;     // box label (stored only)
};
extern axisblk7b_t axisblk7b;

// Defaults of all axes (modes 4, 5) and the axis menu (even modes; from
// mode 10 on each axis menu is preceded by its link-type menu).
void snaxis(int intera);
// The first mode of snaxis that opens the link-type menu of each axis; the
// set-ups of one axis and of the box take it as a mode of stored values.
constexpr int mode_snaxis_withlink = 10;
constexpr bool opensaxislink(int intera) { return intera >= mode_snaxis_withlink; }
// The stored values of the axis and box set-ups: modes 2, 3 and 10.
constexpr bool takesstoredaxis(int intera) {
  return takesstored(intera) || intera == mode_snaxis_withlink;
}

// One axis: u1, u2 user bounds; w1, w2, wd annotation first, last, step;
// wsiz size in cm; wlab label; ndig decimals; nsint sub-tick intervals;
// nblabintck tick intervals per written number. In and out.
void s1axis1(float& u1, float& u2, float& w1, float& w2, float& wd, float& wsiz, textref wlab,
             int& ndig, int& nsint, int& nblabintck, int iaxa, int intera);
// The older twin without the number interval (link type 2 stored like 0).
void s1axis(float& u1, float& u2, float& w1, float& w2, float& wd, float& wsiz, textref wlab,
            int& ndig, int& nsint, int iaxa, int intera);
// The label of one axis.
void s1axlabel(textref wlab, int iaxa, int intera);
// The link type (0, 1, 2) and annotation/user scale of one axis.
void s1axuswdtyp(int& iuswdtypa, float& waousa, int iaxa, int intera);
// The user bounds of one axis (0 and 10 for a bad axis number).
void g1axbd(float& u1, float& u2, int iaxa);
// Older menu editing one axis held in the caller's variables (no record).
void m1baxis(float& u1, float& u2, float& w1, float& w2, float& wd, float& wsiz, textref wlab,
             int& ndig, int& nstic);

}  // namespace qel
