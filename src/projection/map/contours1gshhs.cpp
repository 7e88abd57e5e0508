// GSHHS ascii polygons: a fixed-column header per polygon, then its points
// (longitude, latitude in free format). With clipping, a polygon is first
// kept or left out by its bounds against the longitude window and the grid
// box, and its points are drawn clipped at wrapped longitudes; without it,
// the polygon is drawn as polylines of up to 1000 points joined end to start.
#include <string>

#include "general/boxes.h"
#include "general/console.h"
#include "general/dialog.h"
#include "math/angles.h"
#include "plot/axes/curvebuf.h"
#include "projection/map/contours1int.h"
#include "projection/map/projlln.h"
#include "system/freeread.h"

namespace qel::contours {

namespace {

using sys::rdst;

constexpr float period = 360.0f;   // degrees of longitude of a turn
constexpr char headmark = 'P';     // first column of a header record

struct gshhshead {
  int id = 0, n = 0, level = 0;
  float area = 0, west = 0, east = 0, south = 0, north = 0;
};

bool headparse(const std::string& rec, gshhshead& h) {
  return fixint(rec, 3, 8, h.id) && fixint(rec, 9, 16, h.n) && fixint(rec, 17, 18, h.level) &&
         fixreal(rec, 21, 33, 3, h.area) && fixreal(rec, 34, 43, 5, h.west) && fixreal(rec, 44, 53, 5, h.east) &&
         fixreal(rec, 54, 63, 5, h.south) && fixreal(rec, 64, 73, 5, h.north);
}

float wrap(float v, float lower) {
  float r = 0.0f;
  modulro(&r, &v, period, lower, 1);
  return r;
}

const std::string& headcells() {
  static const std::string s = headrow({"line #", "code", "# points", "type", "west", "east", "south", "north"});
  return s;
}
std::string datacells(int line, const gshhshead& h) {
  return celli6(line) + celli6(h.id) + celli7(h.n) + celli6(h.level) + cellr(h.west) + cellr(h.east) +
         cellr(h.south) + cellr(h.north);
}

// The records of one file, with the header record met among the points of
// a polygon held back for the next polygon.
class reader {
 public:
  // The next header: ok, eof or err.
  rdst header(gshhshead& h) {
    std::string rec;
    if (held_) {
      rec.swap(heldrec_);
      held_ = false;
    } else if (const rdst st = record(rec); st != rdst::ok) {
      return st;
    }
    return headparse(rec, h) ? rdst::ok : rdst::err;
  }

  // Point i of polygon h: ok, eof, err; `cut` when the record is the next
  // header (held back, reported once).
  enum class pt { ok, eof, err, cut };
  pt point(const gshhshead& h, int i, float& lon, float& lat) {
    std::string rec;
    if (const rdst st = record(rec); st != rdst::ok) return st == rdst::eof ? pt::eof : pt::err;
    if (!rec.empty() && rec[0] == headmark) {
      heldrec_.swap(rec);
      held_ = true;
      shortpolygon(h, i - 1);
      return pt::cut;
    }
    const sys::linesource more = [](std::string& l) { return record(l); };
    const rdst st = sys::freeread(rec, more, {lon, lat});
    return st == rdst::ok ? pt::ok : st == rdst::eof ? pt::eof : pt::err;
  }

 private:
  void shortpolygon(const gshhshead& h, int nread) {
    warninghead(id_contours1);
    wito({"POLYGON ENDS BEFORE ITS LAST POINT"});
    wito({labelint("polygon code             =", h.id, 8)});
    wito({labelint("nb of points announced   =", h.n, 8)});
    wito({labelint("nb of points read        =", nread, 8)});
    wito({"=> next record read as the next polygon header"});
    warningtail00();
  }

  std::string heldrec_;
  bool held_ = false;
};

lfend outcome(reader::pt p) { return p == reader::pt::err ? lfend::readerror : lfend::drawn; }

// Whether the polygon stays with clipping on (its bounds against the
// longitude window and the latitude bounds).
bool kept(lfile& f, const gshhshead& h, float w, float e) {
  bool out = false;
  if (h.west > h.east) {
    warninghead(id_contours1);
    wito({"PROBLEM IN INPUT FILE ?"});
    rule(listrule);
    listrow(headcells());
    listrow(datacells(f.nlines, h));
    rule(listrule);
    wito({"longitude mini > maxi"});
    wito({"=> No global longitude clipping for this polygon"});
    warningtail00();
  } else if (h.east - h.west >= period) {
    // All longitudes: the window always meets it.
  } else if (e >= w) {
    out = w > f.wmax || e < f.wmin;
  } else {
    out = w > f.wmax && e < f.wmin;
  }
  if (h.south > f.latmax || h.north < f.latmin) out = true;
  return !out;
}

// One polygon with clipping on; false with the ending when the file ends.
bool clippedpolygon(lfile& f, reader& rd, const gshhshead& h, lfend& end) {
  const float w = wrap(h.west, f.origin), e = wrap(h.east, f.origin);
  const bool keep = kept(f, h, w, e);
  if (keep) {
    ++f.nlines;
    if (level2()) {
      listrow(datacells(f.nlines, h));
      listrow(cellnone() + cellnone() + cellnone() + cellnone() + cellr(w) + cellr(e) + cellnone() + cellnone());
    }
  }
  clipper c(f.wmin, f.wmax, f.latmin, f.latmax);
  for (int i = 1; i <= h.n; ++i) {
    float lon = 0, lat = 0;
    const reader::pt p = rd.point(h, i, lon, lat);
    if (p == reader::pt::cut) return true;
    if (p != reader::pt::ok) {
      end = outcome(p);
      return false;
    }
    if (!keep) continue;
    lon = wrap(lon, f.origin);
    if (i == 1) c.first(lon, lat);
    else c.step(lon, lat);
  }
  return true;
}

// Projects and draws the m points of the curve buffer (radians).
void piece(int m) {
  drawline(cc2dbuff.xp(), cc2dbuff.yp(), cc3dbuff.xe.ptr(), cc3dbuff.ye.ptr(), m);
}

// One polygon with clipping off, in pieces of up to mp points.
bool wholepolygon(lfile& f, reader& rd, const gshhshead& h, lfend& end) {
  ++f.nlines;
  if (level2()) listrow(datacells(f.nlines, h));
  if (h.n <= 0) return true;
  int i = 0;   // points read
  // Reads point i + 1 into slot j in radians.
  auto next = [&](int j) {
    const reader::pt p = rd.point(h, i + 1, cc2dbuff.xp(j), cc2dbuff.yp(j));
    if (p == reader::pt::ok) {
      ++i;
      cc2dbuff.xp(j) = rad(cc2dbuff.xp(j));
      cc2dbuff.yp(j) = rad(cc2dbuff.yp(j));
    }
    return p;
  };
  reader::pt p = next(1);
  if (p == reader::pt::cut) return true;
  if (p != reader::pt::ok) {
    end = outcome(p);
    return false;
  }
  const int npieces = (h.n - 1 + (mp - 2)) / (mp - 1);
  for (int k = 0; k < npieces; ++k) {
    const int m = k < npieces - 1 ? mp : h.n - (mp - 1) * k;
    for (int j = 2; j <= m; ++j) {
      p = next(j);
      if (p == reader::pt::cut) {
        if (j > 2) piece(j - 1);
        return true;
      }
      if (p != reader::pt::ok) {
        end = outcome(p);
        return false;
      }
    }
    piece(m);
    cc2dbuff.xp(1) = cc2dbuff.xp(m);
    cc2dbuff.yp(1) = cc2dbuff.yp(m);
  }
  return true;
}

}  // namespace

lfend readgshhs(lfile& f) {
  headblock(f, {"line #", "code", "# points", "type", "west", "east", "south", "north"}, true);
  reader rd;
  for (;;) {
    gshhshead h;
    if (const rdst st = rd.header(h); st != rdst::ok) return st == rdst::eof ? lfend::drawn : lfend::readerror;
    lfend end = lfend::drawn;
    const bool more = f.clip ? clippedpolygon(f, rd, h, end) : wholepolygon(f, rd, h, end);
    if (!more) return end;
  }
}

}  // namespace qel::contours
