// The handler of the road offsetting command; its name and flags stand in object/commands.cpp.
#pragma once

namespace object {

void rdofst();

inline constexpr const wchar_t* kSelectCentreLinesToRecode = L"\n选择原有道路中线:";
inline constexpr const wchar_t* kRdofstPrompts[] = {kSelectCentreLinesToRecode};

}  // namespace object
