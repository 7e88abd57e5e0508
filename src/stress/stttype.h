// The stress-tensor data set (blocks sttblk1, sttblk2) and its data types.
// Angles in radians; axis matrices in the North-East-Down frame, column k the
// axis Sk; rows are tensors 1..nstt; every column is one contiguous vector of
// mstt values, so column c from row i0 is handed on as rstt.col(c, i0).
#pragma once
#include "general/typestatus.h"
#include "system/farray.h"
#include "system/ftext.h"

namespace qel {

constexpr int mstt = 1100;       // capacity in tensors
constexpr int mcolrstt = 17;     // real columns
constexpr int mcolistt = 4;      // integer columns
constexpr int mcolcstt = 2;      // text columns
constexpr int mvastt = 20;       // variables
constexpr int mtypstt = 13;      // type table entries 0..12
constexpr int mfmtstt = 10;      // file formats offered
constexpr int lcstt = 25;        // length of a label

// Columns that carry no variable in any type.
constexpr int jrsttwork = 16;    // real: the sort's move buffer, a work column
constexpr int jrsttregime = 17;  // real: regime values of the plotted tensors
constexpr int jisttorder = 4;    // integer: the sort order
constexpr int jcsttwork = 2;     // text: no variable

struct sttblk1_t {
  farr2<float, mstt, mcolrstt> rstt;          // real columns
  farr3<float, 3, 3, mstt> sgstt;             // principal-axis matrix of each tensor
  int ivtheta, ivphi, ivpsi;                  // variable numbers of the Euler angles
  farr<int, 3> ivazstt, ivplstt;              // variable numbers of the azimuths, plunges of S1..S3
  int ivr0;                                   // variable number of r0
  int ivftm;                                  // variable number of the fit measure
  farr<int, 3> ivccstt;                       // variable numbers of X, Y, Z
  int ivlabel;                                // variable number of the label
  farr<int, 6> isymbstt;                      // plot symbols of the axes
  int ivazsh, ivsv, ivqual;                   // horizontal-stress variables
  int ivsttid;                                // variable number of the identification number
  int nccstt;                                 // coordinates per tensor: 0, 2, 3
  int ncolrstt, ncolistt, ncolcstt;           // named columns (set by who fills the set)
  int nstt;                                   // number of tensors
  int nvastt, nvarstt, nvaistt, nvacstt;      // variables: all, real, integer, text
  int ntypstt;                                // largest type index
  farrb<int, 0, mtypstt - 1> idtypstt;               // type id of each index
  int itypstt;                                // current type index
  int nfmtstt;                                // file formats offered
  farr2<int, mstt, mcolistt> istt;            // integer columns
  farr<int, mvastt> jsttacol;                 // column of each variable in its array
  farr<int, mvastt> jsttfcol;                 // column of each variable in the input file
  farr<int, mvastt> ivastttype;               // kind: 1 real, 2 integer, 3 text
  int ifmtsttin, ifmtsttout;                  // formats chosen for reading, writing
  bool lsttsi;                                // principal-axis orientations
  bool lsttsir0;                              // orientations and r0
  bool lsttshv;                               // horizontal-stress variables
};

struct sttblk2_t {
  ftext<80> titlestt;
  ftext<80> filestt;
  farr2<ftext<lcstt>, mstt, mcolcstt> cstt;   // text columns: labels
  farrb<ftext<ltypenam>, 0, mtypstt - 1> typsttnam;        // name of each type
  farr<ftext<30>, mfmtstt> fmtsttnam;         // file formats offered
  farr<ftext<10>, mvastt> varsttnam;          // name of each variable
  farr<ftext<10>, mcolrstt> rsttcolnam;       // names of the real columns
  farr<ftext<10>, mcolistt> isttcolnam;       // names of the integer columns
  farr<ftext<10>, mcolcstt> csttcolnam;       // names of the text columns
};

extern sttblk1_t sttblk1;
extern sttblk2_t sttblk2;

// Sets, resets or extends the stress-tensor data type. idtypstta: the id
// wanted (modes 0, 1, 10, 11), on return the id of the entry chosen. Modes:
// 0/1 set the type of that id, 2/3 keep the current type, 4/5 build the type
// table and reset the set to no type, 10/11 extend a base type to its
// horizontal-stress type; even modes show the type menu first. A type
// change empties the set.
void stttype(int& idtypstta, int intera);
// Its modes beyond 0..5 by name.
constexpr int stttype_extend_menu = 10;
constexpr int stttype_extend = 11;

}  // namespace qel
