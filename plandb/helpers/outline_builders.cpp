/*
 * Reads outlines from drawn entities and edits a polyline while it is being drawn. Entity names
 * are turned into object ids, and the object is then opened for the length of the call.
 * M_AddPtArrayByPline has GetSubPline cut out a section and then puts its points in order from the
 * first point to the second. M_GetIdsBySname walks a selection and lets nearestOnMember work out,
 * from how a member was selected, a point on its curve.
 */
#include <cmath>
#include <memory>

#include "host/base/cstring.h"
#include "host/db/opened.h"
#include "host/ed/ssget.h"
#include "host/rx/rxclass.h"
#include "plandb/helpers/curve_sampling.h"
#include "plandb/helpers/outline_pieces.h"
#include "plandb/helpers/outlines.h"

namespace {

constexpr double kSamePoint = 0.0001;

// The items of a selection description, in order.
std::vector<const resbuf*> itemsOf(const resbuf* chain) {
  std::vector<const resbuf*> items;
  for (const resbuf* rb = chain; rb; rb = rb->rbnext) items.push_back(rb);
  return items;
}

// The 3D point at a 1-based position of the description, when it is one.
bool pointItem(const std::vector<const resbuf*>& items, size_t position, AcGePoint3d& point) {
  if (items.size() < position || items[position - 1]->restype != RT3DPOINT) return false;
  const ads_real* p = items[position - 1]->resval.rpoint;
  point.set(p[0], p[1], p[2]);
  return true;
}

// The point of the curve nearest to where it was selected, by the selection method.
bool nearestOnMember(const std::vector<const resbuf*>& items, AcDbObjectId id,
                     AcGePoint3d& nearest) {
  if (items.size() < 3 || items[1]->restype != RTSHORT) return false;
  const int method = items[1]->resval.rint;
  AcGePoint3d at;
  if (method == 1) {
    // The pick is measured against the copy from MakeTempPline, which lies at elevation 0, so the
    // nearest point has z 0 whatever the height of the curve.
    if (!pointItem(items, 7, at)) return false;
    std::unique_ptr<AcDbPolyline> follower = plandb::MakeTempPline(id);
    return follower && follower->getClosestPointTo(at, nearest, false) == Acad::eOk;
  }
  if (method == 2 || method == 3) {
    if (!pointItem(items, 11, at)) return false;
    Opened<AcDbCurve> curve(id, AcDb::kForRead);
    return curve && curve->getClosestPointTo(at, nearest, false) == Acad::eOk;
  }
  // Other selection methods give no point, and M_GetIdsBySname then skips the member.
  return false;
}

}  // namespace

int M_GetPlineByPline(const ads_name name, AcGePoint2dArray& points, AcGeDoubleArray& bulges) {
  AcDbObjectId id;
  if (acdbGetObjectId(id, name) != Acad::eOk) return 0;
  Opened<AcDbPolyline> polyline(id, AcDb::kForRead);
  return polyline ? plandb::appendVerticesAndFirst(polyline.get(), points, bulges) : 0;
}

AcGePoint2d M_SetVetx(const ads_name name, const AcGePoint2d& point, double angle, int mode) {
  AcDbObjectId id;
  if (acdbGetObjectId(id, name) != Acad::eOk) return point;
  Opened<AcDbEntity> entity(id, AcDb::kForWrite);
  if (!entity || CString(entity->isA()->name()).CompareNoCase(L"AcDbPolyline") != 0) return point;
  auto* polyline = static_cast<AcDbPolyline*>(entity.get());
  const unsigned n = polyline->numVerts();
  // A bulge is the tangent of a quarter of the included angle: a half circle (pi) gives tan(pi/4)
  // = 1. It shapes the segment that leaves the new vertex.
  if (mode == 0) polyline->addVertexAt(n, point, std::tan(angle / 4));
  if (mode == 1) polyline->setClosed(true);
  // Two vertices are needed so that one remains to answer with: with n = 4, vertex 3 goes and
  // vertex 2 is returned.
  if (mode == 2 && n >= 2) {
    polyline->removeVertexAt(n - 1);
    AcGePoint2d last;
    polyline->getPointAt(n - 2, last);
    return last;
  }
  return point;
}

int M_AddPtArrayByPline(const AcDbPolyline* polyline, const AcGePoint3d& firstPoint,
                        const AcGePoint3d& secondPoint, AcGePoint2dArray& points,
                        AcGeDoubleArray& bulges) {
  const AcGePoint3d first(firstPoint.x, firstPoint.y, 0), second(secondPoint.x, secondPoint.y, 0);
  if (first.distanceTo(second) < kSamePoint) return 0;
  std::unique_ptr<AcDbCurve> part;
  if (!plandb::GetSubPline(polyline, first, second, part)) return 0;
  double t1 = 0, t2 = 0;
  if (part->getParamAtPoint(first, t1) != Acad::eOk ||
      part->getParamAtPoint(second, t2) != Acad::eOk)
    return 0;
  // The part keeps the direction of the polyline, whichever point was given first. With the first
  // point at parameter 2 of the part and the second at 0, the vertices have to be read backwards.
  if (t1 <= t2) return M_GetCurve2dPts(part.get(), points, bulges);
  const auto* partPolyline = AcDbPolyline::cast(part.get());
  return partPolyline ? plandb::GetReversedPlinePts(partPolyline, points, bulges) : 0;
}

int M_GetIdsBySname(const ads_name selection, AcDbObjectIdArray& ids, AcGePoint3dArray& points) {
  Adesk::Int32 length = 0;
  if (acedSSLength(selection, &length) != RTNORM) return 0;
  int appended = 0;
  for (Adesk::Int32 i = 0; i < length; ++i) {
    resbuf* described = nullptr;
    if (acedSSNameX(&described, selection, i) != RTNORM) continue;
    ResbufChain description(described);
    const std::vector<const resbuf*> items = itemsOf(described);
    AcDbObjectId id;
    if (items.size() < 3 || items[2]->restype != RTENAME ||
        acdbGetObjectId(id, items[2]->resval.rlname) != Acad::eOk)
      continue;
    AcGePoint3d nearest;
    if (!nearestOnMember(items, id, nearest)) continue;
    // Both lists grow together and only after every check has passed, so the ids and points added
    // here stay paired by index when members are skipped.
    ids.append(id);
    points.append(nearest);
    ++appended;
  }
  return appended > 0 ? 1 : 0;
}
