// Window and affine set-up dialogues: banner, picture of the current values
// (second output level only), "alter?" question and one prompt per value.
#include "plot/winsetup.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "general/console.h"
#include "general/prompts.h"
#include "system/fmt.h"
#include "system/units.h"

namespace qel {
namespace {

constexpr std::string_view version = "1.0";
constexpr std::string_view date = "2026-12-12";

const std::string rule_eq = sys::repeat('=', 42);
const std::string rule_dash = sys::repeat('-', 42);

// A picture line: one blank, then the text.
void pline(std::string_view s) { wito({s}); }

// A value of the window picture: 3 decimals in 9 columns.
std::string w9(float v) { return sys::fF(v, 9, 3); }
// A value of the affine picture: 3 decimals in 7 columns.
std::string w7(float v) { return sys::fF(v, 7, 3); }

// The "alter?" question; true when the user wants to edit.
bool askalter() {
  bool alter = false;
  inlogicdef(alter, "Do you want to alter this", false);
  return alter;
}

// Real prompts in order, each offering the current value as default.
void askreals(std::initializer_list<std::pair<std::string_view, float*>> vals) {
  for (const auto& [name, v] : vals) inrealdef(*v, name, *v);
}

void windowpicture(float xcm0, float ycm0, float xlcm, float ylcm, float xumin, float xumax,
                   float yumin, float yumax, int ixy) {
  const int ito = iocom.ito;
  pline(rule_eq);
  pline("          CONVERSION SET UP               ");
  pline(rule_eq);
  pline("|  cm  |                     |user units|");
  pline("|  on  | <------------------ |   used   |");
  pline("| plot |                     | in calls |");
  pline("");
  pline(" |xcm|                           |xu|");
  pline(" |   | <------------------------ |  |");
  pline(" |ycm|                           |yu|");
  pline(rule_eq);
  pline("            Current set up:");
  pline(rule_eq);
  pline(rule_dash);
  pline("     1 - USER UNITS IN USER SPACE         ");
  pline(rule_dash);
  pline("   _|_________________|_  yumax = " + w9(yumax));
  pline("    |                 |");
  pline("    |                 |");
  pline("   _|_________________|_  yumin = " + w9(yumin));
  pline("    |                 |");
  pline("  xumin             xumax");
  sys::uwriteline(ito, "  " + w9(xumin) + sys::blanks(9) + w9(xumax));
  pline("");
  pline(" user limits:          xu,yu in user units");
  pline(" xumin = " + w9(xumin) + " " + " yumin = " + w9(yumin));
  pline(" xumax = " + w9(xumax) + " " + " yumax = " + w9(yumax));
  pline(rule_dash);
  pline("     2 - CM UNITS ON PLOT                 ");
  pline(rule_dash);
  pline("   _|_________________|_  ");
  pline("    |                 |  |");
  pline("    |                 |  | ylcm = " + w9(ylcm));
  pline("   _|_________________|_ | _ ycm0 = " + w9(ycm0));
  pline("    |                 |");
  pline("    <---- xlcm -------> ");
  pline("    |   " + w9(xlcm));
  pline("  xcm0 = " + w9(xcm0));
  pline("");
  pline(" paper limits:               xcm,ycm in cm");
  pline(" xlcm  = " + w9(xlcm) + " " + " ylcm  = " + w9(ylcm));
  pline(" xcm0  = " + w9(xcm0) + " " + " ycm0  = " + w9(ycm0));
  pline(rule_dash);
  if (ixy == 1) {
    pline("X & Y scale imposed equal");
  } else if (ixy == 0) {
    pline("X & Y scale will adjust xlcm & ylcm");
  } else {
    pline("WARNING: ixy =  " + sys::fI(ixy, 8) + "  neither 0 nor 1");
    pline("      will have same effect as ixy = 0");
  }
  pline(rule_dash);
}

void affinepicture(float xcm0, float ycm0, float xx, float xy, float yx, float yy) {
  pline(rule_eq);
  pline("          CONVERSION SET UP               ");
  pline(rule_eq);
  pline("|  cm  |                   |user units|");
  pline("|  on  | <---------------- |   used   |");
  pline("| plot |                   | in calls |");
  pline("");
  pline(" |xcm|                         |xu|");
  pline(" |   | <---------------------- |  |");
  pline(" |ycm|                         |yu|");
  pline("");
  pline(" |xcm|     |xx   xy|   |xu|   |xcm0|");
  pline(" |   |  =  |       | * |  | + |    |");
  pline(" |ycm|     |yx   yy|   |yu|   |ycm0|");
  pline(rule_eq);
  pline("            Current set up:");
  pline(rule_eq);
  pline("|xcm|   |" + w7(xx) + " " + w7(xy) + "|   |xu|   |" + w7(xcm0) + "|");
  pline("|   | = |" + sys::blanks(15) + "| * |  | + |" + sys::blanks(7) + "|");
  pline("|ycm|   |" + w7(yx) + " " + w7(yy) + "|   |yu|   |" + w7(ycm0) + "|");
  pline(rule_eq);
}

}  // namespace

void mus2cm3(float& xcm0, float& ycm0, float& xlcm, float& ylcm, float& xumin, float& xumax,
             float& yumin, float& yumax, int& ixy) {
  submenuhead("mus2cm3", version, date);
  if (iocom.lwito(2)) windowpicture(xcm0, ycm0, xlcm, ylcm, xumin, xumax, yumin, yumax, ixy);
  if (!askalter()) return;
  askreals({{"xumin", &xumin}, {"xumax", &xumax}, {"yumin", &yumin}, {"yumax", &yumax},
            {"xcm0", &xcm0}, {"ycm0", &ycm0}, {"xlcm", &xlcm}, {"ylcm", &ylcm}});
  inintegvindef(ixy, "Whether X scale = Y scale (0/1) ?", ixy, 0, 1);
}

void mus2cm1(float& xcm0, float& ycm0, float& xx, float& xy, float& yx, float& yy) {
  submenuhead("mus2cm1", version, date);
  if (iocom.lwito(2)) affinepicture(xcm0, ycm0, xx, xy, yx, yy);
  if (!askalter()) return;
  askreals({{"xcm0", &xcm0}, {"ycm0", &ycm0}, {"xx", &xx}, {"xy", &xy}, {"yx", &yx},
            {"yy", &yy}});
}

}  // namespace qel
