// The handlers of the floor block commands; their names and flags stand in object/commands.cpp.
#pragma once

#include "plandb/helpers/command_input.h"

namespace object {

void laydim();
void setbudtyp();
void setzmj();
void areatj();
void viewarea();

// The prompts the commands ask; each command's row names its own, in order.
// Followed by the last count: "<3>:".
inline constexpr const wchar_t* kFloorCount = L"\n输入建筑层数";
inline constexpr const wchar_t* kBuildingKind = L"输入建筑类型[住宅(0)/公建(1)/厂房(2)/仓库(3)]";
inline constexpr const wchar_t* kSelectFloorBlocks = L"\n选择层数实体块:";
inline constexpr const wchar_t* kTotalSiteArea = L"输入总用地面积";
inline constexpr const wchar_t* kSelectFloorBlocksOrAll = L"\n选择层数实体块<全选>:";
inline constexpr const wchar_t* kLaydimPrompts[] = {kFloorCount, kDragPosition};
inline constexpr const wchar_t* kSetbudtypPrompts[] = {kBuildingKind, kSelectFloorBlocks};
inline constexpr const wchar_t* kSetzmjPrompts[] = {kTotalSiteArea};
inline constexpr const wchar_t* kAreatjPrompts[] = {kSelectFloorBlocksOrAll};

}  // namespace object
