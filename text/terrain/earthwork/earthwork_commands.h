// The handler of the earthwork; its name and flags stand in text/commands.cpp.
#pragma once

namespace text {

inline constexpr const wchar_t* kLevelHeight = L"输入平场标高";
inline constexpr const wchar_t* kDixinVolPrompts[] = {kLevelHeight};

void DixinVol();

}  // namespace text
