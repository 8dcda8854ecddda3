// The four drawing modes that interactive helpers clear and must give back, set to values a test
// can tell from the cleared ones.
#pragma once

#include <array>

#include "plandb/helpers/command_input.h"

namespace drawingmodes {

inline constexpr std::array<const wchar_t*, 4> kNames = {L"OSMODE", L"BLIPMODE", L"CMDECHO",
                                                         L"REGENMODE"};
inline constexpr std::array<int, 4> kSet = {37, 1, 1, 1};

inline void set() {
  for (size_t i = 0; i < kNames.size(); ++i) M_SetSysVar(kNames[i], kSet[i]);
}

inline std::array<int, 4> now() {
  std::array<int, 4> values{};
  for (size_t i = 0; i < kNames.size(); ++i) M_GetSysVar(kNames[i], values[i]);
  return values;
}

}  // namespace drawingmodes
