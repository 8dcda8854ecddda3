// The handlers of the green belt commands; their names and flags stand in object/commands.cpp.
#pragma once

namespace object {

void rdgrnbk();
void mkgrnln();

// The prompts the commands ask; each command's row names its own, in order.
inline constexpr const wchar_t* kSelectCentreLinesToGreen = L"\n选择道路中线:";
inline constexpr const wchar_t* kOpeningFirstPoint = L"\n输入第一点或[断口长度(L)]:";
inline constexpr const wchar_t* kOpeningLength = L"输入断口长度";
inline constexpr const wchar_t* kOpeningSecondPoint = L"\n第二点:";
inline constexpr const wchar_t* kMkgrnlnPrompts[] = {kSelectCentreLinesToGreen};
inline constexpr const wchar_t* kRdgrnbkPrompts[] = {kOpeningFirstPoint, kOpeningLength,
                                                     kOpeningSecondPoint};

}  // namespace object
