// The handlers of the worksheet area; their names and flags stand in text/commands.cpp.
#pragma once

#include "text/common/common_prompts.h"

namespace text {

// The prompts the commands ask; each command's row names its own.
inline constexpr const wchar_t* kFindChoice = L"选择[查找最高点(0)/查找最低点(1)/查重复点(2)]";
inline constexpr const wchar_t* kFindLsdPrompts[] = {kFindChoice};
inline constexpr const wchar_t* kExcelOutPlnPrompts[] = {kSelectPolylines};

void ReadLsd();
void DwgOutLsd();
void DixinOutLsd();
void FindLsd();
void ExcelInPln();
void ExcelOutPln();

}  // namespace text
