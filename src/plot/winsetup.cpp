// Window and affine set-up dialogues: banner, picture of the current values
// (second output level only), "alter?" question and one prompt per value.
#include "plot/winsetup.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "general/console.h"
#include "general/dialog.h"
#include "system/fmt.h"

namespace qel {
namespace {

// Identities shown by submenuhead as the heads of the two menus.
constexpr procid id_mus2cm3{"mus2cm3", "1.0", "12-12-2026"};
constexpr procid id_mus2cm1{"mus2cm1", "1.0", "12-12-2026"};

// Width of the rules; the banner lines of both pictures are padded to the same 42 columns.
constexpr int picturewidth = 42;   // the rules of the pictures
const std::string rule_eq = sys::repeat('=', picturewidth);

// A value of the window picture: 3 decimals in 9 columns.
std::string w9(float v) { return sys::fF(v, 9, 3); }
// A value of the affine picture: 3 decimals in 7 columns.
std::string w7(float v) { return sys::fF(v, 7, 3); }

// The "alter?" question; true when the user wants to edit.
bool askalter() { return askyes("Do you want to alter this", false); }

// Real prompts in order, each offering the current value as default.
void askreals(std::initializer_list<std::pair<std::string_view, float*>> vals) {
  // Prompts come in list order, and askreal offers each current value as its default.
  for (const auto& [name, v] : vals) askreal(*v, name);
}

// Only prints the values; the edits happen in mus2cm3.
void windowpicture(float xcm0, float ycm0, float xlcm, float ylcm, float xumin, float xumax,
                   float yumin, float yumax, int ixy) {
  wito({rule_eq});
  wito({"          CONVERSION SET UP               "});
  wito({rule_eq});
  wito({"|  cm  |                     |user units|"});
  wito({"|  on  | <------------------ |   used   |"});
  wito({"| plot |                     | in calls |"});
  wito({""});
  wito({" |xcm|                           |xu|"});
  wito({" |   | <------------------------ |  |"});
  wito({" |ycm|                           |yu|"});
  wito({rule_eq});
  wito({"            Current set up:"});
  wito({rule_eq});
  rule(picturewidth);
  wito({"     1 - USER UNITS IN USER SPACE         "});
  rule(picturewidth);
  // yumax is printed beside the upper edge of the user rectangle and yumin beside the lower edge.
  // xumin and xumax go under the two corners: 9 columns each, 9 blanks apart.
  wito({"   _|_________________|_  yumax = " + w9(yumax)});
  wito({"    |                 |"});
  wito({"    |                 |"});
  wito({"   _|_________________|_  yumin = " + w9(yumin)});
  wito({"    |                 |"});
  wito({"  xumin             xumax"});
  wito({" " + w9(xumin) + sys::blanks(9) + w9(xumax)});
  wito({""});
  wito({" user limits:          xu,yu in user units"});
  wito({" xumin = " + w9(xumin) + " " + " yumin = " + w9(yumin)});
  wito({" xumax = " + w9(xumax) + " " + " yumax = " + w9(yumax)});
  rule(picturewidth);
  wito({"     2 - CM UNITS ON PLOT                 "});
  rule(picturewidth);
  wito({"   _|_________________|_  "});
  wito({"    |                 |  |"});
  wito({"    |                 |  | ylcm = " + w9(ylcm)});
  wito({"   _|_________________|_ | _ ycm0 = " + w9(ycm0)});
  wito({"    |                 |"});
  wito({"    <---- xlcm -------> "});
  wito({"    |   " + w9(xlcm)});
  wito({"  xcm0 = " + w9(xcm0)});
  wito({""});
  wito({" paper limits:               xcm,ycm in cm"});
  wito({" xlcm  = " + w9(xlcm) + " " + " ylcm  = " + w9(ylcm)});
  wito({" xcm0  = " + w9(xcm0) + " " + " ycm0  = " + w9(ycm0)});
  rule(picturewidth);
  // ixy is only reported here. A value other than 0 or 1 gets a warning that it acts as 0.
  if (ixy == 1) {
    wito({"X & Y scale imposed equal"});
  } else if (ixy == 0) {
    wito({"X & Y scale will adjust xlcm & ylcm"});
  } else {
    wito({"WARNING: ixy =  " + sys::fI(ixy, 8) + "  neither 0 nor 1"});
    wito({"      will have same effect as ixy = 0"});
  }
  rule(picturewidth);
}

// Prints the general matrix form, then the same layout with the current values in 7-column fields.
void affinepicture(float xcm0, float ycm0, float xx, float xy, float yx, float yy) {
  wito({rule_eq});
  wito({"          CONVERSION SET UP               "});
  wito({rule_eq});
  wito({"|  cm  |                   |user units|"});
  wito({"|  on  | <---------------- |   used   |"});
  wito({"| plot |                   | in calls |"});
  wito({""});
  wito({" |xcm|                         |xu|"});
  wito({" |   | <---------------------- |  |"});
  wito({" |ycm|                         |yu|"});
  wito({""});
  wito({" |xcm|     |xx   xy|   |xu|   |xcm0|"});
  wito({" |   |  =  |       | * |  | + |    |"});
  wito({" |ycm|     |yx   yy|   |yu|   |ycm0|"});
  wito({rule_eq});
  wito({"            Current set up:"});
  wito({rule_eq});
  wito({"|xcm|   |" + w7(xx) + " " + w7(xy) + "|   |xu|   |" + w7(xcm0) + "|"});
  // The 15 blanks span the two 7-column entries and the space between them, and the 7 blanks match
  // the origin's field, so the bars line up with the rows above and below.
  wito({"|   | = |" + sys::blanks(15) + "| * |  | + |" + sys::blanks(7) + "|"});
  wito({"|ycm|   |" + w7(yx) + " " + w7(yy) + "|   |yu|   |" + w7(ycm0) + "|"});
  wito({rule_eq});
}

}  // namespace

// Answering no to the alter question, the default, returns with every value as passed in.
// Otherwise the user limits come first, then the paper origin and lengths, and last ixy, with 0
// and 1 passed to askint.
void mus2cm3(float& xcm0, float& ycm0, float& xlcm, float& ylcm, float& xumin, float& xumax,
             float& yumin, float& yumax, int& ixy) {
  submenuhead(id_mus2cm3);
  if (level2()) windowpicture(xcm0, ycm0, xlcm, ylcm, xumin, xumax, yumin, yumax, ixy);
  if (!askalter()) return;
  askreals({{"xumin", &xumin}, {"xumax", &xumax}, {"yumin", &yumin}, {"yumax", &yumax},
            {"xcm0", &xcm0}, {"ycm0", &ycm0}, {"xlcm", &xlcm}, {"ylcm", &ylcm}});
  askint(ixy, "Whether X scale = Y scale (0/1) ?", 0, 1);
}

// Same flow as mus2cm3: the origin is prompted first, then the matrix row by row as xx, xy, yx,
// yy.
void mus2cm1(float& xcm0, float& ycm0, float& xx, float& xy, float& yx, float& yy) {
  submenuhead(id_mus2cm1);
  if (level2()) affinepicture(xcm0, ycm0, xx, xy, yx, yy);
  if (!askalter()) return;
  askreals({{"xcm0", &xcm0}, {"ycm0", &ycm0}, {"xx", &xx}, {"xy", &xy}, {"yx", &yx},
            {"yy", &yy}});
}

}  // namespace qel
