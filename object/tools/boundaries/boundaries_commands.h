// The handlers of the boundary line commands; their names and flags stand in object/commands.cpp.
#pragma once

#include "plandb/helpers/outlines.h"

namespace object {

void DrawDKX();
void DrawGHJX();
void DrawYDHX();
void DrawXZJX();
void DrawGLDYX();

// The prompts: a parcel line is traced; a closed line is traced or linked from curves picked in
// order.
inline constexpr const wchar_t* kPlanningLineInput = L"选择[描边界(0)/按次选线(1)]";
inline constexpr const wchar_t* kDrawDkxPrompts[] = {kTraceFirstPoint};
inline constexpr const wchar_t* kPlanningLinePrompts[] = {kPlanningLineInput, kTraceFirstPoint,
                                                          kCurvesInOrder};

}  // namespace object
