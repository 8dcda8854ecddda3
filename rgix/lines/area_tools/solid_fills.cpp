// Solid fills: hatches with the boundary as their associative outer loop, or multi-polygons
// with the boundary's vertices as their loop.
#include "rgix/lines/area_tools/solid_fills.h"

#include "host/db/circularcurve.h"
#include "host/db/hatch.h"
#include "host/db/mpolygon.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/polyline2d.h"
#include "host/ed/usrbrk.h"
#include "host/win/progress_meter.h"
#include "plandb/helpers/curve_sampling.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "rgix/common/parcel_selection.h"

namespace rgix {
namespace {

// Turns closed boundaries already in the drawing into solid fills on the current layer.
// M_FillPickedCurves selects the curves and passes each to M_MakeSolidFill, which chooses between
// a hatch that refers to the boundary by its id and a multi-polygon that gets a copy of the
// boundary's vertices and bulges. Both makers build the new entity first, append it to the drawing
// and then close it.
constexpr Adesk::Int32 kExternalLoop = 1;
constexpr double kLoopTolerance = 1e-6;

AcDbObjectId idOf(const ads_name name) {
  AcDbObjectId id;
  acdbGetObjectId(id, name);
  return id;
}

// The loop of a lightweight or 2D polyline or a circle, the closing vertex not repeated; false
// for other kinds.
bool boundaryLoop(const AcDbObjectId& boundary, AcGePoint2dArray& points, AcGeDoubleArray& bulges) {
  Opened<AcDbCurve> curve(boundary, AcDb::kForRead);
  if (!curve) return false;
  if (!AcDbPolyline::cast(curve.get()) && !AcDbCircle::cast(curve.get()) &&
      !AcDb2dPolyline::cast(curve.get()))
    return false;
  if (!M_GetCurve2dPts(curve.get(), points, bulges)) return false;
  // The multi-polygon loop is closed by itself, so a repeated first point is dropped, together
  // with its bulge to keep the two arrays parallel.
  if (points.length() > 1 && points.first().isEqualTo(points.last())) {
    points.removeLast();
    bulges.removeLast();
  }
  // Two vertices enclose an area only with an arc between them, as in a half circle; two straight
  // segments would just run there and back.
  return points.length() >= 3 || (points.length() == 2 && bulges[0] != 0);
}

// Wider than what boundaryLoop takes: an ellipse or a spline can bound a hatch but gives no
// multi-polygon.
resbuf* closedCurveFilter() {
  return acutBuildList(-4, L"<OR", RTDXF0, L"ELLIPSE", RTDXF0, L"SPLINE", RTDXF0, L"circle", RTDXF0,
                       L"POLYLINE", RTDXF0, L"LWPOLYLINE", -4, L"OR>", 0);
}

}  // namespace

int M_MakeSolidFill(const ads_name boundary, int fillKind, AcCmColor colour) {
  CString layer;
  M_GetCurLayer(layer);
  if (fillKind == 1) return M_MakeSolidMPolygon(boundary, layer, colour);
  return M_MakeSolidHatch(boundary, layer, colour);
}

int M_MakeSolidHatch(const ads_name boundary, CString layer, AcCmColor colour) {
  auto* hatch = new AcDbHatch;
  hatch->setPattern(AcDbHatch::kPreDefined, L"SOLID");
  hatch->setDatabaseDefaults();
  hatch->setColor(colour, true);
  // Must come before appendLoop, so that the loop given by object id is tied to its boundary.
  hatch->setAssociative(true);
  AcDbObjectIdArray loop;
  loop.append(idOf(boundary));
  hatch->appendLoop(kExternalLoop, loop);
  hatch->setLayer(layer.GetString());
  // Until M_Append succeeds the hatch belongs to this function and has to be deleted; afterwards
  // the drawing owns it and it is only closed.
  if (!M_Append(hatch)) {
    delete hatch;
    return 0;
  }
  hatch->close();
  return 1;
}

int M_MakeSolidMPolygon(const ads_name boundary, CString layer, AcCmColor colour) {
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  auto* polygon = new AcDbMPolygon;
  polygon->setDatabaseDefaults();
  // The steps run left to right and stop at the first failure, so a polygon without a valid loop
  // never reaches the drawing and can still be deleted.
  if (!boundaryLoop(idOf(boundary), points, bulges) ||
      polygon->appendMPolygonLoop(points, bulges, true, kLoopTolerance) != Acad::eOk ||
      !M_Append(polygon)) {
    delete polygon;
    return 0;
  }
  polygon->setPatternAngle(0);
  polygon->setPatternScale(1);
  polygon->setFillColor(colour);
  polygon->setPattern(L"SOLID");
  polygon->setLayer(layer.GetString());
  polygon->close();
  return 1;
}

int M_FillPickedCurves(int fillKind, AcCmColor colour) {
  AcDbObjectIdArray ids;
  if (pickEntities(L"\n选择需填充的闭合实体:", false, closedCurveFilter(), ids) != RTNORM) return 0;
  bool handled = false;
  ProgressMeter meter;
  meter.start(L"正在处理", 0, ids.length());
  for (int i = 0; i < ids.length(); ++i) {
    ads_name name;
    acdbGetAdsName(name, ids[i]);
    M_MakeSolidFill(name, fillKind, colour);
    // Set whatever the fill returned, so psld asks for another selection even after a curve that
    // could not be filled.
    handled = true;
    meter.setPos(i + 1);
    // Checked after the fill: Escape keeps the fills made so far and the result is still 1.
    if (acedUsrBrk()) break;
  }
  return handled ? 1 : 0;
}

}  // namespace rgix
