// The handlers of the section symbol commands; their names and flags stand in
// object/commands.cpp.
#pragma once

#include "object/road/widths/road_pick.h"
#include "object/road/widths/road_runs.h"
#include "object/tools/shared_helpers/shared_prompts.h"

namespace object {

void dimrdsect();
void sectline();
void rdsect();
void mkrdsect();

// The prompts the commands ask; each command's row names its own, in order.
inline constexpr const wchar_t* kSectionSymbolChoice = L"选择[修改字高(0)/自动标注(1)/人工标注(2)]";
inline constexpr const wchar_t* kSelectSectionSymbolsOrAll = L"\n选择断面符号<全选>:";
inline constexpr const wchar_t* kBreakLineFirst = L"\n第一点:";
inline constexpr const wchar_t* kBreakLineSecond = L"\n第二点:";
inline constexpr const wchar_t* kSectionsInsertPoint = L"输入插入点";
inline constexpr const wchar_t* kDimrdsectPrompts[] = {kSectionSymbolChoice, kFontHeight,
                                                       kSelectSectionSymbolsOrAll,
                                                       kPickRoadCentreLine, kPickDimPlace};
inline constexpr const wchar_t* kSectlinePrompts[] = {kBreakLineFirst, kBreakLineSecond};
inline constexpr const wchar_t* kMkrdsectPrompts[] = {kSectionsInsertPoint};

}  // namespace object
