// The handlers of the line tidying commands; their names and flags stand in object/commands.cpp.
#pragma once

namespace object {

void minter();
void hanjie();
void rdlink();
void linkline();

// The prompts the commands ask; each command's row names its own, in order.
inline constexpr const wchar_t* kWeldDistance = L"输入焊接的最小距离";
inline constexpr const wchar_t* kSelectCurvesToWeld = L"\n选择曲线:";
inline constexpr const wchar_t* kPickRoadLine = L"\n选择道路线:";
inline constexpr const wchar_t* kSelectLinesToLink = L"\n选择道路断口处需连接的多段线:";
inline constexpr const wchar_t* kMinterPrompts[] = {kWeldDistance, kSelectCurvesToWeld};
inline constexpr const wchar_t* kHanjiePrompts[] = {kPickRoadLine};
inline constexpr const wchar_t* kRdlinkPrompts[] = {kSelectLinesToLink};

}  // namespace object
