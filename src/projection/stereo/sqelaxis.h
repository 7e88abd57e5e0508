// The standard axes 3 to 15 of the axis library: fault and tensor numbers,
// stress ratio, fit measure, angles (user range in radians, numbers in
// degrees), coordinates and depth. Axes 1 and 2 keep the generic definition.
#pragma once

namespace qel {

// Modes 4, 5 load the generic axes and then the standard ones (mode 4
// shows each axis menu on its values); every other mode does nothing.
void sqelaxis(int intera);

}  // namespace qel
