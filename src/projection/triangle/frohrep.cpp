// The settings of the triangular frame: defaults by mode, the frame menu
// and the label editor. Labels 1 to 3 sit at the vertices X, Y, Z; labels 4
// to 7 and the seven switches are kept and edited only.
#include "projection/triangle/frohrep.h"

#include <string>
#include <string_view>

#include "general/boxes.h"
#include "general/console.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "projection/triangle/frohproj.h"

namespace qel {

namespace {

constexpr procid id_sfrohrep{"sfrohrep   ", "    ", "          "};
constexpr procid id_sfrohreplab{"sfrohreplab", "    ", "          "};

// The frame's default of 361 points per full turn, loaded by sfrohrep; the frame menu takes npf
// only in 1..maxpoints.
constexpr int npfdefault = 361;
constexpr int spacingdefault = 10;   // degrees between small circles, great circles
constexpr int maxpoints = 1000;      // points of one curve
constexpr int maxspacing = 90;       // degrees

// Each label: its position in the frame menu and in the label menu, its text
// after the plain and after the regime defaults.
struct labelentry {
  std::string_view framepos, labelpos, plain, regime;
};
// Indexed by label number minus one: entries 1 to 3 are the vertices X, Y, Z, and entries 4 to 7
// are the corners, whose texts are "None" under both default sets.
constexpr labelentry labels[nfrohlabel] = {
    {"X - T axis", "X (T) axis", "T", "S3 Compression"}, {"Y - P axis", "Y (P) axis", "P", "S1 Extension"},
    {"Z - B axis", "Z (B) axis", "B", "S2 Wrench"},      {"Upper Right", "Upper Right", "None", "None"},
    {"Lower Right", "Lower Right", "None", "None"},      {"Lower Left", "Lower Left", "None", "None"},
    {"Upper Left", "Upper Left", "None", "None"}};
// Labels 1 to nvertexlabels get their switch on by default; the corner labels get it off.
constexpr int nvertexlabels = 3;

constexpr std::string_view frametypes[] = {
    "No frame                            0", "Triangle + small/great circles      1",
    "Triangle+parallels+meridians        2", "Triangle+parallels+meridians+center 3"};

// Modes 8 and 9 put the regime texts at the vertices in place of the plain ones.
bool regimedefaults(int intera) {
  return intera == sfrohrep_defaults_menu || intera == sfrohrep_defaults;
}
bool loadsframedefaults(int intera) { return loadsdefaults(intera) || regimedefaults(intera); }
// The range runs from mode_defaults_menu through 9, so it covers the corner modes 6 and 7 and the
// regime modes 8 and 9.
bool resetscorners(int intera) { return intera >= mode_defaults_menu && intera <= sfrohrep_defaults; }

std::string tf(bool l) { return l ? "T" : "F"; }

// The label's default text and switch.
void labeldefault(int ilab, bool regime, textref text, int& ion) {
  // For example, ilab 2 with regime gives "S1 Extension" and ion 1, while ilab 5 gives "None" and
  // ion 0 either way.
  text.assign(regime ? labels[ilab - 1].regime : labels[ilab - 1].plain);
  ion = ilab <= nvertexlabels ? 1 : 0;
}

void framelines() {
  const frohprojblk_t& b = frohprojblk;
  rule();
  wito({"STEREO FRAME PARAMETERS"});
  rule();
  wito({"position   :     label     :?:command"});
  for (int i = 1; i <= nfrohlabel; ++i) {
    // Pads or cuts the position to 11 characters so that each row lines up under the "position
    // :" heading.
    ftext<11> pos(labels[i - 1].framepos);
    wito({pos.str() + ":" + b.flabel(i).str() + ":" + tf(b.lflabel(i)) + ":.." + fint(i, 1)});
  }
  wito({"nb of points for 360 dg curve .10", fint(b.npf, 7)});
  wito({"frame option ..................11", fint(b.iftype, 7)});
  wito({"Small circles around vertices:"});
  wito({"  draw small circles ..........20", tf(b.lsmallc)});
  wito({"  increment (deg) .............21", fint(b.idsmallc, 7)});
  wito({"Great circles through vertices:"});
  wito({"draw great circles ............30", tf(b.lgreatc)});
  wito({"  increment (deg) .............31", fint(b.idgreatc, 7)});
  wito({"draw tics......................40", tf(b.ltics)});
  rule();
  wito({"EXIT ..........................99"});
}

void framemenu() {
  frohprojblk_t& b = frohprojblk;
  for (;;) {
    submenuhead(id_sfrohrep);
    framelines();
    menutail();
    int irep = yourchoice();
    if (irep == code_exit) return;
    // Commands 1 to 7 edit the label with that number. In mode_stored_menu, sfrohreplabel starts
    // from the stored text and switch and writes the result back into the block, so the local text
    // and ion need not be kept.
    if (irep >= 1 && irep <= nfrohlabel) {
      ftext<35> text;
      int ion = 0;
      sfrohreplabel(text, ion, irep, mode_stored_menu);
      continue;
    }
    switch (irep) {
      // Answers outside the given bounds are handled by askint. Choices not listed in the switch
      // fall to default and leave the settings unchanged.
      case 10: askint(b.npf, "nb of pts per curve", 1, maxpoints); break;
      case 11:
        rule();
        wito({"Frame                           index"});
        for (std::string_view l : frametypes) wito({l});
        rule();
        askint(b.iftype, "type index", 0, 3);
        break;
      case 20: b.lsmallc = askyes("whether to draw small circles", b.lsmallc); break;
      case 21: askint(b.idsmallc, "small circles increment deg integer", 1, maxspacing); break;
      case 30: b.lgreatc = askyes("whether to draw great circles", b.lgreatc); break;
      case 31: askint(b.idgreatc, "great circles increment deg integer", 1, maxspacing); break;
      case 40: b.ltics = askyes("whether to draw ticks", b.ltics); break;
      default: break;
    }
  }
}

// The label menu; a new index keeps the text and switch shown, which are
// then stored under it.
void labelmenu(textref labela, int& ion, int& ilab) {
  for (;;) {
    submenuhead(id_sfrohreplab);
    rule();
    wito({"STEREO FRAME LABELS"});
    rule();
    wito({"label position        :", labels[ilab - 1].labelpos});
    wito({"label index...........1", fint(ilab, 4)});
    wito({"label text............2", labela.view()});
    wito({"draw label (0/1)......3", fint(ion, 4)});
    rule();
    wito({"EXIT ................99"});
    menutail();
    const int irep = yourchoice();
    if (irep == code_exit) return;
    if (irep == 1) askint(ilab, "label index", 1, nfrohlabel);
    else if (irep == 2) asktext(labela, "text to draw");
    else if (irep == 3) askint(ion, "whether to draw label (0=no/1=yes)", 0, 1);
  }
}

}  // namespace

void sfrohrep(int intera) {
  frohprojblk_t& b = frohprojblk;
  if (loadsframedefaults(intera)) {
    submenuhead(id_sfrohrep);
    wito({"INITIALIZING TRIANGULAR FRAME"});
    b.npf = npfdefault;
    b.lsmallc = true;
    b.lgreatc = false;
    b.idsmallc = spacingdefault;
    b.idgreatc = spacingdefault;
    b.ltics = true;
    // Type 1 draws the triangle with the small circles, since lsmallc is on, and not the great
    // circles. The ticks follow ltics whatever the type.
    b.iftype = 1;
    // Only the vertex labels are set here. The corners are reset in the next block, and always to
    // the plain texts.
    for (int i = 1; i <= nvertexlabels; ++i) {
      int ion = 0;
      labeldefault(i, regimedefaults(intera), b.flabel(i), ion);
      b.lflabel(i) = ion == 1;
    }
  }
  if (resetscorners(intera)) {
    for (int i = nvertexlabels + 1; i <= nfrohlabel; ++i) {
      int ion = 0;
      labeldefault(i, false, b.flabel(i), ion);
      b.lflabel(i) = ion == 1;
    }
  }
  // Runs after both resets, so the menu shows the values just loaded.
  if (showsmenu(intera)) framemenu();
}

void sfrohreplabel(textref labela, int& ion, int& ilab, int intera) {
  frohprojblk_t& b = frohprojblk;
  int m = intera;
  // An index outside 1 to 7 is replaced by 7, and the caller's mode is dropped for
  // mode_stored_menu, so the rest runs under that mode with label 7.
  if (ilab < 1 || ilab > nfrohlabel) {
    errorhead(id_sfrohreplab);
    wito({"label number =", fint(ilab, 4)});
    wito({"label number must be in [1,7]"});
    wito({"==> label number reset to =", fint(nfrohlabel, 4)});
    errortail00();
    ilab = nfrohlabel;
    m = mode_stored_menu;
  }
  if (takesstored(m)) {
    labela.assign(b.flabel(ilab));
    ion = b.lflabel(ilab) ? 1 : 0;
  } else if (loadsdefaults(m)) {
    submenuhead(id_sfrohreplab);
    wito({"INITIALIZING TRIANGULAR FRAME LABEL"});
    // Only the plain texts are used here; the regime texts are reached through sfrohrep alone.
    labeldefault(ilab, false, labela, ion);
  } else if (ion < 0 || ion > 1) {
    errorhead(id_sfrohreplab);
    wito({"draw or not (0/1) =", fint(ion, 4)});
    wito({"should be in [0,1]"});
    wito({"==>reset to =", fint(0, 4)});
    errortail00();
    ion = 0;
    m = mode_stored_menu;
  }
  if (showsmenu(m)) labelmenu(labela, ion, ilab);
  // The write-back runs in every mode, whether or not the menu ran. The text is cut to the 15
  // characters of flabel; "S3 Compression", at 14 characters, fits whole.
  b.lflabel(ilab) = ion == 1;
  b.flabel(ilab) = labela.view().substr(0, 15);
}

}  // namespace qel
