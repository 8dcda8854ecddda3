// The handlers of the coordinate mark commands; their names and flags stand in
// object/commands.cpp.
#pragma once

#include "object/tools/shared_helpers/shared_prompts.h"

namespace object {

void rdzb();
void MultiPxaZb();

// The prompts the commands ask; each command's row names its own, in order.
inline constexpr const wchar_t* kVertexMarkMode =
    L"选择[设置精度(0)/向内标注(1)/向外标注(2)/固定角度标注(3)]";
inline constexpr const wchar_t* kVertexMarkSide = L"选择[向内标注(1)/向外标注(2)/固定角度标注(3)]";
inline constexpr const wchar_t* kVertexMarkAngle = L"输入标注角度";
inline constexpr const wchar_t* kSelectPolylinesToMark = L"\n选择多段线:";
inline constexpr const wchar_t* kRdzbPrompts[] = {kDecimals};
inline constexpr const wchar_t* kMultiPxaZbPrompts[] = {kVertexMarkMode, kDecimals, kVertexMarkSide,
                                                        kVertexMarkAngle, kSelectPolylinesToMark};

}  // namespace object
