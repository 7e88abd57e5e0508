// The annotated 2-D box of an X-Y histogram frame, as the axes library
// draws it.
#pragma once
#include <string_view>

namespace qel {

// The arguments of the annotated 2-D box, in the box procedure's order.
struct hstboxargs {
  float ux1, ux2, uy1, uy2;
  float wx1, wx2, wxd;
  std::string_view wxlab;
  int nwxdig;
  float wxsiz;
  int nxsubint, nxlabintk;
  float wy1, wy2, wyd;
  std::string_view wylab;
  int nwydig;
  float wysiz;
  int nysubint, nylabintk;
  int i0, itop, ibot, ileft, iright;
};
void hstbox(const hstboxargs& a);

}  // namespace qel
