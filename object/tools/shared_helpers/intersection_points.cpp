/*
 * Opens two entities for reading and adds their crossings to the caller's array; the version
 * taking names turns them into ids first.
 */
#include "object/tools/shared_helpers/intersection_points.h"

#include "host/db/entity.h"
#include "host/db/opened.h"
#include "plandb/helpers/curve_editing.h"

namespace object {

int M_InterPtsOfIds(AcDbObjectId first, AcDbObjectId second, AcGePoint3dArray& points) {
  Opened<AcDbEntity> a(first, AcDb::kForRead);
  if (!a) return 0;
  Opened<AcDbEntity> b(second, AcDb::kForRead);
  if (!b) return 0;
  // Collected apart because the caller's array may already hold points, and the result must tell
  // of new ones.
  AcGePoint3dArray found;
  M_IntersectWith(a.get(), b.get(), AcDb::kOnBothOperands, found);
  points.append(found);
  return found.isEmpty() ? 0 : 1;
}

int M_InterPtsOfNames(const ads_name first, const ads_name second, AcGePoint3dArray& points) {
  AcDbObjectId a, b;
  if (acdbGetObjectId(a, first) != Acad::eOk || acdbGetObjectId(b, second) != Acad::eOk) return 0;
  return M_InterPtsOfIds(a, b, points);
}

}  // namespace object
