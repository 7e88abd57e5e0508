// The projection in force and its set-up menu; the set-ups of the Wulff and
// Schmidt kernels, which hold the largest colatitude each one projects
// (radians) and the Schmidt radius factor.
#include "projection/stereo/sspro.h"

#include <string_view>

#include "general/boxes.h"
#include "general/console.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "math/angles.h"

namespace qel {

sprojtype_t sprojtype{};
wulfparams_t wulfparams{};
schmidtparams_t schmidtparams{};

namespace {

constexpr procid id_sspro{"sspro", "1.0", "12-12-2026"};
constexpr procid id_swulf{"swulf", "1.0", "12-12-2026"};
constexpr procid id_sschmidt{"sschmidt", "1.0", "12-12-2026"};

constexpr int iprojdefault = proj_schmidt_retro;
constexpr float clatmaxdefault = 180.0f;   // degrees: the whole sphere
constexpr float sqrt2 = 1.4142135f;

// Modes 4 to 7 load the defaults.
bool loadsprojdefaults(int intera) {
  // Modes 4 and 5 come through loadsdefaults; the second test adds every mode whose menu-less form
  // is 7, which the header gives as modes 6 and 7.
  return loadsdefaults(intera) || withoutmenu(intera) == sspro_defaults2;
}

bool knownproj(int iproj) { return iproj >= 1 && iproj <= nproj; }

bool iswulff(int iproj) { return iproj == proj_wulff_direct || iproj == proj_wulff_retro; }

// The picture of a direction projected onto the plane.
constexpr std::string_view picture[] = {
    "          &&&&&&&&&&&&&             ", "           &&&&&&&&&&&              ",
    "             &&&&&#&                ", "               &&& .                ",
    "                    .               ", "     /***************.*************/",
    "    /                 .           / ", "   /                  |          /  ",
    "  /                   V         /   ", " /                    #        /    ",
    "/*****************************/     "};

constexpr std::string_view choices[] = {
    "Projection                   command", "Wulff = conformal = Inversion",
    "   direct     X,Y axis ............1", "   retrograde X,Y axis ............2",
    "Schmidt = Lambert Azimuthal equal area", "   direct     X,Y axis ............3",
    "   retrograde X,Y axis ............4"};

// The menu, printed whatever the output levels, and its one answer.
void projmenu(int& iproja) {
  submenuhead(id_sspro);
  wito({"STEREOGRAPHIC PROJECTION SET UP"});
  wito({"(azimuth,plunge) ---> (x,y) in plane"});
  rule();
  for (std::string_view l : picture) wito({l});
  rule();
  wito({"current projection number =", fint(iproja, 4)});
  rule();
  for (std::string_view l : choices) wito({l});
  menutail();
  // The answer is bounded to 1..nproj, so an answer from the menu is always a known projection and
  // there is no exit code.
  askint(iproja, "projection number", 1, nproj);
}

// What distinguishes the two kernel set-ups.
struct kernelsetup {
  // A reference, so each kernelsetup must not outlive its procid; the three ids are constants of
  // this file.
  const procid& id;
  std::string_view initline, title, secondline;
  float* clatmax;
};

// In the default modes clma is reset to 180 before it is stored. The even-mode box only prints
// titles and asks nothing, so otherwise the caller's clma is stored as given. The store to
// *k.clatmax happens in every mode: clma 180 gives pi.
void setupkernel(const kernelsetup& k, float& clma, int intera) {
  if (loadsprojdefaults(intera)) {
    submenuhead(k.id);
    wito({k.initline});
    wito({k.secondline});
    clma = clatmaxdefault;
  }
  if (showsmenu(intera)) {
    submenuhead(k.id);
    wito({k.title});
    wito({k.secondline});
    menutail();
  }
  *k.clatmax = rad(clma);
}

}  // namespace

void sspro(int& iproja, int intera) {
  // Modes 2 and 3 read the number back from sprojtype. Modes 0 and 1 keep the caller's iproja,
  // which the loop below then checks.
  if (takesstored(intera)) {
    iproja = sprojtype.iproj;
  } else if (loadsprojdefaults(intera)) {
    iproja = iprojdefault;
    submenuhead(id_sspro);
    wito({"INITIALIZING STEREOGRAPHIC PROJECTION"});
    wito({"projection number =", fint(iproja, 4)});
    wito({"projection = Schmidt, retrograde X,Y axis"});
  }
  bool menu = showsmenu(intera);
  // Without a menu, a known number leaves at once. An unknown number prints the error box and
  // turns the menu on, and the bounded answer then ends the loop.
  for (;;) {
    if (menu) projmenu(iproja);
    if (knownproj(iproja)) break;
    errorhead(id_sspro);
    wito({"iproj = ", fint(iproja, 4)});
    wito({"NO SUCH PROJECTION AVALAIBLE"});
    errortail00();
    menu = true;
  }
  // The block is written only after the number has passed knownproj.
  sprojtype.iproj = iproja;
  float clma = 0.0f;
  // Mode 5 resets the chosen kernel's clatmax to pi every time a number is accepted. The local
  // clma only receives the degrees and is dropped.
  if (iswulff(iproja)) {
    swulf(clma, mode_defaults);
  } else {
    sschmidt(clma, mode_defaults);
  }
}

void swulf(float& clma, int intera) {
  setupkernel({id_swulf, "INITIALIZING WULFF PROJECTION", "WULFF PROJECTION",
               "Inversion or stereographic conformal", &wulfparams.clatmax},
              clma, intera);
}

void sschmidt(float& clma, int intera) {
  setupkernel({id_sschmidt, "INITIALIZING SCHMIDT PROJECTION", "SCHMIDT PROJECTION",
               "Azimuthal Equal Area (Lambert,1772)", &schmidtparams.clatmax},
              clma, intera);
  // Set after setupkernel in every mode. With r2 = sqrt(2), the radius r2 sin(c/2) at c = pi/2 is
  // 1.4142 * 0.7071 = 1, so horizontal directions land on the unit circle.
  schmidtparams.r2 = sqrt2;
}

}  // namespace qel
