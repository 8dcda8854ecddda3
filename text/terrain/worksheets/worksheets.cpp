/*
 * Converts between worksheet cells or comma-separated row texts and drawing geometry: elevation
 * points on one side, polyline vertices with bulges on the other. The readers find their columns
 * by name through SheetTexts, then walk the rows below the names. The writers build a name row, a
 * definition row and one row for each point. North and east are swapped in both directions, so
 * coordinates survive a round trip to the three written decimals.
 */
#include "text/terrain/worksheets/worksheets.h"

#include <cmath>
#include <cwchar>

#include "host/base/format.h"
#include "host/db/curve.h"
#include "host/db/opened.h"
#include "plandb/helpers/curve_sampling.h"

namespace text {
namespace {

// Compared with the 3D distance, so two points at one place with different heights don't count as
// repeated.
constexpr double kSamePoint = 0.00001;
constexpr double kPi = 3.14159265358979323846;

CString formatted(const wchar_t* format, auto... values) {
  return formatWide(format, values...).c_str();
}

}  // namespace

int SheetTexts::column(const wchar_t* name) const {
  int found = -1;
  for (int c = 0; c < columns && c < cells.GetSize(); ++c)
    if (cells[c].CompareNoCase(name) == 0) found = c;
  return found;
}

double cellNumber(const CString& cell) { return std::wcstod(cell.GetString(), nullptr); }

bool lsdPointsOfSheet(const SheetTexts& sheet, std::vector<AcGePoint3d>& points) {
  const int x = sheet.column(L"X"), y = sheet.column(L"Y"), z = sheet.column(L"Z");
  if (x < 0 || y < 0) return false;
  for (int row = 1; row < sheet.rows(); ++row) {
    const CString& north = sheet.at(row, x);
    const CString& east = sheet.at(row, y);
    if (north.IsEmpty() || east.IsEmpty()) continue;
    points.emplace_back(cellNumber(east), cellNumber(north),
                        z < 0 ? 0.0 : cellNumber(sheet.at(row, z)));
  }
  return true;
}

CStringArray lsdRows(const AcGePoint3dArray& points) {
  CStringArray rows;
  rows.Add(L"序号,X,Y,Z");
  rows.Add(L"序号 NUMBER,X DOUBLE,Y DOUBLE,Z DOUBLE");
  for (int i = 0; i < points.length(); ++i)
    rows.Add(formatted(L"%d,%.3f,%.3f,%.3f", i, points[i].y, points[i].x, points[i].z));
  return rows;
}

bool polylineOfSheet(const SheetTexts& sheet, AcGePoint2dArray& points, AcGeDoubleArray& bulges) {
  const int x = sheet.column(L"X"), y = sheet.column(L"Y"), angle = sheet.column(L"角度");
  if (x < 0 || y < 0) return false;
  for (int row = 1; row < sheet.rows(); ++row) {
    points.append({cellNumber(sheet.at(row, y)), cellNumber(sheet.at(row, x))});
    const double degrees = angle < 0 ? 0.0 : cellNumber(sheet.at(row, angle));
    // A bulge is the tangent of a quarter of the arc's angle: 180 degrees gives tan(45°) = 1, a
    // half circle, and a negative angle gives a negative bulge.
    bulges.append(std::tan(degrees * 0.25 * kPi / 180));
  }
  return true;
}

CStringArray polylineRows(const AcGePoint3dArray& points, const AcGeDoubleArray& bulges) {
  CStringArray rows;
  rows.Add(L"序号,X,Y,Z,半径,角度");
  rows.Add(L"序号 NUMBER,X DOUBLE,Y DOUBLE,Z DOUBLE,半径 DOUBLE,角度 DOUBLE");
  const int n = points.length();
  for (int i = 0; i < n; ++i) {
    double radius = 0, angle = 0;
    // The last vertex has no next one to measure a chord to, so bulges needs entries only up to
    // the vertex before it.
    if (i + 1 < n && bulges[i] != 0) {
      const double chord = AcGePoint2d(points[i].x, points[i].y)
                               .distanceTo(AcGePoint2d(points[i + 1].x, points[i + 1].y));
      const double theta = 4 * std::atan(bulges[i]);
      const double h = std::sin(theta / 2);
      // Half the chord over the sine of half the angle: bulge 1 and chord 10 give theta = pi, h =
      // 1, radius 5 and angle 180. With bulge -1 the radius stays 5 and only the angle turns
      // negative.
      radius = h != 0 ? std::fabs(chord * 0.5 / h) : 0.0;
      angle = theta * 180 / kPi;
    }
    rows.Add(formatted(L"%d,%.3f,%.3f,%.3f,%.3f,%.6f", i, points[i].y, points[i].x, points[i].z,
                       radius, angle));
  }
  return rows;
}

int ReadPolylinePoints(AcDbObjectId id, AcGePoint3dArray& points, AcGeDoubleArray& bulges) {
  Opened<AcDbCurve> curve(id, AcDb::kForRead);
  if (!curve) return 0;
  // Read into local arrays first, so a failed read leaves the caller's lists as they were.
  AcGePoint3dArray read;
  AcGeDoubleArray readBulges;
  if (!M_GetCurve3dPts(curve.get(), read, readBulges)) return 0;
  points.append(read);
  bulges.append(readBulges);
  return 1;
}

bool findLsdPoint(const AcGePoint3dArray& points, int mode, AcGePoint3d& found) {
  if (points.isEmpty()) return false;
  if (mode == 2) {
    for (int i = 0; i < points.length(); ++i)
      for (int j = i + 1; j < points.length(); ++j)
        if (points[i].distanceTo(points[j]) < kSamePoint) {
          found = points[i];
          return true;
        }
    return false;
  }
  AcGePoint3d highest = points[0], lowest = points[0];
  for (int i = 1; i < points.length(); ++i) {
    // Strict comparisons keep the earlier of equal heights.
    if (points[i].z > highest.z)
      highest = points[i];
    else if (points[i].z < lowest.z)
      lowest = points[i];
  }
  found = mode == 0 ? highest : lowest;
  return true;
}

}  // namespace text
