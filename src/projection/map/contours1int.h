// What the line-file menu hands to the readers of the line files: the file
// open on unit 2, its names, the grid box and longitude window (degrees), the
// count of lines; and the pieces the readers share: listing cells, record
// fields, the pen that never joins across a point the projection cannot
// place or show nor across the seam, and the box clipping of a point
// sequence.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "general/console.h"
#include "system/ftext.h"
#include "system/units.h"

namespace qel::contours {

constexpr int lunit = 2;             // unit of the line files
constexpr int namewidth = 30;        // file name as printed
constexpr int headwidth = 35;        // heading
constexpr int listrule = 65;         // rules of the listings
constexpr procid id_contours1{"contours1  ", " 7.4", "13-05-2010"};

// One file being drawn.
struct lfile {
  ftext<80> fnam;            // the name as typed
  ftext<headwidth> heading;  // the listing heading
  int nlines = 0;            // lines begun (the total of plotted curves)
  bool clip = false;
  float longmin = 0, longmax = 0, latmin = 0, latmax = 0;   // grid box
  float origin = 0, wmin = 0, wmax = 0;                     // longitude window
};

// How a file ends: read to its end (or drawn whole), or on a read error.
enum class lfend { drawn, readerror };

// The readers of the layouts (types 1 to 6).
lfend readutig(lfile& f);
lfend readign(lfile& f);
lfend readgebco(lfile& f);
lfend readusgs(lfile& f);
lfend readgshhs(lfile& f);
lfend readpolygon(lfile& f);

// The file name in its 30 printed columns.
std::string name30(const lfile& f);

// Listing: heading block (a rule after the heading line when `ruled`), the
// cells of the rows, a row of cells.
void headblock(const lfile& f, std::initializer_list<std::string_view> heads, bool ruled);
std::string headrow(std::initializer_list<std::string_view> heads);
std::string celli6(int v);
std::string celli7(int v);
std::string cellr(float v);
std::string cellnone();
void listrow(const std::string& cells);

// Fixed columns c1..c2 of a record: blanks ignored, an all-blank field 0, a
// short record padded with blanks; a real without a decimal point takes
// ndec implied decimals. False when the field is not such a number.
bool fixint(const std::string& rec, int c1, int c2, int& v);
bool fixreal(const std::string& rec, int c1, int c2, int ndec, float& v);
// True when columns c1..c2 are blank.
bool fixblank(const std::string& rec, int c1, int c2);

// A projected point the plot file can take.
bool placeable(float x, float y);

// The course of a line point by point (longitude in the unit of the half
// turn given, radians for the projection): a point the projection cannot
// place or does not show (llshown) is not drawn and breaks the line, and so
// does a step across the seam (consecutive longitudes more than a half turn
// apart); each other point starts a piece or ends a segment from the last.
class tracer {
 public:
  explicit tracer(float halfturn) : half_(halfturn) {}
  struct course {
    enum { none, start, segment } kind;
    float x, y;     // the projected point
    float fx, fy;   // a segment's start
  };
  course step(float lon, float lonr, float latr, bool join);

 private:
  float half_;
  bool have_ = false;
  float lon_ = 0, x_ = 0, y_ = 0;
};

// The segment a-b cut to the map frame; false when nothing of it is inside.
bool framecut(float& ax, float& ay, float& bx, float& by);
// The pen steps of the segment a-b cut to the map frame; `at` tells whether
// the plot pen stands at a before and at b after.
void framedsegment(float ax, float ay, float bx, float by, bool& at);

// Pen steps of one point at a time (longitude, latitude in degrees, each
// projected alone), along the course of a tracer, cut to the map frame.
class pen {
 public:
  pen();
  void move(float londeg, float latdeg);
  void draw(float londeg, float latdeg);

 private:
  void step(float londeg, float latdeg, bool join);
  tracer t_;
  bool at_ = false;   // the plot pen stands at the last point
};

// One polyline through n points (longitude, latitude in radians; pointers
// to element 1), projected into x, y (which may be lon, lat), along the
// course of a tracer, cut to the map frame.
void drawline(const float* lon, const float* lat, float* x, float* y, int n);

// Clipped drawing of a point sequence: a segment with one end inside the box
// is drawn whole, one with both ends outside is left out.
class clipper {
 public:
  clipper(float xmin, float xmax, float ymin, float ymax) : xmin_(xmin), xmax_(xmax), ymin_(ymin), ymax_(ymax) {}
  void first(float londeg, float latdeg);
  void step(float londeg, float latdeg);

 private:
  bool inside(float londeg, float latdeg) const;
  float xmin_, xmax_, ymin_, ymax_;
  float qlon_ = 0, qlat_ = 0;
  bool qin_ = false;
  pen pen_;
};

// Reads one record of the file on lunit.
inline sys::rdst record(std::string& rec) { return sys::ureadline(lunit, rec); }

}  // namespace qel::contours
