// Value prompts, yes/no questions and the older prompts. Every answer line is
// read from iocom.iti (or the unit given) through readanswer; a prompt asks
// again until it has an acceptable answer; ierr is always 0 on return.
#pragma once
#include <string_view>

#include "system/ftext.h"

namespace qel {

void inintegdef(int& iv, std::string_view vnam, int ivdef, int& ierr);
void ininteg1(int& iv, std::string_view vnam, int& ierr);
void inintegvindef(int& iv, std::string_view vnam, int ivdef, int ivmin, int ivmax, int& ierr);
void inintegvin1(int& iv, std::string_view vnam, int ivmin, int ivmax, int& ierr);
void inrealdef(float& v, std::string_view vnam, float vdef, int& ierr);
void inrealvindef(float& v, std::string_view vnam, float vdef, float vmin, float vmax, int& ierr);
void inchardef(textref v, std::string_view vnam, std::string_view vdef, int& ierr);
void inchar1(textref v, std::string_view vnam, int& ierr);

// Yes/no questions: inlogicdef on the console units, inlogicdef2 on the
// units given (the error units for the outcome questions).
void inlogicdef(bool& lrep, std::string_view question, bool ldefault, int& ierr);
void inlogicdef2(bool& lrep, std::string_view question, bool ldefault, int iti, int ito, int& ierr);

// Older prompts.
void inintegdefnp(int& iv, std::string_view vnam, int ivdef, int& ierr);
void inreal(float& v, std::string_view vnam, int iti, int ito, int& ierr);
void ininteg(int& iv, std::string_view vnam, int iti, int ito, int& ierr);
void inchar(textref v, std::string_view vnam, int iti, int ito, int& ierr);

}  // namespace qel
