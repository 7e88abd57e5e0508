// Warning boxes (framed with '/') and error boxes (framed with '*'): a head
// naming the reporting procedure, the caller's lines on ito, a tail that
// pauses on the keyboard (itier) when lcrerr is on.
#pragma once
#include <string_view>

namespace qel {

void warninghead(std::string_view progname, std::string_view version, std::string_view date);
void warningtail00();
void errorhead(std::string_view progname, std::string_view version, std::string_view date);
void errortail00();
// Outdated tails: a funnel picture, then warningtail00 / errortail00.
void warningtail0(int inter);
void errortail0(int inter);

// The pause of the tails: "===> HIT RETURN TO ..." and one keyboard line.
void boxpause();

}  // namespace qel
