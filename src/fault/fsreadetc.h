// Field-notebook fault tables: the quadrant notation (strike of either end,
// dip quadrant, pitch and pitch quadrant or slip azimuth, fault type) in the
// fixed-column "faille" layout closed by the strike 450 or in free format,
// and the tables of dip direction, dip, trend, plunge and movement code.
// Arrays are given by their element 1; angles of the quadrant readers are
// A&R degrees, those of rtpfs2ak radians.
#pragma once
#include "fault/fsread.h"

namespace qel {

// The read entry of these formats (pairs (100,3), (100,4), (100,5), (150,3),
// (400,3), (400,4)): opening, header set-up, title, header skipped, records,
// the altered-data warning, the column names. Leaves with the file open, or
// failed with its message in varexpl.
fsreadway fsreadetc(textref varexpl, int& ndatum);

// How the quadrant readers read their records.
constexpr int etc_fixed = 1;   // the faille columns, end record 450
constexpr int etc_free = 2;    // free format, up to the end of the file

// Record readers of unit `in`, positioned on the first data line; at most md
// data in elements 1..ndat. ierr: 0 read, 1 a datum repaired or the faille
// end record missing, 2 a record unreadable (reading abandoned).
// Fault and slip.
void retfs2ak(float* azn, float* dip, float* raken, int* ift, int md, int in, int& ierr, int& ndat,
              int iformat);
// Fault plane.
void retfp2ak(float* azn, float* dip, int* ift, int md, int in, int& ierr, int& ndat, int iformat);
// Fault, slip and bedding (azns0, dips0), free format.
void remfss02ak(float* azn, float* dip, float* raken, float* azns0, float* dips0, int* ift, int md,
                int in, int& ierr, int& ndat);

// The warning of a reader that stored md data and read no further.
void etcfullwarning(const procid& pid, int md);

// Dip direction, dip, trend, plunge, movement code (1 reverse, 2 normal,
// 3 dextral, 4 sinistral) and id per record, in free format: strike, dip
// and A&R rake in radians. A record out of range is skipped; ierr 1 when a
// trend was turned down the plane, a slip line lies 10 degrees or more off
// its plane or the rake needed a repair; 2 a record unreadable.
void rtpfs2ak(float* strr, float* dipr, float* rakr, int* id, int& ndat, int& ierr, int mdat, int in,
              int iformat);

}  // namespace qel
