// Handlers of the hatch boundary and hatch area commands.
#pragma once

namespace rgix {

// Rebuilds the loops of the selected hatches as outlines.
void hatchline();
// Hatch and parcel areas per layer: printed, to a workbook or to the land balance tables.
void hatcharea();
// The total area of the hatches of one picked hatch's pattern.
void HtchCount();

// The prompts the commands ask, in order; each command's row names its own.
inline constexpr const wchar_t* kChooseOutlineLayer =
    L"选择边界线图层[当前层(0)/随填充实体层(1)/线框层(2)]";
inline constexpr const wchar_t* kPickHatchesToOutline = L"\n选择需生成边界的填充实体:";
inline constexpr const wchar_t* kChooseHatchAreaOutput =
    L"请选择[0-显示(0)/EXCEL输出(1)/EXCEL平衡表(2)]";
inline constexpr const wchar_t* kPickHatchPatterns = L"\n选择填充图案:";
inline constexpr const wchar_t* kPickOneHatch = L"\n选择其中一个图案:";
inline constexpr const wchar_t* kHatchlinePrompts[] = {kChooseOutlineLayer, kPickHatchesToOutline};
inline constexpr const wchar_t* kHatchareaPrompts[] = {kChooseHatchAreaOutput, kPickHatchPatterns};
inline constexpr const wchar_t* kHtchCountPrompts[] = {kPickOneHatch};

}  // namespace rgix
