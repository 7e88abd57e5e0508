// Value prompts, yes/no questions and the older prompts. Every answer line is
// read from iocom.iti (or the unit given) through readanswer; a prompt asks
// again until it has an acceptable answer; prompts never fail.
#pragma once
#include <string_view>

#include "system/ftext.h"

namespace qel {

void inintegdef(int& iv, std::string_view vnam, int ivdef);
void ininteg1(int& iv, std::string_view vnam);
void inintegvindef(int& iv, std::string_view vnam, int ivdef, int ivmin, int ivmax);
void inintegvin1(int& iv, std::string_view vnam, int ivmin, int ivmax);
void inrealdef(float& v, std::string_view vnam, float vdef);
void inrealvindef(float& v, std::string_view vnam, float vdef, float vmin, float vmax);
void inchardef(textref v, std::string_view vnam, std::string_view vdef);
// The text prompt of a file name: a name longer than the answer field or
// holding a control byte is refused with an error box and asked again, so a
// file is only ever opened by the name as typed.
void infnamdef(textref v, std::string_view vnam, std::string_view vdef);
void inchar1(textref v, std::string_view vnam);

// Yes/no questions: inlogicdef on the console units, inlogicdef2 on the
// units given (the error units for the outcome questions).
void inlogicdef(bool& lrep, std::string_view question, bool ldefault);
void inlogicdef2(bool& lrep, std::string_view question, bool ldefault, int iti, int ito);

// Older prompts.
void inintegdefnp(int& iv, std::string_view vnam, int ivdef);
void inreal(float& v, std::string_view vnam, int iti, int ito);
void ininteg(int& iv, std::string_view vnam, int iti, int ito);
void inchar(textref v, std::string_view vnam, int iti, int ito);

}  // namespace qel
