// The handlers of the drawing utilities; their names and flags stand in vexo/commands.cpp.
#pragma once

#include "host/db/objectid.h"

namespace vexo {

inline constexpr const wchar_t* kPickReferenceLine = L"\n选择参照直线:";
inline constexpr const wchar_t* kChgucsPrompts[] = {kPickReferenceLine};

void inall();
void chgucs();
void mypurge();

// The direction of a line from its start to its end in degrees; 0 for anything else.
double LineDirection(AcDbObjectId entity);

}  // namespace vexo
