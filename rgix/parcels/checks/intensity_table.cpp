/*
 * Turns a land-use code, a height limit and a net area into class numbers and finds the
 * development limits for them in a constant table. A caller takes the class of the code first,
 * because the height class depends on it, then the area class, and passes them with the region
 * type to the lookup. The lookup returns a pointer into the table, or null where no row fits. The
 * minimum land area stands apart: it has its own letters and height steps and does not read the
 * table. Nothing here changes after start-up, so calls do not affect each other.
 */
#include "rgix/parcels/checks/intensity_table.h"

#include <cwctype>

namespace rgix {
namespace {

// Rows are filled by position, so the order of these fields must match the braces of the table
// below. A row is found by its first three fields together, not by its place in the table.
struct IntensityRow {
  int region;
  LandUseClass cls;
  // The number has a meaning only together with the class: 1 stands for 10 to 27 m in a kR row but
  // for 24 m and more in a kA1 row.
  int heightClass;
  // Indexed by the result of areaClass. In each region and class the two highest height classes
  // hold the same first cell, so below 2500 square metres going from one to the other changes no
  // limit.
  IntensityLimit byArea[5];
};

// Region 0 一类地区, 1 二类地区, 2 三类地区; the comment gives the height limits in metres.
constexpr IntensityRow kIntensity[] = {
    {0,
     LandUseClass::kR,
     0,
     {{0.55, 24, 45}, {0.6, 25, 45}, {0.6, 25, 45}, {0.55, 24, 45}, {0.5, 22, 48}}},  // ≤ 9
    {0,
     LandUseClass::kR,
     1,
     {{2.5, 40, 25}, {2.4, 38, 28}, {2.2, 35, 30}, {2, 32, 32}, {1.8, 30, 35}}},  // 10–27
    {0,
     LandUseClass::kR,
     2,
     {{2.5, 40, 25}, {4, 33, 30}, {3.8, 30, 32}, {3.5, 28, 35}, {3.2, 25, 38}}},  // ≥ 28
    {0,
     LandUseClass::kA1,
     0,
     {{3.5, 50, 20}, {3.3, 48, 22}, {3, 45, 25}, {2.8, 42, 28}, {2.6, 40, 30}}},  // ≤ 23
    {0,
     LandUseClass::kA1,
     1,
     {{3.5, 50, 20}, {7.5, 42, 25}, {7, 40, 28}, {6.5, 38, 30}, {6, 36, 32}}},  // ≥ 24
    {0,
     LandUseClass::kB14,
     0,
     {{3.2, 48, 22}, {3, 42, 25}, {2.8, 40, 28}, {2.6, 38, 30}, {2.4, 36, 32}}},  // ≤ 23
    {0,
     LandUseClass::kB14,
     1,
     {{3.2, 48, 22}, {7, 40, 25}, {6.5, 38, 30}, {6, 36, 32}, {5.5, 35, 35}}},  // ≥ 24
    {0,
     LandUseClass::kB1,
     0,
     {{3.6, 52, 18}, {3.6, 52, 18}, {3.5, 50, 20}, {3.2, 48, 22}, {3, 45, 25}}},  // ≤ 23
    {0,
     LandUseClass::kB1,
     1,
     {{3.6, 52, 18}, {8, 48, 22}, {7.5, 46, 24}, {7, 45, 25}, {6.5, 42, 28}}},  // ≥ 24
    {0,
     LandUseClass::kM,
     0,
     {{1, 48, 22}, {1.2, 52, 18}, {1.4, 55, 15}, {1.2, 52, 18}, {1, 48, 22}}},  // ≤ 9
    {0,
     LandUseClass::kM,
     1,
     {{1.8, 40, 30}, {2, 42, 28}, {2.2, 45, 25}, {2, 42, 28}, {1.8, 40, 30}}},  // 10–23
    {0,
     LandUseClass::kM,
     2,
     {{1.8, 40, 30}, {3.2, 33, 36}, {3.5, 35, 35}, {3.2, 33, 36}, {3, 32, 38}}},  // ≥ 24
    {0,
     LandUseClass::kW,
     0,
     {{0.9, 45, 25}, {1, 48, 22}, {1.2, 52, 18}, {1, 48, 22}, {0.9, 45, 25}}},  // ≤ 9
    {0,
     LandUseClass::kW,
     1,
     {{1.8, 40, 30}, {2, 42, 28}, {2.2, 45, 25}, {2, 42, 28}, {1.8, 40, 30}}},  // 10–23
    {0,
     LandUseClass::kW,
     2,
     {{1.8, 40, 30}, {3, 32, 38}, {3.2, 35, 35}, {3, 32, 38}, {2.8, 30, 40}}},  // ≥ 24
    {1,
     LandUseClass::kR,
     0,
     {{0.55, 24, 45}, {0.6, 25, 45}, {0.6, 25, 45}, {0.55, 24, 45}, {0.5, 22, 48}}},  // ≤ 9
    {1,
     LandUseClass::kR,
     1,
     {{2, 32, 32}, {1.8, 30, 35}, {1.8, 30, 35}, {1.6, 28, 38}, {1.5, 26, 40}}},  // 10–27
    {1,
     LandUseClass::kR,
     2,
     {{2, 32, 32}, {3.5, 28, 35}, {3.5, 28, 35}, {3.2, 25, 38}, {3, 24, 40}}},  // ≥ 28
    {1,
     LandUseClass::kA1,
     0,
     {{2.6, 40, 30}, {2.8, 42, 28}, {2.8, 42, 28}, {2.6, 40, 30}, {2.4, 38, 32}}},  // ≤ 23
    {1,
     LandUseClass::kA1,
     1,
     {{2.6, 40, 30}, {6.5, 38, 30}, {6.5, 38, 30}, {6, 36, 32}, {5.5, 35, 35}}},  // ≥ 24
    {1,
     LandUseClass::kB14,
     0,
     {{2.4, 36, 32}, {2.6, 38, 30}, {2.6, 38, 30}, {2.4, 36, 32}, {2.2, 34, 36}}},  // ≤ 23
    {1,
     LandUseClass::kB14,
     1,
     {{2.4, 36, 32}, {6, 36, 32}, {6, 36, 32}, {5.5, 35, 35}, {5, 32, 38}}},  // ≥ 24
    {1,
     LandUseClass::kB1,
     0,
     {{3, 45, 25}, {3.2, 48, 22}, {3.2, 48, 22}, {3, 45, 25}, {2.8, 42, 28}}},  // ≤ 23
    {1,
     LandUseClass::kB1,
     1,
     {{3, 45, 25}, {7, 45, 25}, {7, 45, 25}, {6.5, 42, 28}, {6, 40, 30}}},  // ≥ 24
    {1,
     LandUseClass::kM,
     0,
     {{1, 48, 22}, {1.1, 50, 20}, {1.1, 50, 20}, {1, 48, 22}, {0.9, 45, 25}}},  // ≤ 9
    {1,
     LandUseClass::kM,
     1,
     {{1.8, 40, 30}, {2, 42, 28}, {2, 42, 28}, {1.8, 40, 30}, {1.6, 38, 32}}},  // 10–23
    {1,
     LandUseClass::kM,
     2,
     {{1.8, 40, 30}, {3, 32, 38}, {3, 32, 38}, {2.8, 30, 40}, {2.6, 28, 42}}},  // ≥ 24
    {1,
     LandUseClass::kW,
     0,
     {{0.9, 45, 25}, {1, 48, 22}, {1, 48, 22}, {0.9, 45, 25}, {0.8, 42, 28}}},  // ≤ 9
    {1,
     LandUseClass::kW,
     1,
     {{1.8, 40, 30}, {2, 42, 28}, {2, 42, 28}, {1.8, 40, 30}, {1.6, 38, 32}}},  // 10–23
    {1,
     LandUseClass::kW,
     2,
     {{1.8, 40, 30}, {3, 32, 38}, {3, 32, 38}, {2.8, 30, 40}, {2.6, 28, 42}}},  // ≥ 24
    {2,
     LandUseClass::kR,
     0,
     {{0.5, 22, 48}, {0.6, 24, 45}, {0.6, 24, 45}, {0.5, 22, 48}, {0.5, 20, 50}}},  // ≤ 9
    {2,
     LandUseClass::kR,
     1,
     {{1.8, 30, 35}, {1.6, 28, 38}, {1.6, 28, 38}, {1.5, 26, 40}, {1.4, 24, 45}}},  // 10–27
    {2,
     LandUseClass::kR,
     2,
     {{1.8, 30, 35}, {3, 24, 40}, {3, 24, 40}, {2.8, 22, 45}, {2.6, 22, 48}}},  // ≥ 28
    {2,
     LandUseClass::kA1,
     0,
     {{2.4, 38, 32}, {2.6, 40, 30}, {2.6, 40, 30}, {2.4, 38, 32}, {2.2, 36, 34}}},  // ≤ 23
    {2,
     LandUseClass::kA1,
     1,
     {{2.4, 38, 32}, {6, 36, 32}, {6, 36, 32}, {5.5, 35, 35}, {5, 32, 38}}},  // ≥ 24
    {2,
     LandUseClass::kB14,
     0,
     {{2, 32, 38}, {2.2, 34, 36}, {2.4, 36, 32}, {2.2, 34, 36}, {2, 32, 38}}},  // ≤ 23
    {2,
     LandUseClass::kB14,
     1,
     {{2, 32, 38}, {5, 32, 38}, {5.5, 35, 35}, {5, 32, 38}, {4.5, 30, 40}}},  // ≥ 24
    {2,
     LandUseClass::kB1,
     0,
     {{2, 40, 30}, {2.8, 42, 28}, {3, 45, 25}, {2.8, 42, 28}, {2, 40, 30}}},  // ≤ 23
    {2,
     LandUseClass::kB1,
     1,
     {{2, 40, 30}, {6, 40, 30}, {6.5, 42, 28}, {6, 40, 30}, {5.5, 38, 32}}},  // ≥ 24
    {2,
     LandUseClass::kM,
     0,
     {{0.8, 42, 28}, {0.9, 45, 25}, {1, 48, 22}, {0.9, 45, 25}, {0.8, 42, 28}}},  // ≤ 9
    {2,
     LandUseClass::kM,
     1,
     {{1.6, 38, 32}, {1.8, 40, 30}, {1.8, 40, 30}, {1.6, 38, 32}, {1.4, 35, 35}}},  // 10–23
    {2,
     LandUseClass::kM,
     2,
     {{1.6, 38, 32}, {2.6, 28, 42}, {2.8, 30, 40}, {2.6, 28, 42}, {2.4, 25, 45}}},  // ≥ 24
    {2,
     LandUseClass::kW,
     0,
     {{0.7, 40, 30}, {0.8, 42, 28}, {0.9, 45, 25}, {0.8, 42, 28}, {0.7, 40, 30}}},  // ≤ 9
    {2,
     LandUseClass::kW,
     1,
     {{1.6, 38, 32}, {1.8, 40, 30}, {1.8, 40, 30}, {1.6, 38, 32}, {1.4, 35, 35}}},  // 10–23
    {2,
     LandUseClass::kW,
     2,
     {{1.6, 38, 32}, {2.6, 28, 42}, {2.8, 30, 40}, {2.6, 28, 42}, {2.4, 25, 45}}},  // ≥ 24
};

// Folds one character to upper case, so the tests against capital letters below also take codes
// typed in small letters.
wchar_t upperAt(const CString& code, int index) {
  return static_cast<wchar_t>(std::towupper(code.GetAt(index)));
}

}  // namespace

// Classes by prefix, except for B14, which must match as a whole. R, M and W need only the first
// letter, so R2 gives kR, while A and B codes also need the second character.
LandUseClass landUseClass(const CString& code) {
  const wchar_t first = upperAt(code, 0), second = upperAt(code, 1);
  if (first == L'R') return LandUseClass::kR;
  if (first == L'A' && second == L'1') return LandUseClass::kA1;
  // Stands before the B1 test, which would otherwise take B14 as well. Comparing the whole code
  // sends B141 on to kB1.
  if (code.CompareNoCase(L"B14") == 0) return LandUseClass::kB14;
  if (first == L'B' && second == L'1') return LandUseClass::kB1;
  if (first == L'M') return LandUseClass::kM;
  if (first == L'W') return LandUseClass::kW;
  // No table row carries kNone, so the lookup for such a code ends in null and the caller has no
  // limits to compare.
  return LandUseClass::kNone;
}

// Heights are whole metres, so 9 and 10 are neighbours with no gap between the classes. For kR, 9
// gives 0, 27 gives 1 and 28 gives 2.
int heightClass(LandUseClass cls, int height) {
  switch (cls) {
    case LandUseClass::kR: return height <= 9 ? 0 : height <= 27 ? 1 : 2;
    case LandUseClass::kA1:
    case LandUseClass::kB14:
    // These classes have two steps, and the table has no row of height class 2 for them. A new
    // step here needs new rows there.
    case LandUseClass::kB1: return height <= 23 ? 0 : 1;
    // Serves kM and kW. kNone also gets a number here, which then matches no row.
    default: return height <= 9 ? 0 : height <= 23 ? 1 : 2;
  }
}

// Each upper bound belongs to the next class: 2499 gives 0, 2500 gives 1, 19999 gives 3 and 20000
// gives 4. The tests rely on running from small to large.
int areaClass(double area) {
  if (area < 2500) return 0;
  if (area < 5000) return 1;
  if (area < 10000) return 2;
  if (area < 20000) return 3;
  return 4;
}

// Goes by the first letter alone, so it also covers codes such as A2 that have no limits in the
// table. A2 at 30 m needs 2500, for example. The height steps are the same for the four letters
// and differ from those of heightClass.
double minimumLandArea(const CString& code, int height) {
  const wchar_t first = upperAt(code, 0);
  // With 0 as the minimum, a caller that tests for a smaller area finds nothing to report.
  if (first != L'R' && first != L'A' && first != L'B' && first != L'U') return 0;
  if (height < 10) return 500;
  if (height < 28) return 800;
  if (height < 50) return 2500;
  return 3500;
}

// The pointer refers to static storage: the caller must not delete it and may keep it. Region 0,
// kB1, height class 1 and area class 1 lead to {8, 48, 22}.
const IntensityLimit* intensityLimit(int region, LandUseClass cls, int heightClass, int areaClass) {
  // The area class is used as an index into five cells and so needs a range test. The other
  // arguments are only compared, and a wrong value simply matches no row.
  if (areaClass < 0 || areaClass > 4) return nullptr;
  for (const IntensityRow& row : kIntensity)
    if (row.region == region && row.cls == cls && row.heightClass == heightClass)
      return &row.byArea[areaClass];
  // Also reached by a height class the land-use class does not have, such as 2 for kA1.
  return nullptr;
}

}  // namespace rgix
