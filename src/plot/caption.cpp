// Plot captions: the lines of the run information drawn on the plot page
// at half the current text height.
#include "plot/caption.h"

#include "general/runinfo.h"
#include "plot/attrib.h"
#include "plot/usdraw.h"

namespace qel {
namespace {

// Draws the caption lines at half the current text height, each 1.5 times
// the height actually set below the one before; the height is restored.
template <class F>
void athalfheight(F draw) {
  float h = 0.0f;
  stextsize(h, 3);
  float half = 0.5f * h;
  stextsize(half, 1);
  draw(1.5f * half);
  stextsize(h, 1);
}

template <class F>
void drawcaption(int nline, float xcm, float ycm, F line) {
  athalfheight([&](float step) {
    for (int k = 1; k <= nline; ++k) {
      const ftext<caption_width> l = line(k);
      cmtext2(xcm, ycm - step * static_cast<float>(k - 1), l.view());
    }
  });
}

}  // namespace

void cmplotruninfo10(float xcm, float ycm, int icom, int) {
  drawcaption(4, xcm, ycm, [icom](int k) { return runline(k, icom); });
}

void cmplotruninfo0(float xcm, float ycm, int) {
  drawcaption(3, xcm, ycm, [](int k) { return runline(k); });
}

void cmplotdatainfo0(std::string_view dataname, std::string_view datatypename, std::string_view datafilenam,
                     std::string_view datatitle, int nline, float xcm, float ycm, int) {
  drawcaption(4, xcm, ycm, [&](int k) {
    return dataline(k, dataname, datatypename, datafilenam, datatitle, 0, nline);
  });
}

void cmplotdatainfo1(std::string_view dataname, std::string_view datatypename, std::string_view datafilenam,
                     std::string_view datatitle, int iline, int nline, float xcm, float ycm, int) {
  // The datum's own line whatever its number, 0 included.
  drawcaption(4, xcm, ycm, [&](int k) {
    if (k == 4) return datumline(iline, nline);
    return dataline(k, dataname, datatypename, datafilenam, datatitle, iline, nline);
  });
}

void cmplotcharinfo0(std::string_view cinfo, int iline, float xcm, float ycm, int) {
  athalfheight([&](float step) { cmtext2(xcm, ycm - step * static_cast<float>(iline - 1), cinfo); });
}

}  // namespace qel
