// Plot captions: the run lines, the data lines (general/runinfo.h) and a
// free line, drawn at paper centimetres through the plotting core at half
// the current text height, 0.75 of that height apart; the text height is
// restored afterwards. The plot file must be open. The mode arguments are
// accepted for uniformity and not used.
#pragma once
#include <string_view>

namespace qel {

// The run lines, with the menu code icom as a fourth line (cmplotruninfo10).
void cmplotruninfo10(float xcm, float ycm, int icom, int intera);
void cmplotruninfo0(float xcm, float ycm, int intera);
// The data lines of a data set, and of its datum iline.
void cmplotdatainfo0(std::string_view dataname, std::string_view datatypename, std::string_view datafilenam,
                     std::string_view datatitle, int nline, float xcm, float ycm, int intera);
void cmplotdatainfo1(std::string_view dataname, std::string_view datatypename, std::string_view datafilenam,
                     std::string_view datatitle, int iline, int nline, float xcm, float ycm, int intera);
// The text cinfo as caption line iline.
void cmplotcharinfo0(std::string_view cinfo, int iline, float xcm, float ycm, int intera);

}  // namespace qel
