// Console dialogue used by the column file reader: frames, boxes, prompts,
// range check, file opening and default names, through the console layer,
// with the identity texts of each procedure in one record. Lines go to the
// standard output unit, each item after one blank.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "general/console.h"
#include "system/ftext.h"

namespace qel::cfdlg {

// Identity texts of a procedure (the frames and boxes print the name).
using ident = ::qel::procid;

// A message line: each text after one blank.
void msg(std::initializer_list<std::string_view> texts);
// A label-number item: the label, one blank, the number in three columns.
std::string ln(std::string_view label, int n);
// Text trimmed of leading and trailing blanks.
std::string trimmed(std::string_view s);
// prefix and n with as few digits as it needs (at most two).
std::string numname(std::string_view prefix, int n);

void menuhead(const ident& id);
void menutail();
void warnhead(const ident& id);
void warntail();
void errhead(const ident& id);
void errtail();

// Integer range check of a mode; reports outside min..max (may stop the run).
void cinvin(int n, int min, int max, std::string_view rnam, std::string_view vnam, int& ierr);
// Prompts: never fail.
int askint(std::string_view vnam, int def);
int askintin(std::string_view vnam, int def, int vmin, int vmax);
void asktext(textref v, std::string_view vnam, std::string_view vdef);
// Opens an existing or new file through the one file-opening dialogue.
void opef2(textref fnam, std::string_view expl, int iu, std::string_view stat, int inter);

}  // namespace qel::cfdlg
