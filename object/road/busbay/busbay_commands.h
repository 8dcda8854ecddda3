// The handler of the bus bay command; its name and flags stand in object/commands.cpp.
#pragma once

namespace object {

void gwpark();

// The prompts the command asks, in order: the red line, the kerb and the start, or the settings.
inline constexpr const wchar_t* kPickRedLineOrSettings = L"\n选择道路红线或[设置参数(S)]:";
inline constexpr const wchar_t* kPickKerbLine = L"\n选择道路侧石线:";
inline constexpr const wchar_t* kBayStartPoint = L"\n输入起点:";
inline constexpr const wchar_t* kBusBaySettings[] = {L"站台宽度", L"拓宽车道宽度", L"进站缓长",
                                                     L"站 台 长", L"出站缓长"};
inline constexpr const wchar_t* kGwparkPrompts[] = {
    kPickRedLineOrSettings, kPickKerbLine,      kBayStartPoint,     kBusBaySettings[0],
    kBusBaySettings[1],     kBusBaySettings[2], kBusBaySettings[3], kBusBaySettings[4]};

}  // namespace object
