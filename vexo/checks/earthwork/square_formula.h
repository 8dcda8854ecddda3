// The cut and fill of one grid square from the elevation differences (design minus current:
// positive fill, negative cut) at its corners, listed upper-left, upper-right, lower-right,
// lower-left.
#pragma once

#include <array>

namespace vexo {

// Cut quantities are carried negative.
struct TfSquareResult {
  double fillVolume = 0;  // never negative
  double cutVolume = 0;   // never positive
  double fillArea = 0;    // never negative
  double cutArea = 0;     // never positive

  TfSquareResult& operator+=(const TfSquareResult& other) {
    fillVolume += other.fillVolume;
    cutVolume += other.cutVolume;
    fillArea += other.fillArea;
    cutArea += other.cutArea;
    return *this;
  }
};

using TfCorners = std::array<double, 4>;

// The square formula: the class of the square (how many corners lie on the cut side, a zero
// corner counting with the side that has no more corners than the other), then its whole, corner
// triangle or two-part shapes. A quotient whose divisor is 0 counts as 0.
TfSquareResult TfCalcSquare(double spacing, const TfCorners& corners);

}  // namespace vexo
