// Polylines and polygons go out in pieces of at most 501 points through the
// shared device buffer; consecutive pieces share one point.
#include "plot/usdraw.h"

#include <string>

#include "general/boxes.h"
#include "general/console.h"
#include "plot/psdriver.h"
#include "plot/psstate.h"
#include "plot/subplot.h"
#include "system/fmt.h"

namespace qel {
namespace {

// Identities named in the error and warning boxes below.
constexpr procid id_buffer2{"buffer2", "1.0", "12-12-2026"};
constexpr procid id_uspolygon{"uspolygon", "1.0", "12-12-2026"};
constexpr procid id_cmpolygon{"cmpolygon", "1.0", "12-12-2026"};

using convfn = void (*)(float*, float*, const float*, const float*, int);

std::string num(int v) { return sys::fI(v, 12); }

// Polyline through the pieces of (x, y), each converted with conv.
void linepieces(const float* x, const float* y, int np, convfn conv) {
  float* xb = pltbuff1.xdevbuff.ptr();
  float* yb = pltbuff1.ydevbuff.ptr();
  // is counts from 1. buffer2 leaves it on the last point copied, so the next piece starts on that
  // point and the polyline stays joined. For example, with np = 1000 and 501 points of room, the
  // pieces are 1..501 and 501..1000.
  int is = 1;
  do {
    int ibe = 0;
    buffer2(xb, yb, plotbuffsize, ibe, x, y, np, is);
    // buffer2 returns ibe = 0 when is passes np, for example when np is 0; nothing is then drawn.
    if (ibe <= 0) return;
    // Conversion in place: the device values overwrite the copied input in the buffer.
    conv(xb, yb, xb, yb, ibe);
    deline(xb, yb, ibe);
  } while (is < np);
}

// Polygon through the pieces of (x, y), each closed on its own, with a
// warning box between two pieces.
void polygonpieces(const float* x, const float* y, int np, convfn conv, const procid& who) {
  float* xb = pltbuff1.xdevbuff.ptr();
  float* yb = pltbuff1.ydevbuff.ptr();
  int is = 1;
  for (;;) {
    int ibe = 0;
    buffer2(xb, yb, plotbuffsize, ibe, x, y, np, is);
    if (ibe <= 0) return;
    conv(xb, yb, xb, yb, ibe);
    depolygon(xb, yb, ibe);
    // A polygon that fits in one piece returns here with no warning. A longer one is filled as
    // separate polygons, each closed on its own, with one warning box before each further piece.
    if (is >= np) return;
    warninghead(who);
    wito({"Polygone vertices =", num(np)});
    wito({"Plot buffer size  =", num(plotbuffsize)});
    wito({"==> Decomposing in smaller polygons"});
    warningtail00();
  }
}

}  // namespace

// The piece runs from is to min(is + ib - 1, nx). With is = 501, ib = 501 and nx = 1000, iend is
// 1000, ibe is 500, and is becomes 1000. When is is beyond nx, an error box is shown and ibe is 0.
void buffer2(float* xb, float* yb, int ib, int& ibe, const float* x, const float* y, int nx,
             int& is) {
  if (nx < is) {
    errorhead(id_buffer2);
    wito({"is = ", num(is), " > nx =", num(nx)});
    wito({"attempt to read past array"});
    errortail00();
    ibe = 0;
    return;
  }
  const int iend = std::min(is + ib - 1, nx);
  ibe = iend - is + 1;
  for (int k = 0; k < ibe; ++k) {
    xb[k] = x[is - 1 + k];
    yb[k] = y[is - 1 + k];
  }
  is = iend;
}

void usline(const float* xu, const float* yu, int np) { linepieces(xu, yu, np, us2de); }
void cmline(const float* xcm, const float* ycm, int np) { linepieces(xcm, ycm, np, cm2de); }

void uspolygon(const float* xu, const float* yu, int np) {
  polygonpieces(xu, yu, np, us2de, id_uspolygon);
}
void cmpolygon(const float* xcm, const float* ycm, int np) {
  polygonpieces(xcm, ycm, np, cm2de, id_cmpolygon);
}

void ustext2(float xu, float yu, std::string_view text) {
  float xd = 0.f, yd = 0.f;
  us2de(&xd, &yd, &xu, &yu, 1);
  detext2(xd, yd, text);
}

void cmtext2(float xcm, float ycm, std::string_view text) {
  float xd = 0.f, yd = 0.f;
  cm2de(&xd, &yd, &xcm, &ycm, 1);
  detext2(xd, yd, text);
}

void usplot(float xu, float yu, int ia) {
  float xd = 0.f, yd = 0.f;
  us2de(&xd, &yd, &xu, &yu, 1);
  deplot(xd, yd, ia);
}

}  // namespace qel
