// The triangular frame: its defaults by mode, the frame and label menus on
// the console, the curves and labels it draws (records read back) and a
// page rendered by Ghostscript.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "plot/attrib.h"
#include "plot/axes/drawrec.h"
#include "plot/pstest.h"
#include "projection/triangle/triangletest.h"

using namespace qel;
using qeltest::console;
using qeltest::has;
using qeltest::inorder;

namespace {

class frame : public qeltest::triangletest {};

std::vector<std::string> labeltexts() {
  std::vector<std::string> v;
  for (int i = 1; i <= nfrohlabel; ++i) v.push_back(frohprojblk.flabel(i).trim());
  return v;
}

}  // namespace

// Modes 5 and 9 load the plain or the regime labels, 7 resets only the
// corners; none of them asks anything.
TEST_F(frame, DefaultsByMode) {
  const std::vector<std::string> none(4, "None");
  struct {
    int mode;
    std::vector<std::string> vertices;
    bool announced;
  } const rows[] = {{mode_defaults, {"T", "P", "B"}, true},
                    {sfrohrep_defaults, {"S3 Compression", "S1 Extension", "S2 Wrench"}, true},
                    {sfrohrep_corners, {"x1", "x2", "x3"}, false}};
  for (const auto& r : rows) {
    for (int i = 1; i <= nfrohlabel; ++i) {
      frohprojblk.flabel(i) = "x" + std::to_string(i);
      frohprojblk.lflabel(i) = i % 2 == 0;
    }
    frohprojblk.npf = 5;
    console con;
    sfrohrep(r.mode);
    EXPECT_EQ(has(con.out(), " INITIALIZING TRIANGULAR FRAME"), r.announced) << r.mode;
    EXPECT_FALSE(has(con.out(), "Enter")) << r.mode;
    std::vector<std::string> want = r.vertices;
    want.insert(want.end(), none.begin(), none.end());
    EXPECT_EQ(labeltexts(), want) << r.mode;
    for (int i = 4; i <= nfrohlabel; ++i) EXPECT_FALSE(frohprojblk.lflabel(i)) << r.mode;
    EXPECT_EQ(frohprojblk.npf, r.announced ? 361 : 5);
    if (r.announced) {
      for (int i = 1; i <= 3; ++i) EXPECT_TRUE(frohprojblk.lflabel(i));
      EXPECT_EQ(frohprojblk.iftype, 1);
      EXPECT_EQ(frohprojblk.idsmallc, 10);
      EXPECT_EQ(frohprojblk.idgreatc, 10);
      EXPECT_TRUE(frohprojblk.lsmallc);
      EXPECT_FALSE(frohprojblk.lgreatc);
      EXPECT_TRUE(frohprojblk.ltics);
    }
  }
}

// Every setting of the frame menu; an unknown code shows the menu again
// without a message; the settings change as each prompt is answered.
TEST_F(frame, FrameMenu) {
  console con("10\n500\n11\n2\n20\nn\n21\n30\n55\n30\ny\n31\n7\n40\nn\n99\n");
  sfrohrep(mode_stored_menu);
  const std::string out = con.out();
  EXPECT_TRUE(inorder(out, {" @ subroutine sfrohrep   ", " STEREO FRAME PARAMETERS",
                            " position   :     label     :?:command", " X - T axis :S3 Compression :T:..1",
                            " Y - P axis :S1 Extension   :T:..2", " Z - B axis :S2 Wrench      :T:..3",
                            " Upper Right:None           :F:..4", " Upper Left :None           :F:..7",
                            " nb of points for 360 dg curve .10     361", " frame option ..................11       1",
                            " Small circles around vertices:", "   draw small circles ..........20 T",
                            "   increment (deg) .............21      10", " Great circles through vertices:",
                            " draw great circles ............30 F", "   increment (deg) .............31      10",
                            " draw tics......................40 T", " EXIT ..........................99",
                            " Enter nb of pts per curve", " nb of points for 360 dg curve .10     500",
                            " Frame                           index", " No frame                            0",
                            " Triangle+parallels+meridians+center 3", " Enter type index",
                            " whether to draw small circles ?", " Enter small circles increment deg integer",
                            "   increment (deg) .............21      30", " whether to draw great circles ?",
                            " Enter great circles increment deg integer", " whether to draw ticks ?",
                            " draw tics......................40 F"}))
      << out;
  EXPECT_FALSE(has(out, "UNKNOWN"));
  EXPECT_EQ(frohprojblk.npf, 500);
  EXPECT_EQ(frohprojblk.iftype, 2);
  EXPECT_FALSE(frohprojblk.lsmallc);
  EXPECT_EQ(frohprojblk.idsmallc, 30);
  EXPECT_TRUE(frohprojblk.lgreatc);
  EXPECT_EQ(frohprojblk.idgreatc, 7);
  EXPECT_FALSE(frohprojblk.ltics);
}

// From the frame menu: label 4's menu, a 20-character text, the index
// moved to 5 and a switch on: label 5 gets the shown text (its first 15
// characters) and the switch, label 4 keeps its own; the listing shows it.
TEST_F(frame, LabelMenuFromTheFrameMenu) {
  console con("4\n2\nTwenty characters!!!\n1\n5\n3\n1\n99\n99\n");
  sfrohrep(mode_stored_menu);
  const std::string out = con.out();
  EXPECT_TRUE(inorder(out, {" @ subroutine sfrohreplab", " STEREO FRAME LABELS", " label position        : Upper Right",
                            " label index...........1    4", " label text............2 None" + std::string(31, ' '),
                            " draw label (0/1)......3    0", " EXIT ................99", " Enter text to draw",
                            " label text............2 Twenty characters!!!" + std::string(15, ' '),
                            " Enter label index", " label position        : Lower Right",
                            " label index...........1    5", " draw label (0/1)......3    1",
                            " Upper Right:None           :F:..4", " Lower Right:Twenty characte:T:..5"}))
      << out;
  EXPECT_EQ(frohprojblk.flabel(5).str(), "Twenty characte");
  EXPECT_TRUE(frohprojblk.lflabel(5));
  EXPECT_EQ(frohprojblk.flabel(4).trim(), "None");
  EXPECT_FALSE(frohprojblk.lflabel(4));
}

// The label routine's own modes and its two boxes.
TEST_F(frame, LabelRoutine) {
  struct {
    std::string text;
    int ion, ilab, mode;
    std::string input;
    int ilabafter;
    std::string stored;
    bool on;
    std::string message;   // a line the call must print ("" none)
  } const rows[] = {
      // Caller's values stored silently.
      {"Corner", 1, 6, mode_caller, "", 6, "Corner", true, ""},
      // Defaults of a vertex label and of a corner.
      {"x", 0, 2, mode_defaults, "", 2, "P", true, " INITIALIZING TRIANGULAR FRAME LABEL"},
      {"x", 1, 4, mode_defaults, "", 4, "None", false, " INITIALIZING TRIANGULAR FRAME LABEL"},
      // The stored values fetched.
      {"x", 0, 1, mode_stored, "", 1, "S3 Compression", true, ""},
      // A bad index: label 7 in the menu, as stored.
      {"x", 1, 9, mode_caller, "\n99\n", 7, "None", false, " ==> label number reset to =    7"},
      // A bad switch: off, and the menu.
      {"Bad", 5, 3, mode_caller, "\n99\n", 3, "Bad", false, " ==>reset to =    0"},
  };
  for (const auto& r : rows) {
    qeltest::triangledefaults();
    ftext<35> text(r.text);
    int ion = r.ion, ilab = r.ilab;
    console con(r.input);
    sfrohreplabel(text, ion, ilab, r.mode);
    EXPECT_EQ(ilab, r.ilabafter) << r.text << " " << r.mode;
    EXPECT_EQ(frohprojblk.flabel(ilab).trim(), r.stored) << r.ilab << " " << r.mode;
    EXPECT_EQ(frohprojblk.lflabel(ilab), r.on) << r.ilab << " " << r.mode;
    if (!r.message.empty()) {
      EXPECT_TRUE(has(con.out(), r.message + "\n")) << con.out();
    }
    EXPECT_EQ(has(con.out(), "STEREO FRAME LABELS"), !r.input.empty()) << r.ilab;
  }
}

namespace {

// Drawing tests: subplot 1 maps the user units onto centimetres as they are.
class framedraw : public qeltest::drawfixture {
 protected:
  void SetUp() override {
    qeltest::drawfixture::SetUp();
    qeltest::triangledefaults();
  }
  static qeltest::pt cm(float xu, float yu) { return {xu, yu}; }
  qeltest::drawing draw() {
    {
      console quiet;
      frohrep();
    }
    qeltest::drawing d = drawn();
    reopen();
    return d;
  }
  static int withpoints(const qeltest::drawing& d, int n) {
    return static_cast<int>(
        std::count_if(d.lines.begin(), d.lines.end(), [n](const auto& l) { return static_cast<int>(l.size()) == n; }));
  }
};

}  // namespace

// The default frame in the gnomonic type: one closed triangle X, Z, Y, X,
// 27 small-circle quarters, 30 two-point ticks, the three regime labels
// centred a twentieth of the side below X and Y and above Z; the caller's
// justification comes back.
TEST_F(framedraw, DefaultGnomonicFrame) {
  int just = 3;
  {
    console quiet;
    stextalign(just, 1);
  }
  const qeltest::drawing d = draw();
  ASSERT_EQ(d.lines.size(), 1u + 27u + 30u);
  const float sx = 1.22474f, sy = 0.70711f, zy = 1.41421f;
  const std::vector<qeltest::pt> tri = {cm(-sx, -sy), cm(0, zy), cm(sx, -sy), cm(-sx, -sy)};
  ASSERT_EQ(d.lines[0].size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(qeltest::near(d.lines[0][i], tri[i], 2e-3f)) << i;
  }
  EXPECT_EQ(withpoints(d, 2), 30);
  // Every small circle starts and ends on the triangle's sides.
  EXPECT_EQ(static_cast<int>(d.lines.size()) - 1 - withpoints(d, 2), 27);
  ASSERT_EQ(d.texts.size(), 3u);
  const float delta = 2 * sx / 20;
  const std::string names[3] = {"S3 Compression", "S1 Extension", "S2 Wrench"};
  const qeltest::pt at[3] = {cm(-sx, -sy - delta), cm(sx, -sy - delta), cm(0, zy + delta)};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(d.texts[i].text, names[i]);
    const qeltest::pt p = at[i];
    EXPECT_TRUE(qeltest::near({d.texts[i].x, d.texts[i].y}, textmove(p.x, p.y, -6, 0, 0.5f), 2e-3f)) << i;
    EXPECT_EQ(d.texts[i].halign, 2) << i;
  }
  EXPECT_EQ(plt2blk.itxtjust, 3);
}

// What each frame type and switch draws, counted by curves, ticks and texts.
TEST_F(framedraw, FrameTypesAndSwitches) {
  struct {
    int iproj, iftype;
    bool small, great, tics;
    int idsmallc, idgreatc;
    int curves, ticks, texts;
  } const rows[] = {
      {1, 0, true, true, true, 10, 10, 30, 30, 0},     // ticks only
      {1, 0, true, true, false, 10, 10, 0, 0, 0},      // nothing at all
      {1, 2, false, false, true, 10, 10, 1 + 27 + 30 + 30, 30, 3},
      {1, 3, false, false, true, 10, 10, 1 + 27 + 30 + 30, 30, 3},
      {1, 1, false, true, false, 10, 7, 1 + 39, 0, 3},  // fans stop at 84 degrees
      {1, 1, true, false, true, 90, 10, 1 + 3 + 6, 6, 3},
      {2, 1, false, false, false, 10, 10, 3, 0, 3},     // three curved sides
      {5, 1, true, false, true, 10, 10, 3 + 27 + 30, 30, 3},
  };
  for (const auto& r : rows) {
    qeltest::settype(r.iproj);
    frohprojblk.iftype = r.iftype;
    frohprojblk.lsmallc = r.small;
    frohprojblk.lgreatc = r.great;
    frohprojblk.ltics = r.tics;
    frohprojblk.idsmallc = r.idsmallc;
    frohprojblk.idgreatc = r.idgreatc;
    const qeltest::drawing d = draw();
    const std::string what = "type " + std::to_string(r.iproj) + " frame " + std::to_string(r.iftype);
    EXPECT_EQ(static_cast<int>(d.lines.size()), r.curves) << what;
    EXPECT_EQ(withpoints(d, 2), r.ticks) << what;
    EXPECT_EQ(static_cast<int>(d.texts.size()), r.texts) << what;
    if (r.iproj == 2) {
      EXPECT_EQ(withpoints(d, 361), 3) << what;
    }
  }
}

// A label typed with leading blanks is drawn without them; labels switched
// off are drawn all the same.
TEST_F(framedraw, LabelsTrimmedAndAlwaysDrawn) {
  frohprojblk.flabel(1) = "   T axis";
  frohprojblk.lflabel(2) = false;
  const qeltest::drawing d = draw();
  ASSERT_EQ(d.texts.size(), 3u);
  EXPECT_EQ(d.texts[0].text, "T axis");
  EXPECT_EQ(d.texts[1].text, "S1 Extension");
}

// The frame of every type on one page each, rendered by Ghostscript.
using framepage = qeltest::psfixture;

TEST_F(framepage, Renders) {
  qeltest::triangledefaults();
  open("\n");
  qeltest::plotinsubplot1(10, 12, 5, 5);
  for (int type = 1; type <= 5; ++type) {
    qeltest::settype(type);
    console quiet;
    frohprojblk.iftype = type == 5 ? 3 : 1;
    frohrep();
  }
  close();
  EXPECT_EQ(checkps(), "");
  EXPECT_TRUE(has(file(), "(S2 Wrench)"));
}
