// Data-type tables: id look-up, the data type block, the selection menu and
// the boxes of the data-type set-ups. Lines on the console: one blank per item.
#include "general/typestatus.h"

#include <string>

#include "general/boxes.h"
#include "general/console.h"
#include "general/conv.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "system/fmt.h"

namespace qel {
namespace {

using sys::fI;

constexpr procid id_typestatus1{"typestatus1", " 2.0", "12-06-2007"};
constexpr procid id_typeselect1{"typeselect1", " 1.0", "05-08-2007"};

// A dash line as wide as the frame.
std::string dashes() { return sys::repeat('-', frame_width); }

// Entry i of a table of texts of length len that starts at entry 0.
std::string_view entry(const char* names, int len, int i) {
  // Entry i starts i * len characters into the table (len 25, i 2: character 50) and keeps its
  // padding, so callers trim it.
  return {names + static_cast<std::ptrdiff_t>(i) * len, static_cast<std::size_t>(len)};
}

// The menu row of one type: name and dots in 32 columns, the id in 3.
std::string typerow(std::string_view name, int id) {
  // A name of 10 characters gets 22 dots, then the id right-aligned in 3 columns.
  std::string r(trimmed(name));
  r += sys::repeat('.', 32 - static_cast<int>(r.size()));
  return r + fI(id, 3);
}

}  // namespace

// Linear scan; iarray is addressed relative to ifirst, so with ifirst 0 the result is the table
// index itself. On failure index is 1, not 0; callers here replace it.
void ival2ind1(int& index, int ivalue, const int* iarray, int ifirst, int ilast, int& ierr) {
  for (int i = ifirst; i <= ilast; ++i) {
    if (iarray[i - ifirst] == ivalue) {
      index = i;
      ierr = 0;
      return;
    }
  }
  index = 1;
  ierr = 1;
}

// Each ilist threshold adds lines. For example, ilist 3 gives opening dashes, title, dashes, name,
// id, index and maximum, with no closing dashes; ilist 1 swaps the dash lines for the menu head
// and tail.
void typestatus1(std::string_view explain, std::string_view dataname, std::string_view ctypename,
                 int itypeid, int itype, int ntype, int ito, int ilist) {
  if (ilist == 1) submenuhead(id_typestatus1);
  if (ilist <= 0 || (ilist >= 2 && ilist <= 4)) sys::wline(ito, {dashes()});
  if (ilist <= 3) {
    std::string title(trimmed(explain));
    title += ' ';
    title += trimmed(dataname);
    title += " DATA TYPE";
    sys::wline(ito, {title});
    sys::wline(ito, {dashes()});
  }
  if (ilist <= 7) sys::wline(ito, {"Type name    :", trimmed(ctypename)});
  if (ilist <= 6) {
    sys::wline(ito, {"Type ID      :", fI(itypeid, 3)});
    sys::wline(ito, {"Type index   :", fI(itype, 3)});
  }
  if (ilist <= 5) sys::wline(ito, {"Maximum index:", fI(ntype, 3)});
  if (ilist == 1) menutail();
  if (ilist <= 0 || ilist == 2) sys::wline(ito, {dashes()});
}

// The index line always shows 0, since every reset goes to entry 0.
void typeidresetbox(const procid& who, std::string_view namedata, int id, int id0,
                    std::string_view name0, std::string_view indent) {
  errorhead(who);
  wito({std::string(namedata) + " data id =", fI(id, 4)});
  wito({"NO SUCH DATA TYPE AVALAIBLE"});
  wito({"==> RESETTING TO:"});
  wito({std::string(indent) + "index =", fI(0, 4)});
  wito({std::string(indent) + "id    =", fI(id0, 4)});
  wito({std::string(indent) + "name  =", trimmed(name0)});
  errortail00();
}

// Search covers entries 0 to ntype. On failure the box shows entry 0's id and name, and 0 is
// returned instead of the search's fallback 1.
int typeindexof(int id, const procid& who, std::string_view dataname, const char* nametype,
                const int* idtype, int ntype, int lnametype, std::string_view indent) {
  int k = 0, ierr = 0;
  ival2ind1(k, id, idtype, 0, ntype, ierr);
  if (ierr == 0) return k;
  typeidresetbox(who, dataname, id, idtype[0], entry(nametype, lnametype, 0), indent);
  return 0;
}

void typesetrefusedbox(const procid& who, std::string_view initialname,
                       std::string_view finalname) {
  warninghead(who);
  wito({"DATA TYPE SETTING:"});
  wito({"INITIAL DATA TYPE =", trimmed(initialname)});
  wito({"FINAL   DATA TYPE =", trimmed(finalname)});
  wito({"CANNOT SET THIS TYPE"});
  wito({"===> NO ACTION"});
  wito({"===> KEEP INITIAL DATA TYPE"});
  warningtail00();
}

void typeextendfailbox(const procid& who, std::string_view initialname,
                       std::string_view finalname) {
  errorhead(who);
  wito({"DATA EXTENSION FAILURE:"});
  wito({"INITIAL DATA TYPE =", trimmed(initialname)});
  wito({"FINAL   DATA TYPE =", trimmed(finalname)});
  wito({"===> NO ACTION"});
  errortail00();
}

void typebadmodebox(const procid& who, int intera) {
  warninghead(who);
  wito({"UNKNOWN MODE intera =", fI(intera, 4)});
  wito({"===> NO ACTION"});
  warningtail00();
}

// The given id is mapped first; an unknown one resets both outputs to entry 0 with an error box
// before any menu. A mode without a menu returns right after that mapping.
void typeselect1(int& itypea, int& itypeida, std::string_view namedata, const char* nametype,
                 const int* idtype, int ntype, int lnametype, int ilista, int intera) {
  int ierr = 0;
  ival2ind1(itypea, itypeida, idtype, 0, ntype, ierr);
  if (ierr != 0) {
    int asked = itypeida;
    itypea = 0;
    itypeida = idtype[0];
    typeidresetbox(id_typeselect1, namedata, asked, itypeida, entry(nametype, lnametype, 0), " ");
  }
  if (!showsmenu(intera)) return;
  // The menu is drawn only at output level 2, but a choice is read on each pass. A known id
  // updates both outputs and loops to redraw; an unknown id leaves them unchanged.
  for (;;) {
    if (ilista == 1) submenuhead(id_typeselect1);
    if (level2()) {
      typestatus1("SELECTED", namedata, entry(nametype, lnametype, itypea), itypeida, itypea, ntype,
                  iocom.ito, 2);
      wito({"SELECT DATA TYPE:"});
      wito({"Name" + sys::blanks(21) + "ID=command"});
      // Only entries 1 to ntype are listed, yet the search at 453 also accepts the id of entry 0
      // if it is typed.
      for (int i = 1; i <= ntype; ++i) wito({typerow(entry(nametype, lnametype, i), idtype[i])});
      rule();
      wito({"EXIT ............................99"});
      menutail();
    }
    const int irep = yourchoice();
    // 99 is taken as exit before any look-up, so a type whose id is 99 cannot be chosen here.
    if (irep == 99) return;
    int k = 0;
    ival2ind1(k, irep, idtype, 0, ntype, ierr);
    if (ierr != 0) {
      wito({"UNKNOWN TYPE ID =", fI(irep, 4)});
      wito({"==> BACK TO MENU WITHOUT ACTION"});
    } else {
      itypea = k;
      itypeida = idtype[k];
    }
  }
}

void typemenu(int& k, const procid& who, std::string_view dataname, const char* nametype,
              const int* idtype, int ntype, int lnametype, int icurrent, bool blockshowsk) {
  for (;;) {
    submenuhead(who);
    if (level2()) {
      int ib = blockshowsk ? k : icurrent;
      typestatus1("CURRENT", dataname, entry(nametype, lnametype, ib), idtype[ib], ib, ntype,
                  iocom.ito, 3);
    }
    // k must lie in 0 to ntype on entry, since its id is read before any check.
    int id = idtype[k];
    typeselect1(k, id, dataname, nametype, idtype, ntype, lnametype, 2, mode_caller_menu);
    // typeselect1 only stores indices found in 0 to ntype, so this check normally passes on the
    // first pass; otherwise k is reset to 0 and the menu repeats.
    if (k >= 0 && k <= ntype) return;
    warninghead(who);
    wito({"OUT OF BOUNDS TYPE INDEX =", fI(k, 4)});
    k = 0;
    wito({"RESET TYPE INDEX         =", fI(k, 4)});
    wito({"==> BACK TO SELECTION"});
    warningtail00();
  }
}

}  // namespace qel
