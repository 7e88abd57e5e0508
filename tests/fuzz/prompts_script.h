// A round of every kind of prompt, asked again and again until the input
// runs out (or a bound on the rounds is reached).
#pragma once
#include "general/prompts.h"
#include "system/ftext.h"

namespace qelfuzz {

inline void promptrounds() {
  using namespace qel;
  for (int round = 0; round < 200; ++round) {
    int iv = 3;
    float rv = 0.5f;
    bool lv = true;
    ftext<80> tv{"default.txt"};
    inintegdef(iv, "integer", iv);
    inintegvindef(iv, "bounded integer", 2, 1, 9);
    inrealdef(rv, "real", rv);
    inrealvindef(rv, "bounded real", 0.5f, -1.f, 1.f);
    inchardef(tv, "file name", "default.txt");
    inlogicdef(lv, "go on", true);
    ininteg1(iv, "your choice");
  }
}

}  // namespace qelfuzz
