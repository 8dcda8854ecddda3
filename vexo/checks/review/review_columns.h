// The column sets of the control-index review window by mode.
#pragma once

#include <span>

namespace vexo {

struct ReviewColumn {
  const wchar_t* heading;
  int characters;  // width in characters of "1"
};

// The modes of the review window.
enum ReviewMode : int { kBalanceMode = 1, kRoadMode = 3, kIndexMode = 16, kLimitMode = 101 };

// The columns of the mode: balance (1), road (3), index (16), limits (101), else facility.
std::span<const ReviewColumn> ReviewColumnsOf(int mode);

// A column's width in pixels from the list's width of "1".
constexpr int ReviewColumnWidth(const ReviewColumn& column, int widthOfOne) {
  return widthOfOne * column.characters + 15;
}

}  // namespace vexo
