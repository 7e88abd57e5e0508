// The fault-slip data set (blocks fsblk1, fsblk2) and its data types.
// Angles in radians; rows are data 1..nfs; every column is one contiguous
// vector of mfs values, so column c from row i0 is handed on as rfs.col(c, i0).
#pragma once
#include "general/typestatus.h"
#include "system/farray.h"
#include "system/ftext.h"

namespace qel {

constexpr int mfs = 1100;        // capacity in data
constexpr int mcolrfs = 13;      // real columns
constexpr int mcolifs = 3;       // integer columns
constexpr int mcolcfs = 1;       // text columns
constexpr int mvafs = 11;        // variables
constexpr int mtypfs = 12;       // type table entries 0..11
constexpr int mfmtfs = 20;       // file formats offered
constexpr int lcfs = 21;         // length of a label

// Columns that carry no datum variable in any type; other subsystems use
// them as work columns.
constexpr int jrfswork1 = 10;    // real work columns 10 to 13
constexpr int jrfswork2 = 11;
constexpr int jrfswork3 = 12;
constexpr int jrfswork4 = 13;
constexpr int jifswork1 = 2;     // integer work columns 2 and 3
constexpr int jifswork2 = 3;

struct fsblk1_t {
  farr2<float, mfs, mcolrfs> rfs;            // real columns
  farr<farr3<float, 3, 3, mfs>, 2> egfs;      // egfs(plane)(i, j, datum): orientation matrices
  farr<int, 2> ivazi, ivdip, ivrak;           // variable numbers of each plane's strike, dip, rake
  int ivind;                                  // variable number of the identification number
  farr<int, 3> ivccfs;                        // variable numbers of X, Y, Z
  int ivazistrat, ivdipstrat;                 // variable numbers of the bedding strike and dip
  int iverak;                                 // variable number of the half rake range
  int ivfslabel;                              // variable number of the label
  farr<int, 8> isymbfs;                       // plot symbols
  int nmultfs;                                // planes per datum: 0, 1, 2
  int imultfs;                                // active plane
  int nccfs;                                  // coordinates per datum: 0, 1, 3
  int ncolrfs, ncolifs, ncolcfs;              // columns in use (set by who fills the set)
  int nfs;                                    // number of data
  int nvafs, nvarfs, nvaifs, nvacfs;          // variables: all, real, integer, text
  int ntypfs;                                 // largest type index
  int itypfs;                                 // current type index
  farrb<int, 0, mtypfs - 1> idtypfs;                 // type id of each index
  int nfmtfs;                                 // file formats offered
  farr2<int, mfs, mcolifs> ifs;               // integer columns
  farr<int, mvafs> jfsacol;                   // column of each variable in its array
  farr<int, mvafs> jfsfcol;                   // column of each variable in the input file
  farr<int, mvafs> ivafstype;                 // kind: 1 real, 2 integer, 3 text
  int ifmtfsin, ifmtfsout;                    // formats chosen for reading, writing
  bool lfsadri;                               // strike, dip and rake
  bool lfsadi;                                // fault planes
  bool lfsstrat;                              // bedding strike and dip
  bool lfserak;                               // half rake range
};

struct fsblk2_t {
  ftext<80> titlefs;
  ftext<80> filefs;
  farr<ftext<25>, 2> fsfsnam;                 // name of each plane set
  farr2<ftext<lcfs>, mfs, mcolcfs> cfs;       // text column: labels
  farrb<ftext<ltypenam>, 0, mtypfs - 1> typfsnam;          // name of each type
  farr<ftext<30>, mfmtfs> fmtfsnam;           // file formats offered
  farr<ftext<10>, mvafs> varfsnam;            // name of each variable
  farr<ftext<10>, mcolrfs> rfscolnam;         // names of the real columns
  farr<ftext<10>, mcolifs> ifscolnam;         // names of the integer columns
  farr<ftext<10>, mcolcfs> cfscolnam;         // name of the text column
};

extern fsblk1_t fsblk1;
extern fsblk2_t fsblk2;

// Sets, resets or extends the fault-slip data type. idtypfsa: the id wanted
// (modes 0, 1, 10, 11), on return the id of the entry chosen. Modes: 0/1 set
// the type of that id, 2/3 keep the current type, 4/5 build the type table
// and reset the set to no type, 10/11 extend type 150 to 200; even modes show
// the type menu first. A type change empties the set.
void fstype(int& idtypfsa, int intera);
// Its modes beyond 0..5 by name.
constexpr int fstype_extend_menu = 10;
constexpr int fstype_extend = 11;

}  // namespace qel
