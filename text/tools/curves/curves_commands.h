// The handlers of the curve and drawing utilities; their names and flags stand in
// text/commands.cpp.
#pragma once

#include "text/common/common_prompts.h"

namespace text {

// The prompt GetCurLen asks.
inline constexpr const wchar_t* kGetCurLenPrompts[] = {kSelectCurveEntities};

void hid2Cont();
void GetCurLen();
void GetCurByBg();
void SaveOldVer();

}  // namespace text
