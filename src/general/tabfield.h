// Fields of the TAB-separated data tables of the fault and stress writers:
// fixed widths that never lose a value, since the tables are read back in
// free format.
#pragma once
#include <string>

namespace qel {

// Fw.d, right-aligned; a value that needs more than w characters gets the
// least width that holds it rather than a run of '*', and a negative value
// that rounds to zero is written without its minus sign.
std::string tabreal(float x, int w, int d);
// Iw, right-aligned, widened in the same way.
std::string tabint(int v, int w);

}  // namespace qel
