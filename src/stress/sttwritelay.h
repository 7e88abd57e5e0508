// The stress tensor table file: its formats per data type (name, file-name
// suffix, fields of the record) and the writer of one header line and one
// TAB-separated record per tensor, angles in degrees. Every value is found
// through the variable table, so a type storing Euler angles first and its
// twin storing the axes first share each layout.
#pragma once
#include <span>
#include <string_view>

namespace qel {

// The fields a record may hold.
enum class sttfield { theta, phi, psi, r0, x, y, z, id, a1, p1, a2, p2, a3, p3, azsh, isv, vqual, label };

struct sttoutformat {
  std::string_view name;     // as assigned to fmtsttnam (cut to its 30 characters)
  std::string_view suffix;   // appended to the input file name
  std::span<const sttfield> fields;
};

// The formats of a pair of twin types (Euler angles first, axes first).
struct sttouttype {
  int ideuler, idaxes;
  int nfmt;
  sttoutformat fmt[2];
};

// The formats of a type id; null for a type that cannot be written.
const sttouttype* sttouttypeof(int idtype);

// Storage columns of the variables of the current type (from jsttacol):
// reals of rstt, the id and the Sh/Sv integers of istt, the label of cstt.
struct sttoutcols {
  int jtheta = 0, jphi = 0, jpsi = 0, jr0 = 0, jid = 0, jlabel = 0;
  int jazs[3] = {}, jpls[3] = {};
  int jcc[3] = {};
  int jazsh = 0, jsv = 0, jvqual = 0;
};
sttoutcols sttwritecols();

// Writes on unit iu the header line of format f and the records of tensors
// 1..nstt of the current set.
void sttwritelay(int iu, const sttoutformat& f, const sttoutcols& c);

}  // namespace qel
