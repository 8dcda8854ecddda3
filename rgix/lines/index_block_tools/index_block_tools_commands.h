// Commands on control-index blocks: old blocks converted, values written out as texts, facility
// symbols placed or asked for.
#pragma once

#include "rgix/common/shared_prompts.h"

namespace rgix {

void OldRgix();
void GetLandStr();
void InsRgixCode();
void InstBlkRgix();
void YDDataInfo();

// The prompts the commands ask, in order; each command's row names its own. GetLandStr chooses
// its value in a dialog first; OldRgix asks once the index block is defined.
inline constexpr const wchar_t* kPickOldIndexBlocks = L"\n选择旧版的控制指标块:";
inline constexpr const wchar_t* kChooseIndexText = L"选择[地块编号(0)/性质代码(1)]";
inline constexpr const wchar_t* kChooseFacilityAction =
    L"选择[根据指标块插入公建图块(0)/查询公建所在地块号(1)]";
inline constexpr const wchar_t* kFacilityName = L"输入公共设施名称";
inline constexpr const wchar_t* kPickParcelHatches = L"\n选择地块填充实体:";
inline constexpr const wchar_t* kInsRgixCodePrompts[] = {kChooseIndexText};
inline constexpr const wchar_t* kInstBlkRgixPrompts[] = {kChooseFacilityAction, kPickIndexBlocks,
                                                         kFacilityName};
inline constexpr const wchar_t* kYDDataInfoPrompts[] = {kPickIndexBlocks, kPickParcelHatches};

}  // namespace rgix
