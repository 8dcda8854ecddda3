// The road information table.
#pragma once

namespace rgix {

void RdOutGrid();

// RdOutGrid asks for the lines, then lists them in a dialog.
inline constexpr const wchar_t* kPickRoadInfoLines = L"\n选择多个道路信息线:";
inline constexpr const wchar_t* kRdOutGridPrompts[] = {kPickRoadInfoLines};

}  // namespace rgix
