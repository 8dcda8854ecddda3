// The region cut-out command.
#pragma once

#include "plandb/helpers/command_input.h"

namespace object {

void CutObjOut();

// Its prompts: the boundary as a rectangle or a polyline, file or move, the copy dragged.
inline constexpr const wchar_t* kCutOutMode = L"选择[文件输出(0)/移动(1)]";
inline constexpr const wchar_t* kCutOutFirstCorner = L"\n指定第一角点或[多段线边界(P)]:";
inline constexpr const wchar_t* kCutOutOtherCorner = L"\n指定另一角点<退出>:";
inline constexpr const wchar_t* kCutOutBoundary = L"\n选择边界闭合多段线:";
inline constexpr const wchar_t* kCutObjOutPrompts[] = {kCutOutFirstCorner, kCutOutOtherCorner,
                                                       kCutOutBoundary, kCutOutMode, kDragPosition};

}  // namespace object
