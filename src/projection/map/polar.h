// The five azimuthal projections centred on the north pole of the unit
// sphere (stereographic, orthographic, perspective, gnomonic, Lambert
// equal-area), each for longitude-latitude points and for unit vectors
// (x = cos long cos lat, y = sin long cos lat, z = sin lat). The plane: x =
// r sin long, y = -r cos long (vector forms x = k ys, y = -k xs), so the
// meridian 0 points down; the offsets xp0, yp0 are subtracted. Radians;
// outputs may be the inputs. The longitude-latitude forms with angle1 draw
// a point farther than angle1 from the pole on the circle of angle1.
#pragma once

namespace qel {

// r = tan(c/2), c = min(colatitude, angle1): the hemisphere within radius 1.
void inverspsll(float* xp, float* yp, const float* lon, const float* lat, int nd, float angle1,
                float xp0, float yp0);
// r = sin c.
void orthogpsll(float* xp, float* yp, const float* lon, const float* lat, int nd, float angle1,
                float xp0, float yp0);
// Perspective of angle of view a: k = cang1 / (1 - z sang1), cang1 =
// cos(a/2), sang1 = sin(a/2); the horizon at radius 1. No limit.
void perspvpsll2(float* xp, float* yp, const float* lon, const float* lat, int nd, float cang1,
                 float sang1, float xp0, float yp0);
// r = cot lat, true scale at the pole; the equator at 1e20. No limit.
void gnomopsll(float* xp, float* yp, const float* lon, const float* lat, int nd, float xp0, float yp0);
// r = sqrt(2) sin(c/2).
void lazeapsll(float* xp, float* yp, const float* lon, const float* lat, int nd, float angle1,
               float xp0, float yp0);
// The equal-area form at another scale: r = scale sin(c/2).
void lazeascaled(float* xp, float* yp, const float* lon, const float* lat, int nd, float angle1,
                 float xp0, float yp0, float scale);

// Vector forms, without a limit: k = 1/zs, 1, cang1/(1 - zs sang1),
// 1/sqrt(1 + zs), 1/(1 + zs).
void gnomopsxyz(float* xp, float* yp, const float* xs, const float* ys, const float* zs, int nd,
                float xp0, float yp0);
void orthogpsxyz(float* xp, float* yp, const float* xs, const float* ys, const float* zs, int nd,
                 float xp0, float yp0);
void perspvpsxyz2(float* xp, float* yp, const float* xs, const float* ys, const float* zs, int nd,
                  float cang1, float sang1, float xp0, float yp0);
void lazeapsxyz(float* xp, float* yp, const float* xs, const float* ys, const float* zs, int nd,
                float xp0, float yp0);
void inverspsxyz(float* xp, float* yp, const float* xs, const float* ys, const float* zs, int nd,
                 float xp0, float yp0);

}  // namespace qel
