// Utility loads per land-use code.
#pragma once

namespace rgix {

void GetRgixInfo();

// GetRgixInfo's prompt; then it asks for the index plan drawing.
inline constexpr const wchar_t* kChooseUtilityLoad =
    L"选择[用水量(0)/电力负荷(1)/电讯用户数(2)/参数设置(3)]";
inline constexpr const wchar_t* kGetRgixInfoPrompts[] = {kChooseUtilityLoad};

}  // namespace rgix
