// The handlers of the plan-sheet block commands; their names and flags stand in rgix/commands.cpp.
#pragma once

#include "rgix/common/shared_prompts.h"

namespace rgix {

void SetTzHideLay();
void MakePxaVportA();
void M_hideObjParm();
void UpdatTzRgix();
void ChgPxaVportSc();
void PxaVportToBlk();
void MakePxaVportM();
void PxaVportShow();
void AddHideSubEnt();
void makePxaVort();

// The prompts the commands ask, in order; each command's row names its own. The other commands
// work on plan-sheet blocks once the sheet parameters are set.
inline constexpr const wchar_t* kShowSheetContent = L"选择是否显示图则块内容[是(1)/否(0)]";
inline constexpr const wchar_t* kLowerLeftInsertion = L"\n左下插入点:";
inline constexpr const wchar_t* kPickSheetBlocks = L"\n选择图则块对象:";
inline constexpr const wchar_t* kNewSheetScale = L"输入比例";
inline constexpr const wchar_t* kChooseSheetUpdate =
    L"选择[更新图则指标(0)/标记隐藏对象(1)/获取隐藏对象(2)]";
inline constexpr const wchar_t* kChooseHidePick = L"选择[直接选择子对象(0)/对话框选择子对象(1)]";
inline constexpr const wchar_t* kPickHiddenSubEnts = L"\n选择图则块对象中需要隐藏的子对象:";
inline constexpr const wchar_t* kMakePxaVportAPrompts[] = {kShowSheetContent, kLowerLeftInsertion};
inline constexpr const wchar_t* kMakePxaVportMPrompts[] = {kShowSheetContent, kInsertionPoint};
inline constexpr const wchar_t* kPxaVportShowPrompts[] = {kShowSheetContent, kPickSheetBlocks};
inline constexpr const wchar_t* kChgPxaVportScPrompts[] = {kPickSheetBlocks, kNewSheetScale};
inline constexpr const wchar_t* kUpdatTzRgixPrompts[] = {kChooseSheetUpdate};
inline constexpr const wchar_t* kPickSheetBlocksPrompts[] = {kPickSheetBlocks};
inline constexpr const wchar_t* kAddHideSubEntPrompts[] = {kChooseHidePick, kPickHiddenSubEnts};
inline constexpr const wchar_t* kMakePxaVortPrompts[] = {kFirstCorner, kOtherCorner};

}  // namespace rgix
