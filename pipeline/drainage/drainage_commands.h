// The catchment line and ditch commands.
#pragma once

#include "pipeline/common/routes.h"
#include "pipeline/drainage/ditch_lines.h"
#include "plandb/helpers/outlines.h"

namespace pipeline {

void BorderLine();
void Pipeditch();

// BorderLine's prompts: the kind of line, how its outline is given, then that input's own.
inline constexpr const wchar_t* kChooseBorderKind =
    L"选择绘制[管段汇水线(0)/分区汇水线(1)/高低区分界线(2)/纳污界线(3)]";
inline constexpr const wchar_t* kChooseBorderInput =
    L"选择[点选(0)/选实体(1)/描边界(2)/按次选线(3)]";
inline constexpr const wchar_t* kBorderLinePrompts[] = {kChooseBorderKind,    kChooseBorderInput,
                                                        kPointInsideBoundary, kSelectOutline,
                                                        kTraceFirstPoint,     kCurvesInOrder};
// Pipeditch's: an outline picked or a path traced, one ditch after another.
inline constexpr const wchar_t* kPipeditchPrompts[] = {kRouteMode, kSelectOutline,
                                                       kTraceFirstPoint};

}  // namespace pipeline
