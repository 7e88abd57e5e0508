// Entry point of qel: start-up, the main menu loop that hands each command
// code to the module that serves it, and the end of the run.
#include <string>

#include "analysis/fs2steff.h"
#include "analysis/fsxstt.h"
#include "analysis/fsxsttanalyse.h"
#include "analysis/fsxsttwrite.h"
#include "analysis/sfsinv4.h"
#include "analysis/stt2cps.h"
#include "analysis/sttoptim.h"
#include "analysis/sttransearch.h"
#include "display/fpsbchbll.h"
#include "display/fsdisplay.h"
#include "display/fsxsttmap.h"
#include "display/sttdisplay.h"
#include "fault/fsrangene.h"
#include "fault/fsread.h"
#include "fault/fsstatus.h"
#include "fault/fstype.h"
#include "fault/fswrite.h"
#include "fault/sfs.h"
#include "fault/stratrotate.h"
#include "general/banners.h"
#include "general/boxes.h"
#include "general/cmdfile.h"
#include "general/console.h"
#include "general/conv.h"
#include "general/mode.h"
#include "general/prompts.h"
#include "general/runinfo.h"
#include "histo/shstall.h"
#include "math/angles.h"
#include "plot/axes/axismodel.h"
#include "plot/plotctl.h"
#include "plot/plotparam.h"
#include "projection/map/projlln.h"
#include "projection/map/sprojll2.h"
#include "projection/stereo/sqelaxis.h"
#include "projection/stereo/sqelhst.h"
#include "projection/stereo/sqelplot.h"
#include "projection/stereo/sspro.h"
#include "projection/triangle/frohproj.h"
#include "projection/triangle/frohrep.h"
#include "stress/srepmohr.h"
#include "stress/sstt.h"
#include "stress/stt2shv.h"
#include "stress/sttread0.h"
#include "stress/sttstatus.h"
#include "stress/sttwrite0.h"
#include "stress/stttype.h"
#include "system/fmt.h"
#include "system/stop.h"
#include "system/threads.h"

namespace qel {
namespace {

constexpr procid id_qel{"qel        ", "33.7", "31-05-2010"};  // name in 11 characters
// This unit number is handed to altsio for the command file of code 5000.
constexpr int cmdfile_unit = 15;

// What the main program keeps for the whole run. File names are held in 80
// characters, the length of a typed answer, so a name is never cut before
// it is opened.
struct mainstate {
  // The four-character prefix is refilled from the fault-slip file name after each read (code
  // 100).
  ftext<4> prefix{"qel"};
  ftext<80> plotname{"qel.ps"};
  ftext<80> cmdname;
  // Scratch arguments of the set-up calls.
  int itype = 0, iproj = 0;
  // These are passed to srepmohr at start-up and for code 13. Whatever it leaves in them is what
  // it gets the next time.
  ftext<20> mohrx, mohry, mohrtitle;
  int mohrnps = 0, mohrtype = 0;
};
mainstate st;

std::string dashes(int n) { return sys::repeat('-', n); }

// The menu treats a type identifier of 0 as having no data and hides the write and display lines.
int fsid() { return fsblk1.idtypfs(fsblk1.itypfs); }
int sttid() { return sttblk1.idtypstt(sttblk1.itypstt); }

// trigoset runs before every set-up call, so the angle blocks are filled before any of them could
// read them. The hooks are set before any command file can be read. Each module then gets
// mode_defaults once.
void startup() {
  initsio();
  const std::string threads = sys::threadsinit();
  // A non-empty message from thread initialisation is printed as an error, and start-up continues.
  if (!threads.empty()) witoer({threads});
  progheadbc(id_qel);
  smaininfo(id_qel, mode_caller_menu);
  trigoset();
  setcmdfileeofhook(cmdfileended);
  setprojsetuphook(sprojll2);
  const int m = mode_defaults;
  fstype(st.itype, m);
  sfs(m);
  fsread0(m);
  fsrangene(m);
  fswrite0(m);
  fsdisplay(m);
  stttype(st.itype, m);
  sstt(m);
  sttread0(m);
  sttwrite0(m);
  stt2shv(m);
  sttdisplay(m);
  sfsxstt(m);
  srepmohr(st.mohrx, st.mohry, st.mohrtitle, st.mohrnps, st.mohrtype, m);
  sqelplot(m);
  sqelaxis(m);
  sqelhst(m);
  sspro(st.iproj, m);
  sprojll2(st.iproj, m);
  sfrohproj(st.iproj, m);
  sfrohrep(sfrohrep_defaults);
  fsxsttmap(m);
  stt2cps(m);
  fs2steff(m);
  // These locals are scratch out-arguments, and their values after the call are not used.
  float pcfs = 0.0f;
  int iftmg = 0, ifp = 0, iftm = 0;
  sfsinv4(pcfs, iftmg, ifp, iftm, iocom.ito, m);
  sttransearch(m);
  sttoptim(m);
  fsxsttanalyse(m);
  int w1 = 0, w2 = 0, w3 = 0, w4 = 0, w5 = 0, w6 = 0;
  fsxsttwrite(w1, w2, w3, w4, w5, w6, m);
  float a1 = 0.0f, a2 = 0.0f, a3 = 0.0f, a4 = 0.0f, a5 = 0.0f, a6 = 0.0f;
  ftext<35> label;
  fpsbchbll(&a1, &a2, &a3, &a4, &a5, &a6, &label, 1, 1, 32, 0, m);
}

// shown is evaluated on each redraw, so a line appears only once the data it needs are present.
struct menuline {
  std::string_view text;
  bool (*shown)();
};

bool always() { return true; }

void menubody() {
  wito({dashes(frame_width)});
  wito({"PLOT PARAMETERS"});
  wito({dashes(frame_width)});
  wito({"Plot file prefix :", st.prefix});
  wito({"plot file name :", trimmed(st.plotname)});
  // The tables are built once. Their predicates read the current blocks each time the menu is
  // drawn.
  static const menuline plotlines[] = {
      {"Modify scale and layout ...10", always}, {"Modify stereo projection ..11", always},
      {"Modify histogram  .........12", always}, {"Modify Mohr set up  .......13", always},
      {"Modify axes ...............14", always}, {"Modify plot params ........15", always},
      {"Close plot file ...........20", always}, {"Open  plot file ...........30", always}};
  static const menuline fslines[] = {
      {"Read data from file.......100", always},
      {"Write data to file........101", [] { return fsid() != 0; }},
      {"Full data status..........110", always},
      {"Display data..............111", [] { return fsid() != 0; }},
      {"Generate random ..........120", always},
      {"Rotate data...............130", [] { return fsid() == 150; }},
      {"Optimal plane ............155", [] { return sttblk1.lsttsi; }},
      {"Set plot symbols..........190", always}};
  static const menuline sttlines[] = {
      {"Read data from file.......200", always},
      {"Write data to file........201", [] { return sttid() != 0; }},
      {"Full data status..........210", always},
      {"Display data..............211", [] { return sttid() != 0; }},
      {"Compute Sh Sv.............230", [] { return sttid() != 0; }},
      {"Random search.............250", [] { return fsblk1.lfsadri; }},
      {"Optimal stress ...........255", [] { return fsblk1.lfsadri; }},
      {"Optimize tensors..........260", [] { return fsblk1.lfsadri && sttblk1.lsttsir0; }},
      {"Set plot symbols..........290", always}};
  static const menuline endlines[] = {
      {"ANALYSE TENSOR + FAULTS...300", [] { return fsblk1.lfsadri && sttid() != 0; }},
      {"MAP TENSOR OR FAULTS......310", [] { return fsblk1.nccfs >= 2 || sttblk1.nccstt >= 2; }},
      {"Use command file.........5000", always},
      {"Output level control ....5100", always},
      {"QUIT......................999", always},
      {"FAST QUIT................9999", always}};
  // The lambda is generic because the four tables differ in length.
  auto lines = [](const auto& table) {
    for (const menuline& l : table)
      if (l.shown()) wito({l.text});
  };
  lines(plotlines);
  // The status summary is printed with level 0 between the sections. Codes 110 and 210 use level 3
  // for the full status.
  fsstatus(0, mode_caller);
  wito({dashes(29)});
  lines(fslines);
  sttstatus(0, mode_caller);
  wito({dashes(29)});
  lines(sttlines);
  wito({dashes(frame_width)});
  lines(endlines);
}

// dispatch does not filter codes by what the menu shows. A typed 130 therefore reaches this
// function, and it repeats the type-150 test.
void rotatebedding() {
  if (fsid() != 150) {
    warninghead(id_qel);
    wito({"DATA TYPE =", fsblk2.typfsnam(fsblk1.itypfs)});
    wito({"CANNOT ROTATE THIS DATA TYPE"});
    wito({"===> NO ACTION"});
    warningtail00();
    return;
  }
  // The data type is switched to identifier 200 through fstype_extend before the columns are
  // rotated.
  int id = 200;
  fstype(id, fstype_extend);
  wito({dashes(frame_width)});
  wito({"ROTATING DATA"});
  // col maps a variable index through jfsacol to a column of rfs.
  auto col = [](int iv) { return fsblk1.rfs.col(fsblk1.jfsacol(iv)); };
  stratrotate(col(fsblk1.ivazi(2)), col(fsblk1.ivdip(2)), col(fsblk1.ivrak(2)), fsblk1.egfs(2).col(1, 1),
              col(fsblk1.ivazi(1)), col(fsblk1.ivdip(1)), col(fsblk1.ivrak(1)), fsblk1.egfs(1).col(1, 1),
              col(fsblk1.ivazistrat), col(fsblk1.ivdipstrat), fsblk1.nfs, mfs);
  wito({"DONE:  nb of rotated data =", sys::fI(fsblk1.nfs, 4)});
  wito({dashes(frame_width)});
}

// The plot file is named after the fault-slip file: its first four
// characters (blank-padded) followed by ".qel.ps".
void nameplotfile() {
  // For a file named "abcdef.dat", the prefix becomes "abcd" and the plot name "abcd.qel.ps".
  st.prefix = fsblk2.filefs.view().substr(0, 4);
  st.plotname = st.prefix.str() + ".qel.ps";
}

// Serves one code; returns false when the run is to end.
bool dispatch(int& irep) {
  // Plot set-up codes are served first, then plot close and open, then data codes. A code unknown
  // to a switch falls to its default.
  switch (irep) {
    case 10: sqelplot(mode_caller_menu); break;
    case 11: sspro(st.iproj, mode_stored_menu); break;
    case 12: {
      int imodif = 1;
      shstall(imodif, mode_stored_menu);
      break;
    }
    case 13: srepmohr(st.mohrx, st.mohry, st.mohrtitle, st.mohrnps, st.mohrtype, mode_stored_menu); break;
    case 14: snaxis(mode_stored_menu); break;
    case 15: splotparam2(mode_caller_menu); break;
    // altsio takes irep by reference, so the later tests see whatever value it leaves there.
    case 5000: altsio(cmdfile_unit, st.cmdname, irep, mode_caller_menu); break;
    case 5100: moutputn(mode_caller_menu); break;
    case 190: sfs(mode_stored_menu); break;
    case 290: sstt(mode_stored_menu); break;
    default: break;
  }
  // The plot is closed on 20, or on either quit code while iocom.lop is set.
  if (irep == 20 || ((irep == 999 || irep == 9999) && iocom.lop)) plend();
  // The plot file opens under the current plotname, which code 100 derives from the data file.
  if (irep == 30) plinit(st.plotname, mode_stored_menu);
  switch (irep) {
    case 100:
      fsread0(mode_caller_menu);
      // The plot name is set only after the read, so the next code 30 opens a file named after the
      // new data.
      nameplotfile();
      break;
    case 101: fswrite0(mode_caller_menu); break;
    case 110: fsstatus(3, mode_caller_menu); break;
    case 111: fsdisplay(mode_caller_menu); break;
    case 120: fsrangene(mode_caller_menu); break;
    case 130: rotatebedding(); break;
    case 155: stt2cps(mode_caller_menu); break;
    case 200: sttread0(mode_caller_menu); break;
    case 201: sttwrite0(mode_caller_menu); break;
    case 210: sttstatus(3, mode_caller_menu); break;
    case 211: sttdisplay(mode_caller_menu); break;
    case 230: stt2shv(mode_caller_menu); break;
    case 250: sttransearch(mode_caller_menu); break;
    case 255: fs2steff(mode_caller_menu); break;
    case 260: sttoptim(mode_caller_menu); break;
    case 300: fsxsttanalyse(mode_caller_menu); break;
    case 310: fsxsttmap(mode_caller_menu); break;
    case 999:
      // Answering 999 ends the run. Any other answer returns true, and the menu loop continues.
      inintegdef(irep, "999 to confirm quit", 999);
      return irep != 999;
    // Fast quit skips the confirmation.
    case 9999: return false;
    default: break;
  }
  return true;
}

}  // namespace

// Each turn prints the header, draws the body only when iocom.lwito(2) holds, reads one code and
// dispatches it. maintail runs once the loop ends.
void qelmain() {
  startup();
  for (;;) {
    mainmenuhead(id_qel);
    if (iocom.lwito(2)) {
      menubody();
      menutail();
    }
    // irep is reset each turn before ininteg1 fills it.
    int irep = 0;
    ininteg1(irep, "your choice");
    if (!dispatch(irep)) break;
  }
  maintail(id_qel);
}

}  // namespace qel

// stoprun is called with an empty message and 0 after the menu loop returns.
int main() {
  qel::qelmain();
  qel::sys::stoprun("", 0);
}
