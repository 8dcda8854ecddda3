#include <memory>

#include "host/db/symboltable.h"
#include "host/ge/matrix3d.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/gi/traits.h"
#include "plandb/entities/land/land.h"
#include "plandb/entities/land/outline.h"
#include "plandb/helpers/filing/list_texts.h"
#include "plandb/helpers/polygon_tests.h"

namespace {

// Moves each 2D point as (x, y, 0) through the matrix.
void transformPoints(AcGePoint2dArray& points, const AcGeMatrix3d& xform) {
  for (AcGePoint2d& p : points) {
    AcGePoint3d moved = AcGePoint3d(p.x, p.y, 0).transformBy(xform);
    p = AcGePoint2d(moved.x, moved.y);
  }
}

// A mirror turns every arc the other way round.
void mirrorBulges(AcGeDoubleArray& bulges) {
  for (double& bulge : bulges) bulge = -bulge;
}

// True when the matrix reverses the orientation of the drawing plane.
bool mirrorsPlane(const AcGeMatrix3d& m) {
  return m.entry[0][0] * m.entry[1][1] - m.entry[0][1] * m.entry[1][0] < 0;
}

}  // namespace

int AcdbPxaLand::M_IsInOutPline(const AcGePoint3d& point) const {
  if (!hasOutline()) return 0;
  std::unique_ptr<AcDbPolyline> outline(M_GetOutPline());
  return M_IsInPline(point, outline.get());
}

int AcdbPxaLand::M_IsInOutPline(AcGePoint2dArray points) const {
  if (points.length() < 3 || !hasOutline()) return 0;
  std::unique_ptr<AcDbPolyline> outline(M_GetOutPline());
  for (const AcGePoint2d& p : points)
    if (!M_IsInPline(AcGePoint3d(p.x, p.y, 0), outline.get())) return 0;
  return 1;
}

CString AcdbPxaLand::M_GetStyleName(AcDbObjectId id) const {
  return plandb::filing::quotedRecordName(id);
}

Acad::ErrorStatus AcdbPxaLand::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  extents = AcDbExtents();
  plandb::land::addExtents(m_outpts, m_outbulges, extents);
  return Acad::eOk;
}

// Moves every point; a mirror also turns the bulges, so that arcs keep bulging outwards.
Acad::ErrorStatus AcdbPxaLand::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  transformPoints(m_zareapts, xform);
  transformPoints(m_outpts, xform);
  transformPoints(m_inpts, xform);
  if (mirrorsPlane(xform)) {
    mirrorBulges(m_zareabulges);
    mirrorBulges(m_outbulges);
    mirrorBulges(m_inbulges);
  }
  for (AcGePoint3d* p : {&m_basept, &m_rgixpt, &m_waterpt, &m_powerpt, &m_telecpt, &m_gasfirept,
                         &m_namept, &m_sharept})
    p->transformBy(xform);
  return Acad::eOk;
}

void AcdbPxaLand::saveAs(AcGiWorldDraw* mode, AcDb::SaveType st) {
  if (!mode) return;
  if (st == 1) mode->subEntityTraits().setFillType(kAcGiFillNever);
  if (st == 2) mode->subEntityTraits().setFillType(kAcGiFillAlways);
  worldDraw(mode);
}
