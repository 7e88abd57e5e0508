// Plot symbols: the current symbol type and size, drawn in device points
// around the device image of user points of the current subplot. The size
// (cm) is the diameter of the circle every shape's points lie on; a negative
// type fills its closed shape. Point arrays are pointers to element 1.
#pragma once

namespace qel {

// The current symbol at each of the ns user points.
void ussymbol(const float* xu, const float* yu, int ns);
// The same, with the integer inb(i) written centred on symbol i.
void ussymnb(const float* xu, const float* yu, const int* inb, int ns);
// Symbol type (any integer, default 1): 2, 3 fetch, 4, 5 default; even modes
// show the symbol list and ask; 102 only lists; 200 asks without storing.
void ssymboltype(int& isymba, int intera);
// Its modes beyond 0..5 by name.
constexpr int symboltype_listonly = 102;
constexpr int symboltype_askonly = 200;
// Symbol size in cm (any value, default 0.4): 0, 2, 4 ask.
void ssymbolsize(float& sizecma, int intera);

// Offsets (dx, dy) in device points of the parts of symbol type itype with
// radius r: each part is a polyline, closed ones filled when itype < 0.
struct symbolpart {
  bool closed;        // a closed shape (polygon or circle), else a stroke
  int np;
  float dx[20];
  float dy[20];
};
struct symbolshape {
  int nparts;
  symbolpart part[5];
};
void symbolshapeof(symbolshape& sh, int itype, float r);

}  // namespace qel
