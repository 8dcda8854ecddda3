// The handlers of the plan-sheet tools; their names and flags stand in rgix/commands.cpp.
#pragma once

#include "rgix/common/shared_prompts.h"

namespace rgix {

void DelLayout();
void SetPlotPline();
void VportShow();
void LockVport();
void ListVport();
void ChgVpSpace();
void ChgVportSc();
void VportLayOff();
void VportToBlock();
void layoutTuze();
void TzAutoDivide();
void ChgBlkName();
void SingLayout();

// The prompts the commands ask, in order; each command's row names its own. The viewport commands
// other than VportLayOff ask only once a layout holds the sheet.
inline constexpr const wchar_t* kPickPlotFrame = L"\n选择图框打印方框线:";
inline constexpr const wchar_t* kPlotNumber = L"输入打印编号";
inline constexpr const wchar_t* kPickViewports = L"\n选择视口对象:";
inline constexpr const wchar_t* kShowViewports = L"选择是否显示视口内容[是(1)/否(0)]";
inline constexpr const wchar_t* kLockViewports = L"选择对视口[锁定(1)/解锁(0)]";
inline constexpr const wchar_t* kChooseSheetFrame =
    L"选择图则类型[现状(0)/规划(1)/其它(2)/当前(3)]";
inline constexpr const wchar_t* kChooseSpace = L"选择进入[模型空间(0)/图纸空间(1)]";
inline constexpr const wchar_t* kChooseDivision =
    L"选择[生成阵列方框(0)/通过街区线生成方框(1)/三线匹配(2)]";
inline constexpr const wchar_t* kDivisionScale = L"输入比例1/";
inline constexpr const wchar_t* kRangeFirstPoint = L"\n输入范围第一点:";
inline constexpr const wchar_t* kRangeSecondPoint = L"\n输入范围第二点:";
inline constexpr const wchar_t* kSetPlotPlinePrompts[] = {kPickPlotFrame, kPlotNumber};
inline constexpr const wchar_t* kPickViewportsPrompts[] = {kPickViewports};
inline constexpr const wchar_t* kLayoutTuzePrompts[] = {kChooseSheetFrame};
inline constexpr const wchar_t* kTzAutoDividePrompts[] = {kChooseDivision, kDivisionScale,
                                                          kRangeFirstPoint, kRangeSecondPoint};
inline constexpr const wchar_t* kSingLayoutPrompts[] = {kFirstCorner, kOtherCorner};

// The corners of the stored main viewport box, for the sheet-boundary dialog; 0 after the
// parameter message when no sheet parameters are stored.
int GetTuzeMainBox(double lowerLeft[2], double upperRight[2]);

}  // namespace rgix
