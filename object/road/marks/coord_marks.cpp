// M_AddCoordMark and the label placement of rdzb and MultiPxaZb.
#include "object/road/marks/coord_marks.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/ed/ssget.h"
#include "host/ge/pi.h"
#include "object/road/road_layers/road_layers.h"
#include "plandb/entities/drafting/coordinate_marker.h"
#include "plandb/helpers/curve_editing.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/polygon_tests.h"

namespace object {
namespace {

// True when a mark of the layer crosses the vertical segment 5 below to 5 above the point.
bool markedAlready(const CString& layer, const AcGePoint3d& point) {
  SelectionSetGuard marks;
  if (!M_SelectAllByGroups(8, layer, 0, L"PXA_ZB", marks.name())) return false;
  AcDbLine probe(AcGePoint3d(point.x, point.y - 5, 0), AcGePoint3d(point.x, point.y + 5, 0));
  for (AcDbObjectId id : pxaSelectionSetIds(marks.name())) {
    Opened<AcDbEntity> mark(id, AcDb::kForRead);
    AcGePoint3dArray crossings;
    if (mark && M_IntersectWith(mark.get(), &probe, AcDb::kOnBothOperands, crossings) &&
        crossings.length() > 0)
      return true;
  }
  return false;
}

double bisector(double a, double b) {
  double d = a - b;
  if (d < 0) d += 2 * kPi;
  return b + d / 2;
}

}  // namespace

int M_AddCoordMark(const CString& layer, const AcGePoint3d& point, const AcGePoint3d& textPoint,
                   double h, int decimals) {
  if (markedAlready(layer, point)) return 0;
  int units = 1;
  M_GetPageUnit(units);
  auto mark = std::make_unique<AcdbPxaZb>();
  mark->setDatabaseDefaults();
  mark->SetParm(L"DIMST", 61, point, point, textPoint, h, static_cast<short>(decimals),
                units == 1000 ? 1 : 0, 1, 0, 0);
  mark->setLayer(layer.GetString());
  AcDbObjectId id;
  if (!M_Append(mark.get(), id)) return 0;
  mark.release()->close();
  return 1;
}

AcGePoint3d bendLabelPoint(const AcGePoint2d& p, double a, double c, double h) {
  const double s = ((a > 0 && a <= kPi / 2) || a > kPi) ? -1 : 1;
  if (c < 20) c = 20;
  return AcGePoint3d(p.x + 0.75 * c + h, p.y + s * (0.75 * c + h), 0);
}

std::vector<double> vertexLeaderAngles(const std::vector<AcGePoint2d>& vertices, int mode,
                                       double fixedDegrees) {
  const size_t n = vertices.size();
  AcGePoint2dArray polygon;
  for (const AcGePoint2d& v : vertices) polygon.append(v);
  const bool cw = M_PolyIsClockWise(polygon) == 1;
  std::vector<double> angles;
  for (size_t i = 0; i < n; ++i) {
    const AcGePoint2d& c = vertices[i];
    const double aP = M_Angle(c, vertices[(i + n - 1) % n]);
    const double aN = M_Angle(c, vertices[(i + 1) % n]);
    if (mode == 1)
      angles.push_back(cw ? bisector(aN, aP) : bisector(aP, aN));
    else if (mode == 2)
      angles.push_back(cw ? bisector(aP, aN) : bisector(aN, aP));
    else
      angles.push_back(fixedDegrees * kPi / 180);
  }
  return angles;
}

int nearestToPlusX(const AcGePoint2d& p, const std::vector<AcGePoint2d>& centres) {
  int best = -1;
  double bound = kPi;
  for (size_t i = 0; i < centres.size(); ++i) {
    double a = M_Angle(p, centres[i]);
    if (a > kPi) a = 2 * kPi - a;
    if (a < bound) {
      bound = a;
      best = static_cast<int>(i);
    }
  }
  return best;
}

}  // namespace object
