// The fault-slip reader (main-menu code 100): the choice of the type and
// format to read, the dispatch of a read to the path that reads that format,
// the shared failure and reset paths, and the completion of the data set
// after every successful read.
#pragma once
#include "general/console.h"
#include "system/ftext.h"

namespace qel {

// Identity of every banner and box the reader opens, its paths included.
constexpr procid id_fsread{"fsread", "12.1", "12-05-2010"};
constexpr int fsread_unit = 12;   // input files are read on this unit
constexpr int lvarexpl = 35;      // the explanation text of a read

// The reader's kept settings and the flags a format path hands to the
// completion of the set.
struct fsreadblk {
  int idisp = 0;      // header settings of column files: lines shown,
  int iskip = 0;      //   dataless header lines,
  int ititle = 0;     //   title line,
  int iheader = 0;    //   column-name line
  bool lcompnp2 = false;   // one plane given: compute the second nodal plane
  bool lindex = false;     // no ids in the file: number the data 1..nfs
  bool ldeg = false;       // angles in degrees (otherwise radians)
};
extern fsreadblk fsreadcom;

// How a format path leaves.
enum class fsreadway {
  readclosed,   // data read, file closed, a menu banner open: complete the set
  readopen,     // data read, file still open on unit 12: final report first
  datumerror,   // a datum could not be converted (its number in ndatum)
  failed,       // another failure, its message put into varexpl
  gaveup,       // the column reader was left without reading
};
// A format path: entered with the data type set to the type to read and
// fsblk1.ifmtfsin the format; varexpl holds the explanation of the read.
using fsreadpath = fsreadway (*)(textref varexpl, int& ndatum);

// Modes 4, 5 load the start-up state; every other mode runs the dialogue
// until 99.
void fsread0(int intera);

// The path that reads format ifmt of type idtype is replaced by `path`
// (nullptr: the format cannot be read yet); the old one is returned. A pair
// the reader offers no format for is left alone (nullptr returned).
fsreadpath fsreadroute(int idtype, int ifmt, fsreadpath path);

// The column-file formats: plain column files and the dip-direction tables.
fsreadway fsreadcol(textref varexpl, int& ndatum);

// Completion of the set after a read: ranges, radians, EG matrices, the
// second nodal plane, ids; by the flags of fsreadcom. One line per step.
void fsreadpost();

}  // namespace qel
