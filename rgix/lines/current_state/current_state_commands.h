// Handlers of the current-state record commands.
#pragma once

#include "rgix/common/shared_prompts.h"

namespace rgix {

// Records current-state land, red-line land or population on outlined areas.
void SetxzInfo();
// Lists the current-state records of one kind as a table, with its Excel output.
void XZGride();

// The prompts the commands ask, in order; each command's row names its own.
inline constexpr const wchar_t* kChooseRecordOutline = L"选择边界[点选(0)/选实体(1)/描边界(2)]";
inline constexpr const wchar_t* kChooseRecordTable =
    L"选择[现状人口表(0)/现状单位表(1)/动态情况表(2)]";
inline constexpr const wchar_t* kSetxzInfoPrompts[] = {kChooseRecordOutline, kPickClosedPolylines};
inline constexpr const wchar_t* kXZGridePrompts[] = {kChooseRecordTable, kPickClosedPolylines};

}  // namespace rgix
