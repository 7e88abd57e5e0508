// Placeholders of the procedures not built yet. Each is declared in the
// header of the module that calls it and defined in pending.cpp, where it
// does nothing in the default-loading modes (4, 5) and otherwise prints one
// line saying it is not available yet. Each procedure, once built, leaves
// pending.cpp.
#pragma once
