// Outlines of hatches, picked boundaries and parcels, their union, and parcel copies.
#include "rgix/common/parcel_outlines.h"

#include <memory>
#include <vector>

#include "host/db/circularcurve.h"
#include "host/db/ellipse.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "plandb/entities/land/land.h"
#include "plandb/helpers/curve_sampling.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/hatch_boundaries.h"
#include "plandb/helpers/outlines.h"
#include "plandb/helpers/polygon_union.h"
#include "rgix/common/parcel_selection.h"

namespace rgix {

int M_GetHatchOuterLoop(const AcDbHatch* hatch, AcGePoint2dArray& points, AcGeDoubleArray& bulges) {
  AcArray<AcGePoint2d> loopPoints;
  AcArray<double> loopBulges;
  AcArray<int> loops;
  M_GetHatchPline(hatch, loopPoints, loopBulges, loops);
  if (loopPoints.length() != loopBulges.length() || loops.length() < 3) return 0;
  // Each loop: a count (negative unless outer), then that many point indexes.
  for (int at = 0; at < loops.length();) {
    const int count = loops[at];
    const int size = count < 0 ? -count : count;
    if (count > 0) {
      int taken = 0;
      for (int k = at + 1; k <= at + size && k < loops.length(); ++k) {
        const int index = loops[k];
        if (index < 0 || index >= loopPoints.length()) continue;
        points.append(loopPoints[index]);
        bulges.append(loopBulges[index]);
        ++taken;
      }
      return taken > 0 ? 1 : 0;
    }
    at += size + 1;
  }
  return 0;
}

int M_PickBoundaryEntity(AcGePoint2dArray& points, AcGeDoubleArray& bulges) {
  AcDbObjectIdArray ids;
  resbuf* kinds = acutBuildList(-4, L"<OR", RTDXF0, L"LWPOLYLINE", RTDXF0, L"HATCH", RTDXF0,
                                L"CIRCLE", RTDXF0, L"ELLIPSE", -4, L"OR>", 0);
  if (pickEntities(L"\n选择圆、椭圆、填充或闭合多段线:", true, kinds, ids) != RTNORM) return 0;
  Opened<AcDbEntity> entity(ids.first(), AcDb::kForRead);
  if (!entity) return 0;
  const int before = points.length();
  if (auto* polyline = AcDbPolyline::cast(entity.get())) {
    for (unsigned int i = 0; i < polyline->numVerts(); ++i) {
      AcGePoint2d vertex;
      double bulge = 0;
      polyline->getPointAt(i, vertex);
      polyline->getBulgeAt(i, bulge);
      points.append(vertex);
      bulges.append(bulge);
    }
  } else if (auto* hatch = AcDbHatch::cast(entity.get())) {
    M_GetHatchOuterLoop(hatch, points, bulges);
  } else if (AcDbCircle::cast(entity.get()) || AcDbEllipse::cast(entity.get())) {
    M_GetCurve2dPts(AcDbCurve::cast(entity.get()), points, bulges);
  }
  return points.length() > before ? 1 : 0;
}

int M_UnionLandOutlines(const AcDbObjectIdArray& ids, AcGePoint2dArray& points,
                        AcGeIntArray& ranges) {
  std::vector<std::unique_ptr<AcDbPolyline>> outlines;
  AcArray<const AcDbPolyline*> polylines;
  for (AcDbObjectId id : ids) {
    Opened<AcdbPxaLand> land(id, AcDb::kForRead);
    if (!land) continue;
    std::unique_ptr<AcDbPolyline> outline(land->getOutPline());
    if (!outline) continue;
    polylines.append(outline.get());
    outlines.push_back(std::move(outline));
  }
  return M_PolygonUnion(polylines, points, ranges);
}

int M_CopyLandWithOutline(AcDbObjectId id, const AcGePoint2dArray& points,
                          const AcGeDoubleArray& bulges, AcDbObjectId* made) {
  std::unique_ptr<AcdbPxaLand> copy;
  {
    Opened<AcdbPxaLand> land(id, AcDb::kForRead);
    if (!land) return 0;
    std::unique_ptr<AcRxObject> cloned(land->clone());
    if (AcdbPxaLand::cast(cloned.get())) copy.reset(AcdbPxaLand::cast(cloned.release()));
  }
  if (!copy) return 0;
  copy->removeZareapts();
  copy->setOutpts(points, bulges);
  AcDbObjectId appended;
  if (!M_Append(copy.get(), appended)) return 0;
  copy.release()->close();
  if (made) *made = appended;
  return 1;
}

bool M_TakeSelectedPolylines(const OutlineTaker& take) {
  AcDbObjectIdArray ids;
  if (pickEntities(L"\n选择闭合多段线:", false, acutBuildList(RTDXF0, L"LWPOLYLINE", 0), ids) !=
      RTNORM)
    return false;
  for (AcDbObjectId id : ids) {
    ads_name name;
    AcGePoint2dArray points;
    AcGeDoubleArray bulges;
    if (acdbGetAdsName(name, id) == Acad::eOk && M_GetPlineByPline(name, points, bulges))
      take(points, bulges);
  }
  return true;
}

}  // namespace rgix
