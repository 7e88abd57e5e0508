// The choice of the map projection (1 to 25, block projtype of mapblocks.h)
// and the ellipsoid, parameter and origin dialogs each projection needs, run
// in a fixed order so that projlln always finds a complete set of
// parameters.
#pragma once

namespace qel {

// Modes: 4, 5 the start-up projection (spherical Mercator) and every dialog
// initialised with the same mode; 2, 3 the stored number; 0, 1 (and any
// mode outside 0..5) the number in iproja, reset to 15 when outside 1..25.
// An even mode runs the menu. The chosen projection's dialogs then run in
// mode 2 (even) or 3 (odd), the origin dialog last. iproja returns the
// number stored (the rejected one when the stored number was invalid).
void sprojll2(int& iproja, int intera);

// The dialogs the projection choice calls, in one record so that a test
// can record the calls; they default to the procedures of projdialogs.h,
// sellipsoid.h, contours1.h and the constant routines of the kernels.
struct projchoicecalls_t {
  void (*sllorig)(float& long0d, float& lat0d, int intera);
  void (*slong1)(float& longad, int intera);
  void (*slong2)(float& longad, int intera);
  void (*slat1)(float& latad, int intera);
  void (*slat2)(float& latad, int intera);
  void (*sangle1)(float& angledeg, int intera);
  void (*sellipsoid)(int& ie, int intera);
  void (*soblique)(float& longad, float& latad, int intera);
  void (*contours1)(float& longmina, float& longmaxa, float& latmina, float& latmaxa, int intera);
  void (*slcc2)();
  void (*slcce2)();
  void (*spers2)();
  void (*simwpoly2)();
  void (*salbesph2)();
  void (*sbonnesph2)();
};
extern projchoicecalls_t projchoicecalls;
// The record of the real procedures.
extern const projchoicecalls_t projchoicedefaults;

}  // namespace qel
