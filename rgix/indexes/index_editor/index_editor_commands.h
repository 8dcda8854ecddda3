// The handlers of the control-index commands; their names and flags stand in rgix/commands.cpp.
#pragma once

#include "plandb/helpers/command_input.h"
#include "rgix/common/parcel_selection.h"
#include "rgix/common/shared_prompts.h"

namespace rgix {

void ChgLandrgix();
void mdrag();
void rgixscale();
void RgixArrow();
void setdef();

// The prompts the commands ask, in order; each command's row names its own. ChgLandrgix edits the
// picked parcel in a dialog.
inline constexpr const wchar_t* kPickIndexInserts = L"\n选择指标块:";
inline constexpr const wchar_t* kChooseArrowMode = L"选择[人工添加箭头(0)/自动添加箭头(1)]";
inline constexpr const wchar_t* kArrowPoint = L"\n输入箭头位置点:";
inline constexpr const wchar_t* kMdragPrompts[] = {kPickIndexInsert, kDragPosition};
inline constexpr const wchar_t* kRgixscalePrompts[] = {kPickIndexInserts, kScaleFactor};
inline constexpr const wchar_t* kRgixArrowPrompts[] = {kChooseArrowMode, kPickIndexInsert,
                                                       kArrowPoint};

}  // namespace rgix
