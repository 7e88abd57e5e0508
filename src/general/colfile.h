// Column file reader: a plain-text table of header lines (title, quoted column
// names) and free-format numeric records, mapped variable by variable onto
// the columns of a caller's storage array. Columns, lines and variables are
// numbered from 1; arrays are passed as pointers to element 1.
#pragma once
#include <string_view>

#include "system/farray.h"
#include "system/ftext.h"

namespace qel {

constexpr int mcolvar = 99;    // most variables, and most file columns read

// A 1-based array of fixed texts of one length, given by its element 1.
struct textarr {
  char* p;
  int len;
  textref operator()(int i) const { return {p + static_cast<long>(i - 1) * len, len}; }
};
template <int N>
textarr tarr(ftext<N>* a) {
  static_assert(sizeof(ftext<N>) == N);
  return {a->c, N};
}

// The reader's shared settings: last header layout, last accepted
// correspondence and the record buffer. Zero (names blank) at start-up.
struct readrealsetup_t {
  int idisp = 0;      // file lines shown in the header dialogue
  int iskip = 0;      // header lines without data
  int ititle = 0;     // title line, 0 = none
  int iheader = 0;    // column-name line, 0 = none
  farr<int, mcolvar> jcol{};    // array column of each variable
  farr<int, mcolvar> jfcol{};   // file column of each variable
  int nvar = 0;                 // number of variables
  int nfcol = 0;                // values read per record
  farr<float, mcolvar> rr{};    // values of the record being read
  farr<ftext<11>, mcolvar> namvar;   // variable names
  farr<ftext<11>, mcolvar> namfcol;  // file column names
};
extern readrealsetup_t readrealsetup;

// Reads a column file into rdat (mline rows by mrcol columns, column-major).
// ierra: 0 read, 1 given up. intera: mode 0..5 (4, 5 load defaults only).
void readreal6(int& ierra, textref title, textref fnam, std::string_view expl, int in,
               int& idispa, int& iskipa, int& ititlea, int& iheadera, int* jcola, int* jfcola,
               textarr namvara, int& nvara, int mvara, float* rdat, textarr namrcol, int& nline,
               int& nrcol, int mline, int mrcol, int imodifa, int intera);

// Header layout set-up (menu in even modes) with the display of the file top.
// ierra: status of the last display (1 failed), untouched when none ran.
void sfheader1(int& ierra, int& idispa, int& iskipa, int& ititlea, int& iheadera,
               std::string_view fnam, int in, int intera);
// Shows the first idisp lines of the open file, tagged by role; rewinds.
void showfhead1(int& ierr, std::string_view fnam, int in, int idisp, int iskip, int ititle,
                int iheader);

// Title of line ititle (below 1: none). ierr 1 title line unreadable, 2 a
// line before it. An even mode lists it. Rewinds the file when it read it.
void getftitle1(int& ierr, textref title, std::string_view fnam, int in, int ititle, int intera);
// Names of file columns 1..nfcol from line iheader (below 1: defaults).
// Mode 0 lists them. Rewinds the file when it read it.
void getfnamcol(int& ierr, textarr namfcol, int mfcol, int nfcol, std::string_view fnam, int in,
                int iheader, int intera);
// Passes over the header lines and reads the records into rdat by the stored
// correspondence. ierra 1 read failure (file rewound, open), 2 an array column
// reset; otherwise the file is closed.
void getfreal(int& ierra, int& nline, int& nrcol, float* rdat, int mline, int mrcol,
              std::string_view fnam, int in, int intera);

// Variable-to-column correspondence screen and menu. imodifa: modification
// level 0..4. ierra 1 when the title or column names were unreadable.
void scol2var2(int& ierra, int* jcola, int* jfcola, textarr namvara, int& nvara, int mvara,
               textarr namrcol, int& nrcol, int mrcol, std::string_view fnam, int in,
               int imodifa, int intera);

}  // namespace qel
