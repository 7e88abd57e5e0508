// The line-file overlay of the map (coastlines, borders, polygons) over the
// box given in degrees. Not built yet: the start-up loads nothing and any
// other call says so.
#pragma once

namespace qel {

void contours1(float& longmina, float& longmaxa, float& latmina, float& latmaxa, int intera);

}  // namespace qel
