// The network editing commands, common to pipes and to power and telecom lines.
#pragma once

#include "pipeline/selection/pipe_selection.h"

namespace pipeline {

void ChgPipeElev();
void PipeBreak();
void PipeResv();
// Uses only x and y of the picked point, with z set to 0.
void PipeInsWell();
void PipeDelWell();
void PipeLength();
// The length is asked once and then applied to each picked span until a pick gives nothing; a
// length below 1 ends the command before the picks.
void ChgPipeLength();
// Goes on to the picks only with a mode from 0 to 2 and a slope above 0.
void ChgPipePodu();
// A factor of 1 would change nothing, so it ends the command before the selection.
void ChgPipeScale();
// The order of the picks matters: the first run survives and takes the second's wells.
void PipeLink();

// The prompts the commands ask; each command's row names its own, in order.
inline constexpr const wchar_t* kZDistance = L"输入沿Z方向移动的距离";
inline constexpr const wchar_t* kPickWellToBreak = L"\n选择需要断开的管井:";
inline constexpr const wchar_t* kPickWellToDelete = L"\n选择需要删除的管井节点:";
inline constexpr const wchar_t* kWellInsertPoint = L"\n点取要插入管井节点的位置: ";
inline constexpr const wchar_t* kSpanLength = L"输入管线长度";
inline constexpr const wchar_t* kSpanSlopeMode = L"选择[管底不变(0)/管顶平接(1)/管底平接(2)]";
inline constexpr const wchar_t* kSpanSlope = L"新的坡度为千分之";
inline constexpr const wchar_t* kPickSpanLabel = L"\n选择管线标注文字:";
inline constexpr const wchar_t* kTextScaleMode = L"选择[统一文字高度(0)/缩放比例(1)]";
inline constexpr const wchar_t* kTextScaleFactor = L"输入缩放比例";
inline constexpr const wchar_t* kRunTextHeight = L"输入文字高度";
inline constexpr const wchar_t* kChgPipeElevPrompts[] = {kSelectPipes, kZDistance};
inline constexpr const wchar_t* kPipeBreakPrompts[] = {kPickWellToBreak};
inline constexpr const wchar_t* kPipeInsWellPrompts[] = {kSelectPipes, kWellInsertPoint};
inline constexpr const wchar_t* kPipeDelWellPrompts[] = {kPickWellToDelete};
inline constexpr const wchar_t* kChgPipeLengthPrompts[] = {kSpanLength, kPickSpanLabel};
inline constexpr const wchar_t* kChgPipePoduPrompts[] = {kSpanSlopeMode, kSpanSlope,
                                                         kPickSpanLabel};
// One use asks for only one of the two values: the factor in mode 1, the height in mode 0.
inline constexpr const wchar_t* kChgPipeScalePrompts[] = {kTextScaleMode, kTextScaleFactor,
                                                          kRunTextHeight, kSelectPipes};

}  // namespace pipeline
