// The handlers of the linetype commands; their names and flags stand in text/commands.cpp.
#pragma once

#include "text/common/common_prompts.h"

namespace text {

// The prompts the commands ask, in order; each command's row names its own. chglt asks its
// letter with the two lines of letters above the question.
inline constexpr const wchar_t* kLinetypeLetters[2] = {
    L"[A-随图层 B-实  线 C-虚  线 D-点划线 E-双点划 F-短中心 G-短虚线]",
    L"[H-短点划 I-短双点 J-长中心 K-长虚线 L-长点划 M-长双点 N-长中心]",
};
inline constexpr const wchar_t* kChooseLinetype = L"请选择线型";
inline constexpr const wchar_t* kDrwLnTypePrompts[] = {kSelectCurveEntities};
inline constexpr const wchar_t* kChgltPrompts[] = {kLinetypeLetters[0], kLinetypeLetters[1],
                                                   kChooseLinetype, kSelectEntities};

void DrwLnType();
void chglt();

}  // namespace text
