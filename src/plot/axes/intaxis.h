// Integer axis ranges: the origin, end, tick step, sub-intervals and number
// interval of an annotated axis over an integer data range, from one of four
// step tables (100, 110: counts and indices; 200, 210: degrees).
#pragma once

namespace qel {

// imin, imax: origin and end wanted (imin > imax: a reversed axis); ibase: a
// signed step whose multiples the origin goes on, 0 for the tick step itself;
// itype: the step table. Out: iaxmina origin, iaxmaxa end (imax), iaxd signed
// tick step, iaxsbn sub-intervals per step, intklab tick intervals between
// written numbers. The outputs may be the same variables as imin and imax.
void int2ax2(int& iaxmina, int& iaxmaxa, int& iaxd, int& iaxsbn, int& intklab, int imin, int imax,
             int ibase, int itype);

// The step rule: intw0 the signed width of the range, itype the table. Out:
// intsb1w the tick step with the sign of intw0, intsb2n the sub-intervals,
// intklab the tick intervals between written numbers.
void int2sbint2(int& intsb1w, int& intsb2n, int& intklab, int intw0, int itype);

}  // namespace qel
