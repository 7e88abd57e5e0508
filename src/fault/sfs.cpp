// Fault-slip plot symbols and the active plane: the symbol menu over the
// slots of isymbfs, the plane test, list and menu over imultfs.
#include "fault/sfs.h"

#include <string>
#include <string_view>

#include "fault/fstype.h"
#include "general/boxes.h"
#include "general/console.h"
#include "general/dialog.h"
#include "general/menu.h"
#include "general/mode.h"
#include "plot/symbols.h"
#include "projection/stereo/sdspaxsymb.h"
#include "system/fmt.h"

namespace qel {

namespace {

constexpr procid id_sfs{"sfs", " 1.5", "26-03-2009"};
constexpr procid id_simultfs{"simultfs", " 1.3", "27-02-2009"};

constexpr int symbdefault[nsymbfs] = {axsymb_arrow, axsymb_arrow, 1, 5, 1, 5, 1, 5};
constexpr int titlerule = 36;   // the rules of the symbol menu and its titles
constexpr int planeshown = 3;   // positions of a plane number in the boxes

// The menu rows, in slot order.
constexpr std::string_view symbrow[nsymbfs] = {
    "Slip down on circle symbol.10", "Slip   up on circle symbol.10", "Pole down symbol...........20",
    "Pole   up symbol...........20", "Slip down symbol...........30", "Slip   up symbol...........30",
    "az,rake symbol a<180 ......40", "az,rake symbol a>180 ......41"};

void symbmenubody() {
  wito({"FAULT & SLIP PARAMETERS:"});
  rule(titlerule);
  for (int k = 1; k <= nsymbfs; ++k) wito({symbrow[k - 1], fint(fsblk1.isymbfs(k), 4)});
  rule(titlerule);
  wito({"EXIT ......................99"});
}

// A stereonet pair of slots (first, first + 1) through the pair editor.
void editpair(std::string_view title, int first) {
  ruled({title}, titlerule);
  sdspaxsymb(fsblk1.isymbfs(first), fsblk1.isymbfs(first + 1), axsymb_edit);
}

// One symbol slot of the azimuth-rake diagram through the symbol-type prompt.
void editsymbol(std::string_view title, int slot) {
  ruled({title}, titlerule);
  ssymboltype(fsblk1.isymbfs(slot), symboltype_askonly);
}

void symbact(int irep) {
  switch (irep) {
    case 10: editpair("Symbols for slip on great circle", 1); break;
    case 20: editpair("Symbols for pole", 3); break;
    case 30: editpair("Symbol for slip", 5); break;
    case 40: editsymbol("Symbol for az, rake", 7); break;
    case 41: editsymbol("Symbol for az, rake +/-180", 8); break;
    default:
      warninghead(id_sfs);
      wito({"UNKNOWN ANSWER !"});
      wito({"==> BACK TO MENU WITHOUT ACTION"});
      warningtail00();
      break;
  }
}

// The plane wanted brought into 1..nmultfs, the upper bound tested first.
void testplane(int& imultfsa) {
  const int nmult = fsblk1.nmultfs;
  if (imultfsa > nmult) {
    warninghead(id_simultfs);
    wito({"trying to set active plane =", fint(imultfsa, planeshown)});
    wito({"max =", fint(nmult, planeshown)});
    imultfsa = nmult;
    wito({"===> RESET active plane =", fint(imultfsa, planeshown)});
    warningtail00();
  } else if (imultfsa < 1) {
    warninghead(id_simultfs);
    wito({"trying to set active plane =", fint(imultfsa, planeshown)});
    wito({"min = 1"});
    imultfsa = 1;
    wito({"===> RESET active plane =", fint(imultfsa, planeshown)});
    warningtail00();
  }
}

// The planes of the set, the one in force marked "YES".
void planelist(int imultfsa, int intera) {
  const int nmult = fsblk1.nmultfs;
  if (intera == simultfs_list) {
    rule();
  } else {
    submenuhead(id_simultfs);
  }
  if (nmult == 1) {
    wito({"SINGLE FAULT PLANE PER DATA"});
  } else if (nmult == 2) {
    wito({"DOUBLE FAULT PLANE PER DATA"});
  } else {
    warninghead(id_simultfs);
    wito({"UNEXPECTED NB OF FAULT PLANE PER DATA"});
    wito({"number of planes =", fint(nmult, planeshown)});
    warningtail00();
  }
  rule();
  wito({"nb of available planes:", fint(nmult, planeshown)});
  wito({"index name" + sys::blanks(22) + "active?"});
  for (int p = 1; p <= nmult && p <= 2; ++p) {
    const std::string row = " " + fint(p, 2) + "   " + fsblk2.fsfsnam(p).str();
    wito({row, p == imultfsa ? "YES" : "NO "});
  }
  rule();
}

}  // namespace

void sfs(int intera) {
  if (loadsdefaults(intera)) {
    submenuhead(id_sfs);
    wito({"INITIALIZING FAULT AND SLIP PARAMETERS"});
    for (int k = 1; k <= nsymbfs; ++k) fsblk1.isymbfs(k) = symbdefault[k - 1];
  }
  if (showsmenu(intera)) menurun(id_sfs, symbmenubody, symbact);
}

void simultfs(int& imultfsa, int intera) {
  if (intera == simultfs_list) {
    imultfsa = fsblk1.imultfs;
    planelist(imultfsa, intera);
    return;
  }
  if (takesstored(intera)) {
    imultfsa = fsblk1.imultfs;
  } else if (loadsdefaults(intera)) {
    submenuhead(id_simultfs);
    imultfsa = 1;
    wito({"INITIALIZING ACTIVE PLANE TO:", fint(imultfsa, planeshown)});
    menutail();
  } else {
    testplane(imultfsa);
  }
  while (showsmenu(intera)) {
    planelist(imultfsa, intera);
    wito({"CHANGE ACTIVE PLANE ..........100"});
    wito({"EXIT ..........................99"});
    menutail();
    const int irep = yourchoice();
    if (irep == code_exit) break;
    if (irep != 100) continue;
    if (fsblk1.nmultfs < 1) {
      wito({"=> NO ACTION"});
    } else {
      askint(imultfsa, "index of active plane", 1, fsblk1.nmultfs);
    }
  }
  fsblk1.imultfs = imultfsa;
}

}  // namespace qel
