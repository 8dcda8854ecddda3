// The handlers of the parcel commands; their names and flags stand in rgix/commands.cpp.
#pragma once

namespace rgix {

void PxaDir();
void HatchToLand();
void SetLandDef();

// HatchToLand's prompts: the hatches, then, under the 2011 code standard, whether old codes are
// turned into new ones.
inline constexpr const wchar_t* kPickHatches = L"\n选择填充对象:";
inline constexpr const wchar_t* kKeepOldCodes = L"选择用地代号[旧转新(0)/不变(1)]";
inline constexpr const wchar_t* kHatchToLandPrompts[] = {kPickHatches, kKeepOldCodes};

}  // namespace rgix
