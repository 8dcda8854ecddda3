/*
 * Turns four corner differences into signed areas and volumes of cut and fill. TfCalcSquare counts
 * the corners on each side and picks a shape; the helpers place the zero line by linear
 * interpolation along the edges and take each part's volume as its area times a mean height. They
 * work with absolute values and put the cut sign back at the end.
 */
#include "vexo/checks/earthwork/square_formula.h"

#include <cmath>

namespace vexo {
namespace {

double quotient(double numerator, double divisor) { return divisor == 0 ? 0 : numerator / divisor; }

// The lone corner's triangle cut off by the zero line, and the rest of the square.
TfSquareResult loneCorner(double s, const TfCorners& c, int k) {
  int nFill = 0, nCut = 0;
  for (double v : c) {
    if (v > 0) ++nFill;
    if (v < 0) ++nCut;
  }
  int lone = 0;
  // With one fill corner that one is lone, else the cut corner is; this agrees with k being 3 or
  // 1.
  for (int i = 0; i < 4; ++i)
    if ((nFill == 1 && c[i] > 0) || (nFill != 1 && c[i] < 0)) {
      lone = i;
      break;
    }
  const double m = std::abs(c[lone]);
  const double p = std::abs(c[(lone + 1) % 4]);
  const double q = std::abs(c[(lone + 2) % 4]);
  const double r = std::abs(c[(lone + 3) % 4]);
  // The legs are m*s/(m+p) and m*s/(m+r). For 1, 1, -1, 1 and s = 20 both are 10, so the triangle
  // is 50 and its volume 50 * 1 / 3 = 16.67.
  const double triangle = quotient(m * m * s * s, 2 * (m + p) * (m + r));
  const double triangleVolume = triangle * m / 3;
  const double rest = s * s - triangle;
  // The rest has five corners, two of them zero points. A neighbour at 0 coincides with its zero
  // point, which leaves four, or three when both are 0. In the example above, 350 * 3 / 5 = 210.
  const double divisor = (p == 0 && r == 0) ? 3 : (p == 0 || r == 0) ? 4 : 5;
  const double restVolume = rest * (p + q + r) / divisor;
  TfSquareResult result;
  if (k == 1) {
    result.cutArea = -triangle;
    result.cutVolume = -triangleVolume;
    result.fillArea = rest;
    result.fillVolume = restVolume;
  } else {
    result.fillArea = triangle;
    result.fillVolume = triangleVolume;
    result.cutArea = -rest;
    result.cutVolume = -restVolume;
  }
  return result;
}

// Two fill and two cut corners: the zero line splits the square into two trapezoids.
TfSquareResult twoSides(double s, const TfCorners& c) {
  const double a0 = std::abs(c[0]), a1 = std::abs(c[1]), a2 = std::abs(c[2]), a3 = std::abs(c[3]);
  double first = 0, firstVolume = 0, second = 0, secondVolume = 0;
  if (c[0] * c[1] > 0) {  // the zero line runs from the left edge to the right edge
    // Distances from the top edge down to the zero line. For 3, 3, -1, -1 and s = 20 both are 15,
    // so first is 300 with volume 300 * 6 / 4 = 450, and second is 100 with volume 50.
    const double left = quotient(a0 * s, a0 + a3), right = quotient(a1 * s, a1 + a2);
    first = (left + right) * s / 2;
    firstVolume = first * (a0 + a1) / 4;
    second = s * s - first;
    secondVolume = second * (a2 + a3) / 4;
  } else {
    const double top = quotient(a0 * s, a0 + a1), bottom = quotient(a3 * s, a3 + a2);
    first = (top + bottom) * s / 2;
    firstVolume = first * (a0 + a3) / 4;
    second = s * s - first;
    secondVolume = second * (a1 + a2) / 4;
  }
  TfSquareResult result;
  // The first part holds the upper-left corner, so that corner's sign tells which part is fill.
  if (c[0] > 0) {
    result = {firstVolume, -secondVolume, first, -second};
  } else {
    result = {secondVolume, -firstVolume, second, -first};
  }
  return result;
}

}  // namespace

TfSquareResult TfCalcSquare(double spacing, const TfCorners& corners) {
  const double s = spacing;
  int nFill = 0, nCut = 0;
  for (double v : corners) {
    if (v > 0) ++nFill;
    if (v < 0) ++nCut;
  }
  // Corners 1, 1, 0, 0 give 0, all fill; 1, -1, 0, 0 give 3, a lone fill corner; four zeros give
  // 4.
  const int k = nFill <= nCut ? 4 - nFill : nCut;
  const double sum = corners[0] + corners[1] + corners[2] + corners[3];
  TfSquareResult result;
  switch (k) {
    case 0:
      result.fillArea = s * s;
      result.fillVolume = s * s * sum / 4;
      break;
    case 4:
      result.cutArea = -s * s;
      // The sum is not above 0 here, so the volume needs no minus, unlike the area.
      result.cutVolume = s * s * sum / 4;
      break;
    case 2: result = twoSides(s, corners); break;
    default: result = loneCorner(s, corners, k); break;
  }
  return result;
}

}  // namespace vexo
