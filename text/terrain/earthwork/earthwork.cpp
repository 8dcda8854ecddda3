/*
 * Measures the cut and fill of selected terrain triangles against a horizontal level and prints
 * them as a table. EarthworkReport copies the corners into one flat array, three a triangle, and
 * the balance search and the final totals both walk that array through earthworkAt. The volumes
 * and areas of a single triangle come from triangleEarthwork. Totals start from zero in each pass,
 * while one ElevationRange is carried through all of them; repeated passes leave it the same,
 * since it depends on the corners and not on the level.
 */
#include "text/terrain/earthwork/earthwork.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/ge/vector3d.h"
#include "host/rx/print.h"
#include "text/common/sel_set.h"
#include "text/terrain/common/tin_triangles.h"

namespace text {
namespace {

constexpr int kBalanceIterations = 10;
constexpr double kBalanceTolerance = 100;
constexpr wchar_t kPad[] = L"                  ";  // 18 blanks

// On the edge from the lower corner p to the higher corner r, the point at the level.
AcGePoint3d levelCrossing(const AcGePoint3d& p, const AcGePoint3d& r, double level) {
  // Needs r.z above p.z, or the division fails; the callers pass only edges whose lower end is
  // below the level and whose upper end is at or above it.
  const double t = (level - p.z) / (r.z - p.z);
  return AcGePoint3d(p.x + (r.x - p.x) * t, p.y + (r.y - p.y) * t, level);
}

CString reportColumn(const wchar_t* label, double value, int decimals) {
  CString text;
  text.Format(decimals == 4 ? L"%s: %.4f%s" : L"%s: %.2f%s", label, value, kPad);
  return text;
}

CString reportLine(const CString& first, const CString& second, const CString& third) {
  // The 18 blanks of kPad make even the shortest column longer than its cut, so the columns line
  // up; a very long number loses its last digits here.
  return L"\n" + first.Left(23) + L" " + second.Left(25) + L" " + third;
}

}  // namespace

int TriangleAreas(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3,
                  double& trueArea, double& planArea) {
  const AcGeVector3d a = p2 - p1, b = p3 - p1;
  // The cross product is twice the triangle's area in space, and its z part alone twice the area
  // in plan. The order of the corners does not matter.
  trueArea = a.crossProduct(b).length() / 2;
  planArea = std::fabs(a.x * b.y - a.y * b.x) / 2;
  return 1;
}

void triangleEarthwork(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3,
                       double level, EarthworkTotals& totals, ElevationRange& range) {
  double S = 0, A = 0;
  TriangleAreas(p1, p2, p3, S, A);
  // Mean height above the level, so d * A is the signed volume, cut minus fill. The split cases
  // compute one part as a pyramid and get the other from this.
  const double d = (p1.z + p2.z + p3.z) / 3 - level;
  AcGePoint3d L = p1, M = p2, H = p3;
  if (L.z > M.z) std::swap(L, M);
  if (L.z > H.z) std::swap(L, H);
  if (M.z > H.z) std::swap(M, H);
  range.lowest = std::min(range.lowest, L.z);
  range.highest = std::max(range.highest, H.z);
  EarthworkTotals add;
  // A flat triangle exactly at the level lands here: no volume, but its area counts as cut.
  if (level <= L.z) {
    add.cut = std::fabs(d * A);
    add.cutSurface = S;
    add.cutPlan = A;
  } else if (level >= H.z) {
    add.fill = std::fabs(d * A);
    add.fillSurface = S;
    add.fillPlan = A;
  } else if (M.z < level) {
    // Only H is above. For heights 0, 0, 9, level 1 and plan area 50, the top has 64/81 of the
    // area, the cut is 105.35, d * A is 100, and the fill is 5.35.
    double St = 0, At = 0;
    TriangleAreas(H, levelCrossing(L, H, level), levelCrossing(M, H, level), St, At);
    add.cut = std::fabs(H.z - level) * At / 3;
    add.fill = std::fabs(d * A - add.cut);
    add.cutSurface = St;
    add.fillSurface = S - St;
    add.cutPlan = At;
    add.fillPlan = A - At;
  } else {
    // Only L is below. A level equal to M.z also comes here, and the crossing on L–M is then M
    // itself.
    double Sb = 0, Ab = 0;
    TriangleAreas(L, levelCrossing(L, H, level), levelCrossing(L, M, level), Sb, Ab);
    add.fill = std::fabs(L.z - level) * Ab / 3;
    add.cut = std::fabs(d * A + add.fill);
    add.fillSurface = Sb;
    add.cutSurface = S - Sb;
    add.fillPlan = Ab;
    add.cutPlan = A - Ab;
  }
  totals.cut += add.cut;
  totals.fill += add.fill;
  totals.cutSurface += add.cutSurface;
  totals.fillSurface += add.fillSurface;
  totals.cutPlan += add.cutPlan;
  totals.fillPlan += add.fillPlan;
}

int TriangleEarthwork(AcDbObjectId triangle, double level, EarthworkTotals& totals,
                      ElevationRange& range) {
  AcGePoint3dArray corners;
  GetTriangleVertices(triangle, corners);
  if (corners.length() != 3) return 0;
  triangleEarthwork(corners[0], corners[1], corners[2], level, totals, range);
  return 1;
}

AcGePoint3dArray tinCorners(const AcDbObjectIdArray& triangles) {
  AcGePoint3dArray corners;
  AcGePoint3dArray one;
  for (AcDbObjectId id : triangles) {
    // Emptied so that the test for three corners speaks of this entity alone.
    one.setLogicalLength(0);
    GetTriangleVertices(id, one);
    if (one.length() == 3) corners.append(one);
  }
  return corners;
}

EarthworkTotals earthworkAt(const AcGePoint3dArray& corners, double level, ElevationRange& range) {
  EarthworkTotals totals;
  for (int i = 0; i + 2 < corners.length(); i += 3)
    triangleEarthwork(corners[i], corners[i + 1], corners[i + 2], level, totals, range);
  return totals;
}

double balanceLevel(const AcGePoint3dArray& corners, ElevationRange& range) {
  double h = 0;
  for (int i = 0; i < kBalanceIterations; ++i) {
    const EarthworkTotals totals = earthworkAt(corners, h, range);
    // Tested before the correction but acted on after it, so a small difference is still
    // corrected. For flat ground at 10 with plan area 50, the first pass gives 500 / 50 = 10 and
    // the second stops.
    const bool last = std::fabs(totals.cut - totals.fill) < kBalanceTolerance;
    const double plan = totals.cutPlan + totals.fillPlan;
    // Without plan area, as with no triangles, the level stays where it is.
    if (plan != 0) h += (totals.cut - totals.fill) / plan;
    if (last) break;
  }
  return h;
}

std::vector<CString> earthworkReportLines(double level, double balance,
                                          const EarthworkTotals& t, const ElevationRange& range) {
  // Equal volumes count as more fill, shown with 0.00.
  const bool moreCut = t.cut > t.fill;
  return {
      reportLine(reportColumn(L"平场标高", level, 4), reportColumn(L"最小高程值", range.lowest, 2), L""),
      reportLine(reportColumn(L"土方平衡高度", balance, 4), reportColumn(L"最大高程值", range.highest, 2), L""),
      CString(L"\n──────────────────────"),
      reportLine(reportColumn(L"挖方量", t.cut, 2), reportColumn(L"挖方表面积", t.cutSurface, 2),
           reportColumn(L"挖方平面面积", t.cutPlan, 2)),
      reportLine(reportColumn(L"填方量", t.fill, 2), reportColumn(L"填方表面积", t.fillSurface, 2),
           reportColumn(L"填方平面面积", t.fillPlan, 2)),
      reportLine(moreCut ? reportColumn(L"挖方多于填方", t.cut - t.fill, 2)
                   : reportColumn(L"填方多于挖方", t.fill - t.cut, 2),
           reportColumn(L"总表面积", t.cutSurface + t.fillSurface, 2),
           reportColumn(L"总平面面积", t.cutPlan + t.fillPlan, 2)),
  };
}

int EarthworkReport(double level) {
  AcGePoint3dArray corners;
  {
    CSelSet selection;
    if (!SelectTinTriangles(selection, 0, 1)) return 0;
    corners = tinCorners(selection.ids());
  }
  ElevationRange range;
  const double balance = balanceLevel(corners, range);
  const EarthworkTotals totals = earthworkAt(corners, level, range);
  for (const CString& text : earthworkReportLines(level, balance, totals, range))
    acutPrintf(L"%s", text.GetString());
  return 1;
}

}  // namespace text
