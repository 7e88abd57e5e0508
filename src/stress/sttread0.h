// The stress-tensor reader (main-menu code 200): the choice of the type to
// read and of its input format, the r0 given to formats without one, the
// read itself (column files here, other formats through their readers) and
// the completion of the set after every read. A failed read empties the set
// to type none.
#pragma once
#include <string_view>

namespace qel {

// Settings of the reader, kept for the whole run. The four column-file
// settings go to the column reader by reference: a change in its header
// menu stays for later reads.
struct sttreadblk {
  int iskip;     // header lines without data
  int ititle;    // line of the title
  int iheader;   // line of the quoted column names
  int idisp;     // lines of the file shown by the header set-up
  float eps1;    // orthogonality tolerances of the axes read (|cosine|)
  float eps2;
  float r0set;   // r0 of every tensor of a format without r0, in [0, 1]
};
extern sttreadblk sttreadcom;

// Modes 4, 5 load the settings; every other mode runs the menu until 99.
void sttread0(int intera);

// A reader of an input format other than the column file. On entry the
// loaded type is the type read and ifmtsttin the format; varexpl is the
// explanation shown when the file name is asked. It opens the file on unit
// 12 (name in filestt), reads the tensors in degrees into the set (nstt),
// closes the unit and returns true; or, on a record it cannot convert, it
// returns false with idata the number of the datum being read (0 for a
// title or header line), leaving the unit to the reader's failure path.
using sttformatread = bool (*)(std::string_view varexpl, int& idata);

// The readers of the formats that are not column files, by type id and
// format index; a null reader is a format not available yet.
struct sttformatentry {
  int idtype;
  int ifmt;
  sttformatread read;
};
constexpr int nsttformatread = 4;
extern sttformatentry sttformatreaders[nsttformatread];

}  // namespace qel
