// Fixed curve parameters: up to four named values (a bare name, a real, an
// integer or a text), each kept with its value text and its caption
// "name = value" ready for printing. Slots run 1 to mparfix.
#pragma once
#include <string_view>

#include "system/farray.h"
#include "system/ftext.h"

namespace qel {

constexpr int mparfix = 4;    // most fixed parameters
constexpr int lfnam = 5;      // stored name
constexpr int lfval = 12;     // stored value text
constexpr int lfinfo = 17;    // stored caption

struct pfixblock_t {
  farr<float, mparfix> pfix;                // value as a real (type 1, 2)
  int nparfix;                              // parameters in use, 0..4
  farr<ftext<lfnam>, mparfix> pfixname;
  farr<ftext<lfval>, mparfix> pfixvalue;
  farr<ftext<lfinfo>, mparfix> pfixinfo;
  farr<int, mparfix> ipfix;                 // value as an integer (type 1, 2)
  farr<int, mparfix> ipfixtype;             // 0 name only, 1 real, 2 integer, 3 text
};
extern pfixblock_t pfixblock;

// Number of fixed parameters in use: modes 2, 3 take the stored number, 4, 5
// load 0, others the caller's; tested against [0, 4] (reset to 4 when the
// user goes on after the error); an even mode runs the number menu. Stored.
void scparfixnb(int& nparfixa, int intera);

// One fixed parameter in slot ifix1: name (the caller passes 10 characters),
// type, real and integer values and value text (35 characters). Modes 2, 3
// copy the slot, 4, 5 load "parameter", real, 0; others the caller's. The
// type and slot are tested, the value fields and caption rebuilt from the
// type; an odd mode stores, an even mode runs the menu, which stores on 99.
// Nothing happens while no parameter is in use.
void scparfix1(textref pfixnamea, int& ipfixtypea, float& pfixa, int& ipfixa, textref pfixvaluea,
               int& ifix1, int intera);

}  // namespace qel
