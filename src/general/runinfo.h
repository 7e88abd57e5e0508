// Run information: which program and module made a page or file, on which
// host and when the run started; the record of the current input file; the
// date, time, user and host texts of the platform. Texts are blank-padded.
// The plot captions draw the lines built here (plot/caption.h).
#pragma once
#include <string_view>

#include "general/console.h"
#include "system/farray.h"
#include "system/ftext.h"

namespace qel {

struct runinfoblk {
  farr<ftext<11>, 2> pname;      // 1: main program, 2: module now running
  farr<ftext<4>, 2> pversion;
  farr<ftext<10>, 2> pdate;
  ftext<10> usnam;
  ftext<25> hnam;
  ftext<10> date10;              // yyyy-mm-dd of the start of the run
  ftext<8> time8;                // hh:mm:ss of the start of the run
};
extern runinfoblk runinfocom;

// Record of the input file; only infnam(1) and infexpl(1) are ever written.
struct fioblk {
  int ninf = 0;
  int nouf = 0;
  farr<int, 1> iinf{};
  farr<int, 2> iouf{};
  farr<bool, 1> iopin{};
  farr<bool, 2> iopou{};
  farr<ftext<40>, 1> infnam;
  farr<ftext<40>, 2> oufnam;
  farr<ftext<40>, 1> infexpl;
  farr<ftext<40>, 2> oufexpl;
};
extern fioblk fiocom;

constexpr int caption_width = 60;   // a caption line is built in 60 characters

// Recording. The mode arguments are accepted for uniformity and not used.
void smaininfo(const procid& id, int intera);
void ssubinfo(const procid& id, int ksub, int intera);
void sinfinfo(std::string_view infnama, std::string_view infexpla, int& kinf, int intera);

// The three run lines, written on unit iout.
void writeruninfo0(int iout, int intera);

// The lines of the captions, each in its 60-character field: the run lines
// (four with icom >= 0 given, as the caption of a menu code), the data lines
// of a data set (iline 0) or of one datum.
ftext<caption_width> runline(int k, int icom = 0);
ftext<caption_width> dataline(int k, std::string_view dataname, std::string_view datatypename,
                              std::string_view datafilenam, std::string_view datatitle, int iline,
                              int nline);
// The fourth data line of one datum: its number among nline, whatever it is.
ftext<caption_width> datumline(int iline, int nline);

// System texts: hh:mm:ss, yyyy-mm-dd (local time, or SOURCE_DATE_EPOCH), the
// fixed user and host texts cut or padded to the length of the argument.
void c8time(textref c8);
void c10date(textref c10);
void username(textref uname);
void hostname(textref hname);

}  // namespace qel
