// The handlers of the old-version conversion commands; their names and flags stand in
// rgix/commands.cpp.
#pragma once

#include "rgix/common/parcel_selection.h"

namespace rgix {

void CvtOldHatch();
void SetHtchAttDlgParm();
void LandFromRgix();

// The prompts: LandFromRgix asks whether codes are turned new, then an old index block and the
// parcel it goes onto, in turn; the conversion dialog's button an old index block and its hatch.
inline constexpr const wchar_t* kChooseOldCodes = L"选择[代码不变(0)/代码转新(1)]";
inline constexpr const wchar_t* kPickOldIndexBlock = L"\n选择旧版的指标块:";
inline constexpr const wchar_t* kPickOldHatch = L"\n选择旧版的地块填充:";
inline constexpr const wchar_t* kLandFromRgixPrompts[] = {kChooseOldCodes, kPickOldIndexBlock,
                                                          kPickLands};

}  // namespace rgix
