// The handlers of the plan-sheet layout commands; their names and flags stand in rgix/commands.cpp.
#pragma once

namespace rgix {

void SetTuzeParm();
void MakeLayout();
void MkLayoutAuto();
void LinkRgix();
void UpdatRgix();

// The prompts the commands ask, in order; each command's row names its own. MakeLayout works
// once the sheet parameters are set.
inline constexpr const wchar_t* kPickSheetPage = L"\n选择图则页面:";
inline constexpr const wchar_t* kChooseLayoutMode =
    L"选择图则生成模式[单布局多图则(0)/每个布局一图则(1)]";
inline constexpr const wchar_t* kChooseSheetRefresh = L"选择[更新指标(0)/更新视口(1)]";
inline constexpr const wchar_t* kPickSheetNumber = L"\n选择图则中的地块编号:";
inline constexpr const wchar_t* kSetTuzeParmPrompts[] = {kPickSheetPage};
inline constexpr const wchar_t* kLinkRgixPrompts[] = {kPickSheetNumber};
inline constexpr const wchar_t* kMkLayoutAutoPrompts[] = {kChooseLayoutMode};
inline constexpr const wchar_t* kUpdatRgixPrompts[] = {kChooseSheetRefresh};

}  // namespace rgix
