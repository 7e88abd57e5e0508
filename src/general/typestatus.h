// Data-type tables of the data sets: the look-up of an id, the data type
// block, the type selection menu, and the boxes the data-type set-ups share.
// A type table is indexed from 0 (entry 0 is the type none) to ntype.
#pragma once
#include <string_view>

#include "general/console.h"
#include "system/farray.h"

namespace qel {

constexpr int ltypenam = 25;   // length of a type name in the data-set tables

// First index from ifirst to ilast whose element of iarray equals ivalue
// (iarray points to element ifirst): ierr 0. None, or ifirst > ilast:
// index 1 and ierr 1. Prints nothing.
void ival2ind1(int& index, int ivalue, const int* iarray, int ifirst, int ilast, int& ierr);

// The data type block on unit ito; ilist 1 framed as a menu, 2 between dash
// lines, 3 without the closing line, 4..7 fewer lines, 8 or more nothing.
void typestatus1(std::string_view explain, std::string_view dataname, std::string_view ctypename,
                 int itypeid, int itype, int ntype, int ito, int ilist);

// Maps the id itypeida to its index itypea (an id not in the table resets
// both to entry 0 in an error box); an even mode then runs the selection
// menu until 99. nametype points to the first character of entry 0, each
// entry lnametype characters; idtype points to entry 0. ilista 1 opens each
// menu pass with the menu head.
void typeselect1(int& itypea, int& itypeida, std::string_view namedata, const char* nametype,
                 const int* idtype, int ntype, int lnametype, int ilista, int intera);

// Boxes shared by the data-type set-ups of the data sets. Each box carries
// the reporting procedure's identity texts.
// The index of the id in a type table; an id not in it gives 0 after the
// reset box below.
int typeindexof(int id, const procid& who, std::string_view dataname, const char* nametype,
                const int* idtype, int ntype, int lnametype, std::string_view indent);
// Error box of an id not in the table, reset to entry 0 (name0, id0); the
// value lines " index =", " id    =", " name  =" are prefixed by `indent`.
void typeidresetbox(const procid& who, std::string_view namedata, int id, int id0,
                    std::string_view name0, std::string_view indent);
// Warning box: a type that cannot be set directly; nothing is changed.
void typesetrefusedbox(const procid& who, std::string_view initialname,
                       std::string_view finalname);
// Error box: the current type cannot be extended to the type requested.
void typeextendfailbox(const procid& who, std::string_view initialname,
                       std::string_view finalname);
// Warning box: a mode the procedure does not define; nothing is done.
void typebadmodebox(const procid& who, int intera);

// The type menu of a data-type set-up (its even modes): the menu head, the
// block of the type shown as current (when output level 2 is on) and the
// selection menu from entry k; repeated from the head while the entry left
// with lies outside 0..ntype. When `blockshowsk` is false the block shows
// entry `icurrent`, otherwise entry k.
void typemenu(int& k, const procid& who, std::string_view dataname, const char* nametype,
              const int* idtype, int ntype, int lnametype, int icurrent, bool blockshowsk);

}  // namespace qel
