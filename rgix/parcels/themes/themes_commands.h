// The handlers of the theme and system-drawing commands; their names and flags stand in
// rgix/commands.cpp.
#pragma once

#include "rgix/common/parcel_selection.h"
#include "rgix/common/shared_prompts.h"

namespace rgix {

void MakeSyslayOut();
void ChgPaperName();
void ChgTuzhi();

// The prompts the commands ask, in order; each command's row names its own. ChgTuzhi asks in its
// dialog.
inline constexpr const wchar_t* kWindowLowerLeft = L"\n输入左下角点:";
inline constexpr const wchar_t* kWindowUpperRight = L"\n输入右上角点:";
inline constexpr const wchar_t* kPickFrames = L"\n选择图框:";
inline constexpr const wchar_t* kChoosePaperNameChange =
    L"选择[复制对象到系统图(0)/修改系统图名(1)]";
inline constexpr const wchar_t* kNewPaperName = L"输入字符串";
inline constexpr const wchar_t* kMakeSyslayOutPrompts[] = {kWindowLowerLeft, kWindowUpperRight,
                                                           kPickFrames};
// In model space the choice comes first; in a system drawing the texts to retitle.
inline constexpr const wchar_t* kChgPaperNamePrompts[] = {kChoosePaperNameChange, kPickObjects,
                                                          kPickTexts, kNewPaperName};

}  // namespace rgix
