// The handlers of the layout tools; their names and flags stand in text/commands.cpp.
#pragma once

#include "text/common/common_prompts.h"

namespace text {

// The prompts the commands ask, in order; each command's row names its own.
inline constexpr const wchar_t* kViewportScale = L"\n输入图纸比例1/ 或[自动缩放(0)]";
inline constexpr const wchar_t* kNewViewportScale = L"输入新的比例";
inline constexpr const wchar_t* kSheetScale = L"输入图纸比例1/";
inline constexpr const wchar_t* kMkLayoutPrompts[] = {kFirstPoint, kSecondPoint, kViewportScale};
inline constexpr const wchar_t* kChgLayoutScPrompts[] = {kSelectEntities, kNewViewportScale};
inline constexpr const wchar_t* kVwLayoutPrompts[] = {kSheetScale};

void mklayout();
void chglayoutsc();
void vwlayout();

}  // namespace text
