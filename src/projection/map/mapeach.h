// The common frame of the map kernels: each point's inputs read in full,
// its plane coordinates (X, Y) computed, the offsets subtracted, the outputs
// written; so an output array may be an input array.
#pragma once

#include <cmath>

#include "projection/map/mapblocks.h"

namespace qel {

// Longitude-latitude points; f(lon, lat, X, Y).
template <class F>
void eachll(float* x, float* y, const float* lon, const float* lat, int nd, float xp0, float yp0,
            F f) {
  for (int i = 0; i < nd; ++i) {
    float X = 0.0f, Y = 0.0f;
    f(lon[i], lat[i], X, Y);
    x[i] = X - xp0;
    y[i] = Y - yp0;
  }
}

// The same with the offsets of the map origin (block llorig).
template <class F>
void eachmap(float* x, float* y, const float* lon, const float* lat, int nd, F f) {
  eachll(x, y, lon, lat, nd, llorig.xp0, llorig.yp0, f);
}

// Unit vectors; f(xs, ys, zs, X, Y).
template <class F>
void eachxyz(float* x, float* y, const float* xs, const float* ys, const float* zs, int nd, float xp0,
             float yp0, F f) {
  for (int i = 0; i < nd; ++i) {
    float X = 0.0f, Y = 0.0f;
    f(xs[i], ys[i], zs[i], X, Y);
    x[i] = X - xp0;
    y[i] = Y - yp0;
  }
}

// A coordinate that is not finite becomes the guard value with the sign of
// `sign` (the direction in which the point runs off).
inline float capinf(float v, float sign) {
  if (std::isfinite(v)) return v;
  return sign < 0.0f ? -mapinf : mapinf;
}

}  // namespace qel
