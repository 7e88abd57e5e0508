// The lowest drawing layer: paths, fills, colours and texts written into the
// open plot file (unit psparams.lun) in its PostScript type psparams.ips.
// Coordinates are device points; arrays are pointers to element 1.
// A path is stroked lazily: by the next move, a width change, a text, a
// polygon, a page break or the end of the file.
#pragma once
#include <string>
#include <string_view>

namespace qel {

constexpr float psmaxcoord = 9.9e7f;   // device points, either sign

// Clamps the point (the caller's values are replaced), strokes an open path
// and writes a move; kpen 1 starts a new path, 0 moves only, others nothing.
void psmoveto(float& x1, float& y1, int kpen);
// A line to each of the np points, each clamped like a move.
void pslineto(float* x1, float* y1, int np);
// Strokes an open path in the line colour.
void psstrokepath();
// One stroked polyline through np points (a point for np = 1).
void deline(float* xdev, float* ydev, int np);
// One pen step: ipen 0 starts a path at the point, 1 draws a line to it.
void deplot(float& xdev, float& ydev, int ipen);
// One closed polygon, filled or hollow by plt2blk.ifillstyle.
void depolygon(float* x, float* y, int n);
// Strokes an open path, then sets the line width (points).
void intslinewidth(float size);
// Colour record by selector: 1 line, 2 fill, 3 text colour when it differs
// from the colour last written; 0 the current one again; -1 black. Nothing
// while colour is off.
void psrgbcolor(int itypea);
// Text at the point with the current text attributes.
void detext2(float x, float y, std::string_view text);
// Text height in cm, written with the next text.
void intstextsize(float sizecma);

// A text made safe inside PostScript parentheses (backslash and parentheses
// escaped, bytes outside printable ASCII as octal escapes, so the text stays
// one line of plain text).
std::string psescape(std::string_view s);
// Text for a comment line (%%Title: ...): shown as it is, only bytes outside
// printable ASCII escaped.
std::string pscomment(std::string_view s);
// An integer in a field of w characters, or in full when it does not fit.
std::string psint(int v, int w);
// A number field with a blank before it when it fills its width, so it
// never runs into the token before it.
std::string psspaced(const std::string& field);

}  // namespace qel
