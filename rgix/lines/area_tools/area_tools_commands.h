// Handlers of the area measuring and solid-fill commands.
#pragma once

#include "rgix/common/shared_prompts.h"

namespace rgix {

// Measures areas by one of four methods and labels them, until a measurement gives nothing.
void calarea();
// Starts the desktop calculator.
void mycalc();
// Fills closed areas solid, as hatches or multi-polygons, or sets the fill colour.
void psld();
// The area of a block bounded by road centre lines and its road area, into an index block.
void ydarea();
// Green areas into index blocks.
void grenarea();
// Area labels or per-layer area totals of closed curves, hatches and parcels.
void plinearea();

// The prompts the commands ask, in order; each command's row names its own. A height prompt is
// followed by the present height.
inline constexpr const wchar_t* kLabelHeightOrUnit = L"\n输入字体高度或[单位(P)]";
inline constexpr const wchar_t* kChooseAreaUnit = L"选择[平米(0)/公顷(1)/亩(2)]";
inline constexpr const wchar_t* kChooseAreaMethod =
    L"选择计算方法[点选(0)/选实体(1)/描边界(2)/按次选线(3)]";
inline constexpr const wchar_t* kChooseFillKind = L"选择类型[图案填充(0)/多边形填充(1)]";
inline constexpr const wchar_t* kChooseFillMethod =
    L"选择[点选(0)/选实体(1)/描边界(2)/颜色设置(3)]";
inline constexpr const wchar_t* kPickRoadCentreLines = L"\n按次序选择道路中线:";
inline constexpr const wchar_t* kPickIndexBlockToChange = L"\n选择需修改的指标块:";
inline constexpr const wchar_t* kChooseAreaOutput = L"选择[标注面积(0)/统计面积(1)]";
inline constexpr const wchar_t* kPickAreaOutlines = L"\n选择闭合多段线或填充:";
inline constexpr const wchar_t* kCalareaPrompts[] = {kLabelHeightOrUnit, kChooseAreaUnit,
                                                     kChooseAreaMethod};
inline constexpr const wchar_t* kPsldPrompts[] = {kChooseFillKind, kChooseFillMethod};
inline constexpr const wchar_t* kYdareaPrompts[] = {kPickRoadCentreLines, kPickIndexBlockToChange};
inline constexpr const wchar_t* kGrenareaPrompts[] = {kChooseOutlineMethod, kPickIndexInsert};
inline constexpr const wchar_t* kPlineareaPrompts[] = {kChooseAreaOutput, kPickAreaOutlines};

}  // namespace rgix
