// The draw-order command.
#pragma once

#include "building/common/building_selection.h"

namespace building {

// The prompts the command asks, in order.
inline constexpr const wchar_t* kDrawOrderMenu = L"选择[自动(0)/选子实体(1)/按图层(2)/删除顺序(3)]";
inline constexpr const wchar_t* kPickBlock = L"\n选择图块:";
inline constexpr const wchar_t* kPickSubEntity = L"\n选择图块中的子实体:";
inline constexpr const wchar_t* kFrontOrBack = L"选择[前置(0)/后置(1)]";
// A layer is chosen in the layer dialog.
inline constexpr const wchar_t* kMyBlkOrderPrompts[] = {kDrawOrderMenu, kSelectBlocks, kPickBlock,
                                                        kPickSubEntity, kFrontOrBack};

// Orders the entities of block references: automatic, one sub-entity, one layer, or removal.
void MyBlkOrder();

}  // namespace building
