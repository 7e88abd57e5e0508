// The plot file on unit 50: its settings file "kalvo7_ini.txt" (overlay,
// copies, page orientation, PostScript type), the settings dialogue, the
// prolog of each PostScript type, page breaks and the trailer.
#pragma once
#include <string_view>

#include "system/ftext.h"

namespace qel {

constexpr int psunit = 50;
constexpr std::string_view pssettingsfile = "kalvo7_ini.txt";

// Reads the settings, asks "(vendra) Use default settings ?" (and the update
// dialogue), rewrites the settings file when needed, opens the plot file
// (pfile: name offered in, name opened out; the name is asked for when
// intera is even), marks it open in iocom.lop and writes the prolog.
void intplinit(textref pfile, int intera);
// Ends the current page and begins the next.
void intnewpage();
// Asks for the closing confirmation, writes the trailer and closes the file.
void intplend();
// Writes the trailer of the current type, closes the plot file and marks it
// closed in iocom.lop; false when the file could not be written in full.
bool psend();

// Name of PostScript type 1..3 ("Compressed", "NeWS", "Illustrator v.2 = 88").
std::string_view pstypename(int ips);

}  // namespace qel
