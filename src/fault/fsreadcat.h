// The fault-slip readers of the seismological catalogues, paths of fsread0:
// CMT dek (types 300 and 313) and ndk (313) with both nodal planes, FPFIT
// and HASH (313) with one plane and the date as label, and Geoframe tables
// (411) of depth, dip and dip direction. Values are stored in degrees as
// read (longitude in X although the files give latitude first); the
// completion of fsread0 does the rest.
#pragma once
#include "fault/fsread.h"

namespace qel {

// CMT dek or ndk, by the current type and format.
fsreadway fsreadcmt(textref varexpl, int& ndatum);
// FPFIT (313, 5) and HASH (313, 6).
fsreadway fsreadfpfit(textref varexpl, int& ndatum);
fsreadway fsreadhash(textref varexpl, int& ndatum);
// Geoframe (411, 3).
fsreadway fsreadgeof(textref varexpl, int& ndatum);

// The opening the catalogue readers of type 300/313 share: the file opened
// on the reader's unit, its name as title, the plane, coordinate and label
// columns named, no data yet.
void fscatopen(textref varexpl);
// The end they share: nfs = n, the hand-over flags set.
fsreadway fscatend(int n, bool lcompnp2);

}  // namespace qel
