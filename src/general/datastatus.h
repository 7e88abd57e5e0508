// The data status block of a data set: type, counts, file name and title,
// and on request the variable table and the tables of the array columns.
// The caller passes every name, count and table; columns count from 1.
#pragma once
#include <string_view>

#include "system/ftext.h"

namespace qel {

// A read-only array of fixed texts of equal length, element 1 first (the
// way a table of names is handed to a procedure).
struct textlist {
  const char* p = nullptr;
  int len = 0;
  textlist() = default;
  textlist(const char* first, int len_) : p(first), len(len_) {}
  template <int N>
  // NOLINTNEXTLINE: implicit on purpose
  textlist(const ftext<N>* first) : p(first ? first->c : nullptr), len(N) {}
  // Text i (1-based).
  std::string_view operator()(int i) const {
    return {p + static_cast<std::ptrdiff_t>(i - 1) * len, static_cast<std::size_t>(len)};
  }
};

// Prints the status block on unit iouta at listing level ilista (0 basic
// block, 1 with the variable table, 2 with the array-column tables, 3 all).
// Modes: 0/1 check ilista, 2/3 take the kept level, 4/5 initialise; even
// modes end with the display menu. The level in force is kept for the next
// call and returned in ilista.
void datastatus4(std::string_view dataname, std::string_view datatypename, int idatatype,
                 std::string_view datafilenam, std::string_view datatitle, int nline, int mline,
                 textlist namvar, int nvar, int mvar, const int* jtype, const int* jcol,
                 textlist namcol1, int ncol1, int mcol1, textlist namcol2, int ncol2, int mcol2,
                 textlist namcol3, int ncol3, int mcol3, int& ilista, int iouta, int intera);

}  // namespace qel
