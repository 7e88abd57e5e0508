// Warning boxes (framed with '/') and error boxes (framed with '*'): a head
// naming the reporting procedure, the caller's lines on ito, a tail that
// pauses on the keyboard (itier) when lcrerr is on.
#pragma once
#include <string_view>

#include "general/console.h"

namespace qel {

void warninghead(const procid& id);
void warningtail00();
void errorhead(const procid& id);
void errortail00();
// Outdated tails: a funnel picture, then warningtail00 / errortail00.
void warningtail0(int intera);
void errortail0(int intera);

// The pause of the tails: "===> HIT RETURN TO ..." and one keyboard line.
void boxpause();

}  // namespace qel
