// The global blocks of the map projections and the meridian distance.
#include "projection/map/mapblocks.h"

#include <cmath>

namespace qel {

projtypeblk projtype{};
llorigblk llorig{};
llpparamblk llpparam{};
ellipsoidblk ellipsoid{};
forimwpolyblk forimwpoly{};

void lat2disel(float* dis, const float* lat, int nd) {
  const farr<float, 4>& s = ellipsoid.selli1;
  for (int i = 0; i < nd; ++i) {
    const float phi = lat[i];
    dis[i] = s(1) * phi + s(2) * std::sin(2.0f * phi) + s(3) * std::sin(4.0f * phi) +
             s(4) * std::sin(6.0f * phi);
  }
}

}  // namespace qel
