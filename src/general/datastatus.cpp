// The data status block. Every line starts with one blank; columns below
// count from that blank as column 1.
#include "general/datastatus.h"

#include <algorithm>
#include <string>

#include "general/boxes.h"
#include "general/console.h"
#include "general/conv.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "system/fmt.h"

namespace qel {
namespace {

using sys::fA;
using sys::fI;

// Identity shown in every frame and box this routine opens.
constexpr procid id_datastatus{"datastatus", "4.0", "17-08-2005"};

// Kept at file scope so it outlives the call. The initialising mode sets it to 0, the stored-level
// mode reads it, a bad caller value falls back to it, and every call that prints the block writes
// it again at the end.
int ilist = 0;   // listing level last in force, kept for the whole run

const std::string& dashes() {
  // Built on the first call only.
  static const std::string d = sys::repeat('-', frame_width);
  return d;
}

// The name of column c of an array of m columns; a column outside the array
// has no name (a blank field).
std::string_view colname(textlist names, int m, int c) {
  // jcol comes from the caller and may point outside the array. For example, column 5 of an array
  // with mcol 3 gives an empty name, which fA pads to a blank field.
  if (c < 1 || c > m || names.p == nullptr) return {};
  return names(c);
}

// Only variables whose jtype is 1 to 3 get a row. The type k picks namcol[k-1] and mcol[k-1], so
// jtype and jcol must hold at least nvar entries.
void variabletable(int iouta, int nline, textlist namvar, int nvar, const int* jtype,
                   const int* jcol, const textlist* namcol, const int* mcol) {
  const std::string rule = "|-----------------------------------------|";
  sys::wline(iouta, {rule});
  sys::wline(iouta, {"|              DATA <-> ARRAY LINE        |"});
  sys::wline(iouta, {rule});
  sys::wline(iouta, {"|Number of data = nb of lines = " + fI(nline, 9) + " |"});
  sys::wline(iouta, {rule});
  sys::wline(iouta, {"|          VARIABLE <-> ARRAY NB + COLUMN |"});
  sys::wline(iouta, {"|--------------------|--------------------|"});
  sys::wline(iouta, {"|nb|      name       |n|co|    name       |"});
  sys::wline(iouta, {"|--|-----------------|-|--|---------------|"});
  for (int i = 1; i <= nvar; ++i) {
    int k = jtype[i - 1];
    if (k < 1 || k > 3) continue;
    int c = jcol[i - 1];
    sys::wline(iouta, {"|" + fI(i, 2) + "|" + fA(namvar(i), 17) + "|" + fI(k, 1) + "|" + fI(c, 2) +
                       "|" + fA(colname(namcol[k - 1], mcol[k - 1], c), 15) + "|"});
  }
}

// Two columns per row. For example, m = 5 gives the rows (1,2), (3,4) and a last row holding only
// column 5.
void arraytable(int iouta, int k, textlist names, int m) {
  const std::string rule = "|-----------------------------------------|";
  sys::wline(iouta, {rule});
  sys::wline(iouta, {"|              ARRAY " + fI(k, 1) + " COLUMNS            |"});
  sys::wline(iouta, {rule});
  sys::wline(iouta, {"|co|      name       |co|      name       |"});
  sys::wline(iouta, {"|--|-----------------|--|-----------------|"});
  for (int c = 1; c <= m; c += 2) {
    std::string row = "|" + fI(c, 2) + "|" + fA(names(c), 17) + "|";
    if (c + 1 <= m) row += fI(c + 1, 2) + "|" + fA(names(c + 1), 17) + "|";
    sys::wline(iouta, {row});
  }
}

}  // namespace

void datastatus4(std::string_view dataname, std::string_view datatypename, int idatatype,
                 std::string_view datafilenam, std::string_view datatitle, int nline, int mline,
                 textlist namvar, int nvar, int mvar, const int* jtype, const int* jcol,
                 textlist namcol1, int /*ncol1*/, int mcol1, textlist namcol2, int /*ncol2*/,
                 int mcol2, textlist namcol3, int /*ncol3*/, int mcol3, int& ilista, int iouta,
                 int intera) {
  // The initialising mode resets the level to 0, announces it and returns without printing the
  // status block.
  if (loadsdefaults(intera)) {
    submenuhead(id_datastatus);
    wito({"INITIALIZING DATA STATUS DISPLAY"});
    ilista = 0;
    wito({"ilist =", fI(ilista, 5)});
    menutail();
    ilist = ilista;
    return;
  }
  if (takescaller(intera)) {
    // A level outside 0 to 3 is replaced by the kept one. For example, ilista 7 with ilist 2
    // becomes 2, with a warning box.
    if (ilista < 0 || ilista > 3) {
      warninghead(id_datastatus);
      wito({"Wrong values of ilist", fI(ilista, 5)});
      ilista = ilist;
      wito({"===> RESET to last value: ilist =", fI(ilista, 5)});
      warningtail00();
    }
  } else if (takesstored(intera)) {
    // The kept level overrides whatever the caller passed.
    ilista = ilist;
  }

  // The tables never read past the arrays the caller declared.
  const int nvarshown = std::clamp(nvar, 0, std::max(mvar, 0));
  const textlist namcol[3] = {namcol1, namcol2, namcol3};
  // Negative maxima are raised to 0, so the array tables and name lookups for such an array print
  // nothing.
  const int mcol[3] = {std::max(mcol1, 0), std::max(mcol2, 0), std::max(mcol3, 0)};

  // Menu modes redraw the block after each change of level until the user exits. Other modes leave
  // the loop after printing the block once.
  for (;;) {
    // The frame header is opened in menu modes or when a table is listed, so a plain block in a
    // non-menu mode is printed unframed.
    if (showsmenu(intera) || ilista >= 1) submenuhead(id_datastatus);
    sys::wline(iouta, {dashes()});
    sys::wline(iouta, {std::string(trimmed(dataname)) + " DATA STATUS"});
    sys::wline(iouta, {dashes()});
    sys::wline(iouta, {"type name      :", trimmed(datatypename)});
    sys::wline(iouta, {"type index     :", fI(idatatype, 5)});
    sys::wline(iouta, {"nb of variables:", fI(nvar, 5)});
    sys::wline(iouta, {"nb of data     :", fI(nline, 5)});
    sys::wline(iouta, {"max nb of data :", fI(mline, 5)});
    sys::wline(iouta, {"input file name:", trimmed(datafilenam)});
    sys::wline(iouta, {"title          :", trimmed(datatitle)});
    if (ilista == 1 || ilista == 3)
      variabletable(iouta, nline, namvar, nvarshown, jtype, jcol, namcol, mcol);
    if (ilista == 2 || ilista == 3)
      for (int k = 1; k <= 3; ++k) arraytable(iouta, k, namcol[k - 1], mcol[k - 1]);

    if (!showsmenu(intera)) {
      // Closes the frame only when it was opened above.
      if (ilista != 0) menutail();
      break;
    }
    rule();
    wito({"Change display and show again....100"});
    wito({"EXIT AND PROCEED .................99"});
    menutail();
    // Preset to code_exit, because askint offers the current value as the default. Just pressing
    // Enter therefore exits the menu.
    int irep = code_exit;
    askint(irep, "your choice", code_exit, 100);
    if (irep == code_exit) break;
    rule();
    wito({"           DISPLAY SET UP"});
    wito({"current =", fI(ilista, 5)});
    rule();
    wito({"Format......................Command"});
    wito({"Basic.............................0"});
    wito({"Basic + Variables list ...........1"});
    wito({"Basic + Array list ...............2"});
    wito({"Basic + Variables + Array list ...3"});
    rule();
    // The current level is the default. The loop then redraws the block at the new level.
    askint(ilista, "your choice", 0, 3);
  }
  // Stored even after menu changes, so the next call in the stored-level mode sees the level the
  // user last chose.
  ilist = ilista;
}

}  // namespace qel
